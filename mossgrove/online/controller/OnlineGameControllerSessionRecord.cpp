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
    for (const std::optional<SessionEntry>* seat : {&record.seat1, &record.seat2, &record.seat3})
        if (*seat) record.entries.push_back(**seat);
    if (self.playerSlots) self.playerSlots->ApplyRecords(record.entries);
    if (SessionDataStore* store = SessionDataStore::Instance()) store->ApplySessionData(&record);
    return {};
}

}  // namespace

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
    ApplySessionRecord(record.mode == texts::kSessionRestartMode ? 0 : start);
}

void OnlineGameController::ApplySessionRecord(int start) {
    StopCoroutine(pendingRoutine);
    pendingRoutine = {};
    requestBusy = false;
    searching = false;
    SessionDataStore* store = SessionDataStore::Instance();
    engine::Json listed = engine::Json::array();
    if (store)
        for (const SessionEntry& entry : store->entries) listed.push_back(entry);
    const bool any = !listed.empty();
    engine::Json wrapped = engine::Json::object();
    wrapped[std::string(texts::kSessionEntriesKey)] = std::move(listed);
    engine::Log::Info(FormatText(texts::kSessionEntries, {engine::Dump(wrapped, true)}), this);
    if (!any) return engine::Log::Warning(texts::kSessionEmpty, this);
    MainThreadDispatcher::Enqueue([self = engine::Ref<OnlineGameController>(this), start] {
        if (self && self->fillFromSession) self->fillFromSession(*self, start);
    });
}

}  // namespace mossgrove
