/*
 * Shows the result of a round. ShowMatchResult clears what the last result left, picks a screen
 * from the mode, the outcome and the two player pointers, and ends by popping the panel in. The
 * pair and list screens first enter each seat's card in SeatMap and its kind in the theme catalog;
 * FillSeatCards then walks SeatMap to write names, colours, pictures and counts, so it has to run
 * after both are set. The step for the end of the timer is stored before a screen restarts the
 * timer.
 */
#include <string>
#include <vector>

#include "core/CoreTexts.h"
#include "core/SessionDataStore.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/media/Sprite.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/serial/Resources.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "match/InputWatcher.h"
#include "match/PlayerResponsePanel.h"
#include "match/PlayerSlotView.h"
#include "match/RoundStateView.h"
#include "online/OnlineTexts.h"
#include "online/controller/OnlineGameController.h"
#include "ui/animators/SpinAnimator.h"
#include "ui/animators/SwingAnimator.h"
#include "ui/board/RoundSequencePlayer.h"
#include "ui/effects/UiEffects.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/timers/AnimatedPanel.h"

namespace mossgrove {

namespace texts = online_texts;
using engine::Log;

namespace {

constexpr int kRoundLoopCue = 19;
constexpr int kParticipantCue = 11;
constexpr int kParticipantCueSecondMode = 54;
constexpr int kResultLoopCue = 10;
constexpr int kSpectatorCue = 1;
constexpr int kPanelCue = 9;
constexpr int kSummaryCue = 9;
constexpr int kAnswerCue = 45;
constexpr int kListeningOff = 0;
constexpr int kListeningOn = 1;
constexpr float kOverlayFadeSeconds = 0.4f;
constexpr float kPanelInSeconds = 0.5f;
constexpr float kPanelStartScale = 1.2f;
constexpr engine::Vector2 kWinnerPivot{0.04f, 0.5f};
// Slot marks of the two players of a pair: the first player's and the second's.
constexpr int kFirstSlotMark = 0;
constexpr int kSecondSlotMark = 2;
// Seat card indices in seatCards.
constexpr std::size_t kFirstCard = 0, kPairSecondCard = 1, kTrioSecondCard = 2, kTrioThirdCard = 3,
                      kSummaryCard = 4;
// The kinds of the two players of a pair, and of the three players of a list.
constexpr int kPairKinds[2] = {1, 3};
// On the list screen the first kind goes to the local player and the other two to the remaining
// players in list order, so a seat's kind there depends on who is looking.
constexpr int kListKinds[3] = {1, 2, 3};

// Passes a null parent through as null, which lets callers chain lookups without a check at each
// step.
engine::GameObject* Child(engine::GameObject* parent, std::string_view name) {
    engine::Transform* child = parent ? parent->transform()->Find(name) : nullptr;
    return child ? child->gameObject() : nullptr;
}

template <typename T>
T* ChildComponent(engine::GameObject* parent, std::string_view name) {
    engine::GameObject* child = Child(parent, name);
    return child ? child->GetComponent<T>() : nullptr;
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Gives null both for an index past the end and for an empty reference, so callers have one case
// to handle when the scene has fewer cards.
engine::GameObject* Card(const OnlineGameController& self, std::size_t index) {
    return index < self.seatCards.size() ? self.seatCards[index].Get() : nullptr;
}

// The local player's number as the player store keeps it, in decimal; "0" when none is stored.
std::string LocalNumberText() { return std::to_string(engine::PlayerPrefs::GetInt(core_texts::kKeyPlayerId, 0)); }

// Has to run before FillSeatCards, which takes the seat's colour from this entry.
void SetKind(int seat, int kind) {
    if (ThemeCatalog* catalog = ThemeCatalog::Instance()) catalog->tierByNumber[seat] = kind;
}

// Uses find rather than operator[], so asking about an unknown seat adds no entry. Such a seat, or
// a missing catalog, gives kind 0.
int KindOf(int seat) {
    ThemeCatalog* catalog = ThemeCatalog::Instance();
    if (!catalog) return 0;
    const auto found = catalog->tierByNumber.find(seat);
    return found == catalog->tierByNumber.end() ? 0 : found->second;
}

void LogPlayer(const OnlineGameController& self, const ResultPlayerEntry& player) {
    Log::Info(FormatText(texts::kResultPlayer, {player.name, player.detail}), &self);
}

// The board's status once a result shows: the win child, neither loss nor draw; the waiting child stays.
void ShowResultStatus(OnlineGameController& self) {
    SetActive(Child(self.resultBoard.Get(), texts::kResultBoardStatus[1]), true);
    SetActive(Child(self.resultBoard.Get(), texts::kResultBoardStatus[2]), false);
    SetActive(Child(self.resultBoard.Get(), texts::kResultBoardStatus[3]), false);
}

// The end of the pair and list screens: makes the continue button usable and fills in the caption
// and badge.
void ShowCaptionAndBadge(OnlineGameController& self, const MatchResultRecord& result) {
    if (self.continueButton) self.continueButton->SetInteractable(true);
    if (self.resultCaption) {
        self.resultCaption->SetRichText(false);  // the server's caption is shown as written
        self.resultCaption->SetText(result.caption);
    }
    if (self.resultBadge) self.resultBadge->SetSprite(ThemeCatalog::GetByNormalizedName(result.badge));
    if (self.resultHeader) self.resultHeader->SetAlpha(1.0f);
}

// Leaves onElapsed alone, so the step that ShowMatchResult stored for the current mode is the one
// that runs at the end.
void RestartTimer(OnlineGameController& self) {
    if (!self.resultTimer) return;
    self.resultTimer->ResetAnimations();
    self.resultTimer->RestartTimer();
}

// ModeOne and Pair take the same path through ShowPair. ModeTwo alone changes something there: the
// participant cue, the outcome shown and the winner sprite.
enum class PairScreen { ModeOne, Pair, ModeTwo };

// What the pair screens share: the tag, the slots, the local player's or the spectator's branch, the two
// seat cards and the board's status.
void ShowPair(OnlineGameController& self, const ResultPlayerEntry& first, const ResultPlayerEntry& second,
              const MatchResultRecord& result, PairScreen screen) {
    // Pair screens write the second outcome into the tag, whichever mode they belong to; the list
    // screen writes the first.
    RecordTag::Assign(self.resultTag.Get(), result.mode, std::string(texts::kOutcomeSecond));
    LogPlayer(self, first);
    LogPlayer(self, second);
    const std::string local = LocalNumberText();
    if (self.playerSlots) {
        self.playerSlots->SetSlotValue(first.seat, kFirstSlotMark);
        self.playerSlots->SetSlotValue(second.seat, kSecondSlotMark);
    }
    const bool secondMode = screen == PairScreen::ModeTwo;
    // Entry ids are text, so the stored number was turned into decimal text for this comparison. A
    // match with either entry makes the viewer a participant; otherwise the spectator's branch
    // runs.
    if (local == first.id || local == second.id) {
        const ResultPlayerEntry& own = local == first.id ? first : second;
        if (InputWatcher* input = InputWatcher::Instance()) input->SetListening(kListeningOn);
        if (RoundStateView* round = RoundStateView::Instance()) {
            // The icons show the viewer's own counters and locks, not those of the other player in
            // the pair.
            round->ShowResultIcons(&own.counters, &own.locks);
            if (secondMode)
                round->ShowOutcomeB();
            else
                round->ShowOutcomeA();
        }
        if (self.resultHeader) self.resultHeader->gameObject()->SetActive(true);
        self.PlayCue(secondMode ? kParticipantCueSecondMode : kParticipantCue);
        SetActive(self.localFrame.Get(), true);
        RestartTimer(self);
        self.PlayCue(kResultLoopCue);
    } else {
        SetActive(self.localFrame.Get(), false);
        self.PlayCue(kSpectatorCue);
        SetActive(self.spectatorFrame.Get(), true);
        if (self.resultHeader) self.resultHeader->gameObject()->SetActive(false);
        // A spectator's timer is reset but not started again here, unlike the participant's, which
        // goes through RestartTimer.
        if (self.resultTimer) self.resultTimer->ResetAnimations();
    }
    // Kinds and cards are entered before FillSeatCards because it goes through SeatMap and reads
    // the kinds. With the first player on seat 4 and the second on seat 7, seat 4 gets kind 1 and
    // card 0, seat 7 gets kind 3 and card 1. The seats must differ, since a second entry for the
    // same seat replaces the first.
    SetKind(first.seat, kPairKinds[0]);
    SetKind(second.seat, kPairKinds[1]);
    OnlineGameController::SeatMap[first.seat] = Card(self, kFirstCard);
    OnlineGameController::SeatMap[second.seat] = Card(self, kPairSecondCard);
    self.FillSeatCards({&first, &second}, secondMode);

    ShowResultStatus(self);
    // A pair uses cards 0 and 1, so the two trio cards are hidden. Card 0 is not switched here;
    // the room reset leaves it on.
    SetActive(Card(self, kPairSecondCard), true);
    SetActive(Card(self, kTrioSecondCard), false);
    SetActive(Card(self, kTrioThirdCard), false);
    ShowCaptionAndBadge(self, result);
    SetActive(self.playerListRoot.Get(), false);
    SetActive(Card(self, kSummaryCard), true);
}

// The rows need the play of both players next to the JSON, in the same first and second order as
// the cards.
void BuildRows(const ResultPlayerEntry& first, const ResultPlayerEntry& second, std::string_view rowsJson) {
    if (UiEffects* effects = UiEffects::Instance()) effects->BuildRowsFromJson(first.play, second.play, rowsJson);
}

// The mark of every player row hidden; false (with the room reset's error) without the rows' container.
bool HidePlayerRowMarks(OnlineGameController& self) {
    engine::GameObject* rows = Child(self.playerListRoot.Get(), texts::kPlayerRowsContainer);
    if (!rows) {
        Log::Error(texts::kNoPlayerRows, &self);
        return false;
    }
    engine::Transform* list = rows->transform();
    // A row without a mark is logged and passed over, so one incomplete row does not leave the
    // marks of the others showing.
    for (int i = 0; i < list->childCount(); ++i) {
        if (engine::GameObject* mark = Child(list->GetChild(i)->gameObject(), texts::kPlayerRowMark))
            mark->SetActive(false);
        else
            Log::Warning(texts::kResultRowNoMark, &self);
    }
    return true;
}

// The second mode's answers on the answer container's children, each button sending its own answer.
void WireAnswers(OnlineGameController& self, const MatchResultRecord& result) {
    // Works on a copy brought to exactly kResultAnswerCount entries: missing answers become empty
    // strings and surplus ones are dropped, so the index in the loop below is always valid.
    std::vector<std::string> answers = result.answers;
    answers.resize(texts::kResultAnswerCount);
    for (const std::string& answer : answers)
        if (answer.empty()) {
            // One warning covers the whole set, however many answers are empty; their buttons are
            // still wired.
            Log::Warning(texts::kResultAnswerEmpty, &self);
            break;
        }
    engine::GameObject* container = self.answerContainer.Get();
    if (!container) return;
    engine::Transform* list = container->transform();
    // The smaller of the two counts bounds the loop, so extra children keep their old text and
    // listeners. A child's position is also the answer index that its button sends, so the order
    // in the scene matters.
    const int count = std::min(list->childCount(), texts::kResultAnswerCount);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* child = list->GetChild(i)->gameObject();
        const std::string index = std::to_string(i);
        if (auto* label = ChildComponent<engine::TextMeshProUGUI>(child, texts::kAnswerLabel)) {
            label->SetRichText(false);
            label->SetText(answers[static_cast<std::size_t>(i)]);
        } else {
            Log::Warning(FormatText(texts::kResultAnswerNoLabel, {index}), &self);
        }
        // Label and button are handled apart: a child without a label can still send its answer,
        // and one without a button still shows its text.
        auto* button = ChildComponent<engine::Button>(child, texts::kAnswerButton);
        if (!button) {
            Log::Warning(FormatText(texts::kResultAnswerNoButton, {index}), &self);
            continue;
        }
        // The same buttons serve one result after another. Without this, a click would also run
        // the listeners added for earlier results and send the answer more than once.
        button->onClick.RemoveAllListeners();
        // The index is captured by value, as the loop variable is gone by the time of the click.
        // The controller is held through a Ref and tested again when the handler runs.
        button->onClick.AddListener([self = engine::Ref<OnlineGameController>(&self), i,
                                     clicked = engine::Ref<engine::GameObject>(button->gameObject())] {
            if (self) self->SendResponse(i, clicked.Get());
        });
    }
}

}  // namespace

// Chooses the screen in two ways. When both player pointers are null, the outcome text and the
// players list decide; as soon as one is given, the outcome is ignored and both are needed. In the
// first mode, null pointers with the second outcome and three players show players[0] and
// players[1] as a pair.
void OnlineGameController::ShowMatchResult(const MatchResultRecord& result, const std::vector<ResultPlayerEntry>& players,
                                           std::string_view outcome, const ResultPlayerEntry* first,
                                           const ResultPlayerEntry* second, std::string_view rowsJson) {
    resultTween.Kill();
    if (resultTransform) engine::DOKill(resultTransform.Get());
    if (resultGroup) engine::DOKill(resultGroup.Get());
    // The screens start the result timer on it; ShowResultPanel pops it in.
    SetActive(resultPanel.Get(), true);
    if (SessionDataStore* session = SessionDataStore::Instance()) session->currentNumber = result.round;
    // SeatMap and the kinds outlive a result, and FillSeatCards goes through every seat in the
    // map. Seats left from an earlier round would be looked up among the new players and reported
    // as missing.
    SeatMap.clear();
    if (ThemeCatalog* catalog = ThemeCatalog::Instance()) catalog->tierByNumber.clear();
    StopCue(kRoundLoopCue);
    // Listening starts off for each result. The list screen and the participant's branch of
    // ShowPair turn it on again; for spectators and for the second mode's summary it stays off.
    if (InputWatcher* input = InputWatcher::Instance()) input->SetListening(kListeningOff);
    if (endPanel) FadeInPanel(endPanel.Get(), kOverlayFadeSeconds);

    const bool byOutcome = !first && !second;
    const bool firstOutcome = byOutcome && outcome == texts::kOutcomeFirst;
    const bool secondOutcome = byOutcome && outcome == texts::kOutcomeSecond;
    if (resultTimer) resultTimer->ResetAnimations();
    if (RoundSequencePlayer* player = roundSequencePlayer ? roundSequencePlayer.Get() : RoundSequencePlayer::Instance())
        player->HideOverlay();
    // The reference is emptied along with the destroy, so the seat reset, which looks at the same
    // field, does not try to remove the object a second time.
    if (UiEffects* effects = UiEffects::Instance(); effects && effects->revealInstance) {
        engine::Object::Destroy(effects->revealInstance.Get());
        effects->revealInstance = nullptr;
    }

    // Assigns the timer's handler instead of adding one, so repeated results do not pile up steps.
    // It is called before the screens because they restart the timer.
    const auto onElapsed = [this](void (OnlineGameController::*step)()) {
        if (!resultTimer) return;
        resultTimer->onElapsed = [self = engine::Ref<OnlineGameController>(this), step] {
            if (self) (self.Get()->*step)();
        };
    };
    if (result.mode == texts::kGameModeFirst) {
        onElapsed(&OnlineGameController::SubmitAnswerLambda);
        if (firstOutcome) {
            PlayCue(kParticipantCue);
            ShowModeOneListResult(players, result);
        } else if (!secondOutcome) {
            if (first && second)
                ShowModeOneResult(*first, *second, result, rowsJson);
            else
                Log::Error(texts::kResultNoPlayers, this);
        } else if (players.size() >= 2) {
            ShowModeOnePairResult(players[0], players[1], result);
        } else {
            Log::Error(FormatText(texts::kResultPairShort, {std::to_string(players.size())}), this);
        }
    } else if (result.mode == texts::kGameModeSecond) {
        onElapsed(&OnlineGameController::CloseAnswerLambda);
        if (firstOutcome)
            LogModeTwoSummary(players, result);
        else if (first && second)
            ShowModeTwoResult(*first, *second, result, rowsJson);
        else
            Log::Error(texts::kResultNoPlayers, this);
    } else {
        Log::Warning(FormatText(texts::kResultUnknownMode, {result.mode}), this);
    }
    // Reached on every path, including the ones that only logged an error or an unknown mode, and
    // after the list screen returns early.
    ShowResultPanel();
}

void OnlineGameController::ShowModeOneResult(const ResultPlayerEntry& first, const ResultPlayerEntry& second,
                                             const MatchResultRecord& result, std::string_view rowsJson) {
    Log::Info(FormatText(texts::kResultCaption, {result.caption, "2"}), this);
    Log::Info(FormatText(texts::kResultRows, {rowsJson}), this);
    ShowPair(*this, first, second, result, PairScreen::ModeOne);
    BuildRows(first, second, rowsJson);
}

// Takes its two players from the list rather than from the pointers, and builds no rows because
// this path passes no row data on.
void OnlineGameController::ShowModeOnePairResult(const ResultPlayerEntry& entry0, const ResultPlayerEntry& entry1,
                                                 const MatchResultRecord& result) {
    Log::Info(FormatText(texts::kResultPairCaption, {result.caption}), this);
    ShowPair(*this, entry0, entry1, result, PairScreen::Pair);
}

// The old row marks are hidden first, and a missing row container does not stop the rest. Unlike
// the first mode's screens, this one also gives the answer buttons their texts and handlers.
void OnlineGameController::ShowModeTwoResult(const ResultPlayerEntry& first, const ResultPlayerEntry& second,
                                             const MatchResultRecord& result, std::string_view rowsJson) {
    Log::Info(FormatText(texts::kResultCaption, {result.caption, "2"}), this);
    Log::Info(FormatText(texts::kResultRows, {rowsJson}), this);
    HidePlayerRowMarks(*this);
    ShowPair(*this, first, second, result, PairScreen::ModeTwo);
    BuildRows(first, second, rowsJson);
    WireAnswers(*this, result);
}

// Seats the local player on the first card wherever the entry stands in the list, and up to two
// others on the trio cards in list order. For the order A, local, B: A gets card 2 with kind 2,
// the local player card 0 with kind 1, and B card 3 with kind 3.
void OnlineGameController::ShowModeOneListResult(const std::vector<ResultPlayerEntry>& players,
                                                 const MatchResultRecord& result) {
    if (InputWatcher* input = InputWatcher::Instance()) input->SetListening(kListeningOn);
    RecordTag::Assign(resultTag.Get(), result.mode, std::string(texts::kOutcomeFirst));
    PlayCue(kResultLoopCue);
    Log::Info(FormatText(texts::kResultCaption, {result.caption, std::to_string(players.size())}), this);
    SetActive(localFrame.Get(), true);

    const std::string local = LocalNumberText();
    const std::size_t otherCards[] = {kTrioSecondCard, kTrioThirdCard};
    std::size_t others = 0;
    std::vector<const ResultPlayerEntry*> seated;
    for (const ResultPlayerEntry& entry : players) {
        std::size_t card = 0;
        int kind = 0;
        if (entry.id == local) {
            if (RoundStateView* round = RoundStateView::Instance()) {
                round->ShowOutcomeA();
                round->ShowResultIcons(&entry.counters, &entry.locks);
            }
            card = kFirstCard;
            kind = kListKinds[0];
        } else if (others < std::size(otherCards)) {
            card = otherCards[others];
            kind = kListKinds[1 + others];
            ++others;
        } else {
            continue;  // a fourth player has no card
        }
        engine::GameObject* object = Card(*this, card);
        // Kinds run from 1 to 3 and the messages from 0 to 2. The return leaves the method before
        // any card is filled, the caption is set or the timer restarted.
        if (!object) return Log::Error(texts::kResultNoCard[kind - 1], this);
        SetKind(entry.seat, kind);
        SeatMap[entry.seat] = object;
        // Stores pointers into the caller's list, which stay valid because they are used only
        // during this call.
        seated.push_back(&entry);
    }
    FillSeatCards(seated, false);
    ShowResultStatus(*this);
    SetActive(Card(*this, kTrioSecondCard), true);
    SetActive(Card(*this, kTrioThirdCard), true);
    ShowCaptionAndBadge(*this, result);
    RestartTimer(*this);
}

// Enters no seats and fills no cards; the second mode's first outcome gives just a cue and log
// lines before the panel opens.
void OnlineGameController::LogModeTwoSummary(const std::vector<ResultPlayerEntry>& players,
                                             const MatchResultRecord& result) {
    PlayCue(kSummaryCue);
    Log::Info(FormatText(texts::kResultCaption, {result.caption, std::to_string(players.size())}), this);
    for (const ResultPlayerEntry& player : players)
        Log::Info(FormatText(texts::kResultSummaryPlayer, {player.detail, player.id}), this);
}

// Goes by the seats in SeatMap, not by the players passed in: an entry whose seat is not in the
// map is ignored, and of two entries with the same seat the first is used. A missing part of a
// card does not stop the other cards from being filled.
void OnlineGameController::FillSeatCards(const std::vector<const ResultPlayerEntry*>& players, bool secondMode) {
    for (const auto& [seat, card] : SeatMap) {
        const std::string number = std::to_string(seat);
        if (!card) {
            Log::Warning(FormatText(texts::kSeatCardMissing, {number}), this);
            continue;
        }
        const ResultPlayerEntry* player = nullptr;
        for (const ResultPlayerEntry* entry : players)
            if (entry && entry->seat == seat) {
                player = entry;
                break;
            }
        if (!player) {
            Log::Warning(FormatText(texts::kSeatCardNoPlayer, {number}), this);
            continue;
        }
        const std::string& cardName = card->GetName();
        if (auto* name = ChildComponent<engine::TextMeshProUGUI>(card.Get(), texts::kSeatCardName)) {
            name->SetRichText(false);  // a player's name is shown as written
            name->SetText(player->name);
        } else {
            Log::Warning(FormatText(texts::kSeatCardNoName, {cardName}), this);
        }
        const engine::Color colour = ThemeCatalog::GetColorByKind(KindOf(seat));
        // The tint image lies on the board, not on the card, and is found by the prefix plus the
        // card's object name. Renaming a card in the scene therefore loses its tint, without a
        // warning.
        const std::string tintName = std::string(texts::kResultCardTintPrefix) + cardName;
        if (auto* tint = ChildComponent<engine::Image>(resultBoard.Get(), tintName)) tint->SetColor(colour);
        if (auto* frame = ChildComponent<engine::Image>(card.Get(), texts::kSeatCardFrame)) frame->SetColor(colour);
        if (auto* picture = ChildComponent<engine::Image>(card.Get(), texts::kSeatCardPicture)) {
            RemoteImageCache* cache = imageSource ? imageSource.Get() : RemoteImageCache::Instance();
            // The picture may arrive after this method has returned. The callback therefore keeps
            // a Ref to the image and its own copy of the name, not the player pointer, whose entry
            // belongs to the caller.
            if (cache)
                cache->LoadImageCached(
                    player->avatar,
                    [image = engine::Ref<engine::Image>(picture), name = player->name](engine::Texture2D* texture) {
                        ShowNamedPicture(image.Get(), texture, name);
                    },
                    "");
        }
        if (auto* count = ChildComponent<engine::TextMeshProUGUI>(card.Get(), texts::kSeatCardCount)) {
            count->SetText(std::to_string(player->count));
            Log::Info(FormatText(texts::kSeatCardCountShown, {cardName, std::to_string(player->count)}), this);
        } else {
            Log::Warning(FormatText(texts::kSeatCardNoCount, {cardName}), this);
        }
        engine::GameObject* winner = Child(card.Get(), texts::kSeatCardWinner);
        if (!winner) continue;
        // Swing and spin are stopped before the pivot and sprite are changed, so that neither goes
        // on moving the mark while it is set up.
        if (auto* swing = winner->GetComponent<SwingAnimator>()) swing->StopSwing();
        if (auto* spin = winner->GetComponent<SpinAnimator>()) spin->StopSpin();
        auto* image = winner->GetComponent<engine::Image>();
        if (!image) {
            Log::Warning(FormatText(texts::kWinnerNoImage, {winner->GetName()}), this);
            continue;
        }
        if (auto* rect = dynamic_cast<engine::RectTransform*>(winner->transform()))
            rect->SetPivot(kWinnerPivot);
        else
            Log::Warning(FormatText(texts::kWinnerNoRect, {winner->GetName()}), this);
        image->SetSprite(engine::Resources::Load<engine::Sprite>(secondMode ? texts::kWinnerSpriteSecond
                                                                            : texts::kWinnerSpriteFirst));
        // Shown last, with its sprite already in place. A mark without an image component was
        // skipped above and keeps its state.
        winner->SetActive(true);
    }
}

// Sets the panel to its starting look, transparent and at 1.2 times its size, and then runs scale
// and fade together for half a second. The OutBack ease overshoots its target, so the scale dips a
// little below 1 before it settles there.
void OnlineGameController::ShowResultPanel() {
    if (auto* caption = ChildComponent<engine::TextMeshProUGUI>(resultPanel.Get(), texts::kResultPanelCaption))
        caption->SetText({});
    else
        Log::Warning(texts::kResultNoCaption, this);
    SetActive(resultBoard.Get(), true);
    SetActive(resultPanel.Get(), true);  // the close of an earlier result hid it
    if (resultGroup) resultGroup->SetAlpha(0.0f);
    if (resultTransform) resultTransform->SetLocalScale(engine::Vector3::one() * kPanelStartScale);
    SetActive(turnBanner.Get(), false);
    if (resultTransform && resultGroup) {
        engine::Sequence pop = engine::DOTween::Sequence();
        pop.Append(engine::DOScale(resultTransform.Get(), 1.0f, kPanelInSeconds).SetEase(engine::Ease::OutBack))
            .Join(engine::DOFade(resultGroup.Get(), 1.0f, kPanelInSeconds));
    }
    PlayCue(kPanelCue);
    StartCoroutine(CreateResultRoutine());
}

// Timer step of the first mode: has the tag submit its input before the answer panel closes, and
// disables the send button so that no second answer follows.
void OnlineGameController::SubmitAnswerLambda() {
    Log::Info(texts::kAnswerSubmitted, this);
    if (resultTag) resultTag->SubmitInput();
    if (sendButton) sendButton->SetInteractable(false);
    PlayCue(kAnswerCue);
    SetActive(answerPanel.Get(), false);
}

// Timer step of the second mode: closes the answer panel without submitting anything, since
// answers there go out through the buttons' own handlers.
void OnlineGameController::CloseAnswerLambda() {
    PlayCue(kAnswerCue);
    SetActive(answerPanel.Get(), false);
    Log::Info(texts::kAnswerClosed, this);
}

}  // namespace mossgrove
