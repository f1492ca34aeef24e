#include "match/InputWatcher.h"

#include <string>

#include "core/Singleton.h"
#include "engine/input/Keyboard.h"
#include "engine/runtime/Time.h"
#include "engine/serial/TypeRegistry.h"
#include "match/PlayerResponsePanel.h"

namespace mossgrove {

using engine::Key;

// clang-format off
const std::array<Key, 20> InputWatcher::kDigitKeys = {
    Key::Digit0,  Key::Digit1,  Key::Digit2,  Key::Digit3,  Key::Digit4,
    Key::Digit5,  Key::Digit6,  Key::Digit7,  Key::Digit8,  Key::Digit9,
    Key::Numpad0, Key::Numpad1, Key::Numpad2, Key::Numpad3, Key::Numpad4,
    Key::Numpad5, Key::Numpad6, Key::Numpad7, Key::Numpad8, Key::Numpad9,
};
// clang-format on

void InputWatcher::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("answerInput", &InputWatcher::answerInput)
        .Field("listening", &InputWatcher::listening)
        .Field("repeatDelay", &InputWatcher::repeatDelay)
        .Field("repeatInterval", &InputWatcher::repeatInterval)
        .Method("SubmitFromButton", &InputWatcher::SubmitFromButton);
}

InputWatcher* InputWatcher::Instance() {
    return Singleton<InputWatcher>::Get();
}

void InputWatcher::set_Instance(InputWatcher* instance) {
    Singleton<InputWatcher>::Set(instance);
}

void InputWatcher::Awake() {
    Singleton<InputWatcher>::Claim(this, WakeRule::PersistentKeepFirst);
}

void InputWatcher::SetListening(int mode) {
    listening = mode == 1;
    if (!listening) repeat_.heldKey = nullptr;
}

void InputWatcher::SubmitFromButton() {
    if (PlayerResponsePanel* panel = PlayerResponsePanel::Instance()) panel->SubmitInput();
}

template <typename Action>
bool InputWatcher::HandleRepeat(const engine::KeyControl& key, Action action) {
    const float now = engine::Time::time;
    if (key.wasPressedThisFrame()) {
        action();
        repeat_ = {now + repeatDelay, &key};
        return true;
    }
    if (key.isPressed() && repeat_.heldKey == &key && now >= repeat_.nextRepeatTime) {
        action();
        repeat_.nextRepeatTime = now + repeatInterval;
        return true;
    }
    return false;
}

void InputWatcher::RemoveLastCharacter() {
    if (!answerInput) return;
    std::string text = answerInput->text();
    if (text.empty()) return;
    // One character, not one byte: drop the UTF-8 continuation bytes with their lead byte.
    std::size_t end = text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.erase(end);
    answerInput->SetText(std::move(text));
}

void InputWatcher::AppendDigit(char digit) {
    if (!answerInput) return;
    const std::string& text = answerInput->text();
    std::size_t characters = 0;
    for (char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    if (characters >= kMaxAnswerLength) return;
    answerInput->SetText(text + digit);
    answerInput->MoveTextEnd(false);
}

void InputWatcher::Update() {
    engine::Keyboard* keyboard = engine::Keyboard::current();
    if (!listening || !keyboard) return;
    HandleRepeat(keyboard->backspaceKey(), [this] { RemoveLastCharacter(); });
    for (Key key : kDigitKeys) {
        const engine::KeyControl& control = (*keyboard)[key];
        // The control's name ends in its digit ("digit7", "numpad7").
        if (HandleRepeat(control, [this, &control] { AppendDigit(control.name().back()); })) break;
    }
    if (keyboard->deleteKey().wasPressedThisFrame() && answerInput) answerInput->SetText(std::string());
    if (keyboard->enterKey().wasPressedThisFrame() || keyboard->numpadEnterKey().wasPressedThisFrame())
        if (PlayerResponsePanel* panel = PlayerResponsePanel::Instance()) panel->SubmitInput();
}

TERNWICK_COMPONENT(InputWatcher)

}  // namespace mossgrove
