// The helpers view: helpers confirmed by the Socket.IO test peer's events lower their count and change the
// answer area; the aimed helpers go out only at a known player and only then lower their count; the marks,
// the layouts and the selected choice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MainThreadDispatcher.h"
#include "core/NamedCounters.h"
#include "core/PlayerStore.h"
#include "core/SessionDataStore.h"
#include "engine/json/Json.h"
#include "engine/media/Sprite.h"
#include "engine/object/GameObject.h"
#include "engine/serial/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "match/MatchTexts.h"
#include "match/PlayerResponsePanel.h"
#include "match/RoundStateView.h"
#include "online/controller/OnlineGameController.h"
#include "support/SocketManagerFixture.h"
#include "ui/effects/UiEffects.h"

using namespace engine;
using namespace mossgrove;
using engine::test::PeerJson;
namespace texts = match_texts;

namespace {

// The child must exist, since the result of Find is used directly.
GameObject* Child(GameObject* parent, std::string_view name) {
    return parent->transform()->Find(name)->gameObject();
}
TextMeshProUGUI* Label(GameObject* parent, std::string_view name) {
    return Child(parent, name)->GetComponent<TextMeshProUGUI>();
}
// New children are appended, so the order of these calls fixes the index that GetChild later uses.
GameObject* AddChild(GameObject* parent, std::string_view name) {
    return GameObject::CreateUI(std::string(name), parent->transform());
}

// The match screen's helper parts, named by the view's own child-name constants; the player holds three of
// every helper and the socket is connected to the peer.
class HelpersView : public testing_support::SocketManagerTest {
protected:
    HelpersView() {
        // The sprite checks compare with sprites loaded from the assets, so these must be mounted
        // before any test loads one.
        Resources::Mount(TERNWICK_ASSETS_DIR);
        // The counters are filled by position. The seven threes are the four helpers, the two
        // aimed ones and the named one, so a single use always shows as 2.
        PlayerStore::prices = std::make_shared<PlayerCounters>(PlayerCounters{
            0, 3, 3, 3, 3, 3, 3, 0, 3, 0, 0, 0, 0});
        controller = GameObject::Create("controller")->AddComponent<OnlineGameController>();
        controller->inputArea = GameObject::CreateUI("area");
        AddChild(controller->inputArea.Get(), texts::kInputChild);
        controller->inputGroup = GameObject::CreateUI("inputGroup");
        controller->choicesBoard = GameObject::CreateUI("board");
        choices = AddChild(controller->choicesBoard.Get(), texts::kChoicesGroupChild);
        controller->percentPanel = GameObject::CreateUI("percent");
        // Choices and percentage rows are made in the same order, because the tests pair index i
        // of the helper data with child i of each group.
        for (int i = 0; i < 4; ++i) {
            AddChild(choices, "choice" + std::to_string(i));
            GameObject* row = AddChild(controller->percentPanel.Get(), "row" + std::to_string(i));
            AddChild(row, texts::kPercentBarChild)->AddComponent<Image>();
            AddChild(row, texts::kPercentValueChild)->AddComponent<TextMeshProUGUI>();
        }

        auto* host = GameObject::CreateUI("round");
        // Kept inactive until every reference below is set, so that the view does not wake half
        // wired.
        host->SetActive(false);
        view = host->AddComponent<RoundStateView>();
        view->controller = controller;
        view->helpersPanel = GameObject::CreateUI("helpers");
        view->helpersPanel->AddComponent<CanvasGroup>();
        // The second and third entries are swapped on purpose: the buttons lie in the order 1, 3,
        // 2, 4, which is also the order of the view's helperStates. The loop index is therefore
        // not the helper's number.
        Ref<Button>* fields[4] = {&view->helper1Button, &view->helper3Button, &view->helper2Button,
                                  &view->helper4Button};
        for (int i = 0; i < 4; ++i) {
            GameObject* button = AddChild(view->helpersPanel.Get(), "helper" + std::to_string(i));
            button->AddComponent<Image>();
            for (std::string_view part : {texts::kHelperCountChild, texts::kHelperStateChild})
                AddChild(button, part)->AddComponent<TextMeshProUGUI>();
            AddChild(button, texts::kHelperMarkerChild);
            *fields[i] = button->AddComponent<Button>();
        }
        view->iconsAnchor = GameObject::CreateUI("anchor");
        view->answerInput = GameObject::CreateUI("answer")->AddComponent<TMP_InputField>();
        view->overlayPanel = GameObject::CreateUI("overlay");
        // Three options against the four alternatives sent in the first test, so the surplus one
        // has to be ignored.
        for (int i = 0; i < 3; ++i) {
            GameObject* option = AddChild(view->overlayPanel.Get(), "option" + std::to_string(i));
            option->AddComponent<Button>();
            AddChild(option, texts::kOverlayLabelChild)->AddComponent<TextMeshProUGUI>();
        }
        view->overlayPanel->SetActive(false);
        view->shakeTarget = GameObject::CreateUI("shake");
        host->SetActive(true);

        effects = GameObject::Create("effects")->AddComponent<UiEffects>();
    }
    // The counters are static, so they are released here to keep them from leaking into the next
    // test.
    ~HelpersView() override { PlayerStore::prices.reset(); }

