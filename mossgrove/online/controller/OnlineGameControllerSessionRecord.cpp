/*
 * Turns a session payload into the stored record and the visible room. Both payload entry points
 * parse through ReadAndStore, which fills the player slots and the session store, and then call
 * ApplySessionRecord, which ends a running search and queues the rest on the main thread.
 * ContinueSessionRecord reads the entries back from the store, not from the payload, so the store
 * has to be filled first. The start number travels the whole way and decides whether the room is
 * rebuilt or only refreshed.
 */
#include <string>
#include <utility>

#include "core/MainThreadDispatcher.h"
#include "core/SessionDataStore.h"
#include "core/SessionRecord.h"
#include "core/TextFormat.h"
#include "engine/json/JsonRecord.h"
#include "engine/runtime/Log.h"
#include "match/FeedbackPresenter.h"
#include "match/PlayerSlotView.h"
#include "match/RecordDetailsPanel.h"
#include "online/room/RoomPanelController.h"
#include "core/PlayerStore.h"
#include "engine/object/Transform.h"
#include "engine/ui/Image.h"
#include "ui/images/RemoteImageCache.h"
#include "online/OnlineTexts.h"
#include "online/controller/OnlineGameController.h"

namespace mossgrove {

namespace texts = online_texts;

namespace {

// Reads the payload as a session record whose entry list holds its seats; an error text when it does not
// read, and then nothing is applied.
std::string ReadAndStore(OnlineGameController& self, const engine::Json& payload, SessionRecord& record) {
    if (!payload.is_object()) return FormatText(texts::kSessionNotObject, {payload.type_name()});
    if (engine::JsonReadResult read = engine::FromJson(payload, record); !read.ok()) return read.ErrorText();
    // Filled seats are appended in seat order after entries the read may already have put there.
    // With seat1 and seat3 set and seat2 empty, two entries are added.
    for (const std::optional<SessionEntry>* seat : {&record.seat1, &record.seat2, &record.seat3})
        if (*seat) record.entries.push_back(**seat);
    if (self.playerSlots) self.playerSlots->ApplyRecords(record.entries);
    if (SessionDataStore* store = SessionDataStore::Instance()) store->ApplySessionData(&record);
    // Empty text means success; both callers test for exactly that.
    return {};
}

}  // namespace

// Looks the component up on each call and gives null when there are no player slots or their
// object carries no presenter.
FeedbackPresenter* OnlineGameController::Feedback() const {
    PlayerSlotView* slots = playerSlots.Get();
    return slots ? slots->gameObject()->GetComponent<FeedbackPresenter>() : nullptr;
}

void OnlineGameController::ApplySessionPayload(const engine::Json& payload) {
    SessionRecord record;
    if (std::string error = ReadAndStore(*this, payload, record); !error.empty()) {
        engine::Log::Warning(FormatText(texts::kSessionUnreadable, {error}), this);
        responseError = std::move(error);
        responseOk = false;
        // Set last in both branches, so the result fields are already in place when the response
        // counts as received.
        responseReceived = true;
        return;
    }
    ApplySessionRecord(0);
    responseOk = true;
    responseReceived = true;
}

void OnlineGameController::ApplySessionPayloadFrom(const engine::Json& payload, int start) {
    SessionRecord record;
    if (std::string error = ReadAndStore(*this, payload, record); !error.empty())
        return engine::Log::Warning(FormatText(texts::kSessionUnreadable, {error}), this);
    // The restart mode overrides the caller's number: start 2 becomes 0, so no rows are rebuilt.
    // Unlike ApplySessionPayload, this path leaves the response fields alone.
    ApplySessionRecord(record.mode == texts::kSessionRestartMode ? 0 : start);
}

void OnlineGameController::ApplySessionRecord(int start) {
    // The pending routine and the busy and search flags are cleared before the entries are looked
    // at, so an empty session ends a search too.
    StopCoroutine(pendingRoutine);
    pendingRoutine = {};
    requestBusy = false;
    searching = false;
    SessionDataStore* store = SessionDataStore::Instance();
    engine::Json listed = engine::Json::array();
    if (store)
        for (const SessionEntry& entry : store->entries) listed.push_back(entry);
    // Taken before the list is moved into the wrapper below; afterwards its content could no
    // longer be relied on.
    const bool any = !listed.empty();
    engine::Json wrapped = engine::Json::object();
    wrapped[std::string(texts::kSessionEntriesKey)] = std::move(listed);
    engine::Log::Info(FormatText(texts::kSessionEntries, {engine::Dump(wrapped, true)}), this);
    if (!any) return engine::Log::Warning(texts::kSessionEmpty, this);
    // The continuation runs later, when the controller may be gone, so it holds a Ref and tests it
    // instead of keeping a bare this.
    MainThreadDispatcher::Enqueue([self = engine::Ref<OnlineGameController>(this), start] {
        if (self) self->ContinueSessionRecord(start);
    });
}

// ---- Session record continuation ----

namespace {

void DestroyChildren(engine::Transform* parent) {
    if (!parent) return;
    // Counting down keeps the remaining indices valid even if a destroyed child leaves its parent
    // at once.
    for (int i = parent->childCount() - 1; i >= 0; --i) engine::Object::Destroy(parent->GetChild(i)->gameObject());
}

// The entry on one details panel of the players board: only the panel of the entry's seat takes it.
void FillDetailsPanel(OnlineGameController& self, RecordDetailsPanel& panel, const SessionEntry& entry,
                      SessionDataStore* store) {
    // Written before the seat test, so after the loops it holds the id of the last entry handled,
    // whichever panel took it.
    if (store) store->entryIdText = entry.id;
    if (panel.slotId == entry.seat) {
        // An id that does not read as a number leaves the panel's recordId as it was.
        if (const std::optional<int> id = OnlineGameController::ReadCounterText(entry.id)) panel.recordId = *id;
        if (entry.extra && !entry.extra->text.empty())
            panel.StartCoroutine(RecordDetailsPanel::MessageRoutine(&panel, entry.extra->text));
        panel.LoadImage(entry.pictureRef, entry.level, self.imageSource.Get(), entry.frameTier);
        if (!entry.flag1) {
            panel.FillFromJson(entry);
            panel.FillTexts(entry);
        }
        // The ids are compared as text: "7" matches player 7, "07" does not.
        if (entry.flag1 || entry.id == std::to_string(PlayerStore::playerId))
            panel.HideParts();
        else
            panel.ShowParts();
    }
    engine::Log::Info(FormatText(texts::kSessionPanelFilled, {std::to_string(entry.seat), entry.id, panel.gameObject()->GetName()}),
                      &self);
}

}  // namespace

void OnlineGameController::ContinueSessionRecord(int start) {
    engine::Log::Info(FormatText(texts::kSessionContinuing, {std::to_string(start)}), this);
    // Beyond the log line, start counts only as zero or not zero.
    const bool rebuild = start != 0;
    RoomPanelController* panel = roomPanelController.Get();
    if (rebuild && panel) {
        for (const engine::Ref<engine::Transform>& parent : {panel->slotParent1, panel->slotParent2, panel->slotParent3})
            DestroyChildren(parent.Get());
        // The dialogs went with their parents: their slots are free again.
        panel->ClearDialogs();
    }
    SessionDataStore* store = SessionDataStore::Instance();
    // A copy, so the loop keeps its own list even if adding rows or filling panels changes the
    // store.
    const std::vector<SessionEntry> entries = store ? store->entries : std::vector<SessionEntry>();
    int number = 0;
    for (const SessionEntry& entry : entries) {
        ++number;
        if (rebuild) {
            // The row lives for one pass of the loop; AddRecordRow gets a pointer that is valid
            // only during the call.
            const ControllerRowRecord row{entry.id, entry.name, entry.pictureRef, entry.level, entry.frameTier};
            AddRecordRow(&row, number);
        }
        // Without player slots only the panels are skipped; rows of a rebuild are still added.
        if (!playerSlots) continue;
        for (const engine::Ref<RecordDetailsPanel>& details : playerSlots->rows)
            if (details) FillDetailsPanel(*this, *details, entry, store);
    }
    // A rebuilt room waits in the waiting panel for the others; the server's reply to the player's own request
    // (no rebuild) enters the room panel, which the request checks for.
    if (rebuild) {
        CreateOwnerRoutine().Start(*this);
    } else {
        CreateListRoutine().Start(*this);
        engine::Log::Info(texts::kSessionSecondSequence, this);
    }
    engine::Transform* header = roomPanel ? roomPanel->transform()->Find(texts::kRoomHeaderChild) : nullptr;
    engine::Transform* picture = header ? header->Find(texts::kHeaderPictureChild) : nullptr;
    if (picture && picture->GetComponent<engine::Image>())
        picture->gameObject()->SetActive(false);
    else
        engine::Log::Error(texts::kHeaderPictureNoImage, this);
}

}  // namespace mossgrove
