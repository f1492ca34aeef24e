#pragma once
// Fixed texts of the sprite animators.
#include <cstddef>
#include <string_view>

namespace mossgrove::ui_texts {

// ---- Sprite animators ----

inline constexpr std::string_view kSequenceNoFrames = "Sprite sequence has no frames; nothing plays";
inline constexpr std::string_view kSequenceNoImage =
    "Sprite sequence has no Image on its object; the play stops";
inline constexpr std::string_view kSequencePlayerMissing = "No sprite sequence player to wait for";
inline constexpr std::string_view kCyclerNoFrames = "Sprite cycler has no frames; nothing cycles";
inline constexpr std::string_view kCyclerNoImage = "Sprite cycler has no Image on its object; nothing cycles";
inline constexpr std::string_view kSwapperNoImage = "Sprite swapper has no Image on its object";
inline constexpr std::string_view kSwapperNoCanvasGroup =
    "Sprite swapper needs a CanvasGroup beside its Image; the first sprite stays";
// Method names that scenes and the repeating schedule call.
inline constexpr std::string_view kCyclerNextSprite = "NextSprite";

}  // namespace mossgrove::ui_texts