    // Reads the live counters through the store, so a reference taken before a helper is used
    // shows the lowered count afterwards.
    const PlayerCounters& Counts() const { return *PlayerStore::prices; }
    Sprite* LoadSprite(std::string_view path) const { return Resources::Load<Sprite>(path); }
    Sprite* SpriteOf(Button* button) const { return button->gameObject()->GetComponent<Image>()->sprite(); }

    // The peer sends each confirmation; the test's handler plays it out on the main thread as the controller's
    // continuation does. Waits until all have been played.
    void Confirm(const std::vector<PeerJson>& events) {
        int played = 0;
        socket->On(std::string(texts::kEvtHelperConfirmed), [&played](const std::string& text) {
            // Engine objects may be changed only on the main thread, so the handler just queues
            // the work. The text is copied into the queued function because the handler's argument
            // may be gone when it runs.
            MainThreadDispatcher::Enqueue([&played, text] {
                OnlineGameController::ApplyHelperConfirmation(TryParse(text).value);
                ++played;
            });
        });
        for (const PeerJson& event : events)
            peer->Post("/emit", {{"event", texts::kEvtHelperConfirmed}, {"args", PeerJson::array({event})}});
        // Pumping runs the queued work as well as waiting for the socket. The count rises after
        // each confirmation has been applied, so the view can be checked as soon as this returns.
        ASSERT_TRUE(PumpUntil([&] { return played == static_cast<int>(events.size()); }));
    }
    // Builds a complete confirmation. The data key is always present, so the case without data has
    // to be written out by hand.
    static PeerJson Event(std::string_view kind, bool success, PeerJson data) {
        return {{texts::kHelperConfirmSuccessKey, success}, {texts::kHelperConfirmDataKey, data},
                {texts::kHelperConfirmKindKey, kind}};
    }

