#pragma once
// Keyboard keys, and their control names as bindings and lookups spell them. Names are lower camel case:
// "a".."z", "digit0".."digit9" (main row), "numpad0".."numpad9", "numpadEnter", "enter", "space", "tab",
// "escape", "backspace", "delete", "f1".."f12", "leftArrow", "leftShift", "leftCtrl", "leftAlt", ... (see
// Key.cpp for the full table). The name of a digit key ends in its digit.
#include <string_view>

namespace engine {

// clang-format off
enum class Key {
    None,
    Space, Enter, Tab, Backquote, Quote, Semicolon, Comma, Period, Slash, Backslash, LeftBracket,
    RightBracket, Minus, Equals,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    LeftShift, RightShift, LeftAlt, RightAlt, LeftCtrl, RightCtrl, LeftMeta, RightMeta,
    Escape, LeftArrow, RightArrow, UpArrow, DownArrow, Backspace, PageDown, PageUp, Home, End, Insert, Delete,
    CapsLock, NumLock, PrintScreen, ScrollLock, Pause,
    NumpadEnter, NumpadDivide, NumpadMultiply, NumpadPlus, NumpadMinus, NumpadPeriod, NumpadEquals,
    Numpad0, Numpad1, Numpad2, Numpad3, Numpad4, Numpad5, Numpad6, Numpad7, Numpad8, Numpad9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(Key::Count);

// "digit5" for Key::Digit5; empty for None and Count.
std::string_view KeyName(Key key);
// The key with that control name, compared ignoring case; a lone digit "5" also names Key::Digit5. None
// when unknown.
Key KeyFromName(std::string_view name);

// Key::Digit0 + digit, Key::Numpad0 + digit; None outside 0..9.
Key DigitKey(int digit);
Key NumpadKey(int digit);

}  // namespace engine
