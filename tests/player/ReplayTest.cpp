// The input replay on a small scene of shipped prefabs: a button that opens a popup, the message popup on its
// own canvas above it, and that popup's code field; played on the manual clock.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Json.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/serial/AssetProject.h"
#include "engine/serial/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/InputField.h"
#include "engine/ui/InputSystemUIInputModule.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "player/Replay.h"
#include "player/ReplayTexts.h"
#include "support/EngineTest.h"
#include "support/EntrySceneFixture.h"
#include "support/TempFolder.h"
#include "ui/popups/MessagePopup.h"

using namespace engine;
using player::Replay;
using player::ReplayScript;
namespace texts = player::replay_texts;

namespace {

// Paths in the fixture scene.
constexpr const char* kOpenButton = "Canvas/TextRequestPanel/OpenButton";
// Closed in the freshly placed prefab; a script or a direct onClick on the open button has to come
// first before paths below it count as present.
constexpr const char* kRequestPopup = "Canvas/TextRequestPanel/Popup";
constexpr const char* kRequestClose = "Canvas/TextRequestPanel/Popup/Close";
// The part before the first slash is the name of a root object, so these paths resolve because
// Place gives the copied popup its prefab's name.
constexpr const char* kEntryPanel = "MessagePopup/EntryPanel";
constexpr const char* kEntry = "MessagePopup/EntryPanel/Entry";
constexpr const char* kEntryLabel = "MessagePopup/EntryPanel/Entry/Text";

// Googletest builds a new fixture for each test, so a panel opened or a button disabled in one
// test does not carry over to the next through these members.
class ReplayTest : public testing_support::EngineTest {
protected:
    // The checks reached from here are EXPECT ones because ASSERT returns from the function on
    // failure, which a constructor does not allow. A failed load is therefore reported, but
    // construction goes on.
    ReplayTest() {
        EXPECT_TRUE(AssetProject::Open(TERNWICK_ASSETS_DIR));
        GameObject* events = GameObject::Create("EventSystem");
        events->AddComponent<EventSystem>();
        events->AddComponent<InputSystemUIInputModule>();
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
        Place("prefabs/TextRequestPanel", canvas->transform());
        // Placed without a parent, so it is a root of its own and not a child of the canvas above.
        // That is what makes "MessagePopup/..." a full path and lets this popup cover the request
        // panel.
        popup = Place("prefabs/MessagePopup", nullptr)->GetComponent<mossgrove::MessagePopup>();
        Steps(2);
    }

    // Copies the loaded prefab instead of using it directly, so what a test changes stays on the
    // copy. The path is printed when the load yields null, since the failure would otherwise not
    // say which prefab it was.
    GameObject* Place(const char* path, Transform* parent) {
        auto* prefab = Resources::Load<GameObject>(path);
        EXPECT_NE(prefab, nullptr) << path;
        GameObject* copy = Instantiate(prefab, parent);
        copy->SetName(prefab->GetName());  // as the scene files place it
        // The copy is switched on whatever state the prefab was stored in.
        copy->SetActive(true);
        return copy;
    }

    // Splits at the first slash: "Canvas/TextRequestPanel/Popup" looks up the root "Canvas" and
    // then "TextRequestPanel/Popup" below it. A missing root gives null without a failure of its
    // own; a missing child is reported with the full path and also gives null.
    static GameObject* At(const char* path) {
        std::string_view rest = path;
        const auto slash = rest.find('/');
        GameObject* root = GameObject::Find(rest.substr(0, slash));
        // A path without a slash names the root itself. It must return here, because npos + 1
        // wraps to 0 and the search below would look for the root's own name among its children.
        if (!root || slash == std::string_view::npos) return root;
        Transform* found = root->transform()->FindPath(rest.substr(slash + 1));
        EXPECT_NE(found, nullptr) << path;
        return found ? found->gameObject() : nullptr;
    }
    // Looked up anew on each call and dereferenced unchecked, so the popup has to be in the scene.
    TMP_InputField* entry() { return At(kEntry)->GetComponent<TMP_InputField>(); }

    // Opens the panel directly, without a replay step, for tests whose subject starts with it
    // already in place.
    void OpenEntryPanel() {
        popup->OpenPanel();
        runtime->RunFor(1.0);  // its pop-in finished
    }