    OnlineGameController* controller = nullptr;
    GameObject* choices = nullptr;
    RoundStateView* view = nullptr;
    UiEffects* effects = nullptr;
};

// Takes the whole way from the peer's event through the dispatcher to the view and the counters,
// once for each of the four helpers.
TEST_F(HelpersView, ConfirmedHelpersFromThePeerLowerTheirCountAndChangeTheAnswerArea) {
    ConnectSocket();
    // Helper 2 comes last here; it swaps the typed input for the overlay, and the checks below
    // expect that final state.
    Confirm({Event(core_texts::kNamedCounterKey1, true, {{texts::kHelper1TextKey, "1984"}}),
             Event(core_texts::kNamedCounterKey3, true, {{texts::kHelper3KeepKey, {0, 2}}}),
             Event(core_texts::kNamedCounterKey4, true, {{texts::kHelper4PercentKey, {55.5, 10, 0, 34.5}}}),
             Event(core_texts::kNamedCounterKey2, true, {{texts::kHelper2AlternativesKey, {"12", "15", "18", "21"}}})});
    EXPECT_EQ(view->answerInput->text(), "1984");
    std::vector<bool> shown;
    for (int i = 0; i < 4; ++i) shown.push_back(choices->transform()->GetChild(i)->gameObject()->activeSelf());
    // Keeping indices 0 and 2 hides choices 1 and 3.
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false}));
    GameObject* first = controller->percentPanel->transform()->GetChild(0)->gameObject();
    // The percentage becomes a fraction for the bar: 55.5 / 100 = 0.555. The label keeps the
    // decimal only where there is one, so 10 reads "10%" and not "10.0%".
    EXPECT_FLOAT_EQ(Child(first, texts::kPercentBarChild)->GetComponent<Image>()->fillAmount(), 0.555f);
    EXPECT_EQ(Label(first, texts::kPercentValueChild)->text(), "55.5%");
    EXPECT_EQ(Label(controller->percentPanel->transform()->GetChild(1)->gameObject(), texts::kPercentValueChild)->text(),
              "10%");
    // Helper 2: the overlay in place of the typed input, one alternative per option (the fourth has none).
    EXPECT_TRUE(view->overlayPanel->activeSelf());
    EXPECT_FALSE(controller->inputGroup->activeSelf());
    EXPECT_FALSE(Child(controller->inputArea.Get(), texts::kInputChild)->activeSelf());
    EXPECT_FALSE(view->helper2Button->gameObject()->activeSelf());
    // The options take the alternatives in order, so index 2 shows "18" and the fourth value,
    // "21", appears nowhere.
    EXPECT_EQ(Label(view->overlayPanel->transform()->GetChild(2)->gameObject(), texts::kOverlayLabelChild)->text(),
              "18");
    EXPECT_EQ(SpriteOf(view->helper1Button.Get()), LoadSprite(texts::kHelperSpriteDefault));  // buttons reset
    // Each helper was confirmed once, so each count goes from 3 to 2.
    EXPECT_EQ((std::vector<int>{Counts().helper1Count, Counts().helper2Count, Counts().helper3Count,
                                Counts().helper4Count}),
              (std::vector<int>{2, 2, 2, 2}));

    // Not confirmed, or of a kind that is no helper: nothing lowered, one line each.
    log.Clear();
    // The first event is refused, the second names a kind that is no helper, and the third is a
    // success without data. The answer must stay "1984" and not become "7", and helper 3 must not
    // be charged for a confirmation that brought nothing.
    Confirm({Event(core_texts::kNamedCounterKey1, false, {{texts::kHelper1TextKey, "7"}}),
             Event("coins", true, PeerJson::object()),
             {{texts::kHelperConfirmSuccessKey, true}, {texts::kHelperConfirmKindKey, core_texts::kNamedCounterKey3}}});
    EXPECT_EQ(view->answerInput->text(), "1984");
    EXPECT_EQ(Counts().helper1Count, 2);
    EXPECT_EQ(Counts().helper3Count, 2);
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 2u);
    EXPECT_TRUE(log.Contains(texts::kHelperNoData));
}

TEST_F(HelpersView, AnAlternativeClickedIsSubmittedAsTheTypedAnswer) {
    ConnectSocket();
    GameObject::Create("session")->AddComponent<SessionDataStore>()->localSeat = 2;
    auto* panel = GameObject::Create("panel")->AddComponent<PlayerResponsePanel>();
    // The panel and the view share one input field: the view writes the chosen alternative there
    // and the panel submits what the field holds.
    panel->answerInput = view->answerInput;
    panel->tokenParent = GameObject::CreateUI("tokens")->transform();
    // The tag puts the panel in the submit phase of mode A, and the answer is expected under that
    // mode's event.
    RecordTag::Assign(panel, std::string(texts::kSubmitPhaseText), std::string(texts::kModeTextA));
    view->ApplyHelper2(true, Parse(R"({"alternatives": ["12", "15"]})"));

    // Index 1 is the second option, "15". The click must also undo what helper 2 hid: the overlay
    // closes, and the input group and the helper's button come back.
    view->overlayPanel->transform()->GetChild(1)->gameObject()->GetComponent<Button>()->onClick.Invoke();
    EXPECT_FALSE(view->overlayPanel->activeSelf());
    EXPECT_TRUE(controller->inputGroup->activeSelf());
    EXPECT_TRUE(view->helper2Button->gameObject()->activeSelf());
    EXPECT_EQ(view->answerInput->text(), "15");
    const std::string event(texts::kTypedAnswerEventA);
    ASSERT_TRUE(WaitReceived(event, 1));
    // The answer leaves as the number 15, not as the string shown in the field. The two at(0)
    // calls pick the first event and then its first argument.
    EXPECT_EQ(Received(event).at(0).at(0)["value"], 15);
}

