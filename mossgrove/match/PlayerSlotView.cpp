/*
 * Keeps the players' rows in step with the match: scores, marks, messages, fades and ranking
 * positions. Rows are found in two ways: calls about a single id use the map built in Awake, while
 * records and rankings scan the rows list for the first matching slot. Calls on the whole board
 * walk that list directly. AnimateRanking compares each new place with lastPlaces to choose sounds
 * and skip rows that have not moved, then stores the new place for the next ranking.
 */
#include "match/PlayerSlotView.h"

#include <optional>
#include <string>

#include "core/AudioManager.h"
#include "core/SessionDataStore.h"
#include "core/TextFormat.h"
#include "engine/object/RectTransform.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "match/MatchTexts.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/room/LayoutSnapshot.h"

namespace mossgrove {

namespace texts = match_texts;
using engine::Log;

namespace {

// A row that changes place grows for 0.3 s, moves for 0.5 s and shrinks back for 0.3 s, 1.1 s in
// all.
constexpr float kPulseScale = 1.3f;
constexpr float kPulseSeconds = 0.3f;
constexpr float kMoveSeconds = 0.5f;

// For log lines only: the casts cut towards zero, so (12.7, -3.9) reads "(12, -3)".
std::string PositionText(engine::Vector2 position) {
    return "(" + std::to_string(static_cast<int>(position.x)) + ", " + std::to_string(static_cast<int>(position.y)) +
           ")";
}

// Place k of the layout: where its k-th captured target stands.
std::optional<engine::Vector2> PlaceAt(const LayoutSnapshot& layout, std::size_t k) {
    // A place past the captured targets and a target that is empty give the same result, so
    // callers handle a single "no place" case.
    if (k >= layout.targets.size() || !layout.targets[k]) return std::nullopt;
    return layout.targets[k]->anchoredPosition();
}

// Accepts null so that a failed row lookup can be passed straight in; a transform that is not a
// RectTransform gives null as well.
engine::RectTransform* RectOf(RecordDetailsPanel* row) {
    return row ? dynamic_cast<engine::RectTransform*>(row->transform()) : nullptr;
}

}  // namespace

std::string_view SlotMarkName(SlotMark mark) {
    // Server numbers are cast to SlotMark unchecked, so the value may lie outside the enum. A
    // negative one becomes a huge size_t, so this one comparison rejects both ends of the range.
    const auto index = static_cast<std::size_t>(mark);
    return index < std::size(texts::kSlotMarkNames) ? texts::kSlotMarkNames[index] : std::string_view();
}

// rowsById, lastPlaces and records are not registered: they are filled while the match runs.
void PlayerSlotView::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("rows", &PlayerSlotView::rows)
        .Field("audio", &PlayerSlotView::audio)
        .Field("layout", &PlayerSlotView::layout)
        .Field("imageCache", &PlayerSlotView::imageCache)
        .Field("fadeDuration", &PlayerSlotView::fadeDuration)
        .Method("HideAllMarks", &PlayerSlotView::HideAllMarks)
        .Method("SetAllSlotsOn", &PlayerSlotView::SetAllSlotsOn)
        .Method("SetAllSlotsOff", &PlayerSlotView::SetAllSlotsOff)
        .Method("ClearEntries", &PlayerSlotView::ClearEntries);
}

void PlayerSlotView::Awake() {
    // Keys are the slot ids at wake time. Changing a row's slotId afterwards does not move it in
    // the map, though FirstRowWithSlot would see the new id.
    rowsById.clear();
    for (const engine::Ref<RecordDetailsPanel>& row : rows)
        if (row) rowsById[row->slotId] = row;
}

RecordDetailsPanel* PlayerSlotView::FindRow(int id) const {
    auto found = rowsById.find(id);
    return found != rowsById.end() ? found->second.Get() : nullptr;
}

// Differs from FindRow when ids repeat: with slots 1, 2, 2 this returns the second row for id 2,
// while the map holds the third.
RecordDetailsPanel* PlayerSlotView::FirstRowWithSlot(int id) const {
    for (const engine::Ref<RecordDetailsPanel>& row : rows)
        if (row && row->slotId == id) return row.Get();
    return nullptr;
}

void PlayerSlotView::ShowScoreChange(int id, int delta, bool animate) {
    Log::Info(FormatText(texts::kScoreChange, {std::to_string(delta), std::to_string(id)}), this);
    RecordDetailsPanel* row = FindRow(id);
    if (!row) return;
    // Sits after the row check, so a change for an unknown id makes no sound. The delta is added
    // to the row's score even when animate is false.
    if (animate && audio) audio->PlaySound(kScoreCue);
    row->AddScore(delta, animate);
}

