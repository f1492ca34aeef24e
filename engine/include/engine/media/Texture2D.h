#pragma once
// A texture: RGBA32 pixels kept in memory (always readable). Row 0 is the bottom row, as the engine stores
// textures: GetPixel32(0, 0) is the bottom-left pixel. Decoding flips image files (stored top row first) on
// the way in and EncodeToPNG flips them back, so a file and its texture show the same picture.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Object.h"

namespace engine {

// Formats a texture can be asked for; pixels are always kept as RGBA32, the format is what it reports.
enum class TextureFormat { RGBA32, ARGB32, RGB24 };

class Texture2D : public Object {
public:
    // Limits on image data from outside (downloads, files): larger input fails cleanly before decoding.
    static constexpr std::size_t kMaxImageBytes = 32u << 20;   // encoded size
    static constexpr int kMaxImageSide = 8192;                 // width or height
    static constexpr std::int64_t kMaxImagePixels = 16 << 20;  // width x height (64 MiB of RGBA)

    Texture2D(int width, int height);
    Texture2D(int width, int height, TextureFormat format, bool mipChain);

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    bool isReadable() const { return true; }

    Color32 GetPixel32(int x, int y) const;
    void SetPixel32(int x, int y, Color32 color);
    Color GetPixel(int x, int y) const { return GetPixel32(x, y); }
    // Rows from the bottom, as the engine stores them.
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    void SetPixels32(std::vector<Color32> pixels);
    void Reinitialize(int width, int height);
    void Apply() {}

    // Decodes PNG or JPEG data into this texture, replacing its size and pixels. False (texture unchanged,
    // one warning in the log) on data that is not a PNG or JPEG image, is damaged, or breaks the limits
    // above.
    bool LoadImage(std::span<const std::uint8_t> data);
    // The pixels as a PNG file (8-bit RGBA); empty, with an error in the log, for a texture without pixels.
    std::vector<std::uint8_t> EncodeToPNG() const;

private:
    int width_;
    int height_;
    TextureFormat format_ = TextureFormat::RGBA32;
    std::vector<Color32> pixels_;
};

}  // namespace engine
