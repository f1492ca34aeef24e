// The answer path: typed on the engine's keyboard (digits with key repeat on the manual clock, backspace,
// delete, enter and keypad enter) or clicked, read with every script's digits, and sent to the Socket.IO test
// peer as the typed-answer or choice event; and the submit's guards.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/SessionDataStore.h"
#include "core/ThemeCatalog.h"
#include "engine/input/InputFeed.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/runtime/Time.h"
#include "engine/serial/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "match/InputWatcher.h"
#include "match/MatchTexts.h"
#include "match/PlayerResponsePanel.h"
#include "support/SocketManagerFixture.h"
#include "ui/effects/UiEffects.h"

using namespace engine;
using namespace mossgrove;
using engine::test::PeerJson;

namespace {

// The events are held as strings because the peer's lookups below are made by string. The first
// mode sends its typed answer under A and the second under B; a choice has an event of its own.
const std::string kAnswerA(match_texts::kTypedAnswerEventA);
const std::string kAnswerB(match_texts::kTypedAnswerEventB);
const std::string kChoice(match_texts::kChoiceEvent);

// The match screen's answer parts, from the shipped token prefabs: the panel in the first mode and the submit
// phase, the local player on seat 1, the watcher typing into the same input.
class AnswerPath : public testing_support::SocketManagerTest {
protected:
    AnswerPath() {
        // The assets are mounted before any part is built, because the answer tokens come from the
        // shipped prefabs.
        Resources::Mount(TERNWICK_ASSETS_DIR);
        session = GameObject::Create("session")->AddComponent<SessionDataStore>();
        session->localSeat = 1;
        effects = GameObject::Create("effects")->AddComponent<UiEffects>();
        input = GameObject::CreateUI("answer")->AddComponent<TMP_InputField>();
        auto* submit = GameObject::CreateUI("submit");
        submitButton = submit->AddComponent<Button>();
        tokens = GameObject::CreateUI("tokens")->transform();

        panel = GameObject::Create("panel")->AddComponent<PlayerResponsePanel>();
        panel->answerInput = input;
        panel->tokenParent = tokens;
        panel->submitButtonObject = submit;
        // The two targets lie on opposite sides of the origin, and the start on neither, so a
        // token's final position tells which target was chosen and that it moved at all.
        panel->tokenStart = {10, 20};
        panel->tokenTargetA = {100, 0};
        panel->tokenTargetB = {-100, 0};
        // The phase text comes first and the mode text second, the same order that SetModeTexts
        // takes in later tests. Swapped, the panel would be in no valid mode and every submit
        // would stop.
        RecordTag::Assign(panel, std::string(match_texts::kSubmitPhaseText), std::string(match_texts::kModeTextA));

        watcher = GameObject::Create("watcher")->AddComponent<InputWatcher>();
        // Watcher and panel must hold the same input: the watcher types into it and the panel
        // reads the answer from it.
        watcher->answerInput = input;
        // The click goes through the watcher, not straight to the panel, so a test that invokes
        // the button covers that route too.
        submitButton->onClick.AddListener([this] { watcher->SubmitFromButton(); });
    }

    // Feeds a key press (or release) for the next frame and runs that frame.
    void Press(Key key, double dt = 1.0 / 60.0) {
        // The key counts as held until Release is called, so a test that presses without releasing
        // lets it repeat in later frames. `dt` sets how much time this one frame covers.
        InputFeed::KeyDown(key);
        Step(dt);
    }
    void Release(Key key, double dt = 1.0 / 60.0) {
        InputFeed::KeyUp(key);
        Step(dt);
    }

    // The answers the peer received under `event`, each as its one argument.
    std::vector<PeerJson> Answers(const std::string& event) {
        std::vector<PeerJson> found;
        for (const PeerJson& args : Received(event)) found.push_back(args.at(0));
        return found;
    }
    // This is the token of the latest submit by whichever seat, and null until a submit has made
    // one; TokenLabel() must not be called before that.
    GameObject* LastToken() const { return effects->lastAnswerToken.Get(); }
    std::string TokenLabel() const {
        return LastToken()->transform()->Find(match_texts::kAnswerTokenLabelChild)->gameObject()
            ->GetComponent<TextMeshProUGUI>()->text();
    }