// Switches on one mark and leaves the others as they are, so marks add up until HideAllMarks runs:
// Answered followed by Correct shows both.
void PlayerSlotView::SetSlotValue(int id, SlotMark mark) {
    const std::string_view name = SlotMarkName(mark);
    Log::Info(FormatText(texts::kMarkShown, {std::to_string(id), name}), this);
    RecordDetailsPanel* row = FindRow(id);
    if (!row) return;
    // An empty name means the number names no mark; it skips the search and ends in the same
    // warning as a missing marks object or child.
    engine::Transform* child = row->marks && !name.empty() ? row->marks->transform()->Find(name) : nullptr;
    if (!child)
        return Log::Warning(FormatText(texts::kMarkMissing, {std::to_string(static_cast<int>(mark)),
                                                             row->marks ? row->marks->GetName() : std::string(),
                                                             std::to_string(id)}),
                            this);
    child->gameObject()->SetActive(true);
}

void PlayerSlotView::HideAllMarks() {
    for (const engine::Ref<RecordDetailsPanel>& row : rows) {
        if (!row || !row->marks) continue;
        engine::Transform* marks = row->marks->transform();
        // Hides every direct child by index, whatever its name, so a newly added mark needs no
        // change here.
        for (int i = 0; i < marks->childCount(); ++i) marks->GetChild(i)->gameObject()->SetActive(false);
    }
}

void PlayerSlotView::ShowMessage(int id, const std::string& text) {
    Log::Info(FormatText(texts::kMessageFor, {text, std::to_string(id)}), this);
    RecordDetailsPanel* row = FindRow(id);
    if (!row) return Log::Error(texts::kMessageNoRow, this);
    // The routine is started on the board, with the row passed in as an argument.
    StartCoroutine(RecordDetailsPanel::MessageRoutine(row, text));
}

// Copies server data into the rows, one record at a time; a record without a row is logged and the
// rest still apply. The picture name is only stored here, and LoadPictures does the loading.
void PlayerSlotView::ApplyRecords(const std::vector<PlayerRecord>& list) {
    for (const PlayerRecord& record : list) {
        RecordDetailsPanel* row = FirstRowWithSlot(record.id);
        if (!row) {
            Log::Warning(FormatText(texts::kRecordNoRow, {std::to_string(record.id)}), this);
            continue;
        }
        if (row->scoreText) row->scoreText->SetText(std::to_string(record.score));
        row->recordId = record.id;
        row->playerName = record.name;
        row->pictureName = record.pictureName;
        Log::Info(FormatText(texts::kRecordApplied,
                             {record.tag, std::to_string(record.id), std::to_string(row->slotId)}),
                  this);
    }
}

void PlayerSlotView::FadeSlot(engine::GameObject* row, bool shown) {
    if (!row) return;
    engine::Transform* part = row->transform()->Find(texts::kSlotFadeChild);
    if (!part) return Log::Warning(FormatText(texts::kFadeNoPart, {row->GetName()}), this);
    auto* group = part->gameObject()->GetComponent<engine::CanvasGroup>();
    if (!group) return Log::Warning(FormatText(texts::kFadeNoGroup, {row->GetName()}), this);
    // Activated for both directions, since a fade on an inactive part would not be seen.
    part->gameObject()->SetActive(true);
    // Ends a fade still running on this group. Otherwise, switching a slot off and quickly on
    // again would leave two tweens fighting over the alpha, and the older one's completion could
    // set the wrong flags.
    engine::DOTween::Kill(group);
    // Input flags change only once the fade completes. The callback holds a Ref and tests it
    // because the group can be destroyed before then.
    engine::DOFade(group, shown ? 1.0f : 0.0f, fadeDuration).OnComplete([group = engine::Ref<engine::CanvasGroup>(group), shown] {
        if (!group) return;
        group->SetInteractable(shown);
        group->SetBlocksRaycasts(shown);
    });
}

void PlayerSlotView::SetSlotOn(int id) {
    RecordDetailsPanel* row = FindRow(id);
    if (!row) return Log::Warning(FormatText(texts::kSlotNoRow, {std::to_string(id)}), this);
    FadeSlot(row->gameObject(), true);
}

void PlayerSlotView::SetSlotOff(int id) {
    RecordDetailsPanel* row = FindRow(id);
    if (!row) return Log::Warning(FormatText(texts::kSlotNoRow, {std::to_string(id)}), this);
    FadeSlot(row->gameObject(), false);
}

// Walks rows instead of the map, so rows that share an id or joined the list after wake are faded
// too, which SetSlotOn cannot do.
void PlayerSlotView::SetAllSlotsOn() {
    for (const engine::Ref<RecordDetailsPanel>& row : rows)
        if (row) FadeSlot(row->gameObject(), true);
}

void PlayerSlotView::SetAllSlotsOff() {
    for (const engine::Ref<RecordDetailsPanel>& row : rows)
        if (row) FadeSlot(row->gameObject(), false);
}

