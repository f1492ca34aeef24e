/*
 * Applies event payloads to the match, room, feed and message views. A payload is either turned
 * into a typed record by Convert or read key by key; the method then finds its view, logs and
 * returns if that is missing, and otherwise changes it. Room events also share state:
 * currentRoomId, currentRoom and searchRecord remember what arrived, while requestBusy, searching
 * and roomPending decide whether a search begins or a room is entered. Small helpers look up
 * texts, rows and the room panel, so a missing object ends in a null test rather than a crash.
 */
#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/session/SessionManager.h"
#include "core/AudioManager.h"
#include "core/ThemeCatalog.h"
#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "engine/json/JsonRecord.h"
#include "engine/media/Sprite.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/serial/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "match/PlayerSlotView.h"
#include "match/RecordDetailsPanel.h"
#include "online/ChatMessageRecord.h"
#include "online/router/CommandRouter.h"
#include "online/ListingRecord.h"
#include "online/OnlineTexts.h"
#include "online/room/RoomPanelController.h"
#include "online/controller/OnlineGameController.h"
#include "screens/RecordCache.h"
#include "screens/social/FeedListPanel.h"
#include "screens/group/RecordListScreen.h"
#include "ui/effects/PanelTransitions.h"
#include "ui/animators/SwingAnimator.h"
#include "ui/effects/UiEffects.h"

