/*
 * Sets up the lobby's panel component and gives the scene its way in. The constructor fills the
 * quick-text table, Reflect binds names to fields and methods, and Awake claims the singleton slot
 * that Instance reads. Clicks that need an object or a text come in through the no-argument forms,
 * which fetch it from the event system or the input field and hand it to the public method that
 * does the work. The Escape key is polled in Update, apart from the buttons.
 */
#include "screens/lobby/LobbyPanelController.h"

#include <string>

#include "core/Singleton.h"
#include "engine/input/Keyboard.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "online/controller/OnlineGameController.h"
#include "screens/ScreensTexts.h"

namespace mossgrove {

namespace texts = screens_texts;

LobbyPanelController::LobbyPanelController() {
    // emplace keeps the first text when a name repeats, so the names in the table must stay
    // distinct. SendQuickText looks a text up by the clicked object's name: "QuickText04" gives
    // "Thanks!".
    for (const auto& [name, text] : texts::kLobbyQuickTexts) quickTexts.emplace(std::string(name), std::string(text));
}

void LobbyPanelController::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    using C = LobbyPanelController;
    // The last four methods are registered under the names of the public forms but point to the
    // private no-argument ones: "SendPreset" here runs SendSelectedPreset. quickTexts is not
    // registered, so its content comes from the constructor.
    type.Field("onlineController", &C::onlineController)
        .Field("auxPanel", &C::auxPanel)
        .Field("menuPanel", &C::menuPanel)
        .Field("secondPanel", &C::secondPanel)
        .Field("tabButtonsRoot", &C::tabButtonsRoot)
        .Field("slideRoot", &C::slideRoot)
        .Field("presetPanel", &C::presetPanel)
        .Field("quickTextPanel", &C::quickTextPanel)
        .Field("escapePanel", &C::escapePanel)
        .Field("selectedColour", &C::selectedColour)
        .Field("normalColour", &C::normalColour)
        .Field("messageInput", &C::messageInput)
        .Method("ShowAuxPanel", &C::ShowAuxPanel)
        .Method("ResetSeatMarkers", &C::ResetSeatMarkers)
        .Method("RequestModeA", &C::RequestModeA)
        .Method("RequestModeB", &C::RequestModeB)
        .Method("SwitchStatusParts", &C::SwitchStatusParts)
        .Method("LeaveRoom", &C::LeaveRoom)
        .Method("ShowSessionTextPanel", &C::ShowSessionTextPanel)
        .Method("HideSessionTextPanel", &C::HideSessionTextPanel)
        .Method("ToggleMenuChild", &C::ToggleMenuChild)
        .Method("ShowMenuChild", &C::ShowMenuChild)
        .Method("HideMenuChild", &C::HideMenuChild)
        .Method("ToggleFirstTab", &C::ToggleFirstTab)
        .Method("ToggleSecondTab", &C::ToggleSecondTab)
        .Method("SlideIn", &C::SlideIn)
        .Method("SlideInAndNotify", &C::SlideInAndNotify)
        .Method("TogglePresetPanel", &C::TogglePresetPanel)
        .Method("ToggleQuickTextPanel", &C::ToggleQuickTextPanel)
        .Method("ClosePresetPanel", &C::ClosePresetPanel)
        .Method("CloseQuickTextPanel", &C::CloseQuickTextPanel)
        .Method("SendTypedMessage", &C::SendTypedMessageFromField)
        .Method("SendPreset", &C::SendSelectedPreset)
        .Method("SendQuickText", &C::SendSelectedQuickText)
        .Method("OpenRoomEntry", &C::OpenSelectedRoomEntry);
}

LobbyPanelController* LobbyPanelController::Instance() { return Singleton<LobbyPanelController>::Get(); }

void LobbyPanelController::SetInstance(LobbyPanelController* instance) {
    Singleton<LobbyPanelController>::Set(instance);
}

void LobbyPanelController::Awake() { Singleton<LobbyPanelController>::Claim(this, WakeRule::SceneKeepFirst); }

void LobbyPanelController::Update() {
    engine::Keyboard* keyboard = engine::Keyboard::current();
    // The press is reported for one frame, so holding the key down flips the panel once.
    if (!keyboard || !keyboard->escapeKey().wasPressedThisFrame() || !escapePanel) return;
    // Read in the hierarchy (a hidden parent counts), set on the panel itself.
    escapePanel->SetActive(!escapePanel->activeInHierarchy());
}

engine::GameObject* LobbyPanelController::Selection() {
    engine::EventSystem* events = engine::EventSystem::current();
    // Null both without an event system and with nothing selected. The three methods that receive
    // the selection check for null themselves, so the callers below pass it on untested.
    return events ? events->currentSelectedGameObject() : nullptr;
}

void LobbyPanelController::SendTypedMessageFromField() { SendTypedMessage(messageInput.Get()); }
void LobbyPanelController::SendSelectedPreset() { SendPreset(Selection()); }
void LobbyPanelController::SendSelectedQuickText() { SendQuickText(Selection()); }
void LobbyPanelController::OpenSelectedRoomEntry() { OpenRoomEntry(Selection()); }

TERNWICK_COMPONENT(LobbyPanelController)

}  // namespace mossgrove