TEST_F(HelpersView, BadHelperDataEndsTheStepWithOneLine) {
    struct Case {
        const char* name;
        int helper;  // 1 to 4
        const char* data;
        std::string_view line;
        // A pointer to member lets each row name the counter it checks. No two rows use the same
        // one, so each starts from 3.
        int PlayerCounters::*count;
        int countAfter;
    };
    // The expected counts show the order of work: helpers 1 to 3 are charged before their data is
    // read, so bad data still costs one, while helper 4 checks its data first and stays at 3. In
    // the third row a single non-number spoils the whole list.
    const std::vector<Case> cases = {
        {"no text", 1, "{}", texts::kHelperNoText, &PlayerCounters::helper1Count, 2},
        {"no alternatives", 2, R"({"alternatives": []})", texts::kHelperNoAlternatives,
         &PlayerCounters::helper2Count, 2},
        {"indices not whole", 3, R"({"keep": [1, "x"]})", texts::kHelperNoIndices,
         &PlayerCounters::helper3Count, 2},
        {"no percentages", 4, R"({"percent": 5})", texts::kHelperNoPercentages,
         &PlayerCounters::helper4Count, 3},
    };
    for (const Case& c : cases) {
        log.Clear();
        // The sprite is removed as a marker: resetting the buttons would put the default sprite
        // back, so finding null afterwards shows that the step ended before the reset.
        view->helper1Button->gameObject()->GetComponent<Image>()->SetSprite(nullptr);
        const Json data = Parse(c.data);
        if (c.helper == 1) view->ApplyHelper1(true, data);
        if (c.helper == 2) view->ApplyHelper2(true, data);
        if (c.helper == 3) view->ApplyHelper3(true, data);
        if (c.helper == 4) view->ApplyHelper4(true, data);
        EXPECT_TRUE(log.Contains(c.line)) << c.name;
        EXPECT_EQ(Counts().*c.count, c.countAfter) << c.name;
        EXPECT_EQ(SpriteOf(view->helper1Button.Get()), nullptr) << c.name;  // the buttons were not reset
    }
    // An empty list of kept choices hides them all.
    view->ApplyHelper3(true, Parse(R"({"keep": []})"));
    // An empty array is valid data, unlike the mixed one above, so it is applied and not rejected.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(choices->transform()->GetChild(i)->gameObject()->activeSelf());
}

TEST_F(HelpersView, MarksShowCountsForUsableHelpersAndTheStateOtherwise) {
    // The four helpers hold different counts, 1 to 4, so a label that reads its neighbour's
    // counter is caught.
    const PlayerCounters counts{0, 1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0};
    // The entries follow the order 1, 3, 2, 4, so the second one locks helper 3. That helper still
    // has three left, which shows that a lock outweighs the count.
    const HelperLocks locks{false, true, false, false};
    view->ShowResultIcons(&counts, &locks);
    struct Case {
        Button* button;
        const char* count;     // shown count, or null when the state label shows instead
        std::string_view state;
    };
    for (const Case& c : {Case{view->helper1Button.Get(), "1", {}},
                          Case{view->helper3Button.Get(), nullptr, texts::kHelperStateLocked},
                          Case{view->helper2Button.Get(), "2", {}}, Case{view->helper4Button.Get(), "4", {}}}) {
        GameObject* button = c.button->gameObject();
        const std::string name = button->GetName();
        EXPECT_EQ(Child(button, texts::kHelperCountChild)->activeSelf(), c.count != nullptr) << name;
        EXPECT_EQ(Child(button, texts::kHelperStateChild)->activeSelf(), c.count == nullptr) << name;
        if (c.count) EXPECT_EQ(Label(button, texts::kHelperCountChild)->text(), c.count) << name;
        else EXPECT_EQ(Label(button, texts::kHelperStateChild)->text(), c.state) << name;
        // The sprite has to agree with the label: the usable sprite goes with a count, the default
        // one with a state text.
        EXPECT_EQ(SpriteOf(c.button), LoadSprite(c.count ? texts::kHelperSpriteUsable : texts::kHelperSpriteDefault));
    }
    std::vector<bool> usable;
    // The states come in the order 1, 3, 2, 4 as well, so the false in second place is the locked
    // helper 3.
    for (const HelperState& state : view->helperStates) usable.push_back(state.usable);
    EXPECT_EQ(usable, (std::vector<bool>{true, false, true, true}));

    // None left, even unlocked: the default sprite and the second state text.
    view->SetHelperButton(view->helper1Button.Get(), 0, true);
    EXPECT_EQ(Label(view->helper1Button->gameObject(), texts::kHelperStateChild)->text(), texts::kHelperStateEmpty);
    EXPECT_EQ(SpriteOf(view->helper1Button.Get()), LoadSprite(texts::kHelperSpriteDefault));

    log.Clear();
    // Each call lacks one thing it needs, first the locks and then the anchor, and each must log
    // one error. The counts are valid both times.
    view->ShowResultIcons(&counts, nullptr);
    view->iconsAnchor = nullptr;
    view->ShowResultIcons(&counts, &locks);
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(HelpersView, AimedHelpersGoOutOnlyAtAKnownPlayerAndOnlyThenLowerTheirCount) {
    GameObject* slot = GameObject::CreateUI("slot-of-7");
    GameObject* seat = GameObject::CreateUI("seat-2");
    GameObject* stranger = GameObject::CreateUI("stranger");
    // An object leads to a player in two ways. The slot is registered directly under player 7; the
    // seat is the object of tier 2, and player 9 is listed in that tier, so aiming at the seat
    // means player 9.
    effects->playerSlotsById[7] = slot;
    effects->tierObject2 = seat;
    effects->idTiers[9] = 2;

    view->UseTargetedHelper1(slot);  // not connected yet: nothing sent, nothing lowered
    EXPECT_EQ(Counts().targetedHelper1Count, 3);
    ConnectSocket();
    view->UseTargetedHelper1(slot);
    view->UseTargetedHelper2(seat);
    log.Clear();
    // An object that belongs to no player and a null target each give one warning. Both counts
    // stay at 2, as the two successful uses left them.
    view->UseTargetedHelper1(stranger);
    view->UseTargetedHelper2(nullptr);
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 2u);
    EXPECT_EQ(Counts().targetedHelper1Count, 2);
    EXPECT_EQ(Counts().targetedHelper2Count, 2);

    // This helper sends the object's name in lower case instead of a player id, so the object
    // needs no entry in the effects tables.
    view->UseNamedHelper(GameObject::CreateUI("Player-Blue"));
    EXPECT_EQ(Counts().namedHelperCount, 2);
    const std::string first(texts::kTargetedHelper1Event), second(texts::kTargetedHelper2Event),
        named(texts::kNamedHelperEvent);
    // The named helper was sent last, and a socket delivers events in order, so once it has
    // arrived the two aimed ones have too.
    ASSERT_TRUE(WaitReceived(named, 1));
    // Comparing the whole list proves there was exactly one event: the use before the connection
    // was not queued and sent later.
    EXPECT_EQ(Received(first), (std::vector<PeerJson>{PeerJson::array(
                                   {{{"playerId", 7}, {"helper", core_texts::kNamedCounterKey5}}})}));
    EXPECT_EQ(Received(second), (std::vector<PeerJson>{PeerJson::array(
                                    {{{"playerId", 9}, {"helper", core_texts::kNamedCounterKey6}}})}));
    EXPECT_EQ(Received(named).at(0), PeerJson::array({"player-blue"}));
}

