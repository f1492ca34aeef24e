// The lobby switchboard: its panels, tab and drop-down colours, the Escape toggle, the texts and requests it
// emits to the real-time peer, the room entries it opens by name, and the controller's way into the lobby panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreTexts.h"
#include "core/SessionDataStore.h"
#include "core/TextFormat.h"
#include "engine/input/InputFeed.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "online/OnlineTexts.h"
#include "online/room/RoomPanelController.h"
#include "online/controller/OnlineGameController.h"
#include "screens/ScreensTexts.h"
#include "screens/lobby/LobbyPanelController.h"
#include "support/SocketManagerFixture.h"
#include "ui/effects/UiEffects.h"

using namespace engine;
using namespace mossgrove;
namespace texts = screens_texts;

namespace {

// Without a parent the object is a root of the scene. An object created inactive can be given its
// components and references before it is switched on.
GameObject* Ui(std::string_view name, GameObject* parent = nullptr, bool active = true) {
    GameObject* object = GameObject::CreateUI(std::string(name), parent ? parent->transform() : nullptr);
    object->SetActive(active);
    return object;
}

// The Image is what carries the colour: ColourOf reads it without a null check, so each button
// whose colour is tested must be made here.
GameObject* UiImage(std::string_view name, GameObject* parent) {
    GameObject* object = Ui(name, parent);
    object->AddComponent<Image>();
    return object;
}

Color ColourOf(GameObject* object) { return object->GetComponent<Image>()->color(); }

// The button's name is joined from two parts at run time, so it is returned as an owned string and
// not as a view.
std::string MenuButton() {
    return std::string(texts::kLobbyMenuButtonPrefix) + std::string(texts::kLobbyMenuButtonName);
}

// The lobby with every part its scene gives it, on a socket manager connected to the peer.
class Lobby : public testing_support::SocketManagerTest {
protected:
    // Controller and lobby are both built on inactive hosts and switched on last, so that whatever
    // runs on activation finds its panels already assigned.
    Lobby() {
        GameObject* controllerHost = Ui("controller", nullptr, false);
        controller = controllerHost->AddComponent<OnlineGameController>();
        controller->modePanel = Ui("Mode");
        controller->statusPanel = Ui("Status");
        // The two status parts start in opposite states, one on and one off, so that
        // SwitchStatusParts has something to swap.
        Ui(texts::kLobbyStatusPartHidden, controller->statusPanel.Get());
        Ui(texts::kLobbyStatusPartShown, controller->statusPanel.Get(), false);
        controller->sessionTextPanel = Ui("SessionText", nullptr, false);
        controller->roomPanelController = Ui("Room")->AddComponent<RoomPanelController>();

        GameObject* host = Ui("lobby", nullptr, false);
        lobby = host->AddComponent<LobbyPanelController>();
        lobby->onlineController = controller;
        lobby->auxPanel = Ui("Aux", nullptr, false);
        lobby->menuPanel = Ui("MenuPanel", nullptr, false);
        Ui(texts::kLobbyMenuChild, lobby->menuPanel.Get(), false);
        // Kept in a local because the loop's list holds views; a view of a temporary string could
        // dangle by the time the loop body runs.
        const std::string menuButton = MenuButton();
        for (std::string_view name : {std::string_view(menuButton), texts::kLobbyPresetButton,
                                      texts::kLobbyQuickTextButton})
            UiImage(name, lobby->menuPanel.Get());
        lobby->secondPanel = Ui("SecondPanel", nullptr, false);
        lobby->tabButtonsRoot = Ui("Tabs");
        UiImage(texts::kLobbyFirstTab, lobby->tabButtonsRoot.Get());
        UiImage(texts::kLobbySecondTab, lobby->tabButtonsRoot.Get());
        lobby->slideRoot = Ui("SlideRoot");
        // Starts hidden at (40, -700). Both slides keep x at 40 and move only y, to 0 or to 1000.
        Ui(texts::kLobbySlidePanel, lobby->slideRoot.Get(), false)->rectTransform()->SetAnchoredPosition({40, -700});
        lobby->presetPanel = Ui("Presets", nullptr, false);
        lobby->quickTextPanel = Ui("QuickTexts", nullptr, false);
        lobby->escapePanel = Ui("Escape", nullptr, false);
        host->SetActive(true);
        controllerHost->SetActive(true);  // its transitions run as its routines
        Step();
        // Drops whatever set-up logged, so tests can count warnings and errors from zero.
        log.Clear();
    }

