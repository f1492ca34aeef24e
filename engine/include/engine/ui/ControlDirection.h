#pragma once
// Which way a slider or a scrollbar grows from its minimum to its maximum value.
namespace engine {

enum class ControlDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

}  // namespace engine
