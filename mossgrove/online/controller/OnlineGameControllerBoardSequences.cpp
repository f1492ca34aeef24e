// The board move sequences: a cell claimed, pieces exchanged, captured or flipped, and the number pop. Each
// animates the pieces the UI-effects service holds, plays the move's cues, shows the players' score changes
// and then the standings.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/json/Json.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "match/FeedbackPresenter.h"
#include "online/OnlineTexts.h"
#include "online/controller/MatchCallbacks.h"
#include "online/controller/OnlineGameController.h"
#include "online/controller/SequenceSupport.h"
#include "ui/effects/PanelTransitions.h"
#include "ui/effects/UiEffects.h"

namespace mossgrove {

namespace texts = online_texts;
using engine::GameObject;
using engine::Json;
using engine::Log;
using engine::Ref;
using engine::Vector3;
using sequence_support::Build;
using sequence_support::Moving;
using sequence_support::IsLocalSeat;
using sequence_support::ReadEntry;
using sequence_support::Self;

namespace {

constexpr float kClaimSeconds = 1.0f;
constexpr float kClaimHighlightSeconds = 0.6f;
constexpr int kClaimSlideCount = 3;
// The score changes of the claims, the exchange and the two plain captures are fixed amounts from
// here. The flip capture takes its amount from the payload instead.
constexpr int kClaimPoints = 1000;
constexpr int kScoredClaimPoints = 200;
constexpr int kScoredClaimCount = 200;
constexpr float kStepSeconds = 1.0f;
constexpr int kExchangePoints = 1000;
constexpr float kHandFadeSeconds = 0.3f;
constexpr int kCaptureVictimPoints = 100;
constexpr float kCaptureApproachSeconds = 0.2f;
constexpr float kCaptureApproachGap = 80.0f;
// The capturing piece leaves to the left and the captured one to the right. The victim values
// below mirror the x offset and the spin, so a change to one pair normally needs the same change
// in the other.
constexpr Vector3 kCaptureFlyOff{-450, 100, 0};
constexpr Vector3 kCaptureSpin{0, 0, 1080};
constexpr Vector3 kVictimFlyOff{450, 100, 0};
constexpr Vector3 kVictimSpin{0, 0, -1080};
constexpr float kFlySeconds = 1.0f;
constexpr int kMoveCapturePoints = 400;
constexpr int kMoveCaptureSinglePoints = 200;
constexpr float kPlaceSeconds = 0.3f;
constexpr float kFlipEndSeconds = 2.5f;
constexpr int kOwnCue = 40;
constexpr int kVictimCue = 50;
constexpr int kPlaceCue = 52;
constexpr int kFlipManyCue = 46;
// Indexed by the victim's seat minus one, so it covers seats 1 to 3. PlayFlipCues checks that
// range before it reads an element.
constexpr int kFlipSeatCues[3] = {41, 42, 43};
constexpr int kFlippedCue = 44;
constexpr int kFlipEndCue = 6;
constexpr int kPopCue = 5;

std::string Number(int value) { return std::to_string(value); }

// A thin view over the UI-effects service's maps. It does not own the service, and its lookups
// dereference the pointer unchecked, so a Board should come from BoardOf, which yields none
// without a service.
struct Board {
    UiEffects* effects = nullptr;