    // The result of Find is used unchecked, so the name must be a child that still exists. The
    // menu panel itself may be hidden.
    GameObject* MenuPart(std::string_view name) const {
        return lobby->menuPanel->transform()->Find(name)->gameObject();
    }
    GameObject* Tab(std::string_view name) const {
        return lobby->tabButtonsRoot->transform()->Find(name)->gameObject();
    }
    // Connects, lets the lobby act, then reads what reached the peer under `event` after a marker emit.
    std::vector<test::PeerJson> Sent(std::string_view event) {
        // Messages on one socket arrive in order, so once the marker is in, everything the lobby
        // emitted before it is in too. The test must have called ConnectSocket first, as this
        // helper does not connect.
        socket->Emit("marker", Json::object());
        // The wait is for a total, so the counter grows with each call: a second use in the same
        // test waits for two markers.
        EXPECT_TRUE(WaitReceived("marker", ++markers));
        return Received(std::string(event));
    }

    OnlineGameController* controller = nullptr;
    LobbyPanelController* lobby = nullptr;
    std::size_t markers = 0;
};

TEST_F(Lobby, IsTheFirstOfTheSceneAndFillsItsQuickTexts) {
    EXPECT_EQ(LobbyPanelController::Instance(), lobby);
    // Created inactive, so its claim to be the instance is made only at SetActive, after the first
    // lobby has long been set. It loses, and its whole object is marked for destruction.
    GameObject* second = Ui("second lobby", nullptr, false);
    second->AddComponent<LobbyPanelController>();
    second->SetActive(true);
    EXPECT_EQ(LobbyPanelController::Instance(), lobby);
    EXPECT_TRUE(second->IsDestroying());
    // Fatal, because a wrong size makes the look-ups below pointless. They use at(), which throws
    // for a name that is missing.
    ASSERT_EQ(lobby->quickTexts.size(), 13u);
    for (const auto& [name, text] : texts::kLobbyQuickTexts) EXPECT_EQ(lobby->quickTexts.at(std::string(name)), text);
}

// The tabs: the toggled one flips and takes the selected colour when open; the other closes, in normalColour.
TEST_F(Lobby, TheTabsCloseEachOtherAndColourTheirButtons) {
    lobby->ToggleFirstTab();
    EXPECT_TRUE(lobby->menuPanel->activeSelf());
    EXPECT_EQ(ColourOf(Tab(texts::kLobbyFirstTab)), lobby->selectedColour);
    EXPECT_EQ(ColourOf(Tab(texts::kLobbySecondTab)), lobby->normalColour);

    // Opening the second tab also closes the first, so never more than one of the two panels is
    // open.
    lobby->ToggleSecondTab();
    EXPECT_FALSE(lobby->menuPanel->activeSelf());
    EXPECT_TRUE(lobby->secondPanel->activeSelf());
    EXPECT_EQ(ColourOf(Tab(texts::kLobbyFirstTab)), lobby->normalColour);
    EXPECT_EQ(ColourOf(Tab(texts::kLobbySecondTab)), lobby->selectedColour);

    lobby->ToggleFirstTab();  // opens the first again
    lobby->ToggleFirstTab();  // and closes it: both closed, both white
    EXPECT_FALSE(lobby->menuPanel->activeSelf());
    EXPECT_FALSE(lobby->secondPanel->activeSelf());
    EXPECT_EQ(ColourOf(Tab(texts::kLobbyFirstTab)), lobby->normalColour);
    EXPECT_EQ(ColourOf(Tab(texts::kLobbySecondTab)), lobby->normalColour);

    // The scene's colours are the tabs' own; a missing tab button is skipped.
    lobby->selectedColour = Color(0, 1, 0, 1);
    // Destroyed at once and not at the end of the frame, so the toggle in the next line already
    // finds the button gone.
    Object::DestroyImmediate(Tab(texts::kLobbySecondTab));
    lobby->ToggleFirstTab();
    EXPECT_EQ(ColourOf(Tab(texts::kLobbyFirstTab)), Color(0, 1, 0, 1));
}

TEST_F(Lobby, TheMenuChildAndTheDropDownsColourTheirButtonsWithTheHighlight) {
    GameObject* menu = MenuPart(texts::kLobbyMenuChild);
    lobby->selectedColour = Color(0, 0, 1, 1);  // the menu buttons use the constants, not the field
    lobby->ToggleMenuChild();
    EXPECT_TRUE(menu->activeSelf());
    EXPECT_EQ(ColourOf(MenuPart(MenuButton())), LobbyPanelController::kHighlight);
    lobby->HideMenuChild();
    EXPECT_FALSE(menu->activeSelf());
    EXPECT_EQ(ColourOf(MenuPart(MenuButton())), Color::white());
    lobby->ShowMenuChild();
    EXPECT_TRUE(menu->activeSelf());

    // Opened by hand so that the first toggle of the preset panel has a quick-text panel to close.
    lobby->quickTextPanel->SetActive(true);
    // Two toggles in a row: the first opens the panel and highlights its button, the second closes
    // it and turns the button white. The quick-text side stays closed and white in both.
    for (bool open : {true, false}) {
        lobby->TogglePresetPanel();
        EXPECT_EQ(lobby->presetPanel->activeSelf(), open);
        EXPECT_EQ(ColourOf(MenuPart(texts::kLobbyPresetButton)), open ? LobbyPanelController::kHighlight
                                                                        : Color::white());
        EXPECT_FALSE(lobby->quickTextPanel->activeSelf());
        EXPECT_EQ(ColourOf(MenuPart(texts::kLobbyQuickTextButton)), Color::white());
    }
    lobby->presetPanel->SetActive(true);
    lobby->ToggleQuickTextPanel();
    EXPECT_TRUE(lobby->quickTextPanel->activeSelf());
    EXPECT_FALSE(lobby->presetPanel->activeSelf());

    // A missing menu child is one warning, not a crash.
    Object::DestroyImmediate(menu);
    log.Clear();
    lobby->ToggleMenuChild();
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 1u);
}

