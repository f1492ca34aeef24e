/*
 * Stores a texture as one row-major vector of width times height pixels. The constructors,
 * SetPixels32 and Reinitialize keep that length, and the single-pixel accessors rely on it.
 */
#include "engine/media/Texture2D.h"

#include "engine/runtime/Log.h"
#include "media/MediaTexts.h"

namespace engine {

namespace {
std::size_t PixelCount(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}
}  // namespace

// A negative size becomes 0. The count uses the clamped members, so width_ and height_ must be
// initialised before pixels_.
Texture2D::Texture2D(int width, int height)
    : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0), pixels_(PixelCount(width_, height_)) {}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool) : Texture2D(width, height) {
    format_ = format;
}

// Outside the texture the result is a default Color32. Inside, with width 4, pixel (1, 2) is at
// index 2 * 4 + 1 = 9.
Color32 Texture2D::GetPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

void Texture2D::SetPixel32(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] =
        color;
}

void Texture2D::SetPixels32(std::vector<Color32> pixels) {
    if (pixels.size() != pixels_.size()) {
        Log::Error(media_texts::kSetPixelsSize);
        return;
    }
    pixels_ = std::move(pixels);
}

// The old pixels are discarded, not scaled, and format_ is kept.
void Texture2D::Reinitialize(int width, int height) {
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    pixels_.assign(PixelCount(width_, height_), Color32{});
}

}  // namespace engine
