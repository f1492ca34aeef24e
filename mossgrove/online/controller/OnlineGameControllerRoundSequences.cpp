// The round and match result sequences: the score reveals, the cell board result, the seats' highlight after
// a result and the end-of-match summary.
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/LevelProgression.h"
#include "core/PlayerStore.h"
#include "core/SessionDataStore.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/json/Json.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "match/FeedbackPresenter.h"
#include "match/ModeSwitchView.h"
#include "match/RoundStateView.h"
#include "online/MatchSummaryRecord.h"
#include "online/OnlineTexts.h"
#include "online/controller/OnlineGameController.h"
#include "online/controller/SequenceSupport.h"
#include "screens/KindTogglePanel.h"
#include "ui/board/MarkerGroupView.h"
#include "ui/board/RoundSequencePlayer.h"
#include "ui/effects/PanelTransitions.h"
#include "ui/effects/UiEffects.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/images/RemoteImageView.h"
#include "ui/timers/AnimatedPanel.h"

namespace mossgrove {

namespace texts = online_texts;
using engine::GameObject;
using engine::Json;
using engine::Log;
using engine::Ref;
using engine::Transform;
using engine::Vector3;
using sequence_support::Build;
using sequence_support::IsLocalSeat;
using sequence_support::LocalSeat;
using sequence_support::Moving;
using sequence_support::ReadEntry;
using sequence_support::Self;

namespace {

// Runs each result sequence as a coroutine that changes the scene, waits for a timed step, and
// tests that the controller still exists before using it again. The public methods at the end bind
// a body to the controller through Build, and the Create methods hand out the routine of the
// sequence so built. A body reads its input through the helpers above it and logs and leaves early
// when a part it needs is missing. What it sets in motion goes into a shared Moving record, which
// a guard callback can settle. Both score reveals share one body, steered by a RevealForm.
constexpr float kRevealStartSeconds = 0.5f;
constexpr float kBadgeSeconds = 1.0f;
constexpr float kMarkerFoundSeconds = 0.3f;
constexpr float kMarkerMissingSeconds = 0.5f;
constexpr float kEntryShownSeconds = 0.5f;
constexpr float kRevealEndSeconds = 0.6f;
// A reveal uses one of these two waits, or neither: the first before the score panels when the
// payload's done flag is set, the second before the reveal routine in the two-entry form.
constexpr float kFeedbackWaitSeconds = 4.0f;
constexpr float kRevealWaitSeconds = 5.0f;
constexpr float kThreeEndSeconds = 0.5f;
constexpr float kPopupGapSeconds = 0.15f;
// The scores shown on the two feedback panels are fixed here; they are not read from the payload.
constexpr int kFirstPanelScore = 20;
constexpr int kSecondPanelScore = 10;
constexpr int kBadgeCue = 13;
constexpr int kDefaultItem = 26;
// Fallbacks handed to ReadScoreEntry by the position of the key in the form. The two-entry form
// uses the first two, the three-entry form all three.
constexpr double kFirstCloseness = 1.0;
constexpr double kSecondCloseness = 0.5;
constexpr double kThirdCloseness = 0.15;

// The hit cue depends on how many seats are in the hit list, not on which cell was hit.
constexpr int kHitOneCue = 15;
constexpr int kHitTwoCue = 16;
constexpr int kMissCue = 17;
constexpr int kTurnMusicCue = 10;
constexpr float kOverlayFadeSeconds = 0.2f;
constexpr float kCellHoldSeconds = 3.0f;

constexpr float kHighlightStartSeconds = 0.5f;
// Starts above full size, so the badge shrinks onto the seat to scale 1 instead of growing from
// nothing.
constexpr Vector3 kBadgeStartScale{1.5f, 1.5f, 1.0f};
constexpr float kBadgeScaleSeconds = 0.5f;
constexpr float kRingSeconds = 0.5f;
constexpr float kRingGapSeconds = 0.1f;

constexpr int kSummaryCue = 7;
constexpr float kSummaryOpenSeconds = 4.0f;
// Upper limit for the ranks filled on the result board; a shorter order fills fewer.
constexpr int kSummaryRanks = 3;
constexpr int kWinnerCue = 56;
constexpr float kBoardScaleSeconds = 0.6f;
constexpr float kSummaryStepSeconds = 2.0f;
constexpr float kCountUpSeconds = 0.4f;
constexpr float kCountUpStartSeconds = 0.1f;

std::string Number(std::int64_t value) { return std::to_string(value); }

// The buffer holds 64 characters. A value whose fixed form is longer, such as 1e100 with two
// decimals, makes to_chars fail and gives an empty string, so callers must accept empty text.
std::string Fixed(double value, int decimals) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return error == std::errc{} ? std::string(buffer, end) : std::string();
}

// Null for a missing parent as well as for a missing child, so lookups can be chained and tested
// once at the end.
GameObject* ChildOf(GameObject* parent, std::string_view name) {
    Transform* found = parent ? parent->transform()->Find(name) : nullptr;
    return found ? found->gameObject() : nullptr;
}

// The map holds references to scene objects, so a listed seat can still give null. Callers must
// test the result even for a seat known to be in the match.
GameObject* SeatObject(int seat) {
    const auto found = OnlineGameController::SeatMap.find(seat);
    return found != OnlineGameController::SeatMap.end() ? found->second.Get() : nullptr;
}

// The seat's variant from the theme catalog; none for a seat it does not hold (or seat -1).
std::optional<int> VariantOf(int seat) {
    const ThemeCatalog* catalog = ThemeCatalog::Instance();
    // Seat numbers start at 1. The -1 that stands for a missing seat ends here, before the catalog
    // is searched.
    if (!catalog || seat < 1) return std::nullopt;
    const auto found = catalog->tierByNumber.find(seat);
    if (found == catalog->tierByNumber.end()) return std::nullopt;
    return found->second;
}

// ---- Score reveals ----

// The seats ordered by their variants; a seat without one sorts after all others, equal variants keep their
// order.
std::vector<int> ByVariant(std::vector<int> seats) {
    // With variants 2 for seat 1 and 1 for seat 3, and none for seat 2, the input {2, 1, 3}
    // becomes {3, 1, 2}, because the missing variant counts as INT_MAX. The sort must be stable to
    // keep equal variants in the order they were passed in.
    std::stable_sort(seats.begin(), seats.end(), [](int a, int b) {
        return VariantOf(a).value_or(INT_MAX) < VariantOf(b).value_or(INT_MAX);
    });
    return seats;
}

// |value - target| in decimal digits, exact for every pair of 64-bit numbers (unsigned arithmetic wraps).
std::string Distance(std::int64_t value, std::int64_t target) {
    const auto a = static_cast<std::uint64_t>(value);
    const auto b = static_cast<std::uint64_t>(target);
    // Subtracting the smaller from the larger keeps the result positive: -5 against 7 gives 12.
    // The widest pair, the lowest and highest 64-bit values, gives 2^64 - 1, which fits the
    // unsigned type but would overflow a signed one.
    return std::to_string(value > target ? a - b : b - a);
}

// Gives -1 when the entry holds no seat number. The callers rely on that value to tell a missing
// seat from a real one.
int SeatOfEntry(const Json& entry) { return engine::GetInt(entry, texts::kRevealSeatKey, -1); }

// What one answer shows: its seat and value, the difference to the target (the placeholder without a value),
// whether it is exact, and the answer's time in seconds from its round start (two decimals, half to even).
struct Answer {
    int seat = -1;
    std::optional<std::int64_t> value;
    std::string difference;
    bool exact = false;
    float seconds = 0;
};
Answer ReadAnswer(const ScoreEntry& score, std::int64_t target) {
    Answer answer;
    answer.seat = SeatOfEntry(score.entry);
    if (engine::HasMember(score.entry, texts::kScoreValue))
        if (auto value = engine::AsInt64(score.entry.at(std::string(texts::kScoreValue)))) answer.value = *value;
    // Must follow the reading of the value, since both the difference and the exact flag depend on
    // it. Without a value the answer is never exact, even for a target of 0.
    answer.difference = answer.value ? Distance(*answer.value, target) : std::string(texts::kRevealPlaceholder);
    answer.exact = answer.value && *answer.value == target;
    // The start time comes from an object nested in the entry, so each answer is measured from the
    // start stored with it and not from a common one.
    const std::int64_t start = engine::GetInt64(engine::GetObject(score.entry, texts::kRevealStartKey), texts::kScoreTime);
    // An answer without a time shows no time rather than a huge one.
    if (score.answerTime != std::numeric_limits<std::int64_t>::max()) {
        // Taken in doubles: server times far apart must not overflow.
        const double seconds = (static_cast<double>(score.answerTime) - static_cast<double>(start)) / 1000.0;
        // Rounding happens on hundredths: 125 ms is 0.125 s, or 12.5 hundredths, which goes to the
        // even 12 and shows 0.12, while 375 ms gives 37.5 and shows 0.38. The narrowing to float
        // comes last so that it does not disturb the rounding.
        answer.seconds = static_cast<float>(std::nearbyint(seconds * 100.0) / 100.0);
    }
    return answer;
}

std::string ClosenessText(double closeness) {
    // Closeness is a fraction, so 0.5 prints as 50.0%. Infinity and NaN get the placeholder
    // instead of a printed number.
    return std::isfinite(closeness) ? Fixed(closeness * 100.0, 1) + "%" : std::string(texts::kRevealPlaceholder);
}

// Tells the shared reveal body which entries to read and which ending to play. The keys are views,
// not copies, so the text behind them must outlive the running coroutine, as the constants in
// online_texts do. The list must not be empty, because the body reads its first and last element
// unchecked.
struct RevealForm {
    std::vector<std::pair<std::string_view, double>> keys;  // key and default closeness, in payload order
    bool three = false;
};

// The target badge shows the target and scales in with its cue.
void ShowTargetBadge(OnlineGameController& self, std::int64_t target, Moving& moving) {
    GameObject* badge = self.targetBadge.Get();
    GameObject* value = ChildOf(badge, texts::kTargetBadgeText);
    auto* text = value ? value->GetComponent<engine::TextMeshProUGUI>() : nullptr;
    // The text is looked up before anything changes, so a badge without one is left as it was and
    // only an error is logged. The caller still waits out the badge time, which keeps the later
    // steps at the same pace.
    if (!text) return Log::Error(texts::kRevealNoBadgeText, &self);
    text->SetText(Number(target));
    // The scale is set to zero before the badge is activated, otherwise it could flash at its old
    // size before the animation takes hold.
    badge->transform()->SetLocalScale(Vector3::zero());
    badge->SetActive(true);
    self.PlayCue(kBadgeCue);
    UiEffects::AnimateScale(badge->transform(), kBadgeSeconds);
    moving.Track(badge->transform());
}

void ShowScorePanels(const OnlineGameController& self, int first, int second) {
    // Without a feedback presenter no panel is shown and nothing is logged.
    if (FeedbackPresenter* feedback = self.Feedback()) {
        feedback->ShowPanel(first, kFirstPanelScore, true);
        feedback->ShowPanel(second, kSecondPanelScore, true);
    }
}

// The seat's item number from the session record; kDefaultItem, with one error line, when it has none.
int ItemOfSeat(const OnlineGameController& self, int seat) {
    SessionDataStore* session = SessionDataStore::Instance();
    const SessionEntry* entry = session ? session->FindEntryByKey(seat) : nullptr;
    // An entry can exist without an item, so both are tested before the id is read. The fallback
    // keeps the popup sequence going with a usable number.
    if (entry && entry->item) return entry->item->itemId;
    Log::Error(FormatText(texts::kRevealNoItem, {Number(seat), Number(kDefaultItem)}), &self);
    return kDefaultItem;
}

// The seat object's two popup images; none, with one warning, when the seat or an image is missing.
std::optional<std::pair<Transform*, Transform*>> PopupImages(const OnlineGameController& self, int seat) {
    GameObject* object = SeatObject(seat);
    if (!object) {
        Log::Warning(FormatText(texts::kRevealNoSeatObject, {Number(seat)}), &self);
        return std::nullopt;
    }
    Transform* a = object->transform()->Find(texts::kSeatPopupImageA);
    Transform* b = object->transform()->Find(texts::kSeatPopupImageB);
    // Both images are required, even for a caller that uses just the first. The returned pointers
    // are plain ones, so a caller that waits must put what it needs later into a Ref first.
    if (!a || !b) {
        Log::Warning(FormatText(texts::kRevealNoPopupImages, {Number(seat)}), &self);
        return std::nullopt;
    }
    return std::pair{a, b};
}

// With all markers found, the two-entry form takes 0.5 + 1.0 + 2 × (0.3 + 0.5) + 0.6 = 3.7 seconds
// to reach the winners' markers, and the three-entry form 4.5. Payload and form are taken by
// value, so they live in the coroutine frame and stay valid across the waits.
engine::Routine ScoreRevealBody(MatchSequence::Steps steps, Self self, Json payload, RevealForm form) {
    if (!self) co_return;
    // Shared ownership lets the guard's callback and the body use the same record, whichever of
    // them lives longer. The guard is set up before the first wait, so that an early end is
    // covered from the start.
    auto moving = std::make_shared<Moving>();
    MatchSequence::Guard guard = steps.Guarded([moving] { moving->Settle(); });
    for (GameObject* held : {self->revealHideA.Get(), self->revealHideB.Get()})
        if (held) held->SetActive(false);
    auto start = steps.Seconds(1, kRevealStartSeconds);
    co_await start;
    if (!self) co_return;

    const std::int64_t target = engine::GetInt64(payload, texts::kRevealTargetKey);
    const int firstSeat = SeatOfEntry(engine::GetObject(payload, form.keys[0].first));
    const int secondSeat = SeatOfEntry(engine::GetObject(payload, form.keys.back().first));
    // Only the two-entry form insists on both seats. The three-entry form goes on and handles a
    // missing seat for each entry in the loop below.
    if (!form.three && (firstSeat == -1 || secondSeat == -1)) {
        Log::Warning(texts::kRevealNoSeat, self.Get());
        co_return;
    }
    if (self->targetBadge) ShowTargetBadge(*self, target, *moving);
    auto badge = steps.Seconds(2, kBadgeSeconds);
    co_await badge;
    if (!self) co_return;

    std::vector<ScoreEntry> scores;
    std::string listed;
    for (const auto& [key, fallback] : form.keys) {
        // Entries are read in payload order, because the fallback closeness belongs to the key.
        // They are sorted by time only afterwards.
        scores.push_back(OnlineGameController::ReadScoreEntry(key, payload, static_cast<double>(target), fallback));
        listed += (listed.empty() ? "" : std::string(texts::kRevealSeparator)) + std::string(key);
    }
    Log::Info(FormatText(texts::kRevealEntries, {listed}), self.Get());
    // The earliest answer is revealed first. An answer without a time carries the largest 64-bit
    // value and so comes last, and answers with equal times stay in payload order.
    std::stable_sort(scores.begin(), scores.end(),
                     [](const ScoreEntry& a, const ScoreEntry& b) { return a.answerTime < b.answerTime; });

    std::vector<int> winners;
    for (std::size_t index = 0; index < scores.size(); ++index) {
        const Answer answer = ReadAnswer(scores[index], target);
        // Collected in answer order, so winners with equal variants are later shown with the
        // earlier answer first.
        if (answer.exact && answer.seat >= 1) winners.push_back(answer.seat);
        Log::Info(FormatText(texts::kRevealEntry, {Number(answer.seat), answer.value ? Number(*answer.value) : "-",
                                                   ClosenessText(scores[index].closeness)}),
                  self.Get());
        ThemeCatalog* catalog = ThemeCatalog::Instance();
        // The marker depends on the place in the sorted list: the first answer asks for kind 1,
        // the second for kind 2. A skipped entry still uses up its number.
        GameObject* marker = catalog && answer.seat >= 1
                                 ? catalog->GetObjectByVariantAndKind(answer.seat, static_cast<int>(index) + 1)
                                 : nullptr;
        if (!marker) {
            Log::Warning(FormatText(texts::kRevealNoMarker, {scores[index].key, Number(answer.seat)}), self.Get());
            // The shorter wait replaces the 0.3 and 0.5 seconds of a found marker, so a missing
            // one leaves a small gap instead of letting the next entry follow at once.
            auto skip = steps.Seconds(3, kMarkerMissingSeconds);
            co_await skip;
            if (!self) co_return;
            continue;
        }
        // The marker can be destroyed during the wait, so it is held by a reference that is tested
        // again afterwards. If it is gone, the whole sequence ends and not just this entry.
        Ref<GameObject> placed(marker);
        auto found = steps.Seconds(4, kMarkerFoundSeconds);
        co_await found;
        UiEffects* effects = UiEffects::Instance();
        if (!self || !placed || !effects) co_return;
        // The slide needs a real number, so a closeness that is infinite or NaN counts as 0 here,
        // although the log line above shows the placeholder for it.
        const float closeness = std::isfinite(scores[index].closeness) ? static_cast<float>(scores[index].closeness) : 0;
        // Captures by reference, which holds because it is called in this same pass of the loop,
        // with no wait in between. The local seat's marker is moved to its place, while for other
        // seats a piece is spawned from it.
        auto place = [&] {
            if (IsLocalSeat(answer.seat))
                effects->MoveToAndScale(placed->transform(), answer.value, answer.seconds, answer.difference);
            else
                effects->SpawnAtPositionWithScaleIn(answer.seat, placed->transform(), answer.value, answer.seconds,
                                                    answer.difference);
        };
        // The two forms differ in order: with three entries the marker is placed before the entry
        // slides in, with two entries after it.
        if (form.three) place();
        effects->SlideEntryIn(answer.seat, closeness);
        if (!form.three) place();
        // Looked up only after both effect calls have run, so that what they left in place for
        // this seat is what gets tracked.
        if (effects->detailCard) moving->Track(effects->detailCard->transform());
        if (const auto piece = effects->spawnedPieces.find(answer.seat); piece != effects->spawnedPieces.end() && piece->second)
            moving->Track(piece->second->transform());
        auto shown = steps.Seconds(5, kEntryShownSeconds);
        co_await shown;
        if (!self) co_return;
    }
    auto end = steps.Seconds(6, kRevealEndSeconds);
    co_await end;
    if (!self) co_return;

    // The controller's own player comes first and the global instance is the substitute. If
    // neither exists, the marker view is asked for directly.
    RoundSequencePlayer* player = self->roundSequencePlayer ? self->roundSequencePlayer.Get() : RoundSequencePlayer::Instance();
    MarkerGroupView* markers = player ? player->Markers() : MarkerGroupView::Instance();
    // Also called with an empty list when nobody hit the target exactly.
    if (markers) markers->ShowMarkers(ByVariant(winners));
    if (UiEffects* effects = UiEffects::Instance()) effects->AnimateBoardFromJson(payload);
    const bool done = engine::GetBool(payload, texts::kRevealDoneKey);

    if (!form.three) {
        // When the payload is marked as done, the two-entry form ends with score panels and never
        // starts the reveal routine.
        if (done) {
            auto wait = steps.Seconds(7, kFeedbackWaitSeconds);
            co_await wait;
            if (self) ShowScorePanels(*self, firstSeat, secondSeat);
            co_return;
        }
        auto wait = steps.Seconds(8, kRevealWaitSeconds);
        co_await wait;
        UiEffects* effects = UiEffects::Instance();
        if (!self || !effects) co_return;
        // The started coroutine is tracked and awaited at once: Track passes it on to the step, so
        // the same coroutine can be settled if this sequence is cut short.
        auto reveal = steps.Routine(9, moving->Track(*effects, effects->StartCoroutine(
                                                                   effects->CreateRevealSequenceRoutine(payload))));
        co_await reveal;
        moving->finished = true;
        co_return;
    }

    auto pause = steps.Seconds(7, kThreeEndSeconds);
    co_await pause;
    if (!self) co_return;
    // The three-entry form works with the first and middle entries here, not with the last one,
    // which firstSeat and secondSeat above would bring in. The seats are therefore read again.
    const int seatA = SeatOfEntry(engine::GetObject(payload, texts::kRevealFirstKey));
    const int seatB = SeatOfEntry(engine::GetObject(payload, texts::kRevealMiddleKey));
    if (done) {
        auto wait = steps.Seconds(8, kFeedbackWaitSeconds);
        co_await wait;
        if (self) ShowScorePanels(*self, seatA, seatB);
        co_return;
    }
    UiEffects* effects = UiEffects::Instance();
    const auto first = PopupImages(*self, seatA);
    // Nothing is spawned when the first seat's images are missing, and the second seat's popup is
    // left out as well.
    if (!first || !effects) co_return;
    const int itemA = ItemOfSeat(*self, seatA);
    effects->SpawnPopupWithButtons(1, seatA, first->first, itemA, std::nullopt, false, false, false, 0);
    // Held by reference because the seat object may disappear during the gap. The first image
    // needs none, since it is used before the wait.
    Ref<Transform> secondImage(first->second);
    auto gap = steps.Seconds(9, kPopupGapSeconds);
    co_await gap;
    // The effects instance is fetched again after the wait, because the earlier pointer may no
    // longer be valid.
    effects = UiEffects::Instance();
    if (!self || !effects || !secondImage) co_return;
    effects->SpawnPopupWithButtons(2, seatA, secondImage.Get(), itemA, std::nullopt, false, false, false, 0);
    if (const auto second = PopupImages(*self, seatB))
        effects->SpawnPopupWithButtons(3, seatB, second->first, ItemOfSeat(*self, seatB), std::nullopt, false, false,
                                       false, 0);
    // Reached even when the second seat had no popup images, as that only leaves out the third
    // popup.
    moving->finished = true;
}

// ---- Cell board result ----

struct CellParts {
    Json marks;
    std::vector<int> hits;
    ResultPlayerEntry first;
    ResultPlayerEntry second;
    std::string mode;
};

// Checks the whole payload before the caller touches the board, so a payload with a missing part
// leaves the cells as they were. The first missing part is logged and ends the reading.
std::optional<CellParts> ReadCellParts(const OnlineGameController& self, const Json& payload) {
    CellParts parts;
    for (std::string_view key : {texts::kCellMarksKey, texts::kCellHitsKey}) {
        if (!engine::HasMember(payload, key) || !payload.at(std::string(key)).is_array()) {
            Log::Error(FormatText(texts::kCellNoPart, {key}), &self);
            return std::nullopt;
        }
    }
    parts.marks = payload.at(std::string(texts::kCellMarksKey));
    // Elements that are not whole numbers are dropped without a message, so the number of hits
    // counts readable seats only.
    for (const Json& hit : payload.at(std::string(texts::kCellHitsKey)))
        if (auto seat = engine::AsInt(hit)) parts.hits.push_back(*seat);
    auto first = ReadEntry(self, payload, texts::kCellFirstKey, FormatText(texts::kCellNoPart, {texts::kCellFirstKey}));
    if (!first) return std::nullopt;
    auto second =
        ReadEntry(self, payload, texts::kCellSecondKey, FormatText(texts::kCellNoPart, {texts::kCellSecondKey}));
    if (!second) return std::nullopt;
    parts.first = std::move(*first);
    parts.second = std::move(*second);
    if (!engine::HasMember(payload, texts::kCellModeKey) || !payload.at(std::string(texts::kCellModeKey)).is_string()) {
        Log::Error(FormatText(texts::kCellNoPart, {texts::kCellModeKey}), &self);
        return std::nullopt;
    }
    parts.mode = engine::GetString(payload, texts::kCellModeKey);
    if (parts.mode.empty()) {
        Log::Error(texts::kCellNoMode, &self);
        return std::nullopt;
    }
    return parts;
}

// One board cell and the seats that marked it. The cell number starts at 1, and the seats stay in
// payload order until the marks are shown.
struct CellGroup {
    int cell = 0;
    std::vector<int> seats;
};

// The marks grouped by cell in first-seen order; a mark without a seat or cell (below 1) is skipped.
std::vector<CellGroup> GroupMarks(const OnlineGameController& self, const Json& marks, bool& localMarked) {
    std::vector<CellGroup> groups;
    for (const Json& mark : marks) {
        const int seat = engine::GetInt(mark, texts::kMoveSeatKey, -1);
        const int cell = engine::GetInt(mark, texts::kMoveCellKey, -1);
        if (seat < 1 || cell < 1) {
            Log::Warning(FormatText(texts::kCellBadMark, {Number(seat), Number(cell)}), &self);
            continue;
        }
        if (IsLocalSeat(seat)) localMarked = true;
        // A linear search keeps first-seen order. The marks (seat 2, cell 5), (seat 1, cell 3),
        // (seat 1, cell 5) give cell 5 with seats {2, 1}, then cell 3 with seat {1}.
        auto group = std::find_if(groups.begin(), groups.end(), [cell](const CellGroup& g) { return g.cell == cell; });
        if (group == groups.end()) group = groups.insert(groups.end(), CellGroup{cell, {}});
        group->seats.push_back(seat);
    }
    return groups;
}

// The marks of one cell: every mark hidden, then the one of its seat or seat pair. False when the cell is
// missing from the container (the sequence then ends).
bool ShowCellMarks(const OnlineGameController& self, Transform* container, CellGroup group) {
    // Cells are numbered from 1 and children from 0, so on a board of nine children cell 9 is
    // index 8 and cell 10 is off the board. An off-board cell is only skipped and returns true.
    // GroupMarks has already removed numbers below 1.
    const int index = group.cell - 1;
    if (index >= container->childCount()) {
        Log::Warning(FormatText(texts::kCellOffBoard, {Number(group.cell)}), &self);
        return true;
    }
    Transform* cell = container->GetChild(index);
    if (!cell) {
        Log::Error(FormatText(texts::kCellMissing, {Number(group.cell)}), &self);
        return false;
    }
    Transform* holder = cell->Find(texts::kCellMarkHolder);
    if (!holder) {
        Log::Warning(FormatText(texts::kCellNoMark, {Number(group.cell), texts::kCellMarkHolder}), &self);
        return true;
    }
    // All marks are hidden first, so one left from an earlier result cannot stay beside the new
    // one.
    for (Transform* mark : holder->children()) mark->gameObject()->SetActive(false);
    // The pair mark has one name with the lower seat first, so {2, 1} and {1, 2} must find the
    // same child. The group is passed by value, which leaves the caller's order alone.
    std::sort(group.seats.begin(), group.seats.end());
    std::string name;
    if (group.seats.size() == 1) name = Number(group.seats[0]);
    if (group.seats.size() == 2) name = FormatText(texts::kCellPairMark, {Number(group.seats[0]), Number(group.seats[1])});
    // Three or more seats in a cell have no mark of their own. The cell then shows none, and this
    // does not count as a failure.
    if (name.empty()) return true;
    if (Transform* mark = holder->Find(name))
        mark->gameObject()->SetActive(true);
    else
        Log::Warning(FormatText(texts::kCellNoMark, {Number(group.cell), name}), &self);
    return true;
}

void PlayHitCue(OnlineGameController& self, const std::vector<int>& hits) {
    // Called only when the local player marked a cell. A hit shared by more than two seats plays
    // no cue, while being absent from the hits plays the miss cue.
    const std::optional<int> local = LocalSeat();
    if (local && std::find(hits.begin(), hits.end(), *local) != hits.end()) {
        if (hits.size() == 1) self.PlayCue(kHitOneCue);
        if (hits.size() == 2) self.PlayCue(kHitTwoCue);
    } else {
        self.PlayCue(kMissCue);
    }
}

void ShowWinningCell(const OnlineGameController& self, Transform* container, int winner) {
    // Catches 0 and numbers beyond the last child. The caller has already ended the sequence for
    // negative ones, so here the error is logged and the sequence goes on.
    if (winner < 1 || winner > container->childCount()) {
        Log::Error(FormatText(texts::kCellBadWinner, {Number(winner)}), &self);
        return;
    }
    if (Transform* mark = container->GetChild(winner - 1)->Find(texts::kCellWinMark)) {
        mark->gameObject()->SetActive(true);
        Log::Info(FormatText(texts::kCellWinner, {Number(winner)}), &self);
    } else {
        Log::Warning(FormatText(texts::kCellNoMark, {Number(winner), texts::kCellWinMark}), &self);
    }
}

// Everything up to the winning cell happens at once, without a wait. The guard is created only
// after that, since nothing is moving before the overlay starts to fade.
engine::Routine CellBoardResultBody(MatchSequence::Steps steps, Self self, Json payload) {
    if (!self) co_return;
    const std::optional<CellParts> parts = ReadCellParts(*self, payload);
    if (!parts) co_return;
    Transform* container = self->boardObject ? self->boardObject->transform()->Find(texts::kCellContainer) : nullptr;
    if (!container) {
        Log::Error(texts::kCellNoContainer, self.Get());
        co_return;
    }
    for (Transform* cell : container->children()) cell->gameObject()->SetActive(true);
    bool localMarked = false;
    // The groups are complete before the first pass of the loop, so localMarked is final by the
    // time it is tested below, whatever the loop does.
    for (const CellGroup& group : GroupMarks(*self, parts->marks, localMarked))
        if (!ShowCellMarks(*self, container, group)) co_return;
    if (localMarked) PlayHitCue(*self, parts->hits);
    const int winner = engine::GetInt(payload, texts::kCellWinnerKey, -1);
    // A missing winner reads as -1 and ends the sequence with the marks already on the board.
    // Neither the hold nor the reveal follows.
    if (winner < 0) {
        Log::Error(FormatText(texts::kCellBadWinner, {Number(winner)}), self.Get());
        co_return;
    }
    ShowWinningCell(*self, container, winner);

    auto moving = std::make_shared<Moving>();
    MatchSequence::Guard guard = steps.Guarded([moving] { moving->Settle(); });
    const RoundStateView* round = RoundStateView::Instance();
    // The round view's overlay serves only as a condition here; the panel that fades is the
    // controller's own. The fade's target is the canvas group, so that is what gets tracked.
    if (round && round->overlayPanel && self->overlayPanel) {
        PanelTransitions::FadeOut(self->overlayPanel.Get(), kOverlayFadeSeconds);
        moving->Track(PanelTransitions::GetOrAddCanvasGroup(self->overlayPanel.Get()));
    }
    if (self->turnAnimatedPanel) self->turnAnimatedPanel->ResetAnimations();
    if (self->revealHideA) self->revealHideA->SetActive(false);
    self->StopCue(kTurnMusicCue);
    auto hold = steps.Seconds(1, kCellHoldSeconds);
    co_await hold;
    UiEffects* effects = UiEffects::Instance();
    if (!self || !effects) co_return;
    // The board must stay visible for the full hold and is hidden just before the reveal routine
    // takes over.
    if (self->boardObject) self->boardObject->SetActive(false);
    auto reveal = steps.Routine(
        2, moving->Track(*effects, effects->StartCoroutine(effects->CreateRevealSequenceRoutine(payload))));
    co_await reveal;
    moving->finished = true;
}

// ---- Seat highlight ----

engine::Routine SeatHighlightBody(MatchSequence::Steps steps, Self self) {
    if (!self) co_return;
    auto moving = std::make_shared<Moving>();
    MatchSequence::Guard guard = steps.Guarded([moving] { moving->Settle(); });
    auto start = steps.Seconds(1, kHighlightStartSeconds);
    co_await start;
    const ThemeCatalog* catalog = ThemeCatalog::Instance();
    if (!self || !catalog) co_return;
    // Copied out of the catalog because the loop waits between seats, and the copy stays intact
    // whatever happens to the catalog meanwhile. With variants 3, 1 and 2 for seats 1, 2 and 3,
    // the highlight runs over seats 2, 3, 1.
    std::vector<std::pair<int, int>> seats(catalog->tierByNumber.begin(), catalog->tierByNumber.end());
    std::stable_sort(seats.begin(), seats.end(), [](const auto& a, const auto& b) { return a.second < b.second; });

    for (const auto& [seat, variant] : seats) {
        GameObject* object = SeatObject(seat);
        if (!object) {
            Log::Warning(FormatText(texts::kHighlightNoSeat, {Number(seat)}), self.Get());
            continue;
        }
        // Kept as references, since the loop waits before it uses the ring again and the seat's
        // objects may be gone by then.
        Ref<GameObject> badge = ChildOf(object, texts::kSeatBadgeFirst);
        Ref<GameObject> ring = ChildOf(object, texts::kSeatBadgeSecond);
        if (!badge || !ring) {
            Log::Warning(FormatText(texts::kHighlightNoParts, {Number(seat)}), self.Get());
            continue;
        }
        badge->transform()->SetLocalScale(kBadgeStartScale);
        // The ring is set back to scale 1 because the fade below also expands it. Without this a
        // second run would start from the enlarged size.
        ring->transform()->SetLocalScale(Vector3::one());
        badge->SetActive(true);
        moving->Track(badge->transform());
        moving->Track(ring->transform());
        // OutBack runs a little past its end value, so the badge dips below scale 1 before it
        // settles there.
        auto grow = steps.Tween(MatchSequence::kInGuardedEnumeration,
                                engine::DOScale(badge->transform(), 1.0f, kBadgeScaleSeconds).SetEase(engine::Ease::OutBack));
        co_await grow;
        if (!self) co_return;
        if (ring) {
            PanelTransitions::ExpandFadeOut(ring.Get(), kRingSeconds, PanelTransitions::kExpandEndScale);
            moving->Track(PanelTransitions::GetOrAddCanvasGroup(ring.Get()));
        }
        // The ring fades for 0.5 seconds but the loop waits only 0.1, so the next badge starts
        // while this ring is still fading. Each seat takes about 0.6 seconds, so four seats end
        // near 2.9 with the initial half second.
        auto gap = steps.Seconds(MatchSequence::kInGuardedEnumeration, kRingGapSeconds);
        co_await gap;
        if (!self) co_return;
    }
    moving->finished = true;
}

// ---- Match summary ----

const ResultPlayerEntry* EntryOfSeat(const MatchSummaryRecord& record, int seat) {
    // The -1 of an unknown local seat never matches, even if a player entry holds the same value.
    // When two entries share a seat, the first one counts. The result points into the record and
    // is valid only as long as the record is unchanged.
    if (seat < 1) return nullptr;
    const auto found = std::find_if(record.players.begin(), record.players.end(),
                                    [seat](const ResultPlayerEntry& entry) { return entry.seat == seat; });
    return found != record.players.end() ? &*found : nullptr;
}

// A player id that is a whole number; none otherwise.
std::optional<int> PlayerNumber(std::string_view id) {
    int number = 0;
    // The whole text must be used up: "42" gives 42, while "42a", an empty id, a leading space and
    // a number too large for int all give none.
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
    if (error != std::errc{} || end != id.data() + id.size()) return std::nullopt;
    return number;
}

void OpenProfileOnClick(engine::Button* button, std::optional<int> number) {
    if (!button) return;
    // Old listeners go first, so filling the same button again cannot open several profiles with
    // one click. Without a number the button also stops reacting.
    button->onClick.RemoveAllListeners();
    button->SetInteractable(number.has_value());
    if (!number) return;
    button->onClick.AddListener([player = *number] {
        // The view is looked up at the moment of the click, so it need not exist yet when the
        // button is set up.
        if (ModeSwitchView* view = ModeSwitchView::Instance()) view->OpenPopup(player);
    });
}

// The texture on the image, centred and square at the larger side of `size`; a missing texture keeps the
// image without a sprite.
void ShowPicture(Ref<engine::Image> image, engine::Vector2 size, int rank, engine::Texture2D* texture) {
    if (!image) return;
    image->gameObject()->SetActive(true);
    if (!texture) {
        // The image stays active with its old size; just the sprite is cleared, so no picture of
        // an earlier player remains.
        image->SetSprite(nullptr);
        return Log::Warning(FormatText(texts::kSummaryNoPicture, {Number(rank)}), image.Get());
    }
    image->SetSprite(engine::Sprite::Create(
        texture, engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        {0.5f, 0.5f}));
    // An image of 80 by 120 becomes 120 by 120, whatever the proportions of the texture.
    const float side = std::max(size.x, size.y);
    if (engine::RectTransform* rect = image->gameObject()->rectTransform()) rect->SetSizeDelta({side, side});
}

void ShowRank(OnlineGameController& self, const ResultPlayerEntry& entry, int rank) {
    GameObject* board = self.resultBoard.Get();
    GameObject* picture = ChildOf(board, FormatText(texts::kSummaryRankPicture, {Number(rank)}));
    if (auto* image = picture ? picture->GetComponent<engine::Image>() : nullptr) {
        // Hidden until the load answers, so the rank does not show a previous picture meanwhile.
        // ShowPicture turns it on again, and without an image cache it stays hidden.
        picture->SetActive(false);
        // The size is read before loading and passed along, because ShowPicture overwrites it on
        // the same object.
        const engine::Vector2 size = picture->rectTransform() ? picture->rectTransform()->sizeDelta() : engine::Vector2{};
        OpenProfileOnClick(picture->GetComponent<engine::Button>(), PlayerNumber(entry.id));
        if (RemoteImageCache* cache = RemoteImageCache::Instance())
            cache->LoadImageCached(entry.avatar,
                                   [shown = Ref<engine::Image>(image), size, rank](engine::Texture2D* texture) {
                                       ShowPicture(shown, size, rank, texture);
                                   },
                                   entry.name);
    }
    GameObject* name = ChildOf(board, FormatText(texts::kSummaryRankName, {Number(rank)}));
    if (auto* label = name ? name->GetComponent<engine::TextMeshProUGUI>() : nullptr)
        label->SetText(entry.name.empty() ? std::string(texts::kSummaryNoName) : entry.name);
    if (UiEffects* effects = UiEffects::Instance()) effects->ShowNumberedChild(rank, entry.seat);
}

// The reward the local player may pick at a lower rank.
void SelectReward(const MatchSummaryRecord& record, const ResultPlayerEntry& entry) {
    KindTogglePanel* panel = KindTogglePanel::Instance();
    if (!panel) return;
    const std::string first(texts::kSummaryItemFirst);
    // The order of these tests decides the result. Plain mode always offers the first item as not
    // available. Otherwise an unset flag A lets count A decide, and only a set flag A together
    // with an unset flag B and a count B of at least 1 picks the second item: count B = 2 selects
    // it with true, count B = 0 falls through to the first with false.
    if (record.mode == texts::kSummaryPlainMode) return panel->SelectItem(first, false);
    if (!entry.rewardFlagA) return panel->SelectItem(first, entry.rewardCountA > 0);
    if (entry.rewardFlagB) return panel->SelectItem(first, false);
    if (entry.rewardCountB >= 1) return panel->SelectItem(std::string(texts::kSummaryItemSecond), true);
    panel->SelectItem(first, false);
}

void ApplyExtra(OnlineGameController& self, const MatchSummaryRecord& record) {
    if (!record.extra) return;
    // A number of 0 counts as not given and leaves the button as it is, with its listeners.
    if (record.extra->number != 0) OpenProfileOnClick(self.summaryButton.Get(), record.extra->number);
    if (record.extra->picture.empty() || !self.summaryPicture) return;
    if (RemoteImageCache* cache = RemoteImageCache::Instance())
        cache->LoadImageCached(record.extra->picture,
                               [image = self.summaryPicture](engine::Texture2D* texture) {
                                   // Unlike a rank picture, a failed load changes nothing here and
                                   // gives no message.
                                   if (!image || !texture) return;
                                   image->SetSprite(engine::Sprite::Create(
                                       texture,
                                       engine::Rect(0, 0, static_cast<float>(texture->width()),
                                                    static_cast<float>(texture->height())),
                                       {0.5f, 0.5f}));
                                   image->gameObject()->SetActive(true);
                                   image->SetColor(engine::Color::white());
                               },
                               record.extra->picture);
}

// The statistic labels at their initial text, then counting up one after another.
void CountUpStatistics(OnlineGameController& self, const MatchStatistics& stats, Moving& moving) {
    Log::Info(FormatText(texts::kSummaryStats, {stats.displayName, Number(stats.score), Number(stats.answers),
                                                Number(stats.correct), Fixed(stats.ratio, 2)}),
              &self);
    // A ratio that is not finite shows the initial text, which keeps "inf" or "nan" off the label.
    const std::string ratio = std::isfinite(stats.ratio) ? Fixed(stats.ratio, 2) + std::string(texts::kCountUpStrip)
                                                         : std::string(texts::kSummaryInitial);
    // The order must match kStatNames, because the loop below pairs names and values by index. A
    // new statistic needs both lists and both counts of 9 changed together.
    const std::string values[9] = {Number(stats.score),   Number(stats.answers), Number(stats.correct),
                                   Number(stats.wrong),   Number(stats.fastest), Number(stats.streak),
                                   Number(stats.helpers), Number(stats.bonus),   ratio};
    // All the statistic labels are reset before the first one counts, so those still waiting do
    // not show numbers from an earlier match.
    for (std::string_view name : texts::kStatNames) self.SetNamedLabel(name, texts::kSummaryInitial);
    engine::Sequence counting = engine::DOTween::Sequence();
    // The sequence gets the container's transform as its target, and the same transform is
    // tracked, which ties the count-up to what can be settled.
    if (self.labelContainer) counting.SetTarget(self.labelContainer->transform());
    moving.Track(self.labelContainer ? self.labelContainer->transform() : nullptr);
    float total = 0;
    counting.AppendInterval(kCountUpStartSeconds);
    self.AppendCountUpStep(counting, texts::kStatName, stats.displayName, kCountUpSeconds, 0, total);
    for (int i = 0; i < 9; ++i)
        self.AppendCountUpStep(counting, texts::kStatNames[i], values[i], kCountUpSeconds, 0, total);
    // A ratio of exactly 1 hides the mark, and so does NaN, because the comparison is then false.
    if (self.summaryBonusMark) self.summaryBonusMark->SetActive(stats.ratio > 1);
}

// The record is held by value in the coroutine frame and not changed, so the pointers into its
// players stay valid across the waits.
engine::Routine MatchSummaryBody(MatchSequence::Steps steps, Self self, MatchSummaryRecord record) {
    if (!self) co_return;
    auto moving = std::make_shared<Moving>();
    MatchSequence::Guard guard = steps.Guarded([moving] { moving->Settle(); });
    self->CancelPendingRoutine();
    self->OpenPanelWithCue(kSummaryCue);
    auto open = steps.Seconds(1, kSummaryOpenSeconds);
    co_await open;
    if (!self) co_return;

    // Checked only after the opening wait, so the panel has already been opened when an unusable
    // record ends the sequence.
    if (record.order.empty() || record.players.empty()) {
        Log::Error(texts::kSummaryNoOrder, self.Get());
        co_return;
    }
    const int local = LocalSeat().value_or(-1);
    const ResultPlayerEntry* own = EntryOfSeat(record, local);
    if (!own) {
        Log::Error(FormatText(texts::kSummaryNoLocal, {Number(local)}), self.Get());
        co_return;
    }
    // Comes after the checks, so a record without the local player gives no xp. Each run of the
    // sequence adds it again.
    if (auto* progression = engine::FindObjectOfType<LevelProgression>()) progression->AddXp(own->gainedXp);
    if (self->summaryAvatar) self->summaryAvatar->Load(PlayerStore::pictureRef, self->imageSource.Get());

    // With two seats in the order only ranks 1 and 2 are filled, and the objects of rank 3 are
    // left alone.
    const int ranks = std::min<int>(kSummaryRanks, static_cast<int>(record.order.size()));
    for (int rank = 1; rank <= ranks; ++rank) {
        const int seat = record.order[static_cast<std::size_t>(rank - 1)];
        const ResultPlayerEntry* entry = EntryOfSeat(record, seat);
        if (!entry) {
            Log::Warning(FormatText(texts::kSummaryNoRank, {Number(rank), Number(seat)}), self.Get());
            continue;
        }
        ShowRank(*self, *entry, rank);
        if (seat != local) continue;
        // A local player in first place gets the winner cue and a lower one the reward choice. One
        // below the shown ranks gets neither.
        if (rank == 1)
            self->PlayCue(kWinnerCue);
        else
            SelectReward(record, *entry);
    }

    if (!own->itemRows) Log::Error(texts::kSummaryNoItems, self.Get());
    if (!SessionDataStore::Instance()) Log::Error(texts::kSummaryNoSession, self.Get());
    ApplyExtra(*self, record);
    if (UiEffects* effects = UiEffects::Instance(); effects && own->itemRows)
        effects->BuildItemRows(*own->itemRows, own->itemTier, std::nullopt);
    // The ranks and item rows are filled in before the board is activated and grows from zero, so
    // it does not open with old names.
    if (GameObject* board = self->resultBoard.Get()) {
        if (GameObject* shown = ChildOf(board, texts::kSummaryShown)) shown->SetActive(true);
        if (GameObject* hidden = ChildOf(board, texts::kSummaryHidden)) hidden->SetActive(false);
        board->SetActive(true);
        board->transform()->SetLocalScale(Vector3::zero());
        engine::DOScale(board->transform(), 1.0f, kBoardScaleSeconds).SetEase(engine::Ease::OutBack);
        moving->Track(board->transform());
    }
    auto shown = steps.Seconds(2, kSummaryStepSeconds);
    co_await shown;
    if (!self) co_return;

    // Players may come without statistics. The sequence then logs a warning and still runs through
    // its last wait.
    const std::optional<MatchStatistics> stats = own->statistics;
    if (stats) {
        // An exception while the labels are set up is logged here and goes no further, so the
        // summary still reaches its end.
        try {
            CountUpStatistics(*self, *stats, *moving);
        } catch (const std::exception& error) {
            Log::Error(FormatText(texts::kSummaryFailed, {error.what()}), self.Get());
        }
    } else {
        Log::Warning(texts::kSummaryNoStats, self.Get());
    }
    auto end = steps.Seconds(3, kSummaryStepSeconds);
    co_await end;
    moving->finished = true;
}

// A routine that ends as soon as it runs, for callers that must get a routine even when there is
// nothing to play.
engine::Routine Nothing() { co_return; }

RevealForm TwoEntries() {
    return {{{texts::kRevealFirstKey, kFirstCloseness}, {texts::kRevealSecondKey, kSecondCloseness}}, false};
}

RevealForm ThreeEntries() {
    // The middle entry stands between the other two, so the body's first and last keys are the
    // same in both forms.
    return {{{texts::kRevealFirstKey, kFirstCloseness},
             {texts::kRevealMiddleKey, kSecondCloseness},
             {texts::kRevealSecondKey, kThirdCloseness}},
            true};
}

}  // namespace

