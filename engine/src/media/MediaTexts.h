/*
 * Holds the wording of the media code's log messages as compile-time string views. Some are
 * complete messages, others are prefixes that end in a space so that the caller can append a name
 * or a reason directly.
 */
#pragma once
// Log texts of the media kit.
#include <string_view>

namespace engine::media_texts {

inline constexpr std::string_view kSpriteOutside = "Sprite::Create needs a rectangle inside the texture";
inline constexpr std::string_view kSetPixelsSize = "SetPixels32 needs width x height pixels";
inline constexpr std::string_view kImageRejected = "LoadImage: ";
// This reason and the four after it are appended to kImageRejected, so empty input is logged as
// "LoadImage: no data".
inline constexpr std::string_view kImageEmpty = "no data";
inline constexpr std::string_view kImageTooLarge = "the data is larger than the limit";
inline constexpr std::string_view kImageUnknown = "the data is not a PNG or JPEG image";
inline constexpr std::string_view kImageDimensions = "the image's size is beyond the limits";
inline constexpr std::string_view kImageDamaged = "the image could not be decoded";
inline constexpr std::string_view kEncodeEmpty = "EncodeToPNG: the texture has no pixels";
inline constexpr std::string_view kEncodeFailed = "EncodeToPNG: the encoder failed";
// ReadFile appends the bare file name, and then a colon with the cause when it knows one.
inline constexpr std::string_view kAssetUnreadable = "cannot read the asset file ";
inline constexpr std::string_view kClipBad = "an audio clip file needs {\"length\": seconds >= 0}: ";
inline constexpr std::string_view kPlayDisabled = "Cannot play a disabled audio source";
inline constexpr std::string_view kNoParameter = "Animator has no parameter ";
inline constexpr std::string_view kParameterType = "Animator parameter of another type: ";
inline constexpr std::string_view kNoState = "Animator has no state ";
inline constexpr std::string_view kBadLayer = "Animator has one layer; invalid layer index ";

}  // namespace engine::media_texts
