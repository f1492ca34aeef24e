/*
 * Applies turn, helper-use and match-result payloads to the controller's panels, the slot view and
 * the shared UiEffects object. Both turn starts run through StartTurn, which branches on whether
 * the acting number is the local player's, and they go on to popups only when it succeeds and the
 * caller's flag is set. ApplyTurnResult empties placedItems and spawnedPieces just before its
 * popup, so the board flight and the helper step, which look views up there, find nothing older
 * than that. The result effects kill the earlier result tween first and call ShowMatchResult only
 * when the parts they read were readable.
 */
#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/json/JsonRecord.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "match/PlayerSlotView.h"
#include "online/OnlineTexts.h"
#include "online/controller/OnlineGameController.h"
#include "ui/effects/PanelTransitions.h"
#include "ui/effects/UiEffects.h"
#include "ui/effects/UiJsonBinder.h"

namespace mossgrove {

namespace texts = online_texts;
using engine::Json;
using engine::Log;
using engine::Vector3;

namespace {

// The acting player of a turn payload.
struct TurnPlayerRecord {
    // IsLocal compares this number with PlayerStore::playerId. It is not the seat below, which
    // picks slots and goes to the popups.
    int number = -1;
    std::string name;
    int seat = 0;
    int mode = 0;
    int value = 0;
    int kind = 0;
    // ApplyTurnResult marks ids only while the count is above 0 and the matching flag is false, so
    // a count of 2 with its flag true marks nothing. The second pair works the same way for cells.
    int firstCount = 0;
    bool firstFlag = false;
    int secondCount = 0;
    bool secondFlag = false;
};
TERN_RECORD(TurnPlayerRecord, number, name, seat, mode, value, kind, firstCount, firstFlag, secondCount, secondFlag);

constexpr SoundId kTurnBannerCue = 10;
constexpr SoundId kTurnOtherCue = 20;
constexpr SoundId kLateTurnCue = 48;
constexpr SoundId kPairCue = 49;
constexpr SoundId kHelperFlyCue = 32;
constexpr int kLocalMode = 1;
constexpr int kOtherMode = 2;
// For the local player in ApplyTurnResult, slots from 10 up take another path: slot 9 still shows
// random children and may mark cells, while slot 10 does neither and plays kLateTurnCue.
constexpr int kLateSlot = 10;
constexpr float kHelperOutSeconds = 0.4f;
constexpr float kHelperFadeSeconds = 0.4f;
constexpr float kHelperJump = 20.0f;
constexpr float kHelperFlySeconds = 1.0f;
constexpr float kFlySeconds = 0.7f;
const Vector3 kPopupScale{0.7f, 0.7f, 1.0f};
const Vector3 kHelperOffset{-80.0f, 0.0f, 0.0f};

// Keeps order and duplicates but drops elements that do not read as an int, without a log line.
// The list can therefore be shorter than the array it came from, and positions in the two need not
// match.
std::vector<int> IntList(const Json& payload, std::string_view key) {
    std::vector<int> ids;
    for (const Json& value : engine::GetArray(payload, key))
        if (std::optional<int> id = engine::AsInt(value)) ids.push_back(*id);
    return ids;
}

// The player record under `key`; none when the part is absent, not an object or does not read.
std::optional<TurnPlayerRecord> ReadPlayer(const Json& payload, std::string_view key) {
    const auto part = payload.find(key);
    TurnPlayerRecord record;
    // The order of the tests matters: the iterator may be dereferenced only once it is known not
    // to be end().
    if (part == payload.end() || !part->is_object() || !engine::FromJson(*part, record).ok()) return std::nullopt;
    return record;
}

bool IsLocal(int number) { return number == PlayerStore::playerId; }

// The popup of one player's record at `anchor`, as the turn flows spawn it.
void SpawnPopup(UiEffects& effects, int order, const TurnPlayerRecord& player, engine::Transform* anchor,
                std::optional<Vector3> scale) {
    effects.SpawnPopupWithButtons(order, player.seat, anchor, player.value, scale, false, false, false, 0);
}

}  // namespace

namespace {

// Steps the two turn starts share: the board items, the acting player's banner and child groups, the slots.
// False (with one warning) when the payload lacks the acting player, its name or the turn's text.
bool StartTurn(OnlineGameController& self, UiEffects& effects, const Json& payload, std::string_view localLabel) {
    // This runs ahead of the checks below, so the board items are applied even when the payload is
    // then refused for a missing player, name or text.
    if (self.jsonBinder) self.jsonBinder->ApplyItemsFromJson(payload);
    const Json& playerPart = engine::GetObject(payload, texts::kTurnPlayerKey);
    // -1 is the default for a number that is not there, so a player whose number is -1 is refused
    // in the same way.
    const int number = engine::GetInt(playerPart, texts::kTurnNumberKey, -1);
    if (number == -1) return Log::Warning(texts::kTurnNoPlayer, &self), false;
    const std::string name = engine::GetString(playerPart, texts::kTurnNameKey);
    if (name.empty()) return Log::Warning(texts::kTurnNoName, &self), false;
    const Json& turn = engine::GetObject(payload, texts::kTurnPartKey);
    const std::string first = engine::GetString(turn, texts::kTurnFirstKey);
    // The text is required on both branches, although only the banner of another player's turn
    // shows it. A local turn without it is refused as well.
    if (first.empty()) return Log::Warning(texts::kTurnNoText, &self), false;
    const std::vector<int> allowed = IntList(payload, texts::kTurnAllowedKey);
    // The number names the player; the seat (1 to 3) is its kind, which picks colours and children.
    const int seat = engine::GetInt(playerPart, texts::kTurnSeatKey);

    if (IsLocal(number)) {
        // The board's cells take the player's pick now: a cell on a turn start, a number on the other one.
        self.BeginLocalTurn(localLabel == texts::kTurnLabelLocal ? texts::kTurnKindCell : texts::kTurnKindNumber);
        self.SetActiveTurnLabel(localLabel);
        self.ShowWaitBanner(name);
        effects.ShowRandomChildren(payload, kLocalMode);
        effects.ResetChildGroupsExcept(allowed);
        effects.ShowChildrenFromJson(payload);
    } else {
        // Drops IsLocalTurn, which an earlier local turn would otherwise leave true while another
        // player acts.
        self.EndLocalTurn();
        effects.ShowRandomChildren(payload, kOtherMode);
        self.ShowTurnBanner(seat, first, engine::GetString(turn, texts::kTurnSecondKey));
        effects.ResetChildGroups();
    }
    if (self.playerSlots) {
        // All slots go on before the acting seat goes off; the other way round, the blanket call
        // would undo the single one. For seat 2 this ends with slot 2 off and its value set to 1.
        self.playerSlots->SetAllSlotsOn();
        self.playerSlots->SetSlotOff(seat);
        self.playerSlots->SetSlotValue(seat, 1);
    }
    effects.ShowChildByName(allowed, seat);
    return true;
}

}  // namespace

// With the flag unset this is StartTurn alone. With it set, a mode 2 player gets popups of order 1
// and 2 and the other player one of order 3; in any other mode order 1 is left out. The placed
// views then fly to the board.
void OnlineGameController::ApplyTurnStart(const Json& payload, bool flag) {
    UiEffects* effects = UiEffects::Instance();
    if (!effects) return Log::Error(texts::kNoEffects, this);
    if (!StartTurn(*this, *effects, payload, texts::kTurnLabelLocal) || !flag) return;

    const std::optional<TurnPlayerRecord> player = ReadPlayer(payload, texts::kTurnPlayerKey);
    const std::optional<TurnPlayerRecord> other = ReadPlayer(payload, texts::kTurnOtherKey);
    // Both records must read before anything spawns. An unreadable other player therefore stops
    // the acting player's popups and the flight too, while the changes StartTurn made stay in
    // place.
    if (!player || !other) return Log::Warning(texts::kTurnNoOther, this);
    // Without an info panel only the popups are skipped; the flight below still runs.
    if (engine::Transform* anchor = infoPanel ? infoPanel->transform() : nullptr) {
        if (player->mode == 2) SpawnPopup(*effects, 1, *player, anchor, std::nullopt);
        SpawnPopup(*effects, 2, *player, anchor, std::nullopt);
        SpawnPopup(*effects, 3, *other, anchor, std::nullopt);
    }

    FlyCellViewsToBoard(*effects, payload);
}

// Sends each placed view to a board child worked out from the view's kind and the payload's
// offset, which chooses a group of three children. A view with a bad kind or index is skipped with
// a warning and the rest still fly.
void OnlineGameController::FlyCellViewsToBoard(UiEffects& effects, const Json& payload) {
    if (!boardContainer) return Log::Warning(texts::kTurnNoBoard, this);
    engine::Transform* board = boardContainer->transform();
    // The offset counts from 1, and a payload without one means the first group.
    const int offset = engine::GetInt(payload, texts::kTurnOffsetKey, 1);
    for (const auto& [key, view] : effects.placedItems) {
        if (!view) continue;
        const int kind = key.second;
        if (kind < 1 || kind > 3) {
            Log::Warning(FormatText(texts::kTurnBadKind, {std::to_string(kind)}), this);
            continue;
        }
        // Kinds and offsets start at 1 and children at 0, hence the 4. Kind 1 with offset 1 gives
        // 1 + 3 - 4 = 0, and kind 3 with offset 2 gives 3 + 6 - 4 = 5, the last child of the
        // second group.
        const int index = kind + 3 * offset - 4;
        // The offset comes from the payload unchecked, so the index can fall outside the board on
        // either side: kind 2 with offset 0 gives -2.
        if (index < 0 || index >= board->childCount()) {
            Log::Warning(FormatText(texts::kTurnBadCell, {std::to_string(index), std::to_string(offset),
                                                          std::to_string(kind), std::to_string(board->childCount())}),
                         this);
            continue;
        }
        UiEffects::FlyTo(view->transform(), board->GetChild(index), kPopupScale, kFlySeconds, true);
    }
}

// Opens like ApplyTurnStart, but its label makes StartTurn begin a number turn. It needs no other
// player, spawns a popup only for mode 1 and sends nothing to the board.
void OnlineGameController::ApplyTurnStartAlt(const Json& payload, bool flag) {
    UiEffects* effects = UiEffects::Instance();
    if (!effects) return Log::Error(texts::kNoEffects, this);
    if (!StartTurn(*this, *effects, payload, texts::kTurnLabelLocalAlt) || !flag) return;
    const std::optional<TurnPlayerRecord> player = ReadPlayer(payload, texts::kTurnPlayerKey);
    if (!player) return Log::Warning(texts::kTurnNoPlayer, this);
    if (infoPanel && player->mode == 1) SpawnPopup(*effects, 1, *player, infoPanel->transform(), std::nullopt);
}

// Slot, player and effects are checked in that order before the view changes, so a refusal there
// leaves the slots and banners as they were. The popup's anchor is looked up near the end, so a
// failure there comes after the banner, the children and the slots have been updated.
void OnlineGameController::ApplyTurnResult(const Json& payload) {
    Log::Info(FormatText(texts::kTurnResult, {engine::Dump(payload)}), this);
    const auto slotValue = payload.find(texts::kTurnSlotKey);
    const std::optional<int> slot = slotValue == payload.end() ? std::nullopt : engine::AsInt(*slotValue);
    if (!slot) return Log::Warning(texts::kTurnNoSlot, this);
    // Slot -1 ends the call without a warning, unlike a slot that is missing or does not read as
    // an int.
    if (*slot == -1) return;
    const std::optional<TurnPlayerRecord> player = ReadPlayer(payload, texts::kTurnPlayerKey);
    if (!player) return Log::Warning(texts::kTurnNoPlayer, this);
    UiEffects* effects = UiEffects::Instance();
    if (!effects) return Log::Error(texts::kNoEffects, this);
    if (playerSlots) playerSlots->SetSlotOff(player->seat);
    const std::vector<int> firstIds = IntList(payload, texts::kTurnFirstIdsKey);
    const std::vector<int> secondIds = IntList(payload, texts::kTurnSecondIdsKey);
    const Json& cells = engine::GetArray(payload, texts::kTurnCellsKey);
    if (jsonBinder) jsonBinder->ShowEntry(*slot, player->seat);

    if (IsLocal(player->number)) {
        leaveRequested = false;
        SetActiveTurnLabel(texts::kTurnLabelLocal);
        ShowWaitBanner(player->name);
        if (*slot < kLateSlot) effects->ShowRandomChildren(payload, kLocalMode);
        effects->ResetChildGroupsExcept(firstIds);
        if (player->firstCount > 0 && !player->firstFlag) effects->MarkIdsWithKind(player->kind, secondIds);
        // The first marking takes the id list with the player's kind and applies to any slot; this
        // one hands over the cell array as text and is limited to slots below kLateSlot.
        if (player->secondCount > 0 && !player->secondFlag && *slot < kLateSlot)
            effects->MarkCellsFromJson(0, engine::Dump(cells));
        if (*slot >= kLateSlot && audio) audio->PlaySound(kLateTurnCue);
    } else {
        ShowTurnBanner(player->seat, player->name, {});
        effects->ResetChildGroups();
        effects->ShowRandomChildren(payload, kOtherMode);
    }
    if (playerSlots) {
        playerSlots->SetAllSlotsOn();
        playerSlots->SetSlotOff(player->seat);
    }

    engine::Transform* holder = infoPanel ? infoPanel->transform()->FindPath(texts::kTurnSlotChildren) : nullptr;
    // The empty holder has to be caught before the clamp: with no children the upper bound would
    // be -1, below the lower bound 0, and std::clamp is undefined for such a range.
    if (!holder || holder->childCount() == 0) return Log::Error(texts::kTurnNoSlotChild, this);
    // Slots count from 1 and children from 0. With 5 children, slot 3 gives index 2, slot 12 is
    // held at 4 and slot 0 is held at 0.
    const int index = std::clamp(*slot - 1, 0, holder->childCount() - 1);
    engine::Transform* anchor = holder->GetChild(index);
    if (!dynamic_cast<engine::RectTransform*>(anchor)) return Log::Error(texts::kTurnNoSlotChild, this);
    Log::Info(FormatText(texts::kTurnPopupAt, {std::to_string(index)}), this);
    // Cleared only once the anchor is known, so an early return above keeps the earlier entries.
    // The clearing has to stay ahead of SpawnPopup, or it would also remove whatever the popup
    // adds to these maps.
    effects->placedItems.clear();
    effects->spawnedPieces.clear();
    SpawnPopup(*effects, 1, *player, anchor, kPopupScale);
}

// The cues are stopped, the room view reset and the panels closed before the payload is looked at,
// so a payload refused further down still has those effects.
void OnlineGameController::ApplyHelperUse(const Json& payload) {
    if (audio) {
        audio->StopSound(kTurnBannerCue);
        audio->StopSound(kTurnOtherCue);
    }
    ResetRoomView();
    ScaleOutAndHide(confirmPanel.Get(), kHelperOutSeconds);
    ScaleOutAndHide(exitPanel.Get(), kHelperOutSeconds);
    if (endPanelGroup) endPanelGroup->SetActive(false);

    const int cell = engine::GetInt(payload, texts::kHelperCellKey);
    // Cell 0 is reported as no cell at all, so a catalogue entry numbered 0 could not be reached
    // from here.
    if (cell == 0) return Log::Error(texts::kHelperNoCell, this);
    if (!payload.contains(texts::kHelperUserKey)) return Log::Error(texts::kHelperNoUser, this);
    ThemeCatalog* catalog = ThemeCatalog::Instance();
    const CatalogEntry* entry = catalog ? catalog->FindEntryByNumber(cell) : nullptr;
    // The entry's target is where the piece flies, so an entry without one is refused just like an
    // unknown number.
    if (!entry || !entry->target)
        return Log::Warning(FormatText(texts::kHelperNoEntry, {std::to_string(cell)}), this);
    UiEffects* effects = UiEffects::Instance();
    if (!effects) return Log::Error(texts::kNoEffects, this);
    if (effects->placedItems.contains({cell, PlayerStore::playerId}) && audio) audio->PlaySound(kPairCue);

    const auto view = effects->spawnedPieces.find(cell);
    // An entry can exist and still hold an empty reference, so both the lookup and the view are
    // tested before the view is used.
    if (view == effects->spawnedPieces.end() || !view->second)
        return Log::Warning(FormatText(texts::kHelperNoView, {std::to_string(cell)}), this);
    // The label is optional: without it, or without its text component, the piece still flies.
    if (engine::Transform* label = view->second->transform()->FindPath(texts::kHelperLabelPath)) {
        if (auto* text = label->GetComponent<engine::TextMeshProUGUI>()) text->SetText(std::string(texts::kHelperLabel));
        engine::CanvasGroup* group = PanelTransitions::GetOrAddCanvasGroup(label->gameObject());
        // A fade tween starts from the current alpha, so it is set to 0 first. A label already at
        // 1 would otherwise show no change.
        group->SetAlpha(0.0f);
        engine::DOFade(group, 1.0f, kHelperFadeSeconds).SetEase(engine::Ease::OutQuad);
    }
    UiEffects::MoveAndPopSequence(view->second->transform(), entry->target->transform(), kHelperJump,
                                  kHelperFlySeconds, kHelperOffset, {});
    if (audio) audio->PlaySound(kHelperFlyCue);
}

namespace {

// What the three result effects share before their own parts: the earlier close tween killed and the
// result rows' images shown.
void BeginResult(OnlineGameController& self) {
    // Comes before anything is shown, so that the close tween of an earlier result cannot go on
    // running under the new one.
    self.resultTween.Kill();
    // A row that is not set, or that has no such image child, is passed over without a log line.
    for (engine::GameObject* row : {self.resultRowA.Get(), self.resultRowB.Get(), self.resultRowC.Get()}) {
        engine::Transform* image = row ? row->transform()->FindPath(texts::kResultRowImage) : nullptr;
        if (image) image->gameObject()->SetActive(true);
    }
    Log::Info(texts::kResultShowing, &self);
}

}  // namespace

namespace {

// The standings' player list: empty when the record names none; none (with one error line) when the
// record is not an object or a player does not read.
std::optional<std::vector<ResultPlayerEntry>> ReadPlayers(const OnlineGameController& self, const Json& standings) {
    std::vector<ResultPlayerEntry> players;
    // Returns std::nullopt itself, which converts to the function's optional, so each refusal can
    // log and return in one statement.
    const auto fail = [&](std::string_view why) {
        Log::Error(FormatText(texts::kResultPartUnreadable, {texts::kResultStandingsKey, why}), &self);
        return std::nullopt;
    };
    if (!standings.is_object()) return fail(texts::kResultNotObject);
    const auto part = standings.find(texts::kResultPlayersKey);
    // A missing list counts as zero players and not as a failure. ApplyMatchResult then goes on,
    // and its size test picks kOutcomeSecond.
    if (part == standings.end()) return players;
    if (!part->is_array()) return fail(texts::kResultNotList);
    for (const Json& element : *part) {
        // The entry is added first and filled in place. If its element does not read, the whole
        // list is given up, so a half-filled entry does not reach the caller. The reference must
        // not be used after the next emplace_back, which may move the entries.
        ResultPlayerEntry& player = players.emplace_back();
        if (!element.is_object()) return fail(texts::kResultNotObject);
        if (engine::JsonReadResult read = engine::FromJson(element, player); !read.ok()) return fail(read.ErrorText());
    }
    return players;
}

// The record under `key`; none (with one error line) when it is not an object or does not read.
template <typename T>
std::optional<T> ReadPart(const OnlineGameController& self, const Json& payload, std::string_view key) {
    const auto fail = [&](std::string_view why) {
        Log::Error(FormatText(texts::kResultPartUnreadable, {key, why}), &self);
        return std::nullopt;
    };
    const auto part = payload.find(key);
    // An absent part is refused with the same text as one that is no object. Unlike the player
    // list in the standings, a part read here cannot be left out.
    if (part == payload.end() || !part->is_object()) return fail(texts::kResultNotObject);
    T record;
    if (engine::JsonReadResult read = engine::FromJson(*part, record); !read.ok()) return fail(read.ErrorText());
    return record;
}

}  // namespace

// The list size chooses the outcome: 3 players give kOutcomeFirst, 2 or fewer give kOutcomeSecond.
// The two single-player arguments stay null, since only the mode 1 result reads such players.
void OnlineGameController::ApplyMatchResult(const Json& payload) {
    if (UiEffects* effects = UiEffects::Instance()) effects->placedItems.clear();
    BeginResult(*this);
    Log::Info(FormatText(texts::kResultPayload, {engine::Dump(payload)}), this);
    // An unreadable part is handled by the empty optionals. The catch is for exceptions thrown
    // while reading or inside ShowMatchResult, which end here as one error line and do not reach
    // the caller.
    try {
        const std::optional<MatchResultRecord> result = ReadPart<MatchResultRecord>(*this, payload, texts::kResultKey);
        if (!result) return;
        const std::optional<std::vector<ResultPlayerEntry>> players =
            ReadPlayers(*this, engine::GetObject(payload, texts::kResultStandingsKey));
        if (!players) return;
        ShowMatchResult(*result, *players, players->size() > 2 ? texts::kOutcomeFirst : texts::kOutcomeSecond,
                        nullptr, nullptr, {});
    } catch (const std::exception& error) {
        Log::Error(FormatText(texts::kEffectFailed, {texts::kEvtMatchResult, error.what()}), this);
    }
}

// Follows the same path as ApplyMatchResult, but the outcome is kOutcomeFirst whatever the number
// of players, an empty list included.
void OnlineGameController::ApplyMatchResultMode2(const Json& payload) {
    if (UiEffects* effects = UiEffects::Instance()) effects->placedItems.clear();
    BeginResult(*this);
    Log::Info(FormatText(texts::kResultPayload, {engine::Dump(payload)}), this);
    try {
        const std::optional<MatchResultRecord> result = ReadPart<MatchResultRecord>(*this, payload, texts::kResultKey);
        if (!result) return;
        const std::optional<std::vector<ResultPlayerEntry>> players =
            ReadPlayers(*this, engine::GetObject(payload, texts::kResultStandingsKey));
        if (!players) return;
        ShowMatchResult(*result, *players, texts::kOutcomeFirst, nullptr, nullptr, {});
    } catch (const std::exception& error) {
        Log::Error(FormatText(texts::kEffectFailed, {texts::kEvtMatchResultMode2, error.what()}), this);
    }
}

// Reads two single players and a mode text on top of the record and the standings. It clears
// seatObjects, where the other two results clear placedItems.
void OnlineGameController::ApplyMatchResultMode1(const Json& payload) {
    seatObjects.clear();
    BeginResult(*this);
    Log::Info(FormatText(texts::kResultPayload, {engine::Dump(payload)}), this);
    try {
        // The first missing part is named in the error and ends the call before any record is
        // read. By then seatObjects is already empty and BeginResult has run.
        for (std::string_view key : texts::kResultMode1Parts)
            if (!payload.contains(key)) return Log::Error(FormatText(texts::kResultNoPart, {key}), this);
        const std::optional<MatchResultRecord> result = ReadPart<MatchResultRecord>(*this, payload, texts::kResultKey);
        if (!result) return;
        const std::optional<std::vector<ResultPlayerEntry>> players =
            ReadPlayers(*this, payload[texts::kResultStandingsKey]);
        if (!players) return;
        const std::optional<ResultPlayerEntry> first =
            ReadPart<ResultPlayerEntry>(*this, payload, texts::kResultPlayerAKey);
        // The second player is read only after the first succeeded, so a payload with both
        // unreadable gives one error line and not two.
        const std::optional<ResultPlayerEntry> second =
            first ? ReadPart<ResultPlayerEntry>(*this, payload, texts::kResultPlayerBKey) : std::nullopt;
        if (!first || !second) return;
        // The two pointers refer to locals of this method and are good only until the call
        // returns.
        ShowMatchResult(*result, *players, texts::kOutcomeSecond, &*first, &*second,
                        engine::GetString(payload, texts::kResultModeTextKey));
    } catch (const std::exception& error) {
        Log::Error(FormatText(texts::kEffectFailed, {texts::kEvtMatchResultMode1, error.what()}), this);
    }
}

}  // namespace mossgrove