    // Reads `steps` (a JSON array's text) and plays them on the manual clock, at most `limit` seconds.
    // `eachFrame` runs after every frame, for what happens in the game meanwhile.
    Replay::State Play(const std::string& steps, const std::function<void()>& eachFrame = {}) {
        ReplayScript script;
        std::string error;
        // The caller passes just the array; the surrounding object is added here. A script that
        // does not read is reported, yet the play goes on with whatever `script` holds.
        EXPECT_TRUE(player::ReadReplayScript(R"({"steps": )" + steps + "}", script, error)) << error;
        // Kept in a member so that failure() and stepIndex() can be asked after Play returns. A
        // second Play in one test replaces the replay but goes on writing to the same `out`, so
        // Printed().at(0) is still the first replay's line.
        replay = std::make_unique<Replay>(std::move(script), folder.path(), out);
        // The bound is 30 seconds of the manual clock, not real time. A script still waiting then
        // makes Play return Running, which fails a test that expects Finished or Failed.
        const double end = Time::unscaledTimeAsDouble + 30;
        // The replay acts first and the frame follows, so input it queues is handled in that same
        // round. No frame follows the Advance that ends the replay; a test that wants to see later
        // effects has to step by itself.
        while (replay->Advance() == Replay::State::Running && Time::unscaledTimeAsDouble < end) {
            Step();
            // Calling an empty std::function throws, so the default argument has to be tested for.
            if (eachFrame) eachFrame();
        }
        return replay->state();
    }

