// PNG and JPEG decoding and PNG encoding for Texture2D, with stb_image and stb_image_write. This is the one
// place the stb implementations are compiled.
#include <algorithm>
#include <cstring>
#include <string>

#include "engine/media/Texture2D.h"
#include "engine/runtime/Log.h"
#include "media/MediaTexts.h"

#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STB_IMAGE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wcast-align"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wtype-limits"
#include "stb_image.h"
#include "stb_image_write.h"
#pragma GCC diagnostic pop

namespace engine {

namespace {

// CopyFlipped and the cast in EncodeToPNG treat an array of Color32 as packed four-byte pixels;
// padding in the struct would shift every pixel after the first.
static_assert(sizeof(Color32) == 4, "pixels are copied as RGBA bytes");

// Returns false in every case, so that LoadImage can log a refusal and leave in a single return
// statement.
bool Reject(std::string_view reason, const std::string& detail = {}) {
    std::string text = std::string(media_texts::kImageRejected) + std::string(reason);
    if (!detail.empty()) text += " (" + detail + ")";
    Log::Warning(text);
    return false;
}

// Copies `height` rows of RGBA bytes into pixels, reversing the row order (image files start at the top).
void CopyFlipped(const std::uint8_t* rows, int width, int height, Color32* out) {
    // With width 2 and height 3 a row is 8 bytes: source row 0 lands at pixel index 4, row 1 at 2
    // and row 2 at 0. The two buffers must not overlap, as memcpy requires.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(out + static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width),
                    rows + static_cast<std::size_t>(y) * rowBytes, rowBytes);
}

// Write callback for stb: context is the vector EncodeToPNG passed in. Each call appends, so
// output that arrives in several pieces stays in order.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

// Works on local data and assigns the members only at the very end, so a refused image leaves the
// old pixels, size and format as they were.
bool Texture2D::LoadImage(std::span<const std::uint8_t> data) {
    if (data.empty()) return Reject(media_texts::kImageEmpty);
    // stb takes the length as an int, so the size is bounded before the narrowing cast that
    // follows.
    if (data.size() > kMaxImageBytes) return Reject(media_texts::kImageTooLarge, std::to_string(data.size()));
    const int length = static_cast<int>(data.size());
    int width = 0, height = 0, channels = 0;
    // The header alone first: dimensions are checked before any pixel memory is asked for.
    if (!stbi_info_from_memory(data.data(), length, &width, &height, &channels))
        return Reject(media_texts::kImageUnknown);
    // The product is formed in 64 bits, because two sides that each pass their own limit could
    // still overflow an int when multiplied.
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide ||
        std::int64_t(width) * height > kMaxImagePixels)
        return Reject(media_texts::kImageDimensions, std::to_string(width) + " x " + std::to_string(height));

    // The final argument 4 makes stb deliver RGBA whatever the file holds; channels only reports
    // the file's own count and must not be used for sizes.
    int decodedWidth = 0, decodedHeight = 0;
    stbi_uc* decoded =
        stbi_load_from_memory(data.data(), length, &decodedWidth, &decodedHeight, &channels, 4);
    if (!decoded) return Reject(media_texts::kImageDamaged, stbi_failure_reason());
    // CopyFlipped reads as many bytes as the header's dimensions call for, so a decode with
    // another size has to be dropped before the copy.
    if (decodedWidth != width || decodedHeight != height) {
        stbi_image_free(decoded);
        return Reject(media_texts::kImageDamaged);
    }
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    CopyFlipped(decoded, width, height, pixels.data());
    stbi_image_free(decoded);

    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
    format_ = TextureFormat::RGBA32;
    return true;
}

// PNG stores the top row first and pixels_ the bottom row, so the rows are turned in a copy and
// the texture stays unchanged. An empty result means failure, with the error logged.
std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    if (width_ <= 0 || height_ <= 0) {
        Log::Error(media_texts::kEncodeEmpty);
        return {};
    }
    std::vector<Color32> topFirst(pixels_.size());
    CopyFlipped(reinterpret_cast<const std::uint8_t*>(pixels_.data()), width_, height_, topFirst.data());
    std::vector<std::uint8_t> png;
    if (!stbi_write_png_to_func(&AppendBytes, &png, width_, height_, 4, topFirst.data(), width_ * 4)) {
        Log::Error(media_texts::kEncodeFailed);
        return {};
    }
    return png;
}

}  // namespace engine