TEST_F(Lobby, TheSmallPanelSteps) {
    lobby->ShowAuxPanel();
    EXPECT_TRUE(lobby->auxPanel->activeSelf());

    lobby->SwitchStatusParts();
    EXPECT_FALSE(controller->statusPanel->transform()->Find(texts::kLobbyStatusPartHidden)->gameObject()->activeSelf());
    EXPECT_TRUE(controller->statusPanel->transform()->Find(texts::kLobbyStatusPartShown)->gameObject()->activeSelf());

    // The session text panel waits for the session text.
    GameObject* store = Ui("session");
    // The store starts without a session text, so the first attempt logs one error and leaves the
    // panel hidden; after the text is set the same call opens it.
    auto* session = store->AddComponent<SessionDataStore>();
    lobby->ShowSessionTextPanel();
    EXPECT_FALSE(controller->sessionTextPanel->activeSelf());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].text.find(texts::kLobbyNoSessionText), std::string::npos);
    session->sessionText = "room 12";
    lobby->ShowSessionTextPanel();
    EXPECT_TRUE(controller->sessionTextPanel->activeSelf());
    lobby->HideSessionTextPanel();
    EXPECT_FALSE(controller->sessionTextPanel->activeSelf());

    GameObject* parent = Ui("parent");
    // The object passed in only shows the way: what gets hidden is its parent.
    lobby->HideParentOf(Ui("child", parent));
    EXPECT_FALSE(parent->activeSelf());
    lobby->HideParentOf(Ui("top"));  // no parent: nothing
    lobby->HideParentOf(nullptr);
}

// Escape flips the panel by its state in the hierarchy: under a hidden parent it is switched on.
TEST_F(Lobby, EscapeTogglesItsPanelByItsStateInTheHierarchy) {
    GameObject* parent = Ui("EscapeParent", nullptr, false);
    lobby->escapePanel->transform()->SetParent(parent->transform());
    lobby->escapePanel->SetActive(true);
    // The panel's own flag is on, but it is not visible under its hidden parent. It therefore
    // counts as closed and is switched on, so the flag stays true; a toggle of the flag itself
    // would turn it off.
    InputFeed::KeyDown(Key::Escape);
    Step();
    EXPECT_TRUE(lobby->escapePanel->activeSelf());
    // Released and stepped so that the next KeyDown counts as a new press and not as a key still
    // held.
    InputFeed::KeyUp(Key::Escape);
    Step();
    parent->SetActive(true);
    InputFeed::KeyDown(Key::Escape);
    Step();
    EXPECT_FALSE(lobby->escapePanel->activeSelf());
    Step();  // held: no second toggle
    EXPECT_FALSE(lobby->escapePanel->activeSelf());

    InputFeed::KeyUp(Key::Escape);
    // A frame without a keyboard must pass quietly and leave the panel as it is.
    InputFeed::Disconnect(InputDevice::Keyboard);
    Step();
    EXPECT_FALSE(lobby->escapePanel->activeSelf());
}