    // getline ends at each newline and adds no empty line for the last one: "a\nb\n" gives two
    // lines, which keeps the line counts in the tests exact.
    std::vector<std::string> Printed() const {
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // Adds the comparison as 0 or 1, and counts whatever is not Info: entries of Info, Info and an
    // error give 1.
    std::size_t Warnings() const {
        std::size_t count = 0;
        for (const LogEntry& entry : log.Entries()) count += entry.level != LogLevel::Info;
        return count;
    }
    // Joins the entries of all levels, one newline after each, so comparing it with one message
    // plus "\n" also proves that nothing else was logged.
    std::string LogText() const {
        std::string text;
        for (const LogEntry& entry : log.Entries()) text += entry.text + "\n";
        return text;
    }

    // A plain pointer to a component of the placed copy; the fixture does not delete it.
    mossgrove::MessagePopup* popup = nullptr;
    // Dump steps write here under their own name, so {"dump": "typed"} ends up as typed.json.
    testing_support::TempFolder folder;
    std::ostringstream out;
    // Declared last and so destroyed first, while the stream it was given is still alive.
    std::unique_ptr<Replay> replay;
};

TEST(ReplayScriptTest, ABadScriptIsRefusedNamingTheStepAndTheReason) {
    // A valid first step, put before the misspelt one so that the error has to count to "step 2",
    // with steps numbered from 1.
    const std::string click = R"({"click": "Canvas/Button"})";
    const struct {
        std::string steps;
        // Only the beginning of the message, so the reader may add detail after it, as for
        // {"click": 5}, where just the step and the key are fixed.
        std::string expected;
    } cases[] = {
        {R"([])", std::string(texts::kNoSteps)},
        {R"([)" + click + R"(, {"clik": "Canvas/Button"}])", "step 2: " + std::string(texts::kNoKind)},
        {R"([{"click": "a", "key": "Enter"}])", "step 1: " + std::string(texts::kTwoKinds)},
        {R"([{"click": ""}])", "step 1: " + std::string(texts::kEmptyPath)},
        {R"([{"click": 5}])", "step 1: click"},
        {R"([{"key": "a", "seconds": 2}])", "step 1: " + std::string(texts::kSecondsOnlyOnWaits)},
        {R"([{"click": "a", "seconds": -1}])", "step 1: " + std::string(texts::kNeedsSeconds)},
        {R"([{"key": "Hyper"}])", "step 1: " + std::string(texts::kUnknownKey)},
        {R"([{"waitActive": "a"}])", "step 1: " + std::string(texts::kNeedsSeconds)},
        {R"([{"waitInactive": "a", "seconds": 0}])", "step 1: " + std::string(texts::kNeedsSeconds)},
        {R"([{"waitActive": "a", "seconds": 1e9}])", "step 1: " + std::string(texts::kNeedsSeconds)},
        {R"([{"waitText": {"at": "a", "text": "x", "contains": "y"}, "seconds": 1}])",
         "step 1: " + std::string(texts::kTextOrContains)},
        {R"([{"waitText": {"at": "a"}, "seconds": 1}])", "step 1: " + std::string(texts::kTextOrContains)},
        {R"([{"type": {"at": "a"}}])", "step 1: " + std::string(texts::kTypeNeedsText)},
        {R"([{"dump": "../escape"}])", "step 1: " + std::string(texts::kBadDumpName)},
        {R"([{"dump": "a/b"}])", "step 1: " + std::string(texts::kBadDumpName)},
        {R"(["click"])", "step 1: " + std::string(texts::kNotAnObject)},
    };
    // For the waits, missing seconds, 0 and 1e9 give the same reason, so the value must be
    // present, above zero and below some upper limit. A click may leave seconds out, but -1 is
    // refused there too.
    for (const auto& each : cases) {
        ReplayScript script;
        // One step stands for an earlier script. A reader that cleared the list or filled it
        // halfway before failing would change the size checked below.
        script.steps.resize(1);
        std::string error;
        EXPECT_FALSE(player::ReadReplayScript(R"({"steps": )" + each.steps + "}", script, error)) << each.steps;
        // rfind with position 0 can match only at the start, so this is a starts-with test and
        // does not search the whole message.
        EXPECT_EQ(error.rfind(each.expected, 0), 0u) << each.steps << " gave: " << error;
        EXPECT_EQ(script.steps.size(), 1u) << "a refused script leaves the old one whole";
    }
    std::string error;
    ReplayScript script;
    // The text breaks off inside the array, so it is not valid JSON and there is no step to name.
    // Just the presence of a message is required.
    EXPECT_FALSE(player::ReadReplayScript("{\"steps\": [", script, error));
    EXPECT_FALSE(error.empty());
}

TEST(ReplayScriptTest, EveryStepKindReads) {
    ReplayScript script;
    std::string error;
    ASSERT_TRUE(player::ReadReplayScript(R"({"steps": [
        {"click": "A/B"}, {"type": {"at": "A/F", "text": "moss"}}, {"key": "enter"},
        {"waitActive": "A", "seconds": 2.5}, {"waitInactive": "A/C", "seconds": 1},
        {"waitText": {"at": "A/L", "contains": "12"}, "seconds": 3}, {"dump": "after-sign_in"}]})",
                                         script, error))
        << error;
    using Kind = player::ReplayStep::Kind;
    // Tuples compare as a whole, so the fields a step does not use are checked for their defaults
    // as well.
    std::vector<std::tuple<Kind, std::string, std::string, bool, Key, double>> read;
    for (const auto& step : script.steps)
        read.emplace_back(step.kind, step.target, step.text, step.contains, step.key, step.seconds);
    // The flag tells a part match from an exact one: "contains": "12" is stored as the text "12"
    // with true. A dump has no object to act on, and its name is kept as the target.
    EXPECT_EQ(read, (std::vector<std::tuple<Kind, std::string, std::string, bool, Key, double>>{
                        {Kind::Click, "A/B", "", false, Key::None, 0},
                        {Kind::Type, "A/F", "moss", false, Key::None, 0},
                        {Kind::Key, "", "", false, Key::Enter, 0},
                        {Kind::WaitActive, "A", "", false, Key::None, 2.5},
                        {Kind::WaitInactive, "A/C", "", false, Key::None, 1},
                        {Kind::WaitText, "A/L", "12", true, Key::None, 3},
                        {Kind::Dump, "after-sign_in", "", false, Key::None, 0},
                    }));
}