// The local player's row (its slot is the local seat) climbing to the top or dropping to another place.
void PlayerSlotView::PlayPlaceCue(int id, int place) const {
    // Must run before lastPlaces is updated, as it needs the previous place. With no stored place,
    // on the first ranking or after ClearEntries, it stays silent.
    SessionDataStore* session = SessionDataStore::Instance();
    auto last = lastPlaces.find(id);
    if (!session || id != session->localSeat || last == lastPlaces.end() || !audio) return;
    const int previous = last->second;
    // Places count from 0, so a smaller number is a climb. Going 2 to 0 plays the top cue, 2 to 1
    // nothing, 0 to 1 the drop cue and 1 to 2 the third place cue.
    if (place < previous && place == 0) audio->PlaySound(kTopCue);
    if (place > previous) audio->PlaySound(place == 2 ? kThirdPlaceCue : kDropCue);
}

// Index k in ranked is the place of that player. Without animation rows jump to their places
// silently; with it, moved rows pulse and slide together. Both ways store the place, so an
// animated ranking can follow a silent one and still compare correctly.
void PlayerSlotView::AnimateRanking(const std::vector<RankedRecord>& ranked, bool animate) {
    if (ranked.empty()) return;
    if (!layout) return Log::Warning(texts::kRankingNoLayout, this);
    if (!layout->HasNonEmptyList()) return Log::Warning(texts::kRankingNoPlaces, this);

    if (!animate) {
        for (std::size_t i = 0; i < ranked.size(); ++i) {
            const int id = ranked[i].id;
            RecordDetailsPanel* row = FirstRowWithSlot(id);
            Log::Info(FormatText(texts::kRankingRow, {std::to_string(id), row ? "true" : "false"}), this);
            engine::RectTransform* rect = RectOf(row);
            if (!rect) continue;
            if (std::optional<engine::Vector2> place = PlaceAt(*layout, i)) {
                // Comes before the direct write, because a tween still moving the rect would
                // overwrite the position.
                engine::DOTween::Kill(rect);
                rect->SetAnchoredPosition(*place);
                Log::Info(FormatText(texts::kRankingPlace, {std::to_string(id), std::to_string(i), PositionText(*place)}),
                          this);
            } else {
                Log::Warning(FormatText(texts::kRankingNoPlace, {std::to_string(i)}), this);
            }
            // A row caught in mid-pulse may be larger than normal, up to 1.3, so its scale is put
            // back as well.
            rect->SetLocalScale(engine::Vector3::one());
            lastPlaces[id] = static_cast<int>(i);
        }
        return;
    }

    engine::Sequence all = engine::DOTween::Sequence();
    for (std::size_t k = 0; k < ranked.size(); ++k) {
        const int id = ranked[k].id;
        const int place = static_cast<int>(k);
        engine::RectTransform* rect = RectOf(FirstRowWithSlot(id));
        if (!rect) continue;
        const std::optional<engine::Vector2> target = PlaceAt(*layout, k);
        if (target)
            Log::Info(FormatText(texts::kRankingPlace, {std::to_string(id), std::to_string(k), PositionText(*target)}),
                      this);
        PlayPlaceCue(id, place);
        // An unmoved row gets no tween. If the order goes from 1, 2, 3 to 2, 1, 3, rows 2 and 1
        // move and row 3 stays still. On a first ranking there is no stored place, so every row
        // found pulses.
        if (auto last = lastPlaces.find(id); last != lastPlaces.end() && last->second == place) continue;
        engine::Sequence row = engine::DOTween::Sequence().Append(
            engine::DOScale(rect, kPulseScale, kPulseSeconds).SetEase(engine::Ease::OutSine));
        // Without a target the row still grows and shrinks where it stands, and its place is still
        // stored below.
        if (target)
            row.Append(engine::DOAnchorPos(rect, *target, kMoveSeconds).SetEase(engine::Ease::OutSine));
        else
            Log::Warning(FormatText(texts::kRankingNoPlace, {std::to_string(k)}), this);
        row.Append(engine::DOScale(rect, 1.0f, kPulseSeconds).SetEase(engine::Ease::OutSine));
        // Join lets the rows' sequences run side by side; Append would play them one after
        // another.
        all.Join(row);
        lastPlaces[id] = place;
    }
}

// Touches the scores only; the remembered places are cleared separately by ClearEntries.
void PlayerSlotView::ResetSlotCounters() {
    for (const engine::Ref<RecordDetailsPanel>& row : rows)
        if (row) row->ResetCounter();
}

void PlayerSlotView::RefreshSlotSprites() {
    for (const engine::Ref<RecordDetailsPanel>& row : rows)
        if (row) row->ShowDefaultAvatar();
}

void PlayerSlotView::RefreshSlotRows() {
    for (const engine::Ref<RecordDetailsPanel>& row : rows)
        if (row) row->HideExtras();
}

// Uses the picture name in the ranking record, not the one ApplyRecords stored on the row. Ids
// without a row are passed over without a log line.
void PlayerSlotView::LoadPictures(const std::vector<RankedRecord>& ranked) {
    for (const RankedRecord& record : ranked)
        if (RecordDetailsPanel* row = FirstRowWithSlot(record.id)) row->LoadImageInto(record.pictureName, imageCache.Get());
}

TERNWICK_COMPONENT(PlayerSlotView)

}  // namespace mossgrove
