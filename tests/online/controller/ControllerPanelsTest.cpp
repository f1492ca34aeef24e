/*
 * Builds an OnlineGameController by hand, without a scene, and checks the panels it opens, groups,
 * fades and closes, along with its start step, the avatar images and the addresses it opens. The
 * fixture wires a sound manager and plain UI objects into the controller while its host is
 * inactive, and a test calls Start() after adding the parts it needs at start. Tests step the
 * runtime themselves, so a check right after a call sees the immediate state and one after a run
 * sees the finished tween. The URL handler and the host list are static and outlive a test, so the
 * fixture's destructor resets them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/LoadingOverlay.h"
#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioPlayLog.h"
#include "engine/media/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "online/OnlineTexts.h"
#include "online/controller/OnlineGameController.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace mossgrove;
namespace texts = online_texts;

namespace {

constexpr double kFrame = 0.01;
// The order is shared: the constructor and the cue test pair these numbers by index with their own
// arrays of panels, so a new cue needs its panel at the same position in both.
constexpr int kCues[] = {7, 27, 28, 29, 30, 31, 53, 55};

// A null parent gives a UI object that stands alone. The active flag is set either way, so a test
// can begin with a hidden panel.
GameObject* Child(GameObject* parent, const std::string& name, bool active = true) {
    GameObject* child = GameObject::CreateUI(name, parent ? parent->transform() : nullptr);
    child->SetActive(active);
    return child;
}

// A controller with the sound manager, its eight cue panels, three panel groups and the leave and end panels.
class Panels : public testing_support::EngineTest {
protected:
    // Both hosts are inactive while their component is added and its fields are filled, so the
    // entries and panels are in place when it wakes. The sound manager wakes here, the controller
    // not before Start().
    Panels() {
        PlayerPrefs::DeleteAll();
        PlayerStore::ResetMemory();
        GameObject* sound = GameObject::Create("sound");
        sound->SetActive(false);
        audio = sound->AddComponent<AudioManager>();
        // The clip name carries the cue number, so a play log line such as "Play cue-7" tells
        // which cue was heard.
        for (int cue : kCues)
            audio->entries.push_back({cue, Object::Create<AudioClip>("cue-" + std::to_string(cue), 1.0f)});
        sound->SetActive(true);

        GameObject* host = GameObject::Create("controller");
        host->SetActive(false);
        controller = host->AddComponent<OnlineGameController>();
        controller->audio = audio;
        GameObject** cuePanels[] = {&panel7, &panel27, &panel28, &panel29, &panel30, &panel31, &panel53, &panel55};
        for (std::size_t i = 0; i < std::size(kCues); ++i)
            *cuePanels[i] = Child(nullptr, "panel " + std::to_string(kCues[i]), false);
        controller->panelCue7 = panel7;
        controller->panelCue27 = panel27;
        controller->panelCue28 = panel28;
        controller->panelCue29 = panel29;
        controller->panelCue30 = panel30;
        controller->panelCue31 = panel31;
        controller->panelCue53 = panel53;
        controller->panelCue55 = panel55;
        // Group A has one active and one hidden child, group C one active child, and no group B is
        // wired. The start step test counts on exactly these three children.
        groupA = Child(nullptr, "group A", false);
        controller->panelGroupA = groupA;
        shownChild = Child(groupA, "shown");
        hiddenChild = Child(groupA, "hidden", false);
        groupC = Child(nullptr, "group C", false);
        controller->panelGroupC = groupC;
        Child(groupC, "other");
        controller->resultPanel = Child(nullptr, "result");
        controller->resultPanel->AddComponent<CanvasGroup>();
        hostObject = host;
    }
    // The URL test's handler holds a reference to a local list, so it must not stay registered
    // once that test is over.
    ~Panels() override {
        Application::SetUrlHandler(nullptr);
        OnlineGameController::allowedUrlHosts.clear();
    }

    // Wakes and starts the controller: its start step runs on the first frame.
    void Start() {
        hostObject->SetActive(true);
        Step(kFrame);
    }
    void Run(double seconds) { runtime->RunFor(seconds, kFrame); }

    AudioManager* audio = nullptr;
    OnlineGameController* controller = nullptr;
    GameObject* hostObject = nullptr;
    GameObject *panel7 = nullptr, *panel27 = nullptr, *panel28 = nullptr, *panel29 = nullptr, *panel30 = nullptr,
               *panel31 = nullptr, *panel53 = nullptr, *panel55 = nullptr;
    GameObject *groupA = nullptr, *groupC = nullptr, *shownChild = nullptr, *hiddenChild = nullptr;
};

TEST_F(Panels, TheStartStepTakesTheResultPartsAndRemembersEveryChildOfTheGroupsFirstValueKept) {
    Start();
    EXPECT_EQ(controller->resultGroup.Get(), controller->resultPanel->GetComponent<CanvasGroup>());
    EXPECT_EQ(controller->resultTransform.Get(), controller->resultPanel->transform());
    const auto& states = controller->RememberedActiveStates();
    EXPECT_EQ(states.size(), 3u);  // group B is missing and skipped
    EXPECT_TRUE(states.at(shownChild));
    EXPECT_FALSE(states.at(hiddenChild));
    // The child is now active, but a second Initialize() must keep the false remembered the first
    // time instead of taking the current state.
    hiddenChild->SetActive(true);
    controller->Initialize();
    EXPECT_FALSE(controller->RememberedActiveStates().at(hiddenChild));
}

TEST_F(Panels, TheStartLineSaysWhetherATokenIsStoredNeverItsValue) {
    const std::string token = "tok-7f3a9c-secret";
    // The token and the name go into the store before Start(), because the line is logged while
    // the controller starts. Clearing the log in between leaves just the entries of that start.
    PlayerStore::WriteStoredToken(PlayerStore::Token::Access, token);
    PlayerStore::playerName = "Rowan";
    log.Clear();
    Start();
    EXPECT_TRUE(log.Contains(FormatText(texts::kControllerStarted, {"Rowan", texts::kTokenPresent})));
    // Every entry is searched, not just the start line, so the token may not appear in any other
    // message of the start either.
    for (const LogEntry& entry : log.Entries()) EXPECT_EQ(entry.text.find(token), std::string::npos) << entry.text;
}

TEST_F(Panels, EachCuePanelPlaysItsCueAndShowsOverTheOthersForItsTime) {
    Start();
    GameObject* panels[] = {panel7, panel27, panel28, panel29, panel30, panel31, panel53, panel55};
    for (std::size_t i = 0; i < std::size(kCues); ++i) {
        SCOPED_TRACE(kCues[i]);
        AudioPlayLog::Clear();
        controller->OpenPanelWithCue(kCues[i]);
        // An assertion and not an expectation, because front() on an empty summary is undefined.
        ASSERT_FALSE(AudioPlayLog::Summary().empty());
        EXPECT_EQ(AudioPlayLog::Summary().front(), "Play cue-" + std::to_string(kCues[i]));
        EXPECT_TRUE(panels[i]->activeSelf());
    }
    EXPECT_TRUE(panel7->activeSelf());  // each opens over the panel before
    // Cue panels open beside the normal panel flow and do not become the current panel.
    EXPECT_EQ(controller->currentPanel.Get(), nullptr);
    runtime->RunFor(4.0, kFrame);  // slid in, kept two seconds, slid out
    for (GameObject* panel : panels) EXPECT_FALSE(panel->activeSelf());
    log.Clear();
    // 8 is not one of the wired cues, so the call must leave one warning.
    controller->OpenPanelWithCue(8);
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 1u);
}

TEST_F(Panels, ShowPanelGroupsActivatesThePresentGroups) {
    Start();
    // With group B unset, the call must also get past a missing group and still reach group C.
    controller->ShowPanelGroups();
    EXPECT_TRUE(groupA->activeSelf());
    EXPECT_TRUE(groupC->activeSelf());
}

TEST_F(Panels, TheBusyPopupHoldsTheSecondOverlayUntilItCloses) {
    GameObject* overlayHost = GameObject::Create("overlay");
    overlayHost->SetActive(false);
    auto* overlay = overlayHost->AddComponent<LoadingOverlay>();
    // The overlay gets its second layer before its host is woken, as the fixture does with its own
    // components.
    overlay->secondaryOverlay = Child(nullptr, "second", false);
    overlayHost->SetActive(true);
    controller->busyPopup = Child(nullptr, "busy", false);
    Start();
    controller->OpenBusyPopup();
    // The count goes from 0 to 1 on opening and back to 0 in the close call itself, ahead of the
    // popup, which stays active until its tween is over.
    EXPECT_EQ(overlay->SecondaryCount(), 1u);
    EXPECT_TRUE(controller->busyPopup->activeSelf());
    Run(1.0);
    controller->CloseBusyPopup();
    EXPECT_EQ(overlay->SecondaryCount(), 0u);
    EXPECT_TRUE(controller->busyPopup->activeSelf());  // hidden when its scale-out ends
    Run(1.0);
    EXPECT_FALSE(controller->busyPopup->activeSelf());
}

TEST_F(Panels, HideEndPanelFadesTheGroupAndHidesItsTwoChildren) {
    Start();
    log.Clear();
    // No end panel group is wired at this point, so the call reports one error.
    controller->HideEndPanel();
    EXPECT_EQ(log.Errors().size(), 1u);
    GameObject* group = Child(nullptr, "end");
    controller->endPanelGroup = group;
    // The two children to hide are found by their names. The third has another name and must keep
    // its own active flag, even though the whole group is switched off after the fade.
    GameObject* badge = Child(group, std::string(texts::kEndPanelBadge));
    GameObject* glow = Child(group, std::string(texts::kEndPanelGlow));
    GameObject* kept = Child(group, "kept");
    controller->HideEndPanel();
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_FALSE(glow->activeSelf());
    EXPECT_TRUE(kept->activeSelf());
    Run(0.5);
    EXPECT_FALSE(group->activeSelf());
}

TEST_F(Panels, ClosingAPanelFromTheRoomPanelGoesBackHome) {
    controller->roomPanel = Child(nullptr, "room");
    controller->homePanel = Child(nullptr, "home", false);
    Start();
    controller->currentPanel = controller->roomPanel;
    // The name belongs to no panel here: having the room panel as the current one is enough to go
    // home. The current panel changes at once, while the active flags are checked after the
    // transition.
    controller->ClosePanelByName("whatever");
    EXPECT_EQ(controller->currentPanel, controller->homePanel);
    runtime->RunFor(0.5, kFrame);
    EXPECT_FALSE(controller->roomPanel->activeSelf());
    EXPECT_TRUE(controller->homePanel->activeSelf());
    EXPECT_EQ(controller->currentPanel, controller->homePanel);
}

TEST_F(Panels, TheAvatarSpriteGoesOnEveryImageShownWhite) {
    Start();
    auto* first = Child(nullptr, "avatar 1", false)->AddComponent<Image>();
    auto* second = Child(nullptr, "avatar 2", false)->AddComponent<Image>();
    // Starting from black makes the later check for white prove that the colour was really set.
    first->SetColor({0, 0, 0, 1});
    // The null in the middle must be skipped without keeping the sprite from the second image.
    controller->avatarImages = {first, nullptr, second};
    controller->ApplyAvatarSprite(nullptr);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    Texture2D texture(8, 4);
    controller->ApplyAvatarSprite(&texture);
    for (Image* image : {first, second}) {
        ASSERT_NE(image->sprite(), nullptr);
        // Both images share one sprite made from the texture, not one each.
        EXPECT_EQ(image->sprite(), first->sprite());
        EXPECT_TRUE(image->gameObject()->activeSelf());
        EXPECT_EQ(image->color(), Color::white());
    }
}

struct UrlCase {
    const char* url;
    std::vector<std::string> hosts;
    bool opened;
};

TEST_F(Panels, OpenUrlOpensOnlyHttpsAddressesOfTheKnownHosts) {
    std::vector<std::string> opened;
    Application::SetUrlHandler([&](const std::string& url) { opened.push_back(url); });
    // With an empty host list the https scheme alone decides. A filled list also limits the host,
    // compared without regard to case. An address without a scheme and an empty one are refused.
    const UrlCase cases[] = {
        {"https://ternwick.game/news", {}, true},
        {"https://ternwick.game/news", {"ternwick.game"}, true},
        {"https://TERNWICK.game/news", {"ternwick.game"}, true},
        {"https://elsewhere.example/x", {"ternwick.game"}, false},
        {"http://ternwick.game/news", {}, false},
        {"javascript:alert(1)", {}, false},
        {"file:///etc/passwd", {}, false},
        {"ternwick.game/news", {}, false},
        {"", {}, false},
    };
    for (const UrlCase& c : cases) {
        SCOPED_TRACE(c.url);
        opened.clear();
        log.Clear();
        OnlineGameController::allowedUrlHosts = c.hosts;
        OnlineGameController::OpenUrl(c.url);
        // A case ends in exactly one of two ways: the handler is called once without a warning, or
        // not at all with one warning.
        EXPECT_EQ(opened.size(), c.opened ? 1u : 0u);
        EXPECT_EQ(log.Entries(LogLevel::Warning).size(), c.opened ? 0u : 1u);
    }
}

}  // namespace