MatchSequence OnlineGameController::ScoreRevealSequence(Json payload) {
    return Build(&ScoreRevealBody, this, std::move(payload), TwoEntries());
}

MatchSequence OnlineGameController::ScoreRevealSequence3(Json payload) {
    return Build(&ScoreRevealBody, this, std::move(payload), ThreeEntries());
}

MatchSequence OnlineGameController::CellBoardResultSequence(Json payload) {
    return Build(&CellBoardResultBody, this, std::move(payload));
}

MatchSequence OnlineGameController::SeatHighlightSequence() { return Build(&SeatHighlightBody, this); }

MatchSequence OnlineGameController::MatchSummarySequence(MatchSummaryRecord record) {
    return Build(&MatchSummaryBody, this, std::move(record));
}

engine::Routine OnlineGameController::CreateScoreRevealRoutine(Json payload) {
    return ScoreRevealSequence(std::move(payload)).TakeRoutine();
}
engine::Routine OnlineGameController::CreateScoreRevealRoutine3(Json payload) {
    return ScoreRevealSequence3(std::move(payload)).TakeRoutine();
}
engine::Routine OnlineGameController::CreateCellResultRoutine(Json payload) {
    return CellBoardResultSequence(std::move(payload)).TakeRoutine();
}
engine::Routine OnlineGameController::CreateResultRoutine() { return SeatHighlightSequence().TakeRoutine(); }

engine::Routine OnlineGameController::CreateMatchSummaryRoutine(Json payload) {
    MatchSummaryRecord record;
    // Both tests are needed: reading may succeed on something that is not an object, and that too
    // must not start a summary. The caller gets an empty routine it can run as usual.
    if (auto read = engine::FromJson(payload, record); !read.ok() || !payload.is_object()) {
        Log::Error(FormatText(texts::kSummaryUnreadable, {read.ErrorText()}), this);
        return Nothing();
    }
    return MatchSummarySequence(std::move(record)).TakeRoutine();
}

}  // namespace mossgrove