TEST_F(ReplayTest, AClickOpensThePopupAndTypedTextAndKeysReachTheFieldAsAKeyboardWould) {
    ASSERT_FALSE(At(kRequestPopup)->activeSelf());
    std::vector<std::string> submitted;
    // The script clicks this button later, so it has to be shown before the replay begins.
    popup->ShowActionButton();
    entry()->onSubmit.AddListener([&](const std::string& text) { submitted.push_back(text); });

    // The wait for the label between typing and Enter holds the key back until all six characters
    // show, so the submission carries the whole code. A play that does not finish ends the test
    // here, as the lines and the dump below would be incomplete.
    ASSERT_EQ(Play(std::string(R"([{"click": ")") + kOpenButton + R"("},
        {"waitActive": ")" + kRequestPopup + R"(", "seconds": 1},
        {"click": "MessagePopup/ActionButton"},
        {"waitActive": ")" + kEntryPanel + R"(", "seconds": 1},
        {"type": {"at": ")" + kEntry + R"(", "text": "CODE42"}},
        {"waitText": {"at": ")" + kEntryLabel + R"(", "text": "CODE42"}, "seconds": 1},
        {"key": "Enter"},
        {"dump": "typed"}])"),
                   Replay::State::Finished)
        << replay->failure();
    // Exactly one entry: a second submission from the same Enter would make the lists differ.
    EXPECT_EQ(submitted, std::vector<std::string>{"CODE42"});
    EXPECT_FALSE(entry()->isFocused()) << "Enter ended the editing";

    const std::vector<std::string> printed = Printed();
    // Eight steps and the closing line make nine. The check is fatal because the lines are indexed
    // below.
    ASSERT_EQ(printed.size(), 9u);
    // Lines are indexed from 0 and steps from 1, so printed[4] is step 5.
    EXPECT_EQ(printed[0], std::string(texts::kLinePrefix) + "1/8: click " + kOpenButton);
    EXPECT_EQ(printed[1], std::string(texts::kLinePrefix) + "2/8: waitActive " + kRequestPopup + " (1 s)");
    EXPECT_EQ(printed[4], std::string(texts::kLinePrefix) + "5/8: type " + kEntry + " \"CODE42\"");
    // The script wrote "Enter"; the line shows the key's name in lower case.
    EXPECT_EQ(printed[6], std::string(texts::kLinePrefix) + "7/8: key enter");
    EXPECT_EQ(printed[8], std::string(texts::kFinished) + "8 steps");

    // The dump holds the live state at that step: the typed text in the field.
    std::ifstream in(folder.path() / "typed.json");
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration. If the file could not be opened, the string is empty and the search
    // for the code below fails.
    const std::string dump((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(TryParse(dump).ok());
    EXPECT_NE(dump.find("CODE42"), std::string::npos);
    EXPECT_EQ(Warnings(), 0u) << LogText();
}

TEST_F(ReplayTest, AClickOnACoveredButtonFailsNamingWhatLiesOnTop) {
    // The handler is invoked directly because this is only the setup; the click under test is the
    // one in the script.
    At(kOpenButton)->GetComponent<Button>()->onClick.Invoke();
    OpenEntryPanel();
    // Makes sure the close button is really there, so the failure below can only come from what
    // covers it.
    ASSERT_TRUE(At(kRequestPopup)->activeInHierarchy());

    EXPECT_EQ(Play(std::string(R"([{"click": ")") + kRequestClose + R"("}])"), Replay::State::Failed);
    const std::string failed =
        std::string(texts::kFailedPrefix) + "1 (click " + kRequestClose + "): " + std::string(texts::kHitsOther);
    // The message goes on with the path of the graphic that was hit. The check stops at
    // "EntryPanel/", so any child of the panel may be the one on top.
    EXPECT_EQ(replay->failure().rfind(failed + kEntryPanel + "/", 0), 0u) << replay->failure();
    EXPECT_EQ(LogText(), replay->failure() + "\n");
    // Gives a click that had got through some frames to close the popup before it is looked at.
    Steps(3);
    EXPECT_TRUE(At(kRequestPopup)->activeInHierarchy()) << "the popup on top took the click";
}

TEST_F(ReplayTest, AClickWithSecondsWaitsForItsObjectToArriveAndUncover) {
    const double start = Time::unscaledTimeAsDouble;
    // Doubles as a flag: 0 means the panel has not been opened yet, so the callback opens it a
    // single time.
    double opened = 0;
    EXPECT_EQ(Play(std::string(R"([{"type": {"at": ")") + kEntry + R"(", "text": "LATE"}, "seconds": 3}])",
                   [&] {
                       // The panel opens one second into the three the step may wait, which leaves
                       // about two for its pop-in before the text has to be typed.
                       if (opened == 0 && Time::unscaledTimeAsDouble - start >= 1) {
                           popup->OpenPanel();
                           opened = Time::unscaledTimeAsDouble;
                       }
                   }),
              Replay::State::Finished)
        << replay->failure();
    EXPECT_GT(opened, 0);
    EXPECT_EQ(entry()->text(), "LATE");
    // The time in brackets is printed because this step carries seconds; the same kind of step
    // without them prints none.
    EXPECT_EQ(Printed().at(0), std::string(texts::kLinePrefix) + "1/1: type " + kEntry + " \"LATE\" (3 s)");

    // Covered the whole time: it fails once its time is out, naming what lay on top.
    At(kOpenButton)->GetComponent<Button>()->onClick.Invoke();
    // The entry panel is still open from the first half, so the request popup opens beneath it and
    // stays covered for the whole half second.
    EXPECT_EQ(Play(std::string(R"([{"click": ")") + kRequestClose + R"(", "seconds": 0.5}])"), Replay::State::Failed);
    EXPECT_NE(replay->failure().find(std::string(texts::kHitsOther) + kEntryPanel), std::string::npos);
    EXPECT_NE(replay->failure().find("(after 0.5 s)"), std::string::npos) << replay->failure();
}

TEST_F(ReplayTest, StepsThatCannotActFailNamingTheStep) {
    // Leaves the button in place but unusable, and the request popup closed, which the cases below
    // rely on.
    At(kOpenButton)->GetComponent<Button>()->SetInteractable(false);
    const struct {
        std::string step;
        std::string expected;
    } cases[] = {
        {R"({"click": "Canvas/Nowhere"})", "(click Canvas/Nowhere): " + std::string(texts::kMissing)},
        {R"({"click": ")" + std::string(kRequestClose) + R"("})",
         "(click " + std::string(kRequestClose) + "): " + std::string(texts::kMissing)},
        {R"({"click": ")" + std::string(kOpenButton) + R"("})",
         "(click " + std::string(kOpenButton) + "): " + std::string(texts::kNotInteractable)},
        {R"({"type": {"at": ")" + std::string(kOpenButton) + R"(", "text": "x"}})",
         "(type " + std::string(kOpenButton) + "): " + std::string(texts::kNoField)},
        {R"({"click": "EventSystem"})", "(click EventSystem): " + std::string(texts::kNoRect)},
    };
    // An object that exists but lies in a closed popup is reported like one that does not exist.
    // Typing into the disabled button names the missing field, not the disabled state.
    // "EventSystem" is active, but was not made as a UI object and so has no rectangle to click.
    for (const auto& each : cases) {
        // The key step in front succeeds, so the failing step is the second: the message says 2
        // while stepIndex(), counted from 0, is 1.
        EXPECT_EQ(Play(R"([{"key": "a"}, )" + each.step + "]"), Replay::State::Failed) << each.step;
        EXPECT_EQ(replay->failure(), std::string(texts::kFailedPrefix) + "2 " + each.expected);
        EXPECT_EQ(replay->stepIndex(), 1u);
    }
}

TEST_F(ReplayTest, AWaitRunsOutAfterItsOwnTimeSayingWhatTheLabelShows) {
    OpenEntryPanel();
    entry()->SetText("ABC");
    const double start = Time::unscaledTimeAsDouble;
    EXPECT_EQ(Play(std::string(R"([{"waitText": {"at": ")") + kEntryLabel +
                       R"(", "text": "XYZ"}, "seconds": 2}])"),
              Replay::State::Failed);
    const double waited = Time::unscaledTimeAsDouble - start;
    EXPECT_GE(waited, 2.0);
    // The wait can only end on a frame, so it may overshoot its 2 seconds. The allowance is two
    // sixtieths, about 0.033 s.
    EXPECT_LT(waited, 2.0 + 2.0 / 60);
    EXPECT_EQ(replay->failure(), std::string(texts::kFailedPrefix) + "1 (waitText " + kEntryLabel +
                                     "): " + std::string(texts::kTextNotShownAfter) + "2 s; " +
                                     std::string(texts::kShows) + "\"ABC\"");

    // A new replay counts its steps from 1 again, though it is the second one in this test.
    EXPECT_EQ(Play(std::string(R"([{"waitInactive": ")") + kEntryPanel + R"(", "seconds": 0.5}])"),
              Replay::State::Failed);
    EXPECT_EQ(replay->failure(), std::string(texts::kFailedPrefix) + "1 (waitInactive " + kEntryPanel +
                                     "): " + std::string(texts::kStillActiveAfter) + "0.5 s");

    // The same wait passes as soon as the text shows, however long it could have waited.
    EXPECT_EQ(Play(std::string(R"([{"waitText": {"at": ")") + kEntryLabel +
                       R"(", "contains": "BC"}, "seconds": 600}])"),
              Replay::State::Finished);
}

