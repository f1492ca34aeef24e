#pragma once
// The lobby's panel switchboard: its operations are wired to the lobby scene's buttons and events. It shows
// and hides the lobby panels (by reference, and by child name under a panel), colours the buttons that open
// them, sends short texts to the room (typed, three presets, thirteen quick texts), requests a match in one
// of two modes, leaves a room, opens a room entry, and toggles one panel with the Escape key.
//
//   lobby->ToggleFirstTab();   // the menu panel flips, the second closes, the tab buttons recolour
//   lobby->SendQuickText(button->gameObject());   // emits that button's text, closes the list
//
// - A scene singleton: the first lobby that wakes is Instance(); a later one removes its object.
// - Panel states are the objects' own active flags; the component keeps no other state.
// - Emitting while the socket is not connected is the socket manager's to refuse (one warning, nothing sent).
// - A missing scene part is one warning and the step stops; nothing here reads a null reference.
// - Scene buttons call the no-argument forms: the clicked object is the event system's selection, the typed
//   text is messageInput's.
#include <map>
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/json/JsonRecord.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {
class TMP_InputField;
}  // namespace engine

namespace mossgrove {

class OnlineGameController;

// What a mode request sends: the session's number and the mode.
struct LobbyModeRequest {
    int number = 0;
    std::string mode;
};
TERN_RECORD(LobbyModeRequest, number, mode);

class LobbyPanelController : public engine::MonoBehaviour {
public:
    LobbyPanelController();
    static void Reflect(engine::TypeBuilder& type);
    static LobbyPanelController* Instance();
    static void SetInstance(LobbyPanelController* instance);

    engine::Ref<OnlineGameController> onlineController;
    engine::Ref<engine::GameObject> auxPanel;
    // One of the two tab panels; the menu child, the menu button, the preset and quick-text buttons are
    // found under it by name.
    engine::Ref<engine::GameObject> menuPanel;
    engine::Ref<engine::GameObject> secondPanel;
    engine::Ref<engine::GameObject> tabButtonsRoot;
    engine::Ref<engine::GameObject> slideRoot;
    engine::Ref<engine::GameObject> presetPanel;
    engine::Ref<engine::GameObject> quickTextPanel;
    engine::Ref<engine::GameObject> escapePanel;
    engine::Color selectedColour{0.735849f, 0.686369f, 0.503293f, 1.0f};
    engine::Color normalColour{1.0f, 1.0f, 1.0f, 1.0f};
    // Quick-text button name to the text it sends.
    std::map<std::string, std::string, std::less<>> quickTexts;
    // The typed-message field the scene's send button reads.
    engine::Ref<engine::TMP_InputField> messageInput;

    // The highlight of an open drop-down or menu button (the defaults of selectedColour, used as constants).
    static constexpr engine::Color kHighlight{0.735849f, 0.686369f, 0.503293f, 1.0f};

    // ---- Panels (LobbyPanelControllerPanels.cpp) ----

    void ShowAuxPanel();
    // Under the controller's status panel: the first status part hidden, the second shown.
    void SwitchStatusParts();
    // The controller's session text panel, once the session text has been set (else one error line).
    void ShowSessionTextPanel();
    void HideSessionTextPanel();
    void ToggleMenuChild();
    void ShowMenuChild();
    void HideMenuChild();
    // The button named prefix + name under menuPanel: highlighted or white.
    void SetMenuButtonColour(std::string_view name, bool selected);
    void ToggleFirstTab();
    void ToggleSecondTab();
    // The tab button of that name under tabButtonsRoot: selectedColour or normalColour.
    void SetTabColour(std::string_view name, bool selected);
    // The slide panel under slideRoot slides in from its offset, or to its baseline with the opened event.
    void SlideIn();
    void SlideInAndNotify();
    void TogglePresetPanel();
    void ToggleQuickTextPanel();
    void ClosePresetPanel();
    void CloseQuickTextPanel();
    // Deactivates the object's parent, when it has one.
    void HideParentOf(engine::GameObject* object);

    // ---- Messages (LobbyPanelControllerMessages.cpp) ----

    // Emits the field's text as a room message, then empties the field.
    void SendTypedMessage(engine::TMP_InputField* field);
    // Emits the preset or quick text named by the clicked object (nothing for another name), then closes
    // its list.
    void SendPreset(engine::GameObject* clicked);
    void SendQuickText(engine::GameObject* clicked);

    // ---- Room (LobbyPanelControllerRoom.cpp) ----

    void ResetSeatMarkers();
    // Emits the mode request with the session's number, then hides the controller's mode panel.
    void RequestModeA();
    void RequestModeB();
    // Stops every sound, emits leave-room, cancels the pending routine, goes home and resets the room.
    void LeaveRoom();
    // The room view's selected entry becomes the clicked object's name; an entry held under that name is
    // logged, its effects card scales out and the controller shows its room.
    void OpenRoomEntry(engine::GameObject* clicked);

protected:
    void Awake() override;
    void Update() override;

private:
    void RequestMode(std::string_view mode);
    // Emits through the socket manager's instance; one warning when there is none.
    void Emit(std::string_view eventName, engine::Json payload);
    engine::GameObject* MenuPart(std::string_view name) const;
    static void Colour(engine::GameObject* object, engine::Color colour);
    // The no-argument forms the scene's buttons call.
    void SendTypedMessageFromField();
    void SendSelectedPreset();
    void SendSelectedQuickText();
    void OpenSelectedRoomEntry();
    static engine::GameObject* Selection();
};

}  // namespace mossgrove
