/*
 * Message prefixes that end in a space, so the binding path, name, id, index or error text can be
 * appended directly; as constexpr views they need no allocation and no start-up order.
 */
#pragma once
// Log texts of the input kit.
#include <string_view>

namespace engine::input_texts {

inline constexpr std::string_view kUnknownBinding = "InputAction: no control at binding path ";
inline constexpr std::string_view kNoRuntime = "InputAction: cannot enable without a running engine: ";
inline constexpr std::string_view kListenerThrew = "InputAction listener threw: ";
inline constexpr std::string_view kTouchAlreadyDown = "InputFeed: touch already down: ";
inline constexpr std::string_view kTouchNotDown = "InputFeed: no touch down with id ";
inline constexpr std::string_view kTouchIndex = "Input.GetTouch: no touch at index ";
inline constexpr std::string_view kUnknownKey = "Input: no key named ";

}  // namespace engine::input_texts
