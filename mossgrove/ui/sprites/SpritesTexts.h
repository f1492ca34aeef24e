#pragma once
// Fixed texts of the sprite animators.
#include <cstddef>
#include <string_view>

namespace mossgrove::ui_texts {

// ---- Sprite animators ----

inline constexpr std::string_view kSequenceNoFrames = "no frames; nothing plays";
inline constexpr std::string_view kSequenceNoImage = "no Image on its object; the play stops";
// Logged by the static wait routine, which has no player to name.
inline constexpr std::string_view kSequencePlayerMissing = "No sprite sequence player to wait for";
inline constexpr std::string_view kCyclerNoFrames = "no frames; nothing cycles";
inline constexpr std::string_view kCyclerNoImage = "no Image on its object; nothing cycles";
inline constexpr std::string_view kSwapperNoImage = "no Image on its object";
inline constexpr std::string_view kSwapperNoCanvasGroup =
    "needs a CanvasGroup beside its Image; the first sprite stays";
// Method names that scenes and the repeating schedule call.
inline constexpr std::string_view kCyclerNextSprite = "NextSprite";

}  // namespace mossgrove::ui_texts
