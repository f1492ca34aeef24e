#pragma once
// The keyboard, when there is one. Keys are fixed controls: the same key is the same object for as long
// as the runtime lives, so a held reference can be compared with another key by address.
//
//   if (Keyboard* keyboard = Keyboard::current())
//       if (keyboard->f11Key().wasPressedThisFrame()) ToggleFullScreen();
#include <array>
#include <string>
#include <string_view>

#include "engine/input/ButtonControl.h"
#include "engine/input/Key.h"

namespace engine {

class KeyControl : public ButtonControl {
public:
    explicit KeyControl(Key key = Key::None) : ButtonControl(KeyName(key)), key_(key) {}
    Key keyCode() const { return key_; }

private:
    Key key_;
};

class Keyboard {
public:
    // Null when no keyboard is connected (or no runtime exists).
    static Keyboard* current();

    const KeyControl& operator[](Key key) const;
    // By control name (see Key.h); null when no key has that name.
    const KeyControl* FindKey(std::string_view name) const;
    const std::array<KeyControl, kKeyCount>& allKeys() const { return keys_; }
    bool anyKeyPressed() const;
    // The text typed this frame (UTF-8), empty in frames without any.
    const std::string& textInput() const { return textInput_; }

    const KeyControl& digitKey(int digit) const { return (*this)[DigitKey(digit)]; }
    const KeyControl& numpadKey(int digit) const { return (*this)[NumpadKey(digit)]; }
    const KeyControl& escapeKey() const { return (*this)[Key::Escape]; }
    const KeyControl& enterKey() const { return (*this)[Key::Enter]; }
    const KeyControl& numpadEnterKey() const { return (*this)[Key::NumpadEnter]; }
    const KeyControl& backspaceKey() const { return (*this)[Key::Backspace]; }
    const KeyControl& deleteKey() const { return (*this)[Key::Delete]; }
    const KeyControl& spaceKey() const { return (*this)[Key::Space]; }
    const KeyControl& tabKey() const { return (*this)[Key::Tab]; }
    const KeyControl& f11Key() const { return (*this)[Key::F11]; }

private:
    friend class InputService;
    Keyboard();
    std::array<KeyControl, kKeyCount> keys_;
    std::string textInput_;
};

}  // namespace engine