TEST_F(Lobby, TheTextsItSendsReachTheRoom) {
    ConnectSocket();
    auto* field = Ui("Input")->AddComponent<TMP_InputField>();
    // Quotes and angle brackets must arrive unchanged, neither escaped twice nor stripped.
    field->SetText("hi \"all\" <b>");
    lobby->SendTypedMessage(field);
    EXPECT_EQ(field->text(), "");

    // The clicked object's name is the key: it is looked up in the list of presets or quick texts,
    // and the text stored with it is what goes out.
    GameObject* preset = Ui(texts::kLobbyPresets[1].first);
    GameObject* quick = Ui(texts::kLobbyQuickTexts[12].first);
    GameObject* stray = Ui("NotAnEntry");
    // A name that is not in the list sends nothing, but the panel closes and its button turns
    // white all the same.
    for (GameObject* clicked : {preset, stray}) {
        lobby->presetPanel->SetActive(true);
        lobby->SendPreset(clicked);
        EXPECT_FALSE(lobby->presetPanel->activeSelf());
        EXPECT_EQ(ColourOf(MenuPart(texts::kLobbyPresetButton)), Color::white());
    }
    for (GameObject* clicked : {quick, stray}) {
        lobby->quickTextPanel->SetActive(true);
        lobby->SendQuickText(clicked);
        EXPECT_FALSE(lobby->quickTextPanel->activeSelf());
    }

    const auto sent = Sent(texts::kEvtLobbyRoomMessage);
    // Three in all: the typed message, the preset and the quick text. The two clicks on the stray
    // object add none.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], test::PeerJson::array({"hi \"all\" <b>"}));
    EXPECT_EQ(sent[1], test::PeerJson::array({std::string(texts::kLobbyPresets[1].second)}));
    EXPECT_EQ(sent[2], test::PeerJson::array({std::string(texts::kLobbyQuickTexts[12].second)}));
}

TEST_F(Lobby, AModeRequestCarriesTheSessionNumberAndHidesTheModePanel) {
    ConnectSocket();
    auto* session = Ui("session")->AddComponent<SessionDataStore>();
    session->currentNumber = 31;
    lobby->RequestModeA();
    EXPECT_FALSE(controller->modePanel->activeSelf());
    // Changed between the two requests to show that the number is read from the store at each call
    // and not kept from the first.
    session->currentNumber = 32;
    lobby->RequestModeB();
    const auto sent = Sent(texts::kEvtLobbyModeRequest);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0][0], test::PeerJson({{"number", 31}, {"mode", std::string(texts::kLobbyModeA)}}));
    EXPECT_EQ(sent[1][0], test::PeerJson({{"number", 32}, {"mode", std::string(texts::kLobbyModeB)}}));
}

TEST_F(Lobby, LeavingTheRoomTellsTheServerAndGoesHome) {
    ConnectSocket();
    controller->homePanel = Ui("Home", nullptr, false);
    controller->currentPanel = controller->lobbyPanel = Ui("LobbyPanel");
    controller->waitingForRoom = true;
    lobby->LeaveRoom();
    // The current panel changes inside the call, while the visible switch takes some frames; only
    // after those are the active flags checked.
    EXPECT_EQ(controller->currentPanel.Get(), controller->homePanel.Get());
    Steps(30);
    EXPECT_TRUE(controller->homePanel->activeSelf());
    EXPECT_FALSE(controller->lobbyPanel->activeSelf());
    const auto sent = Sent(online_texts::kEvtLeaveRoom);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], test::PeerJson::array({test::PeerJson::object()}));
}