TEST_F(ReplayTest, TextTypedIntoAPasswordFieldIsNeverPrintedOrLogged) {
    OpenEntryPanel();
    // Set before the replay types, since the field's content type decides whether the text or just
    // its length is printed.
    entry()->SetContentType(TMP_InputField::ContentType::Password);
    EXPECT_EQ(Play(std::string(R"([{"type": {"at": ")") + kEntry + R"(", "text": "hunter2"}},
        {"waitText": {"at": ")" + kEntry + R"(", "text": "other"}, "seconds": 1}])"),
              Replay::State::Failed);
    // The field itself holds the real text, so the typing worked and only the reporting is masked.
    EXPECT_EQ(entry()->text(), "hunter2");
    EXPECT_EQ(Printed().at(0), std::string(texts::kLinePrefix) + "1/2: type " + kEntry + " (7 characters)");
    EXPECT_EQ(out.str().find("hunter2"), std::string::npos) << out.str();
    EXPECT_EQ(LogText().find("hunter2"), std::string::npos) << LogText();
    // The failed wait says what the field shows, which is masked too: 7 is the length of
    // "hunter2", while the awaited "other" has 5 characters.
    EXPECT_NE(replay->failure().find("(7 characters)"), std::string::npos) << replay->failure();
}

TEST_F(ReplayTest, DumpStepsAreSkippedWithoutADumpFolder) {
    ReplayScript script;
    std::string error;
    ASSERT_TRUE(player::ReadReplayScript(R"({"steps": [{"dump": "here"}]})", script, error));
    // Built by hand because Play passes a folder; nullopt stands for having none.
    Replay skipping(std::move(script), std::nullopt, out);
    // One Advance is enough: the skipped step needs no frame and does not end the replay as
    // failed.
    EXPECT_EQ(skipping.Advance(), Replay::State::Finished);
    EXPECT_EQ(Warnings(), 0u);
    // Together with the zero above, this means the skip is logged at Info level.
    EXPECT_TRUE(log.Contains(texts::kNoDumpFolder));
}