TEST_F(HelpersView, TheSelectedObjectsNameGoesOutInLowerCaseAsTheChoice) {
    ConnectSocket();
    // The view takes its choice from the event system's selection, so one has to exist before the
    // first call.
    auto* events = GameObject::Create("events")->AddComponent<EventSystem>();
    view->SendSelectedChoice();  // nothing selected: nothing sent
    events->SetSelectedGameObject(GameObject::CreateUI("Choice-B"));
    view->SendSelectedChoice();
    const std::string choice(texts::kChoiceEvent);
    ASSERT_TRUE(WaitReceived(choice, 1));
    // One entry in the whole list also proves that the earlier call, with nothing selected, sent
    // nothing.
    EXPECT_EQ(Received(choice), (std::vector<PeerJson>{PeerJson::array({"choice-b"})}));
}

TEST_F(HelpersView, TheLayoutsShowTheirPairOfHelpers) {
    // Hidden first, so that the layout call itself has to bring the panel back.
    view->helpersPanel->SetActive(false);
    view->ShowOutcomeB();
    EXPECT_TRUE(view->helpersPanel->activeSelf());
    auto active = [this] {
        return std::vector<bool>{view->helper1Button->gameObject()->activeSelf(),
                                 view->helper2Button->gameObject()->activeSelf(),
                                 view->helper3Button->gameObject()->activeSelf(),
                                 view->helper4Button->gameObject()->activeSelf()};
    };
    // The list runs in number order, 1 to 4, unlike the buttons in the panel: outcome B shows
    // helpers 3 and 4, outcome A shows 1 and 2. Switching must hide the previous pair as well as
    // show the new one.
    EXPECT_EQ(active(), (std::vector<bool>{false, false, true, true}));
    view->ShowOutcomeA();
    EXPECT_EQ(active(), (std::vector<bool>{true, true, false, false}));
    // The opacity is checked after forty steps rather than straight after the call, so the panel
    // has time to become fully opaque.
    Steps(40);
    EXPECT_FLOAT_EQ(view->helpersPanel->GetComponent<CanvasGroup>()->alpha(), 1.0f);
}

}  // namespace