    SessionDataStore* session = nullptr;
    UiEffects* effects = nullptr;
    TMP_InputField* input = nullptr;
    Button* submitButton = nullptr;
    Transform* tokens = nullptr;
    PlayerResponsePanel* panel = nullptr;
    InputWatcher* watcher = nullptr;
};

TEST_F(AnswerPath, AHeldDigitTypesAtOnceThenAfterTheDelayThenEveryIntervalUpToNineCharacters) {
    watcher->SetListening(1);
    // 1/32 is exact in binary, so the frame times add up without drift and the gaps below can be
    // compared tightly.
    const double dt = 1.0 / 32;
    std::vector<float> typedAt;
    InputFeed::KeyDown(Key::Digit7);
    // 80 frames make 2.5 s. Nine characters need about 1.4 s at this frame rate, so the key stays
    // held for roughly another second, in which the limit of nine has to hold.
    for (int frame = 0; frame < 80; ++frame) {
        // The length is in bytes, which equals characters here because the digit is plain ASCII. A
        // longer text after the step means that this frame typed.
        const std::size_t before = input->text().size();
        Step(dt);
        if (input->text().size() > before) typedAt.push_back(Time::time);
    }
    EXPECT_EQ(input->text(), "777777777");
    ASSERT_EQ(typedAt.size(), 9u);
    // The first repeat at the first frame at or after 0.5 s, the later ones at or after each 0.1 s.
    EXPECT_GE(typedAt[1] - typedAt[0], 0.5f - 1e-4f);
    EXPECT_LT(typedAt[1] - typedAt[0], 0.5f + dt);
    // A frame lasts 0.03125 s, so three frames (0.09375 s) are too early for the interval and four
    // (0.125 s) are the first that fit; five would be a frame late.
    for (std::size_t i = 2; i < typedAt.size(); ++i) {
        EXPECT_GE(typedAt[i] - typedAt[i - 1], 0.1f - 1e-4f) << i;
        EXPECT_LT(typedAt[i] - typedAt[i - 1], 0.1f + dt) << i;
    }
}

TEST_F(AnswerPath, OfTwoDigitsInOneFrameTheMainRowWinsAndANewKeyStartsItsOwnDelay) {
    watcher->SetListening(1);
    // This only queues the key; the frame runs in the Press that follows, so both digits arrive in
    // one frame. The keypad key comes first and still loses, which shows that the order of arrival
    // does not decide.
    InputFeed::KeyDown(Key::Numpad3);
    Press(Key::Digit5);
    EXPECT_EQ(input->text(), "5");
    Release(Key::Digit5);
    Release(Key::Numpad3);

    Press(Key::Digit1, 0.3);
    Release(Key::Digit1);
    Press(Key::Numpad2);  // pressed 0.3 s after the first key: its repeat is 0.5 s from now
    // 0.45 s after the 2 was pressed is short of its delay, so the text stays at 512. The next
    // 0.06 s bring it to 0.51 s, and the 2 repeats once.
    Step(0.45);
    EXPECT_EQ(input->text(), "512");
    Step(0.06);
    EXPECT_EQ(input->text(), "5122");
}

TEST_F(AnswerPath, BackspaceRepeatsDeleteClearsAndSwitchingOffForgetsTheHeldKey) {
    watcher->SetListening(1);
    input->SetText("١٢٣4");  // Arabic-Indic digits are one character each
    // Each Arabic-Indic digit takes two bytes in UTF-8. Backspace must remove a whole character,
    // as the repeat below does with the third digit; removing one byte would leave broken text.
    Press(Key::Backspace);
    EXPECT_EQ(input->text(), "١٢٣");
    Step(0.5);
    EXPECT_EQ(input->text(), "١٢");
    Release(Key::Backspace);
    Press(Key::Delete);
    EXPECT_EQ(input->text(), "");
    Release(Key::Delete);

    Press(Key::Digit8);
    // Switching off and on again with no frame between must drop the key that repeats, although
    // the key itself is still down.
    watcher->SetListening(0);
    watcher->SetListening(1);
    Steps(60);  // still held, but no longer the key that repeats
    EXPECT_EQ(input->text(), "8");
    // The argument is a number, not a flag: 1 turns listening on, while 2 leaves it off just as 0
    // does, and the 9 pressed afterwards is not typed.
    watcher->SetListening(2);
    EXPECT_FALSE(watcher->IsListening());
    Release(Key::Digit8);
    Press(Key::Digit9);
    EXPECT_EQ(input->text(), "8");
}

TEST_F(AnswerPath, TypedDigitsAndEnterSendTheNumberAndTheTokenFliesToTheFirstTarget) {
    ConnectSocket();
    watcher->SetListening(1);
    // One digit from the main row and one from the keypad, each released before the next, so they
    // read as the two digits of 42 and neither repeats.
    for (Key key : {Key::Digit4, Key::Numpad2}) {
        Press(key);
        Release(key);
    }
    Press(Key::Enter);
    ASSERT_TRUE(WaitReceived(kAnswerA, 1));
    // The value goes out as the JSON number 42, not as the typed text, next to the text of the
    // mode it was given in.
    EXPECT_EQ(Answers(kAnswerA).at(0), (PeerJson{{"mode", match_texts::kModeTextA}, {"value", 42}}));
    // The disabled button is what marks the turn's answer as given; the second enter further down
    // is refused because of it.
    EXPECT_FALSE(submitButton->interactable());
    ASSERT_NE(LastToken(), nullptr);
    EXPECT_EQ(effects->answerTokensBySeat.at(1).Get(), LastToken());
    EXPECT_EQ(LastToken()->transform()->parent(), tokens);
    EXPECT_EQ(TokenLabel(), "42");
    // These frames let the flight finish, so the token can be compared with the exact target of
    // the first mode.
    Steps(60);
    EXPECT_EQ(static_cast<RectTransform*>(LastToken()->transform())->anchoredPosition(), (Vector2{100, 0}));

    // One submit per turn: keypad enter now only warns.
    log.Clear();
    Press(Key::NumpadEnter);
    EXPECT_TRUE(log.Contains(std::string(match_texts::kSubmitNotInteractable)));
    EXPECT_EQ(Received(kAnswerA).size(), 1u);
}

TEST_F(AnswerPath, AnswersInOtherScriptsOrNoneAreSentAsTheirNumberOrNull) {
    ConnectSocket();
    struct Case {
        const char* typed;
        PeerJson sent;
        const char* label;
    };
    // Surrounding spaces are dropped from both the number and the label. Digits of another script
    // are sent by value, while the label keeps them as typed. Text that is no number, or one
    // beyond 64 bits, is sent as null but still shown; an empty input shows a question mark.
    const std::vector<Case> cases = {
        {"  12 ", 12, "12"},
        {"٤٢", 42, "٤٢"},           // Arabic-Indic
        {"۱۲۳", 123, "۱۲۳"},        // extended Arabic-Indic
        {"", nullptr, "?"},
        {"12a", nullptr, "12a"},
        {"99999999999999999999", nullptr, "99999999999999999999"},
    };
    for (const Case& c : cases) {
        // Each submit uses up the button, so without this only the first case would be sent.
        submitButton->SetInteractable(true);  // the next turn's set-up
        input->SetText(c.typed);
        submitButton->onClick.Invoke();       // the scene's submit button
        EXPECT_EQ(TokenLabel(), c.label) << c.typed;
    }
    // The labels could be checked in the loop because the token exists as soon as the submit
    // returns. The events reach the peer later, so they are awaited together and compared in the
    // order they were sent.
    ASSERT_TRUE(WaitReceived(kAnswerA, cases.size()));
    std::vector<PeerJson> sent = Answers(kAnswerA);
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(sent.at(i)["value"], cases[i].sent) << cases[i].typed;
}

TEST_F(AnswerPath, TheSecondModeSendsItsOwnEventAndFliesBySeatSide) {
    ConnectSocket();
    auto* catalog = GameObject::Create("catalog")->AddComponent<ThemeCatalog>();
    // The sides are listed by seat, starting with seat 1. Seats 1 and 3 are on side 2 and fly to
    // the second target at (-100, 0); seat 2 is on side 1 and flies to the first at (100, 0).
    catalog->seatSides = {2, 1, 2};
    panel->SetModeTexts(std::string(match_texts::kSubmitPhaseText), std::string(match_texts::kModeTextB));
    struct Case {
        int seat;
        Vector2 target;
    };
    for (const Case& c : {Case{1, {-100, 0}}, Case{2, {100, 0}}, Case{3, {-100, 0}}}) {
        session->localSeat = c.seat;
        submitButton->SetInteractable(true);
        input->SetText("7");
        panel->SubmitInput();
        Steps(60);
        EXPECT_EQ(static_cast<RectTransform*>(LastToken()->transform())->anchoredPosition(), c.target) << c.seat;
        // Tokens are kept by seat, so after each round the entry of the seat that has just
        // answered must be the newest token.
        EXPECT_EQ(effects->answerTokensBySeat.at(c.seat).Get(), LastToken());
    }
    ASSERT_TRUE(WaitReceived(kAnswerB, 3));
    EXPECT_EQ(Answers(kAnswerB).at(0), (PeerJson{{"mode", match_texts::kModeTextB}, {"value", 7}}));
    EXPECT_TRUE(Received(kAnswerA).empty());
}

TEST_F(AnswerPath, ASubmitOutsideItsModeOrPhaseOrWithoutTokenOrSeatSendsAndShowsNothing) {
    struct Case {
        const char* name;
        std::string phase, mode;
        int seat;
        bool tokenParent;
        std::string_view warning;  // empty: stops silently
    };
    const std::string phase(match_texts::kSubmitPhaseText), mode(match_texts::kModeTextA);
    // A wrong mode or phase is an ordinary situation and stops without a word, while a missing
    // parent or seat gives one warning. Seats 0 and 4 lie just outside the range 1 to 3.
    const std::vector<Case> cases = {
        {"other mode", phase, "other", 1, true, {}},
        {"other phase", "waiting", mode, 1, true, {}},
        {"no token parent", phase, mode, 1, false, match_texts::kSubmitNoTokenParent},
        {"seat 0", phase, mode, 0, true, "seat 0"},
        {"seat 4", phase, mode, 4, true, "seat 4"},
    };
    for (const Case& c : cases) {
        log.Clear();
        panel->SetModeTexts(c.phase, c.mode);
        session->localSeat = c.seat;
        // Set anew in each case, so the case without a parent does not affect those after it.
        panel->tokenParent = c.tokenParent ? tokens : nullptr;
        input->SetText("5");
        panel->SubmitInput();
        EXPECT_EQ(tokens->childCount(), 0) << c.name;
        // The button must remain usable: a submit that was stopped may not use up the player's
        // turn.
        EXPECT_TRUE(submitButton->interactable()) << c.name;
        EXPECT_EQ(log.Entries(LogLevel::Warning).size(), c.warning.empty() ? 0u : 1u) << c.name;
        EXPECT_TRUE(c.warning.empty() || log.Contains(c.warning)) << c.name;
    }
}

TEST_F(AnswerPath, AChoiceGoesOutOncePerTurnAsItsIndex) {
    ConnectSocket();
    auto* choice = GameObject::CreateUI("choice-2");
    auto* button = choice->AddComponent<Button>();
    button->onClick.AddListener([this, choice] { panel->SendChoice(2, choice); });
    button->onClick.Invoke();
    button->onClick.Invoke();
    // A null object would log an error if it were looked at, so the empty error log below shows
    // that the sent flag is tested first.
    panel->SendChoice(3, nullptr);
    EXPECT_TRUE(panel->choiceSent);
    EXPECT_TRUE(log.Errors().empty());  // the later calls are ignored before the object is looked at

    panel->choiceSent = false;  // the next turn
    // A missing object is logged, but the choice still goes out, here as index 0.
    panel->SendChoice(0, nullptr);
    EXPECT_TRUE(log.Contains(std::string(match_texts::kChoiceNoObject)));
    ASSERT_TRUE(WaitReceived(kChoice, 2));
    // The peer records each event as its list of arguments, hence the brackets. The repeated 2 and
    // the 3 from the first turn must be absent.
    EXPECT_EQ(Received(kChoice), (std::vector<PeerJson>{PeerJson::parse("[2]"), PeerJson::parse("[0]")}));
}

TEST(AnswerNumber, ReadsWholeNumbersOfAnyScriptWithinSixtyFourBits) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> value;
    };
    // Both 64-bit limits are accepted and one past the upper limit is not. The lowest value needs
    // care in the parser, because its digits without the sign exceed the largest positive number.
    // A space inside, a lone sign, a fraction and a byte that is not valid UTF-8 give no value.
    for (const Case& c : {Case{"0", 0}, Case{" -15 ", -15}, Case{"+8", 8}, Case{"٠٩", 9}, Case{"１２", 12},
                          Case{"9223372036854775807", INT64_MAX}, Case{"-9223372036854775808", INT64_MIN},
                          Case{"9223372036854775808", std::nullopt}, Case{"1 2", std::nullopt},
                          Case{"-", std::nullopt}, Case{"1.5", std::nullopt}, Case{"\xff", std::nullopt},
                          Case{"", std::nullopt}})
        EXPECT_EQ(PlayerResponsePanel::ParseAnswer(c.text), c.value) << c.text;
}

}  // namespace