namespace mossgrove {

namespace texts = online_texts;
using engine::GameObject;
using engine::Json;
using engine::Log;

namespace {

// The payload records of the effects.
struct StatusDetailRecord {
    int state = 0;
    std::string type;
};
TERN_RECORD(StatusDetailRecord, state, type);

struct StatusRecord {
    // Optional because a payload without a detail is a valid case of its own: ApplyStatusCaption
    // then picks the first caption.
    std::optional<StatusDetailRecord> detail;
};
TERN_RECORD(StatusRecord, detail);

struct SearchStatusRecord {
    std::string roomId;
    bool found = false;
};
TERN_RECORD(SearchStatusRecord, roomId, found);

struct BroadcastRecord {
    std::string id;
    ChatMessageRecord message;
};
TERN_RECORD(BroadcastRecord, id, message);


constexpr float kToastSeconds = 5.0f;
constexpr float kHandFadeSeconds = 0.2f;
constexpr SoundId kMarkerShownCue = 60;
constexpr SoundId kMarkerHiddenCue = 61;
constexpr SoundId kHandCue = 12;
constexpr SoundId kCellRevealCue = 39;

// Logs the failure itself, under the effect's name, so a caller can return on an empty result
// without another message. Neither a payload that is not an object nor one that does not fit the
// record yields a half-filled record.
template <typename Record>
std::optional<Record> Convert(OnlineGameController& self, std::string_view effect, const Json& payload) {
    if (!payload.is_object()) {
        Log::Error(FormatText(texts::kEffectNoPayload, {effect}), &self);
        return std::nullopt;
    }
    Record record;
    if (auto read = engine::FromJson(payload, record); !read.ok()) {
        Log::Error(FormatText(texts::kEffectUnreadable, {effect, read.ErrorText()}), &self);
        return std::nullopt;
    }
    return record;
}

// The owner and member ids it is compared with are text, so the local player's number is written
// as text too.
std::string LocalNumber() { return std::to_string(PlayerStore::playerId); }

// Without a UiEffects instance the toast is dropped silently; a notice is not worth an error.
void Toast(std::string_view text) {
    if (UiEffects* effects = UiEffects::Instance()) effects->ShowToast(text, false, kToastSeconds);
}

// The first record row of the players board that shows record `id`; null when none does.
RecordDetailsPanel* RecordRowOf(PlayerSlotView* slots, int id) {
    if (!slots) return nullptr;
    for (const engine::Ref<RecordDetailsPanel>& row : slots->rows)
        if (row && row->recordId == id) return row.Get();
    return nullptr;
}

void PlayEventCue(OnlineGameController& self, SoundId cue) {
    if (self.audio) self.audio->PlaySound(cue);
}

// A null root, an unknown path and an object without a text component all give null, so callers
// need one test only.
engine::TextMeshProUGUI* TextAt(GameObject* root, std::string_view path) {
    engine::Transform* found = root ? root->transform()->FindPath(path) : nullptr;
    return found ? found->GetComponent<engine::TextMeshProUGUI>() : nullptr;
}

// Only names made of letters, digits, '_' and '-' reach the catalogue: a payload picks among the hand
// sprites, nothing else.
bool IsPlainName(std::string_view name) {
    // Taken as unsigned char because isalnum is undefined for negative values, which a plain char
    // can hold for bytes above 127.
    return !name.empty() && std::ranges::all_of(name, [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
}

void ShowHostLabel(OnlineGameController& self, std::string_view ownerId, std::string_view text) {
    // For any other owner the label keeps the text it has; it is not cleared.
    if (ownerId != LocalNumber()) return;
    engine::TextMeshProUGUI* label = TextAt(self.roomPanel.Get(), texts::kHostLabelPath);
    if (!label) return Log::Warning(texts::kNoHostLabel, &self);
    label->SetText(std::string(text));
}

// The owner's area and switch follow whether the local player is the room's owner now.
void ShowRoomOwner(RoomPanelController& panel, std::string_view ownerId) {
    panel.isOwner = ownerId == LocalNumber();
    if (panel.isOwner)
        panel.ShowOwnerArea();
    else
        panel.HideOwnerArea();
}

// Logs the missing panel itself, so callers just return on null.
RoomPanelController* RoomPanel(OnlineGameController& self) {
    if (!self.roomPanelController) Log::Error(texts::kNoRoomPanel, &self);
    return self.roomPanelController.Get();
}

}  // namespace

void OnlineGameController::SetNumberLabel(int value) {
    if (!numberLabel) return Log::Error(texts::kNoNumberLabel, this);
    numberLabel->SetText(std::to_string(value));
}

void OnlineGameController::ApplyNamedToggle(const Json& payload) {
    std::string name = engine::GetString(payload, texts::kToggleNameKey);
    if (name.empty()) return Log::Warning(texts::kToggleNoName, this);
    // The children are looked up with a capital first letter: a payload naming "sound" finds the
    // child "Sound". The test for an empty name above makes name[0] a real character.
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (!toggleContainer) return Log::Error(texts::kNoToggleContainer, this);
    engine::Transform* toggle = nullptr;
    // The lists are searched in this order and the first hit ends the loop, so a name present in
    // both resolves to the first list.
    for (std::string_view list : {texts::kToggleListA, texts::kToggleListB}) {
        engine::Transform* container = toggleContainer->transform()->Find(list);
        if ((toggle = container ? container->Find(name) : nullptr)) break;
    }
    if (!toggle) return Log::Warning(FormatText(texts::kToggleNotFound, {name}), this);
    const bool on = engine::GetBool(payload, texts::kToggleFlagKey);
    // The marker and the image are separate and both optional; a toggle lacking one still updates
    // the other.
    if (engine::Transform* marker = toggle->Find(texts::kToggleMarker)) marker->gameObject()->SetActive(on);
    if (auto* image = toggle->GetComponent<engine::Image>())
        image->SetSprite(engine::Resources::Load<engine::Sprite>(on ? texts::kToggleOnSprite : texts::kToggleOffSprite));
}

void OnlineGameController::ApplyLeaveNotice(const Json& payload) {
    // Only a player who is looking at the room panel is sent home. The toast below depends on its
    // own flag and can appear from any panel.
    if (currentPanel && currentPanel == roomPanel) ReturnToHomePanel();
    if (engine::GetBool(payload, texts::kLeaveNoticeFlagKey)) Toast(texts::kLeaveNoticeToast);
}

void OnlineGameController::ShowServerNotice(std::string_view text) {
    if (text.empty()) return Log::Error(texts::kServerNoticeEmpty, this);
    // The text must equal a listed notice exactly; an unlisted one is ignored without a log line.
    for (const auto& [notice, toast] : texts::kServerNotices)
        if (text == notice) return Toast(toast);
}

void OnlineGameController::ApplyStatusCaption(const Json& payload) {
    const auto record = Convert<StatusRecord>(*this, texts::kEvtStatusCaption, payload);
    if (!record) return;
    // The test for a missing detail has to come first, as the other two read through it. State 2
    // gives the first caption whatever the type; state 1 gives it only with the plain type.
    const bool first = !record->detail || record->detail->state == 2 || record->detail->type == texts::kStatusPlainType;
    engine::TextMeshProUGUI* caption = TextAt(statusView.Get(), texts::kStatusCaptionPath);
    if (!caption) return Log::Warning(texts::kNoStatusCaption, this);
    caption->SetText(std::string(first ? texts::kStatusCaptionA : texts::kStatusCaptionB));
}

void OnlineGameController::ApplySearchStatus(const Json& payload) {
    const auto record = Convert<SearchStatusRecord>(*this, texts::kEvtSearchStatus, payload);
    if (!record) return;
    // The record and the room id are stored before the checks below, so they are up to date even
    // when no search is started.
    searchRecord = payload;
    currentRoomId = record->roomId;
    Log::Info(FormatText(texts::kSearchStatus, {record->roomId, record->found ? "set" : "clear"}), this);
    // A search begins only if the lobby panel is not active, no request is busy, the record is not
    // marked found and no search is running. The first check that fails decides which reason is
    // logged.
    if ((lobbyPanel && lobbyPanel->activeSelf()) || requestBusy) return Log::Info(texts::kSearchNotNowBusy, this);
    if (record->found) return Log::Info(texts::kSearchNotNowFound, this);
    if (searching) return Log::Info(texts::kSearchNotNowRunning, this);
    BeginSearch();
}

void OnlineGameController::AddMessageLine(const Json& payload) {
    const auto record = Convert<ChatMessageRecord>(*this, texts::kEvtMessageLine, payload);
    if (!record) return;
    if (record->message.empty()) return Log::Info(texts::kMessageLineEmpty, this);
    if (!linePrefab || !lineParent) return Log::Error(texts::kNoLineParts, this);
    GameObject* line = engine::Instantiate(linePrefab.Get(), lineParent.Get());
    engine::TextMeshProUGUI* sender = TextAt(line, texts::kLineSender);
    engine::TextMeshProUGUI* message = TextAt(line, texts::kLineMessage);
    // A line that cannot show both texts is destroyed again, or an unfilled copy of the prefab
    // would stay in the list.
    if (!sender || !message) {
        engine::Object::Destroy(line);
        return Log::Error(texts::kLineNoTexts, this);
    }
    sender->SetText(record->sender.name);
    message->SetText(record->message);
    // The layout has to be rebuilt first so that the content's height includes the new line; 0
    // then means its true bottom. The second rebuild makes the new scroll position take effect at
    // once.
    engine::Canvas::ForceUpdateCanvases();
    if (lineScroll) lineScroll->SetVerticalNormalizedPosition(0.0f);
    engine::Canvas::ForceUpdateCanvases();
}

void OnlineGameController::ApplyModeCommand(const Json& payload) {
    const std::string command = engine::GetString(payload, texts::kModeCommandKey);
    if (command.empty()) return Log::Error(texts::kModeCommandEmpty, this);
    Log::Info(FormatText(texts::kModeCommand, {command}), this);
    // Only the layout command has an effect here; any other one is just logged.
    if (command == texts::kModeLayoutCommand) ApplyModeLayout(payload);
}

// The cue is tied to the row: an id that no row shows changes nothing and makes no sound.
void OnlineGameController::ShowRecordMarker(int id) {
    if (RecordDetailsPanel* row = RecordRowOf(playerSlots.Get(), id)) {
        row->ShowMarker();
        PlayEventCue(*this, kMarkerShownCue);
    }
}

void OnlineGameController::HideRecordMarker(int id) {
    if (RecordDetailsPanel* row = RecordRowOf(playerSlots.Get(), id)) {
        row->HideMarker();
        PlayEventCue(*this, kMarkerHiddenCue);
    }
}

void OnlineGameController::HighlightFeedEntry(const Json& payload, int mode) {
    // The list is tested before the payload is read, so with no list an unreadable payload is not
    // reported as well.
    if (!feedList) return Log::Error(FormatText(texts::kNoFeedList, {texts::kEvtFeedHighlight0}), this);
    if (const auto summary = Convert<PlayerSummary>(*this, texts::kEvtFeedHighlight0, payload))
        feedList->HighlightEntry(*summary, mode);
}

void OnlineGameController::RemoveFeedItem(const Json& payload) {
    if (!feedList) return Log::Error(FormatText(texts::kNoFeedList, {texts::kEvtFeedItemRemove}), this);
    if (const auto summary = Convert<PlayerSummary>(*this, texts::kEvtFeedItemRemove, payload))
        feedList->RemoveItem(*summary);
}

void OnlineGameController::ShowFeedDetails(const Json& payload) {
    if (!feedList) return Log::Error(FormatText(texts::kNoFeedList, {texts::kEvtFeedDetails}), this);
    if (const auto message = Convert<PublicChatMessage>(*this, texts::kEvtFeedDetails, payload))
        feedList->ShowDetails(*message);
}

void OnlineGameController::SpawnImageCardFromPayload(const Json& payload) {
    const auto record = Convert<ListingRecord>(*this, texts::kEvtImageCard, payload);
    if (!record) return;
    UiEffects* effects = UiEffects::Instance();
    if (!effects) return Log::Error(texts::kNoEffects, this);
    // An exception from building the card is logged here and goes no further, so one bad record
    // does not break off the caller's work.
    try {
        effects->SpawnImageCard(*record);
    } catch (const std::exception& error) {
        Log::Error(FormatText(texts::kEffectFailed, {texts::kEvtImageCard, error.what()}), this);
    }
}

void OnlineGameController::ApplyMatchEnd(const Json& payload) {
    FadeOutAndHide(endPanel.Get());
    ResetRoundView(payload);
    ResetRoomView();
    // The match is over: the next one starts with no claimed cell (the room view's reset has hidden their marks).
    ClearCellOwners();
    EndLocalTurn();
}

void OnlineGameController::ApplySeatHandUpdate(const Json& payload) {
    const int seat = engine::GetInt(payload, texts::kHandSeatKey);
    const Json& names = engine::GetArray(payload, texts::kHandSpritesKey);
    const auto found = seatObjects.find(seat);
    if (found == seatObjects.end() || !found->second)
        return Log::Warning(FormatText(texts::kHandNoSeat, {std::to_string(seat)}), this);
    engine::Transform* root = found->second->transform();
    engine::Transform* marker = root->FindPath(texts::kHandMarkerPath);
    engine::Transform* hand = root->FindPath(texts::kHandContainerPath);
    engine::Transform* glow = root->FindPath(texts::kHandGlowPath);
    // All three parts are checked before anything is changed, so a seat that lacks one keeps its
    // old look.
    if (!marker || !hand || !glow) return Log::Warning(FormatText(texts::kHandNoParts, {std::to_string(seat)}), this);
    marker->gameObject()->SetActive(false);
    // Every card is hidden first, since a shorter hand would otherwise leave cards of the previous
    // one showing.
    for (int i = 0; i < hand->childCount(); ++i) hand->GetChild(i)->gameObject()->SetActive(false);
    PanelTransitions::FadeOut(glow->gameObject(), kHandFadeSeconds);
    // The smaller count rules: 5 names for 3 card objects show 3, and 2 names show 2. No card
    // objects are created here.
    const int shown = std::min<int>(static_cast<int>(names.size()), hand->childCount());
    for (int i = 0; i < shown; ++i) {
        GameObject* card = hand->GetChild(i)->gameObject();
        card->SetActive(true);
        // An entry that is not text becomes an empty name, which IsPlainName refuses, so it ends
        // in the warning below.
        const std::string name = names[static_cast<std::size_t>(i)].is_string() ? names[i].get<std::string>() : "";
        engine::Sprite* sprite =
            IsPlainName(name) ? engine::Resources::Load<engine::Sprite>(std::string(texts::kHandSpriteFolder) + name)
                              : nullptr;
        auto* image = card->GetComponent<engine::Image>();
        if (!sprite || !image) {
            Log::Warning(FormatText(texts::kHandNoSprite, {name}), this);
            // Only this card is skipped. It is already active and keeps the sprite it had, and the
            // cards after it are still filled.
            continue;
        }
        image->SetSprite(sprite);
    }
    PlayEventCue(*this, kHandCue);
}

void OnlineGameController::ApplyRoomRecord(const Json& payload) {
    // The conversion serves only as a check that the payload is a readable listing; the raw
    // payload is what gets stored and handed on.
    if (!Convert<ListingRecord>(*this, texts::kEvtRoomRecord, payload)) return;
    currentRoom = payload;
    const bool shown = roomPanel && roomPanel->activeInHierarchy();
    // The room is entered if its panel is in view or a room is pending. Otherwise the record leads
    // to a new search, unless a request is busy.
    if (shown || roomPending) {
        waitingForRoom = false;
        // Commands still waiting at this point were queued before this record; they are dropped so
        // they do not run in the room being entered.
        commandQueue_.clear();
        Log::Info(texts::kRoomRecordEntering, this);
        // Needed only when the panel is not in view yet; a room already on screen goes straight to
        // the router's room step.
        if (!shown) CreateListRoutine().Start(*this);
        if (commandRouter) commandRouter->StartRoomStep(payload);
        return;
    }
    if (requestBusy) return Log::Info(texts::kRoomRecordIgnored, this);
    Log::Info(texts::kRoomRecordSearching, this);
    BeginSearch();
}

void OnlineGameController::ApplyRoomUpdate(const Json& payload) {
    const auto room = Convert<RoomRecord>(*this, texts::kEvtRoomUpdate, payload);
    if (!room) return;
    RoomPanelController* panel = RoomPanel(*this);
    if (!panel) return;
    // The old rows go before ShowRoom puts up the new record, so rows of the earlier state do not
    // remain beside it.
    panel->ClearRoomRows();
    // The earlier dialogs go first: the record's owner and members get theirs again.
    panel->ClearDialogs();
    panel->ApplyToggleStates(room->toggles);
    panel->UpdateOwnerButton(*room);
    panel->ShowRoom(*room);
    panel->optionFlag = false;
}

void OnlineGameController::ApplyRoomHostChange(const Json& payload) {
    const std::string owner = engine::GetString(payload, texts::kRoomOwnerKey);
    Log::Info(FormatText(texts::kRoomOwner, {owner}), this);
    RoomPanelController* panel = RoomPanel(*this);
    if (!panel) return;
    // An empty owner id never equals the local number, so the owner's area is then hidden.
    ShowRoomOwner(*panel, owner);
    ShowHostLabel(*this, owner, texts::kHostLabelOwner);
}

void OnlineGameController::ApplyRoomMembers(const Json& payload) {
    const std::string owner = engine::GetString(payload, texts::kRoomOwnerKey);
    Log::Info(FormatText(texts::kRoomOwner, {owner}), this);
    RoomPanelController* panel = RoomPanel(*this);
    if (!panel) return;
    const auto members = payload.find(texts::kRoomMembersKey);
    // A missing member list is only a warning: the owner's area, the member controls and the label
    // are still updated. The button is enabled at exactly two members; any other count leaves it
    // as it was.
    if (members == payload.end() || !members->is_array()) Log::Warning(texts::kRoomNoMembers, this);
    else if (members->size() == 2) panel->EnableOwnerButton();
    ShowRoomOwner(*panel, owner);
    panel->ShowMemberControls();
    ShowHostLabel(*this, owner, texts::kHostLabelMembers);
}

void OnlineGameController::ApplyRoomJoin(const Json& payload) {
    const auto room = Convert<RoomRecord>(*this, texts::kEvtRoomJoin, payload);
    if (!room) return;
    // Tested up front so that without a panel neither the view nor currentRoomId changes.
    if (!RoomPanel(*this)) return;
    const std::string local = LocalNumber();
    // Ownership is tested first, so an owner who is also listed as a member gets the owner's view.
    if (room->ownerId == local) {
        ShowRoomPanelAsOwner(*room);
    } else {
        // Both conditions must hold for the same entry: a player listed with another status is
        // shown the room as a guest.
        const bool member = std::ranges::any_of(room->members, [&local](const RoomMember& entry) {
            return entry.status == texts::kRoomMemberType && MemberIdText(entry.id) == local;
        });
        if (member)
            ShowRoomPanelAsMember(*room);
        else
            ShowRoomPanelAsGuest(*room);
    }
    currentRoomId = room->roomId;
}

void OnlineGameController::ApplyCellReveal(const Json& payload) {
    UiEffects* effects = UiEffects::Instance();
    if (!effects) return Log::Error(texts::kNoEffects, this);
    // Comes before the cell is checked, so the markers of an earlier reveal disappear even if this
    // payload names no cell.
    effects->HideChildMarkers();
    const int cell = engine::GetInt(payload, texts::kRevealCellKey);
    // Zero stands for a missing cell, so cells have to be numbered from 1.
    if (cell == 0) return Log::Error(texts::kRevealNoCell, this);
    // Played before the view is looked up, so the cue is heard even when the cell has no piece on
    // screen.
    PlayEventCue(*this, kCellRevealCue);
    const auto view = effects->spawnedPieces.find(cell);
    if (view == effects->spawnedPieces.end() || !view->second)
        return Log::Error(FormatText(texts::kRevealNoView, {std::to_string(cell)}), this);
    engine::Transform* reveal = view->second->transform()->Find(texts::kRevealChild);
    if (!reveal) return Log::Error(FormatText(texts::kRevealNoChild, {std::to_string(cell)}), this);
    reveal->gameObject()->SetActive(true);
    // Cell 2 takes colour B and cell 3 colour C; any other, such as 1 or 7, takes colour A.
    const std::string_view colourName = cell == 2 ? texts::kRevealColourB : cell == 3 ? texts::kRevealColourC
                                                                                   : texts::kRevealColourA;
    const engine::Color colour = ThemeCatalog::GetColorByName(colourName);
    for (std::string_view part : {texts::kRevealPartA, texts::kRevealPartB}) {
        engine::Transform* swing = reveal->Find(part);
        // The parts are independent: a missing one is passed over and the other still swings and
        // is tinted.
        if (!swing) continue;
        if (auto* animator = swing->GetComponent<SwingAnimator>()) animator->StartSwing();
        engine::Transform* tinted = swing->Find(texts::kRevealTinted);
        if (auto* image = tinted ? tinted->GetComponent<engine::Image>() : nullptr) image->SetColor(colour);
    }
}

void OnlineGameController::StartSoundSequence(const Json& payload) {
    const Json& record = engine::GetObject(payload, texts::kSoundRecordKey);
    // Missing values are logged but do not stop the sequence; it starts with 0 or an empty kind in
    // their place. Only a missing UiEffects ends the method.
    if (record.empty()) Log::Error(texts::kSoundNoRecord, this);
    const int entry = engine::GetInt(payload, texts::kSoundEntryKey);
    if (entry == 0) Log::Error(texts::kSoundNoEntry, this);
    const std::string kind = engine::GetString(payload, texts::kSoundKindKey);
    if (kind.empty()) Log::Warning(texts::kSoundNoKind, this);
    UiEffects* effects = UiEffects::Instance();
    if (!effects) return Log::Error(texts::kNoEffects, this);
    effects->ClearTrackedMarkers();
    // Started on effects rather than on this controller, so the routine's life is tied to that
    // object. A record whose first member gives no integer counts as 0.
    effects->StartCoroutine(effects->CreateSoundSequenceRoutine(engine::FirstMemberInt(record).value_or(0), entry, kind));
}

void OnlineGameController::ApplyRecordBroadcast(const Json& payload) {
    const auto record = Convert<BroadcastRecord>(*this, texts::kEvtRecordBroadcast, payload);
    // Also reached when Convert has failed, so an unreadable payload logs its own error and then
    // this warning.
    if (!record || record->id.empty()) return Log::Warning(texts::kBroadcastNoId, this);
    // Cached before UiEffects is looked up, so the record is kept even when it cannot be shown.
    if (RecordCache* cache = RecordCache::Instance()) cache->AddRecord(record->id, payload);
    UiEffects* effects = UiEffects::Instance();
    if (!effects) return Log::Error(texts::kNoEffects, this);
    // Both routines get the same message and run side by side on this controller; the second does
    // not wait for the first.
    StartCoroutine(effects->CreateTextCycleRoutine(record->message));
    StartCoroutine(effects->CreateCloneSequenceRoutine(record->message));
}

void OnlineGameController::ApplyListRecord(const Json& payload) {
    // A live group message: its sender part and its message part.
    const auto record = Convert<GroupMessageEvent>(*this, texts::kEvtListRecord, payload);
    if (!record) return;
    Log::Info(FormatText(texts::kListRecord, {record->sender.name, record->message.text}), this);
    RecordListScreen* screen = RecordListScreen::Instance();
    if (!screen) return Log::Error(texts::kNoListScreen, this);
    // A failure while adding the row is logged with the event's name and does not reach the code
    // that delivered the event.
    try {
        screen->AddRecordRow(*record);
    } catch (const std::exception& error) {
        Log::Error(FormatText(texts::kEffectFailed, {texts::kEvtListRecord, error.what()}), this);
    }
}

void OnlineGameController::OpenSessionPopup() {
    SessionManager* session = SessionManager::Instance();
    if (!session) return Log::Error(texts::kNoSessionManager, this);
    // As with the rows above, a popup that fails to open ends in a log line, not in an exception
    // for the caller.
    try {
        session->OpenPopupPanel();
    } catch (const std::exception& error) {
        Log::Error(FormatText(texts::kSessionPopupFailed, {error.what()}), this);
    }
}

}  // namespace mossgrove
