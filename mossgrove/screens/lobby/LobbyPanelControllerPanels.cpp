/*
 * Shows, hides and recolours the lobby's panels. Toggles flip a panel's own active flag and use
 * the resulting state to colour the button that opens it, so colour and panel agree without a
 * stored state. The two tab panels exclude each other, and so do the preset and quick-text lists:
 * opening one closes its partner and resets the partner's button. Parts are found by child name at
 * each call, and a step whose part is missing is skipped.
 */
#include <string>

#include "core/CoreTexts.h"
#include "core/SessionDataStore.h"
#include "core/TextFormat.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Image.h"
#include "online/controller/OnlineGameController.h"
#include "screens/ScreensTexts.h"
#include "screens/lobby/LobbyPanelController.h"
#include "ui/effects/ChildLookup.h"
#include "ui/effects/UiEffects.h"
#include "ui/records/EmptyPayload.h"

namespace mossgrove {

namespace texts = screens_texts;
using engine::GameObject;

namespace {

void Warn(std::string_view part, const engine::Object* context) {
    engine::Log::Warning(FormatText(texts::kLobbyMissingPart, {part}), context);
}

// Flips the panel and answers its new state; a missing panel stays closed.
bool Flip(GameObject* panel) {
    if (!panel) return false;
    panel->SetActive(!panel->activeSelf());
    return panel->activeSelf();
}

void SetShown(GameObject* panel, bool shown) {
    // A missing panel is passed over silently here; callers that want a warning look the part up
    // through MenuPart or check it first.
    if (panel) panel->SetActive(shown);
}

}  // namespace

void LobbyPanelController::Colour(GameObject* object, engine::Color colour) {
    // An object without an Image on itself is left as it is; its children are not searched.
    if (auto* image = object ? object->GetComponent<engine::Image>() : nullptr) image->SetColor(colour);
}

GameObject* LobbyPanelController::MenuPart(std::string_view name) const {
    GameObject* part = child_lookup::Child(menuPanel.Get(), name);
    if (!part) Warn(name, this);
    return part;
}

void LobbyPanelController::ShowAuxPanel() { SetShown(auxPanel.Get(), true); }

void LobbyPanelController::SwitchStatusParts() {
    if (!onlineController) return engine::Log::Warning(texts::kLobbyNoController, this);
    GameObject* status = onlineController->StatusPanel();
    SetShown(child_lookup::Child(status, texts::kLobbyStatusPartHidden), false);
    SetShown(child_lookup::Child(status, texts::kLobbyStatusPartShown), true);
}

void LobbyPanelController::ShowSessionTextPanel() {
    SessionDataStore* session = SessionDataStore::Instance();
    // The default text stands for "not set yet", so the panel is not opened on it. This check
    // comes before the controller's, so a missing text is reported even when the controller is
    // missing too.
    if (!session || session->sessionText == core_texts::kRecordDefaultText)
        return engine::Log::Error(texts::kLobbyNoSessionText, this);
    if (!onlineController) return engine::Log::Warning(texts::kLobbyNoController, this);
    SetShown(onlineController->SessionTextPanel(), true);
}

void LobbyPanelController::HideSessionTextPanel() {
    if (!onlineController) return engine::Log::Warning(texts::kLobbyNoController, this);
    SetShown(onlineController->SessionTextPanel(), false);
}

void LobbyPanelController::ToggleMenuChild() {
    GameObject* menu = MenuPart(texts::kLobbyMenuChild);
    if (!menu) return;
    // The new state is worked out once and used for both the list and its button, so the two
    // cannot disagree.
    const bool open = !menu->activeSelf();
    menu->SetActive(open);
    SetMenuButtonColour(texts::kLobbyMenuButtonName, open);
}

void LobbyPanelController::ShowMenuChild() {
    SetShown(MenuPart(texts::kLobbyMenuChild), true);
    SetMenuButtonColour(texts::kLobbyMenuButtonName, true);
}

void LobbyPanelController::HideMenuChild() {
    SetShown(MenuPart(texts::kLobbyMenuChild), false);
    SetMenuButtonColour(texts::kLobbyMenuButtonName, false);
}

void LobbyPanelController::SetMenuButtonColour(std::string_view name, bool selected) {
    // Without a menu panel there is no button to look for, so this leaves before MenuPart could
    // warn about it.
    if (!menuPanel) return;
    // The prefix joins the name without a separator: "Button" + "Menu" looks for "ButtonMenu".
    const std::string buttonName = std::string(texts::kLobbyMenuButtonPrefix) + std::string(name);
    Colour(MenuPart(buttonName), selected ? kHighlight : engine::Color::white());
}

void LobbyPanelController::ToggleFirstTab() {
    // With the second tab open and the first closed, Flip returns true, the second panel is
    // hidden, and the first button takes selectedColour while the second takes normalColour.
    // Pressing the open tab again closes it and leaves both panels closed.
    const bool open = Flip(menuPanel.Get());
    SetShown(secondPanel.Get(), false);
    SetTabColour(texts::kLobbyFirstTab, open);
    SetTabColour(texts::kLobbySecondTab, false);
}

void LobbyPanelController::ToggleSecondTab() {
    const bool open = Flip(secondPanel.Get());
    SetShown(menuPanel.Get(), false);
    SetTabColour(texts::kLobbySecondTab, open);
    SetTabColour(texts::kLobbyFirstTab, false);
}

void LobbyPanelController::SetTabColour(std::string_view name, bool selected) {
    // Tabs use the two colours set on the component, while the menu, preset and quick-text buttons
    // use the constant kHighlight and white. Changing selectedColour therefore recolours only the
    // tabs.
    Colour(child_lookup::Child(tabButtonsRoot.Get(), name), selected ? selectedColour : normalColour);
}

void LobbyPanelController::SlideIn() {
    GameObject* panel = child_lookup::Child(slideRoot.Get(), texts::kLobbySlidePanel);
    if (!panel) return engine::Log::Warning(texts::kLobbyNoSlidePanel, this);
    UiEffects::SlideInFromOffset(panel);
}

void LobbyPanelController::SlideInAndNotify() {
    GameObject* panel = child_lookup::Child(slideRoot.Get(), texts::kLobbySlidePanel);
    if (!panel) return engine::Log::Warning(texts::kLobbyNoSlidePanel, this);
    UiEffects::SlideToBaseline(panel);
    // Reached only when the panel was found, so the room is not told of a slide that never
    // started.
    Emit(texts::kEvtLobbySlideOpened, engine::ToJson(EmptyPayload{}));
}

void LobbyPanelController::TogglePresetPanel() {
    const bool open = Flip(presetPanel.Get());
    Colour(MenuPart(texts::kLobbyPresetButton), open ? kHighlight : engine::Color::white());
    // Calls the other list's close, not its toggle, so a closed list stays closed and its button
    // turns white.
    CloseQuickTextPanel();
}

void LobbyPanelController::ToggleQuickTextPanel() {
    const bool open = Flip(quickTextPanel.Get());
    Colour(MenuPart(texts::kLobbyQuickTextButton), open ? kHighlight : engine::Color::white());
    ClosePresetPanel();
}

void LobbyPanelController::ClosePresetPanel() {
    // Also right on a list that is already closed, which is how the toggles and the send methods
    // can call it without asking.
    SetShown(presetPanel.Get(), false);
    Colour(MenuPart(texts::kLobbyPresetButton), engine::Color::white());
}

void LobbyPanelController::CloseQuickTextPanel() {
    SetShown(quickTextPanel.Get(), false);
    Colour(MenuPart(texts::kLobbyQuickTextButton), engine::Color::white());
}

void LobbyPanelController::HideParentOf(GameObject* object) {
    // An object at the root has no parent, and then nothing is hidden.
    engine::Transform* parent = object ? object->transform()->parent() : nullptr;
    if (parent) parent->gameObject()->SetActive(false);
}

}  // namespace mossgrove
