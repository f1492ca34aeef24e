/*
 * Shows messages and a code entry panel, sends the typed code over the socket, and edits keypad
 * text. PopUp fills the labels before it animates the message panel in, while OpenPanel and
 * ClosePanel pair the entry panel with the busy overlay. SubmitCode reads the entry text but
 * neither clears it nor closes the panel. KeypadText is a separate component that works on its own
 * target label and shares only the UTF-8 helpers with the popup.
 */
#include "ui/popups/MessagePopup.h"

#include <cstddef>
#include <string_view>

#include "core/LoadingOverlay.h"
#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "engine/json/Json.h"
#include "engine/math/Vector.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/SocketManager.h"
#include "ui/effects/UiEffects.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx. In "é" (C3 A9) the byte A9 masks to 80 and
// matches, while the lead byte C3 masks to C0 and does not, so the character counts once.
bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Characters (code points) of UTF-8 text.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (char byte : text)
        if (!IsContinuation(byte)) ++count;
    return count;
}

// The log lines take this count in place of the typed text, so codes and keypad input stay out of
// the log.
std::string LengthText(std::string_view text) {
    return std::to_string(CharacterCount(text));
}

// Activation comes first so that the animation plays on a visible panel; the caller has to check
// for null.
void PopIn(engine::GameObject* panel) {
    panel->SetActive(true);
    UiEffects::AnimateScale(panel->transform(), MessagePopup::kPopSeconds);
}

}  // namespace

// ---- Message popup ----

void MessagePopup::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("entryText", &MessagePopup::entryText);
    type.Field("entryPanel", &MessagePopup::entryPanel);
    type.Field("messagePanel", &MessagePopup::messagePanel);
    type.Field("captionLabel", &MessagePopup::captionLabel);
    type.Field("messageLabel", &MessagePopup::messageLabel);
    type.Field("busyOverlay", &MessagePopup::busyOverlay);
    type.Field("actionButton", &MessagePopup::actionButton);
    type.Method("OpenPanel", &MessagePopup::OpenPanel);
    type.Method("ClosePanel", &MessagePopup::ClosePanel);
    type.Method("SubmitCode", &MessagePopup::SubmitCode);
    type.Method("ShowActionButton", &MessagePopup::ShowActionButton);
    type.Method("HideActionButton", &MessagePopup::HideActionButton);
}

MessagePopup* MessagePopup::Instance() {
    return Singleton<MessagePopup>::Get();
}
void MessagePopup::SetInstance(MessagePopup* popup) {
    Singleton<MessagePopup>::Set(popup);
}

void MessagePopup::Awake() {
    Singleton<MessagePopup>::Claim(this, WakeRule::PersistentKeepFirst);
}

void MessagePopup::PopUp(const MessagePopupRecord* record) {
    if (!record) {
        engine::Log::Warning(ui_texts::kMessageNull, this);
        return;
    }
    if (!messagePanel || !captionLabel || !messageLabel) {
        engine::Log::Warning(ui_texts::kMessageNoLabels, this);
        return;
    }
    // Rich text is switched off before the text is set, so markup inside a message appears as
    // plain characters.
    captionLabel->SetRichText(false);
    captionLabel->SetText(record->CaptionText);
    messageLabel->SetRichText(false);
    messageLabel->SetText(record->MessageText);
    // A panel already on screen gets the new texts in place without popping in again.
    if (messagePanel->activeInHierarchy()) return;
    PopIn(messagePanel.Get());
}

void MessagePopup::OpenPanel() {
    if (busyOverlay) busyOverlay->Show(this);
    if (!entryPanel) {
        engine::Log::Warning(ui_texts::kEntryNoPanel, this);
        return;
    }
    PopIn(entryPanel.Get());
}

void MessagePopup::ClosePanel() {
    // The overlay is released before the panel check, so a missing entry panel cannot keep it up.
    if (busyOverlay) busyOverlay->Hide(this);
    if (!entryPanel) {
        engine::Log::Warning(ui_texts::kEntryNoPanel, this);
        return;
    }
    // The panel stays active until the scale-out ends; the Ref copy lets the callback cope with a
    // panel destroyed in the meantime.
    engine::Ref<engine::GameObject> hidden = entryPanel;
    UiEffects::AnimateScaleOut(entryPanel->transform(), kPopSeconds, [hidden] {
        if (hidden) hidden->SetActive(false);
    });
}

void MessagePopup::SubmitCode() {
    // An empty entry is dropped without a log line; a missing socket gives a warning, and the text
    // stays in place for another try.
    if (!entryText || entryText->text().empty()) return;
    const std::string& code = entryText->text();
    auto* socket = SocketManager::Instance();
    if (!socket) {
        engine::Log::Warning(ui_texts::kCodeNoSocket, this);
        return;
    }
    engine::Log::Info(FormatText(ui_texts::kCodeSubmitted, {LengthText(code)}), this);
    socket->Emit(ui_texts::kCodeEvent, engine::Json(code));
}

void MessagePopup::ShowActionButton() {
    if (!actionButton) return;
    actionButton->gameObject()->SetActive(true);
    actionButton->SetInteractable(true);
}

void MessagePopup::HideActionButton() {
    if (!actionButton) return;
    actionButton->gameObject()->SetActive(false);
    actionButton->SetInteractable(false);
}

// ---- Keypad ----

void KeypadText::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("keypadTarget", &KeypadText::keypadTarget);
    type.Method("RemoveLastCharacter", &KeypadText::RemoveLastCharacter);
}

void KeypadText::AppendText(const std::string& text) {
    // Logged before the target check, so typing leaves a trace even when no label is set.
    engine::Log::Info(FormatText(ui_texts::kKeypadTyped, {LengthText(text)}), this);
    if (!keypadTarget) return;
    keypadTarget->SetRichText(false);
    keypadTarget->SetText(keypadTarget->text() + text);
}

void KeypadText::RemoveLastCharacter() {
    if (!keypadTarget || keypadTarget->text().empty()) return;
    std::string text = keypadTarget->text();
    // Steps back from the last byte to the start of its character, so no half character remains.
    // For "aé" (61 C3 A9) `end` goes from 2 to 1 and the erase leaves "a". The empty check above
    // keeps `size() - 1` from wrapping around.
    std::size_t end = text.size() - 1;
    while (end > 0 && IsContinuation(text[end])) --end;
    text.erase(end);
    keypadTarget->SetText(std::move(text));
}

TERNWICK_COMPONENT(MessagePopup)
TERNWICK_COMPONENT(KeypadText)

}  // namespace mossgrove
