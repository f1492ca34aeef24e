#pragma once
// Three small pieces of the lobby: the message popup that shows a two-text message from the real-time server,
// the code-entry panel whose typed code is sent to the server as one event, and an action button the online
// controller shows and hides. Its first copy survives scene loads; later copies remove their object.
//
//   MessagePopup::Instance()->PopUp(&record);   // texts replaced; pops in only when not already shown
//
// Server texts are shown as written (rich text off). Typed codes are the player's secrets: the log carries
// their length only. While the entry panel is open the loading overlay holds this component's key.
#include <string>

#include "engine/json/JsonRecord.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {
class Button;
class TextMeshProUGUI;
}  // namespace engine

namespace mossgrove {

class LoadingOverlay;

// A message as the server sends it.
struct MessagePopupRecord {
    std::string MessageText;
    std::string CaptionText;
};
TERN_RECORD(MessagePopupRecord, MessageText, CaptionText);

class MessagePopup : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    static MessagePopup* Instance();
    static void SetInstance(MessagePopup* popup);

    static constexpr float kPopSeconds = 0.7f;

    // Null: one log line, nothing shown.
    void PopUp(const MessagePopupRecord* record);
    void OpenPanel();
    void ClosePanel();
    // Emits the entry text as the one argument of the code event; an empty entry sends and logs nothing.
    // The entry is kept and the panel stays open.
    void SubmitCode();
    void ShowActionButton();
    void HideActionButton();

    engine::Ref<engine::TextMeshProUGUI> entryText;
    engine::Ref<engine::GameObject> entryPanel;
    engine::Ref<engine::GameObject> messagePanel;
    engine::Ref<engine::TextMeshProUGUI> captionLabel;
    engine::Ref<engine::TextMeshProUGUI> messageLabel;
    engine::Ref<LoadingOverlay> busyOverlay;
    engine::Ref<engine::Button> actionButton;

protected:
    void Awake() override;
};

// The component behind keypad buttons: edits one text, a character at a time (whole UTF-8 characters).
class KeypadText : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    void AppendText(const std::string& text);
    void RemoveLastCharacter();

    engine::Ref<engine::TextMeshProUGUI> keypadTarget;
};

}  // namespace mossgrove