    // The piece the seat has in hand but not yet on the board. Null when the seat has no entry.
    // The search uses find, so asking for a seat never adds an empty entry to the map.
    GameObject* HandPiece(int seat) const {
        const auto found = effects->spawnedPieces.find(seat);
        return found != effects->spawnedPieces.end() ? found->second.Get() : nullptr;
    }
    // Placed pieces are keyed by cell and seat together. A cell that holds another seat's piece
    // therefore gives null here, which is how the captures notice that the victim has nothing on
    // the cell.
    GameObject* PlacedPiece(int cell, int seat) const {
        const auto found = effects->placedItems.find({cell, seat});
        return found != effects->placedItems.end() ? found->second.Get() : nullptr;
    }
    // The seat recorded for the cell, as ClaimBody writes it. No value means that no seat has been
    // recorded, which differs from a recorded seat 0.
    std::optional<int> Owner(int cell) const {
        const auto found = effects->idTiers.find(cell);
        if (found == effects->idTiers.end()) return std::nullopt;
        return found->second;
    }
};

// The service and its board; one error line without it.
std::optional<Board> BoardOf(const OnlineGameController& self) {
    UiEffects* effects = UiEffects::Instance();
    if (!effects) {
        Log::Error(texts::kNoEffects, &self);
        return std::nullopt;
    }
    return Board{effects};
}

// The board cell's view object; the cell-missing warning when the catalog lacks the cell or its view.
GameObject* FindCell(const OnlineGameController& self, int cell) {
    ThemeCatalog* catalog = ThemeCatalog::Instance();
    // A missing catalog leaves the entry null, so it ends in the same warning as an unknown cell
    // and callers have one failure to handle.
    const CatalogEntry* entry = catalog ? catalog->FindEntryByNumber(cell) : nullptr;
    if (!entry || !entry->target) {
        Log::Warning(FormatText(texts::kMoveCellMissing, {Number(cell)}), &self);
        return nullptr;
    }
    return entry->target.Get();
}

// The value is a signed change, so losses are passed as negative numbers. Without a feedback
// presenter nothing is shown and the sequence carries on.
void ShowScore(const OnlineGameController& self, int seat, int value) {
    if (FeedbackPresenter* feedback = self.Feedback()) feedback->ShowPanel(seat, value, true);
}

// The standings map of the payload, its entries by key text; none (with its error line) when absent or one
// entry does not read.
std::optional<std::vector<ResultPlayerEntry>> ReadStandings(const OnlineGameController& self, const Json& payload) {
    // Presence is tested before the type, so at() is reached only for a key that exists.
    if (!engine::HasMember(payload, texts::kMoveStandingsKey) ||
        !payload.at(std::string(texts::kMoveStandingsKey)).is_object()) {
        Log::Error(texts::kMoveNoStandings, &self);
        return std::nullopt;
    }
    // Object members come in key order, which is the order the standings take.
    std::vector<ResultPlayerEntry> entries;
    // Key order is text order: keys "1", "2" and "10" arrive as "1", "10", "2".
    for (const auto& [key, value] : payload.at(std::string(texts::kMoveStandingsKey)).items()) {
        ResultPlayerEntry entry;
        // A value that is no object is refused even if the read reports success. One bad entry
        // gives up the whole list, so the standings are never animated from a partial set.
        if (auto read = engine::FromJson(value, entry); !read.ok() || !value.is_object()) {
            Log::Error(FormatText("{} ({}): {}", {texts::kMoveNoStandings, key, read.ErrorText()}), &self);
            return std::nullopt;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

void UpdateStandings(const OnlineGameController& self, const std::vector<ResultPlayerEntry>& standings) {
    if (FeedbackPresenter* feedback = self.Feedback()) feedback->AnimateItems(standings, 1, 0);
}

// Plays one cue at most. The attacker is tested first, and when neither seat is local the move
// stays silent.
void MoveCues(OnlineGameController& self, int attacker, int victim) {
    if (IsLocalSeat(attacker))
        self.PlayCue(kOwnCue);
    else if (IsLocalSeat(victim))
        self.PlayCue(kVictimCue);
}

std::string ColourOf(const ResultPlayerEntry& entry) {
    return entry.colour.empty() ? std::string(texts::kMoveDefaultColour) : entry.colour;
}

// The cell's fill drained at once, then its highlight in the colour.
void FadeAndHighlight(Board board, int cell, std::string colour, bool sound) {
    board.effects->FadeEntryChildren(cell, 0, MatchCallbacks::HighlightCell(cell, std::move(colour), sound));
}

// Fades the piece out and destroys it at the end.
void FadeOutAndDestroy(GameObject* piece, float seconds) {
    engine::CanvasGroup* group = PanelTransitions::GetOrAddCanvasGroup(piece);
    // A tween still running on this group would go on writing the same alpha as the new fade, so
    // it is stopped first.
    engine::DOTween::Kill(group);
    // The object lives until the fade completes. Callers can still fetch its canvas group right
    // after this call, and the group is sure to exist because it was added above if it was
    // missing.
    engine::DOFade(group, 0.0f, seconds).OnComplete(MatchCallbacks::DestroyObject(piece));
}

// Payload and self are held by value, so they stay valid in the coroutine across its waits. The
// controller itself may go away during a wait, which is why self is tested again after each one
// before it is used.
engine::Routine ClaimBody(MatchSequence::Steps steps, Self self, Json payload) {
    if (!self) co_return;
    // The body and the guard's callback share this one object. The body tracks what it animates in
    // it and sets finished only after the timed waits, so a run that ends during one of them
    // leaves finished unset when Settle is called.
    auto moving = std::make_shared<Moving>();
    MatchSequence::Guard guard = steps.Guarded([moving] { moving->Settle(); });
    // An absent cell reads as -1 here, not 0 as in ReadCell, and goes on to the catalog lookup,
    // which warns about it.
    const int cell = engine::GetInt(payload, texts::kMoveCellKey, -1);
    const int seat = engine::GetInt(payload, texts::kMoveSeatKey, 0);
    std::string colour = engine::GetString(payload, texts::kMoveColourKey);
    if (colour.empty()) colour = texts::kMoveDefaultColour;
    std::optional<Board> board = BoardOf(*self);
    GameObject* view = board ? FindCell(*self, cell) : nullptr;
    if (!view) co_return;
    engine::Transform* part = view->transform()->Find(texts::kClaimChild);
    engine::RectTransform* claim = part ? part->gameObject()->rectTransform() : nullptr;
    if (!claim) {
        Log::Warning(FormatText(texts::kMoveCellNoRect, {Number(cell)}), self.Get());
        co_return;
    }
    // The owner is recorded before the slide starts, so the cell already counts as the seat's
    // while the animation runs or if it is cut short. The exits above leave the map as it was.
    board->effects->idTiers[cell] = seat;
    board->effects->SlideAndFadeChild(colour, claim, kClaimSlideCount, false);
    moving->Track(board->effects->TierObject(seat));
    auto slide = steps.Seconds(1, kClaimSeconds);
    co_await slide;
    if (!self) co_return;
    // The service is fetched again because it may have gone during the wait. Without it the
    // highlight is dropped, but the log line and the score still follow.
    if (UiEffects* effects = UiEffects::Instance())
        effects->HighlightEntry(cell, colour, kClaimHighlightSeconds, true, true);
    Log::Info(FormatText(texts::kMoveClaimed, {Number(seat), Number(cell), colour}), self.Get());
    ShowScore(*self, seat, kClaimPoints);
    moving->finished = true;
}

// The timeline is the reveal at 0 s, the score at 1 s and the standings at 2 s, each step being
// kStepSeconds long.
engine::Routine ScoredClaimBody(MatchSequence::Steps steps, Self self, Json payload) {
    if (!self) co_return;
    // Done before the payload is checked, so the room view is reset even when the rest of the move
    // cannot be played.
    self->ResetRoomView();
    int step = engine::GetInt(payload, texts::kMoveStepKey);
    // A step of 0 is logged but does not end the run; the reveal is then played with 0.
    if (step == 0) Log::Error(texts::kMoveNoStep, self.Get());
    const std::optional<ResultPlayerEntry> player = ReadEntry(*self, payload, texts::kMovePlayerKey, texts::kMoveNoPlayer);
    std::optional<Board> board = BoardOf(*self);
    if (!player || !board) co_return;
    auto moving = std::make_shared<Moving>();
    MatchSequence::Guard guard = steps.Guarded([moving] { moving->Settle(); });
    board->effects->PlaySequencedReveal(player->seat, step, ColourOf(*player), kScoredClaimCount, true);
    auto reveal = steps.Seconds(1, kStepSeconds);
    co_await reveal;
    if (!self) co_return;
    ShowScore(*self, player->seat, kScoredClaimPoints);
    auto score = steps.Seconds(2, kStepSeconds);
    co_await score;
    if (!self) co_return;
    moving->finished = true;
    // Standings are optional in this move. They need the flag at 1 and the member present; testing
    // the member here keeps ReadStandings from logging an error for a payload that simply has
    // none.
    if (engine::GetInt(payload, texts::kMoveStandingsFlagKey) == 1 &&
        engine::HasMember(payload, texts::kMoveStandingsKey))
        if (auto standings = ReadStandings(*self, payload)) UpdateStandings(*self, *standings);
}

// The attacker, the victim and the standings every capture reads; none when one is missing.
struct MoveParts {
    ResultPlayerEntry attacker;
    ResultPlayerEntry victim;
    std::vector<ResultPlayerEntry> standings;
};
// Both entries are read before either is tested, so the victim's read still runs when the
// attacker's fails. The standings are read only once both players are there.
std::optional<MoveParts> ReadMoveParts(const OnlineGameController& self, const Json& payload) {
    auto attacker = ReadEntry(self, payload, texts::kMoveAttackerKey, texts::kMoveNoAttacker);
    auto victim = ReadEntry(self, payload, texts::kMoveVictimKey, texts::kMoveNoVictim);
    if (!attacker || !victim) return std::nullopt;
    auto standings = ReadStandings(self, payload);
    if (!standings) return std::nullopt;
    return MoveParts{std::move(*attacker), std::move(*victim), std::move(*standings)};
}

// The payload's cell number: 0 (absent) is one error line.
std::optional<int> ReadCell(const OnlineGameController& self, const Json& payload) {
    // A real cell number 0 cannot be told from a missing one, so cells in these payloads have to
    // be non-zero.
    const int cell = engine::GetInt(payload, texts::kMoveCellKey);
    if (cell == 0) {
        Log::Error(texts::kMoveNoCell, &self);
        return std::nullopt;
    }
    return cell;
}

engine::Routine ExchangeBody(MatchSequence::Steps steps, Self self, Json payload) {
    if (!self) co_return;
    std::optional<MoveParts> parts = ReadMoveParts(*self, payload);
    if (!parts) co_return;
    const std::optional<int> cell = ReadCell(*self, payload);
    // Each lookup depends on the one before it, so the first failure leaves view null. Nothing on
    // the board has been changed by then.
    std::optional<Board> board = cell ? BoardOf(*self) : std::nullopt;
    GameObject* view = board ? FindCell(*self, *cell) : nullptr;
    if (!view) co_return;
    auto moving = std::make_shared<Moving>();
    MatchSequence::Guard guard = steps.Guarded([moving] { moving->Settle(); });

    // A missing hand piece is only a warning: the cue, the highlight and the scores still play.
    // The two rect checks inside are likewise only logged and do not stop the fade.
    if (GameObject* hand = board->HandPiece(parts->attacker.seat)) {
        if (!hand->rectTransform()) Log::Warning(FormatText(texts::kMoveHandNoRect, {Number(*cell)}), self.Get());
        if (!view->rectTransform()) Log::Warning(FormatText(texts::kMoveCellNoRect, {Number(*cell)}), self.Get());
        FadeOutAndDestroy(hand, kHandFadeSeconds);
        moving->Track(hand->GetComponent<engine::CanvasGroup>());
        // This empties the hand pieces of all seats, not just the attacker's. The fading piece is
        // no longer found through HandPiece, but its own tween still destroys it.
        board->effects->spawnedPieces.clear();
    } else {
        Log::Warning(FormatText(texts::kMoveNoHand, {Number(parts->attacker.seat)}), self.Get());
    }
    MoveCues(*self, parts->attacker.seat, parts->victim.seat);
    FadeAndHighlight(*board, *cell, ColourOf(parts->attacker), true);
    ShowScore(*self, parts->attacker.seat, kExchangePoints);
    // The exchange is balanced: the attacker is shown +1000 and the victim -1000.
    ShowScore(*self, parts->victim.seat, -kExchangePoints);
    auto wait = steps.Seconds(1, kStepSeconds);
    co_await wait;
    if (!self) co_return;
    moving->finished = true;
    UpdateStandings(*self, parts->standings);
}

// The mode only decides whether the attacker's piece is sent towards the victim's piece. Scores,
// fly-off and standings are the same for every mode.
engine::Routine CaptureBody(MatchSequence::Steps steps, Self self, Json payload, std::string mode) {
    if (!self) co_return;
    std::optional<MoveParts> parts = ReadMoveParts(*self, payload);
    std::optional<Board> board = parts ? BoardOf(*self) : std::nullopt;
    if (!board) co_return;
    // The flying piece is the attacker's own hand piece, so without it there is nothing to animate
    // and the run ends before any score is shown.
    Ref<GameObject> hand = board->HandPiece(parts->attacker.seat);
    if (!hand) {
        Log::Warning(FormatText(texts::kMoveNoHand, {Number(parts->attacker.seat)}), self.Get());
        co_return;
    }
    engine::RectTransform* rect = hand->rectTransform();
    if (!rect) {
        Log::Warning(FormatText(texts::kMoveHandNoRect, {Number(parts->attacker.seat)}), self.Get());
        co_return;
    }
    auto moving = std::make_shared<Moving>();
    MatchSequence::Guard guard = steps.Guarded([moving] { moving->Settle(); });
    // A rect turns about its pivot, so the pivot is centred to make the piece spin around its own
    // middle.
    rect->SetPivot({0.5f, 0.5f});
    // The victim is shown a gain here, +100, and the attacker gets no score panel. In the other
    // two-player moves the victim's amount is negated.
    ShowScore(*self, parts->victim.seat, kCaptureVictimPoints);

    if (mode == texts::kCaptureModeA) {
        // A missing cell or victim piece is logged and only skips the approach; the fly-off below
        // still runs.
        const int cell = parts->attacker.cell.value_or(0);
        if (cell == 0) {
            Log::Error(texts::kMoveNoCell, self.Get());
        } else if (GameObject* victim = board->PlacedPiece(cell, parts->victim.seat)) {
            // The piece stops short on the left of the victim's: with the victim at x = 500 the
            // target is x = 420, with y and z unchanged.
            const Vector3 at = victim->transform()->position() - Vector3(kCaptureApproachGap, 0, 0);
            UiEffects::MoveSequenceLinear(rect, at, kCaptureApproachSeconds);
        } else {
            Log::Info(FormatText(texts::kMoveNoVictimPiece, {Number(parts->victim.seat), Number(cell)}), self.Get());
        }
    }
    UiEffects::MoveRotateFade(hand.Get(), kCaptureFlyOff, 0.0f, kCaptureSpin, kFlySeconds,
                              MatchCallbacks::DestroyHandPieces());
    // Tracked after MoveRotateFade has been called, as are the pieces of the other sequences after
    // their tweens start.
    moving->Track(rect);
    moving->Track(hand->GetComponent<engine::CanvasGroup>());
    auto fly = steps.Seconds(1, kFlySeconds);
    co_await fly;
    if (!self) co_return;
    moving->finished = true;
    UpdateStandings(*self, parts->standings);
    // Finished is already set, so a run that ends during this last one-frame wait counts as
    // complete.
    auto frame = steps.NextFrame(2);
    co_await frame;
}

engine::Routine MoveCaptureBody(MatchSequence::Steps steps, Self self, Json payload) {
    if (!self) co_return;
    std::optional<MoveParts> parts = ReadMoveParts(*self, payload);
    if (!parts) co_return;
    // This changes the victim's loss only. The attacker is shown +400 either way, while the victim
    // is shown -400 when it is set and -200 when it is not.
    const bool doubled = engine::GetBool(payload, texts::kMoveDoubleKey);
    const std::optional<int> cell = ReadCell(*self, payload);
    std::optional<Board> board = cell ? BoardOf(*self) : std::nullopt;
    // The cell view and the hand piece are kept as Ref handles because both are used after the
    // wait, when either object may have been destroyed.
    Ref<GameObject> view = board ? FindCell(*self, *cell) : nullptr;
    if (!view) co_return;
    auto moving = std::make_shared<Moving>();
    MatchSequence::Guard guard = steps.Guarded([moving] { moving->Settle(); });
    const int attacker = parts->attacker.seat;
    const int victimSeat = parts->victim.seat;
    Ref<GameObject> hand = board->HandPiece(attacker);

    // The scores, the wait and the standings all belong to this branch. Without a victim piece the
    // sequence warns and places the attacker's piece at once.
    if (GameObject* victim = board->PlacedPiece(*cell, victimSeat)) {
        // Centred so that the victim's piece spins around its middle as it flies off.
        if (engine::RectTransform* rect = victim->rectTransform()) rect->SetPivot({0.5f, 0.5f});
        ShowScore(*self, attacker, kMoveCapturePoints);
        ShowScore(*self, victimSeat, doubled ? -kMoveCapturePoints : -kMoveCaptureSinglePoints);
        // The victim's entry is not erased here; the removal is left to the RemovePiece callback,
        // which is given the same cell and seat as its key.
        UiEffects::MoveRotateFade(victim, kVictimFlyOff, 0.0f, kVictimSpin, kFlySeconds,
                                  MatchCallbacks::RemovePiece(*cell, victimSeat));
        moving->Track(victim->transform());
        moving->Track(victim->GetComponent<engine::CanvasGroup>());
        auto fly = steps.Seconds(1, kFlySeconds);
        co_await fly;
        if (!self || !view) co_return;
        UpdateStandings(*self, parts->standings);
    } else {
        Log::Warning(FormatText(texts::kMoveNoVictimPiece, {Number(victimSeat), Number(*cell)}), self.Get());
    }

    // The service may have gone during the flight, so the board is looked up again instead of
    // using the old pointer.
    board = BoardOf(*self);
    if (!board) co_return;
    // The handle is tested here, after the wait. Without a hand piece nothing is placed, but the
    // cell is still highlighted and the cues still play.
    if (!hand) {
        Log::Warning(FormatText(texts::kMoveNoHand, {Number(attacker)}), self.Get());
    } else {
        if (!hand->rectTransform()) Log::Warning(FormatText(texts::kMoveHandNoRect, {Number(attacker)}), self.Get());
        // A placed piece is no longer picked up.
        if (auto* pick = hand->GetComponent<engine::Button>()) engine::Object::Destroy(pick);
        engine::DOMove(hand->transform(), view->transform()->position(), kPlaceSeconds).SetEase(engine::Ease::OutCubic);
        self->PlayCue(kPlaceCue);
        // The key holds the attacker's seat, so it does not collide with the victim's entry for
        // the same cell. The piece is registered as placed before the hand pieces are cleared,
        // which keeps it reachable for later moves.
        board->effects->placedItems[{*cell, attacker}] = hand;
        board->effects->spawnedPieces.clear();
    }
    FadeAndHighlight(*board, *cell, ColourOf(parts->attacker), true);
    MoveCues(*self, attacker, victimSeat);
    moving->finished = true;
}

// A cell that the victim owns is faded and highlighted in the attacker's colour; any other is logged.
void TakeVictimCell(OnlineGameController& self, Board board, int cell, const MoveParts& parts) {
    // FindCell has already logged the missing cell, so no second line is needed.
    if (!FindCell(self, cell)) return;
    const std::optional<int> owner = board.Owner(cell);
    // An empty owner compares unequal to any seat, so an unowned cell also takes this path and is
    // logged with "-" in place of a seat.
    if (owner != parts.victim.seat) {
        Log::Info(FormatText(texts::kMoveNotVictims, {Number(cell), owner ? Number(*owner) : "-"}), &self);
        return;
    }
    FadeAndHighlight(board, cell, ColourOf(parts.attacker), false);
}

// The whole numbers of the payload's array under key; elements that are no int read as 0.
std::vector<int> ReadCells(const Json& payload, std::string_view key) {
    std::vector<int> cells;
    // Bad elements are kept as 0 and not dropped, so the flip loops can report them one by one and
    // skip them.
    for (const Json& element : engine::GetArray(payload, key)) cells.push_back(engine::AsInt(element).value_or(0));
    return cells;
}

// A local attacker with two items plays 46; with one item against seat 2 it plays 42, and against
// a seat outside 1 to 3 it plays no cue of its own. A local victim plays 44. The end cue 6 follows
// in every case, even when neither player is local.
void PlayFlipCues(OnlineGameController& self, const MoveParts& parts) {
    if (IsLocalSeat(parts.attacker.seat)) {
        const int victim = parts.victim.seat;
        if (parts.attacker.items.size() > 1)
            self.PlayCue(kFlipManyCue);
        else if (victim >= 1 && victim <= 3)
            self.PlayCue(kFlipSeatCues[victim - 1]);
    } else if (IsLocalSeat(parts.victim.seat)) {
        self.PlayCue(kFlippedCue);
    }
    self.PlayCue(kFlipEndCue);
}

engine::Routine FlipCaptureBody(MatchSequence::Steps steps, Self self, Json payload) {
    if (!self) co_return;
    std::optional<MoveParts> parts = ReadMoveParts(*self, payload);
    std::optional<Board> board = parts ? BoardOf(*self) : std::nullopt;
    if (!board) co_return;
    const std::vector<int> flipped = ReadCells(payload, texts::kMoveFlippedKey);
    // An empty list is logged but does not end the run: the target, the extra cells, the cues and
    // the scores are still handled.
    if (flipped.empty()) Log::Error(texts::kMoveNoFlipped, self.Get());
    const int target = engine::GetInt(payload, texts::kMoveTargetKey);
    const int points = engine::GetInt(payload, texts::kMovePointsKey);
    const std::vector<int> extra = ReadCells(payload, texts::kMoveExtraKey);
    const int attacker = parts->attacker.seat;
    const int victimSeat = parts->victim.seat;
    Ref<GameObject> hand = board->HandPiece(attacker);
    // Unlike the exchange, this move needs the hand piece and stops here, before any placed piece
    // changes seat.
    if (!hand) {
        Log::Warning(FormatText(texts::kMoveNoHand, {Number(attacker)}), self.Get());
        co_return;
    }
    auto moving = std::make_shared<Moving>();
    MatchSequence::Guard guard = steps.Guarded([moving] { moving->Settle(); });

    // An attacker without a skin uses number 0.
    const int skin = parts->attacker.skin ? parts->attacker.skin->number : 0;
    // Each cell is judged by itself, so one bad cell is logged and skipped without stopping the
    // others. A cell listed twice is flipped once: the second time the victim no longer has a
    // piece there and the warning follows.
    for (int cell : flipped) {
        if (cell == 0) {
            Log::Error(texts::kMoveFlippedZero, self.Get());
            continue;
        }
        if (!FindCell(*self, cell)) continue;
        GameObject* piece = board->PlacedPiece(cell, victimSeat);
        if (!piece) {
            Log::Warning(FormatText(texts::kMoveNoVictimPiece, {Number(victimSeat), Number(cell)}), self.Get());
            continue;
        }
        // The parts are checked before the map is touched, so a piece that lacks them stays
        // registered to the victim and keeps its look.
        if (!piece->GetComponent<engine::Image>() || !piece->transform()->Find(texts::kPieceMarkChild)) {
            Log::Warning(FormatText(texts::kMovePieceNoParts, {Number(cell)}), self.Get());
            continue;
        }
        // The same object changes seat and is not replaced: with victim 2 and attacker 1, a piece
        // under {7, 2} moves to {7, 1}. The map changes at once, while the look changes only when
        // the fade completes.
        board->effects->placedItems.erase({cell, victimSeat});
        board->effects->placedItems[{cell, attacker}] = piece;
        engine::CanvasGroup* group = PanelTransitions::GetOrAddCanvasGroup(piece);
        // Any fade still running on the piece is stopped, so it cannot compete with this one for
        // the alpha.
        engine::DOTween::Kill(group);
        engine::DOFade(group, 0.0f, MatchCallbacks::kReskinFadeSeconds)
            .OnComplete(MatchCallbacks::ReskinPiece(piece, attacker, skin));
        moving->Track(group);
        FadeAndHighlight(*board, cell, ColourOf(parts->attacker), false);
    }
    // A target of 0 means that the move has none, so it is passed over silently. A 0 among the
    // extra cells is logged as an error.
    if (target != 0) TakeVictimCell(*self, *board, target, *parts);
    for (int cell : extra) {
        if (cell == 0) {
            Log::Error(texts::kMoveExtraZero, self.Get());
            continue;
        }
        TakeVictimCell(*self, *board, cell, *parts);
    }
    PlayFlipCues(*self, *parts);
    FadeOutAndDestroy(hand.Get(), kHandFadeSeconds);
    // The group can be read without a null check on the hand, because the piece is destroyed only
    // when its 0.3 s fade ends.
    moving->Track(hand->GetComponent<engine::CanvasGroup>());
    board->effects->spawnedPieces.clear();
    ShowScore(*self, attacker, points);
    // The amount comes from the payload and is mirrored: 300 points show as +300 for the attacker
    // and -300 for the victim.
    ShowScore(*self, victimSeat, -points);
    auto wait = steps.Seconds(1, kFlipEndSeconds);
    co_await wait;
    if (!self) co_return;
    moving->finished = true;
    UpdateStandings(*self, parts->standings);
}

// This body never waits, so it needs no guard and no second test of self, and its steps parameter
// stays unnamed.
engine::Routine NumberPopBody(MatchSequence::Steps, Self self, int cell) {
    if (!self) co_return;
    GameObject* view = FindCell(*self, cell);
    // A cell without a rect ends the step silently; a missing cell has already been logged by
    // FindCell.
    if (!view || !view->rectTransform()) co_return;
    if (!self->popView) co_return Log::Warning(texts::kNoFloatingView, self.Get());
    UiEffects::PopAtPosition(self->popView.Get(), view->transform());
    // The controller's one pop view is used again for each pop, so its alpha is set to full in
    // case it was left faded.
    PanelTransitions::GetOrAddCanvasGroup(self->popView.Get())->SetAlpha(1.0f);
    self->PlayCue(kPopCue);
}

}  // namespace

// The public sequences only bind a body to this controller and move the arguments in. The bodies
// take them by value, so the caller's payload need not outlive the call.
MatchSequence OnlineGameController::ClaimSequence(Json payload) { return Build(&ClaimBody, this, std::move(payload)); }

MatchSequence OnlineGameController::ScoredClaimSequence(Json payload) {
    return Build(&ScoredClaimBody, this, std::move(payload));
}

MatchSequence OnlineGameController::ExchangeSequence(Json payload) {
    return Build(&ExchangeBody, this, std::move(payload));
}

MatchSequence OnlineGameController::CaptureSequence(Json payload, std::string mode) {
    return Build(&CaptureBody, this, std::move(payload), std::move(mode));
}

MatchSequence OnlineGameController::MoveCaptureSequence(Json payload) {
    return Build(&MoveCaptureBody, this, std::move(payload));
}

MatchSequence OnlineGameController::FlipCaptureSequence(Json payload) {
    return Build(&FlipCaptureBody, this, std::move(payload));
}

MatchSequence OnlineGameController::NumberPopStep(int cell) { return Build(&NumberPopBody, this, cell); }

// The Create functions give the same sequences as bare routines. The MatchSequence is a temporary
// that ends with the statement, so the routine is taken out of it before it goes.
engine::Routine OnlineGameController::CreateClaimRoutine(Json payload) {
    return ClaimSequence(std::move(payload)).TakeRoutine();
}
engine::Routine OnlineGameController::CreateScoredClaimRoutine(Json payload) {
    return ScoredClaimSequence(std::move(payload)).TakeRoutine();
}
engine::Routine OnlineGameController::CreateExchangeRoutine(Json payload) {
    return ExchangeSequence(std::move(payload)).TakeRoutine();
}
engine::Routine OnlineGameController::CreateCaptureRoutine(Json payload, std::string mode) {
    return CaptureSequence(std::move(payload), std::move(mode)).TakeRoutine();
}
engine::Routine OnlineGameController::CreateMoveCaptureRoutine(Json payload) {
    return MoveCaptureSequence(std::move(payload)).TakeRoutine();
}
engine::Routine OnlineGameController::CreateFlipCaptureRoutine(Json payload) {
    return FlipCaptureSequence(std::move(payload)).TakeRoutine();
}
engine::Routine OnlineGameController::CreateNumberStepRoutine(int cell) { return NumberPopStep(cell).TakeRoutine(); }

}  // namespace mossgrove