TEST_F(Lobby, TheSlidePanelSlidesInOrToItsBaselineWithItsEvent) {
    ConnectSocket();
    auto* slide = lobby->slideRoot->transform()->Find(texts::kLobbySlidePanel)->gameObject()->rectTransform();
    lobby->SlideInAndNotify();
    EXPECT_TRUE(slide->gameObject()->activeSelf());
    // Ten steps of 0.05 make half a second, enough for the slide to reach its end position
    // exactly.
    Steps(10, 0.05);
    EXPECT_EQ(slide->anchoredPosition(), Vector2(40, 0));
    // This variant sends no event, which is why the peer has one event after both slides.
    lobby->SlideIn();
    Steps(10, 0.05);
    EXPECT_EQ(slide->anchoredPosition(), Vector2(40, 1000));
    const auto sent = Sent(texts::kEvtLobbySlideOpened);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], test::PeerJson::array({test::PeerJson::object()}));

    // Without the panel: one warning each, nothing sent.
    Object::DestroyImmediate(slide->gameObject());
    log.Clear();
    lobby->SlideIn();
    lobby->SlideInAndNotify();
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 2u);
    // The count covers the whole test, so it stays at 1 when the last two calls send nothing.
    EXPECT_EQ(Sent(texts::kEvtLobbySlideOpened).size(), 1u);
}

// A clicked entry's name is the room view's selection; only a held entry opens its room and closes its card.
TEST_F(Lobby, ARoomEntryOpensByNameOnlyWhenTheRoomViewHoldsIt) {
    auto* effects = Ui("effects")->AddComponent<UiEffects>();
    effects->cardContainer = Ui("Cards");
    // Held through a Ref and not a plain pointer, because closing the card may destroy the object
    // while the test still asks for it.
    Ref<GameObject> card = Ui("room-7", effects->cardContainer.Get());
    RoomPanelController* room = controller->RoomView();
    ListingRecord entry;
    entry.id = "r7";
    entry.host.picture = "host.png";
    entry.members.emplace_back().picture = "a.png";
    // The key is the name of the entry's object, "room-7", while the record's own id is "r7"; a
    // click is looked up by the name.
    room->EntriesByName["room-7"] = entry;

    // No entry is held under this name. The selection still changes to it, but nothing is opened
    // and the card stays.
    lobby->OpenRoomEntry(Ui("room-9"));
    EXPECT_EQ(room->SelectedEntryId, "room-9");
    EXPECT_FALSE(log.Contains(FormatText(texts::kLobbyEntryOpened, {""})));
    // Thirty steps of 0.05 are 1.5 seconds, longer than the card's scale-out, so a card closed by
    // mistake would be gone by now.
    Steps(30, 0.05);
    EXPECT_TRUE(card->activeSelf());

    lobby->OpenRoomEntry(Ui("room-7"));
    EXPECT_EQ(room->SelectedEntryId, "room-7");
    EXPECT_TRUE(log.Contains(engine::ToJsonText(entry)));
    Steps(30, 0.05);  // the card scales out over a second
    // Either ending is accepted: the card destroyed, which empties the Ref, or only switched off.
    EXPECT_TRUE(!card || !card->activeSelf());
}

// The controller's way into the lobby panel: a cross-fade from the panel in view; none into itself.
TEST_F(Lobby, TheControllerFadesIntoTheLobbyPanelOnce) {
    GameObject* home = Ui("Home");
    GameObject* panel = Ui("LobbyPanel", nullptr, false);
    controller->currentPanel = home;
    controller->lobbyPanel = panel;
    controller->GoToLobbyPanel();
    // The target becomes the current panel at once, before the fade has run; this is how a second
    // call can tell that it is already there.
    EXPECT_EQ(controller->currentPanel.Get(), panel);
    Steps(30);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(home->activeSelf());
    // The test never adds a CanvasGroup to the panel, so the one read here was put there by the
    // fade.
    EXPECT_FLOAT_EQ(panel->GetComponent<CanvasGroup>()->alpha(), 1.0f);

    panel->GetComponent<CanvasGroup>()->SetAlpha(0.5f);  // a second call starts no fade of its own
    controller->GoToLobbyPanel();
    Steps(30);
    EXPECT_FLOAT_EQ(panel->GetComponent<CanvasGroup>()->alpha(), 0.5f);

    // Without a lobby panel the call gives one warning and leaves the current panel as it was, so
    // the view is not lost.
    controller->lobbyPanel = nullptr;
    log.Clear();
    controller->GoToLobbyPanel();
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 1u);
    EXPECT_EQ(controller->currentPanel.Get(), panel);
}

}  // namespace
