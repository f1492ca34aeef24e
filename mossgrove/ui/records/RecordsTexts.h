#pragma once
// Fixed texts of the shared small records.
#include <cstddef>
#include <string_view>

namespace mossgrove::ui_texts {

// ---- Shared small records ----

inline constexpr std::string_view kEmptyPayloadText = "{}";
// The picture address of a player summary: this prefix and the picture name as one escaped path segment.
inline constexpr std::string_view kPlayerPicturePrefix = "https://pictures.ternwick.example/avatars/";
// The date of a player summary, compared as a key (the invariant form "yyyy-MM-dd HH:mm:ss").
inline constexpr std::string_view kSummaryDateShape = "dddd-dd-dd dd:dd:dd";
inline constexpr std::string_view kPlayerPictureError = "Player summary: the picture of '{}' has no address: {}";

}  // namespace mossgrove::ui_texts
