#pragma once
// Fixed texts of the UI kit: log lines and file-format complaints.

namespace engine::ui_texts {

inline constexpr const char* kListenersNotArray =
    "expected an array of listeners {\"target\": ..., \"method\": ...}";
inline constexpr const char* kListenerWithoutMethod = "a listener entry needs a \"method\" name";
inline constexpr const char* kSelectionReentered =
    "SetSelectedGameObject was called while a selection change was being delivered; ignored";
inline constexpr const char* kLinePositionOutOfRange = "LineRenderer: position index out of range: ";
inline constexpr const char* kRectOffsetBad = "expected {\"left\", \"right\", \"top\", \"bottom\"} integers";

}  // namespace engine::ui_texts
