/*
 * Translates between key values and their text names, and from digits to keys. One table, indexed
 * by the numeric value of the key, serves both directions, so its order and the enumeration must
 * change together. Input that matches nothing gives an empty name or Key::None instead of an
 * error.
 */
#include "engine/input/Key.h"

#include <array>

#include "input/NameMatch.h"

namespace engine {

namespace {

// Indexed by Key; the order of the enumeration.
// clang-format off
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "",
    "space", "enter", "tab", "backquote", "quote", "semicolon", "comma", "period", "slash", "backslash",
    "leftBracket", "rightBracket", "minus", "equals",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u",
    "v", "w", "x", "y", "z",
    "digit0", "digit1", "digit2", "digit3", "digit4", "digit5", "digit6", "digit7", "digit8", "digit9",
    "leftShift", "rightShift", "leftAlt", "rightAlt", "leftCtrl", "rightCtrl", "leftMeta", "rightMeta",
    "escape", "leftArrow", "rightArrow", "upArrow", "downArrow", "backspace", "pageDown", "pageUp", "home",
    "end", "insert", "delete", "capsLock", "numLock", "printScreen", "scrollLock", "pause",
    "numpadEnter", "numpadDivide", "numpadMultiply", "numpadPlus", "numpadMinus", "numpadPeriod",
    "numpadEquals",
    "numpad0", "numpad1", "numpad2", "numpad3", "numpad4", "numpad5", "numpad6", "numpad7", "numpad8",
    "numpad9",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
};
// clang-format on
static_assert(kNames.back() == "f12", "one name per key, in the order of the enumeration");

}  // namespace

// The range check keeps a casted, out of range value from reading past the table. Key::None also
// yields an empty name.
std::string_view KeyName(Key key) {
    int index = static_cast<int>(key);
    return index >= 0 && index < kKeyCount ? kNames[static_cast<std::size_t>(index)] : std::string_view();
}

// A single digit is shorthand for the digit row, so "7" and "digit7" both give Digit7.
Key KeyFromName(std::string_view name) {
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return DigitKey(name[0] - '0');
    if (name.empty()) return Key::None;
    // Starts at 1 because entry 0 is the empty name of Key::None.
    for (int i = 1; i < kKeyCount; ++i)
        if (input_names::SameIgnoringCase(kNames[static_cast<std::size_t>(i)], name))
            return static_cast<Key>(i);
    return Key::None;
}

// Relies on Digit0 to Digit9 being consecutive: 3 gives Digit0 + 3, while 10 or -1 gives None.
Key DigitKey(int digit) {
    return digit >= 0 && digit <= 9 ? static_cast<Key>(static_cast<int>(Key::Digit0) + digit) : Key::None;
}

// Needs Numpad0 to Numpad9 to be consecutive too.
Key NumpadKey(int digit) {
    return digit >= 0 && digit <= 9 ? static_cast<Key>(static_cast<int>(Key::Numpad0) + digit) : Key::None;
}

}  // namespace engine