// The shipped entry scene: what a player types into the sign-in panel reaches its fields.
class ReplayOnTheEntryScene : public testing_support::EntrySceneFixture {};

TEST_F(ReplayOnTheEntryScene, TheSignInFieldsTakeAClickAndTheTypedText) {
    GameObject* signIn = GameObject::Find("Canvas")->transform()->FindPath("Entry/SignIn")->gameObject();
    // The neighbouring panels are hidden so that they cannot lie over the sign-in fields and take
    // the click.
    for (const char* panel : {"Start", "Welcome"})
        signIn->transform()->parent()->Find(panel)->gameObject()->SetActive(false);
    signIn->SetActive(true);
    Steps(2);
    ReplayScript script;
    std::string error;
    ASSERT_TRUE(player::ReadReplayScript(R"({"steps": [
        {"type": {"at": "Canvas/Entry/SignIn/Name", "text": "ann"}},
        {"type": {"at": "Canvas/Entry/SignIn/Password", "text": "moss"}}]})",
                                         script, error));
    std::ostringstream out;
    Replay replay(std::move(script), std::nullopt, out);
    // At most 20 frames, so a stuck replay ends the loop while still Running and fails the next
    // check instead of hanging the test.
    for (int frame = 0; frame < 20 && replay.Advance() == Replay::State::Running; ++frame) Step();
    EXPECT_EQ(replay.state(), Replay::State::Finished) << replay.failure();
    auto text = [&](const char* field) {
        return signIn->transform()->Find(field)->gameObject()->GetComponent<TMP_InputField>()->text();
    };
    EXPECT_EQ(text("Name"), "ann");
    EXPECT_EQ(text("Password"), "moss");
}

}  // namespace
