#pragma once
// A texture: RGBA32 pixels kept in memory (always readable).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Object.h"

namespace engine {

class Texture2D : public Object {
public:
    Texture2D(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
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
    // one warning in the log) on data that is not an image or breaks the size limits.
    bool LoadImage(std::span<const std::uint8_t> data);
    std::vector<std::uint8_t> EncodeToPNG() const;

private:
    int width_;
    int height_;
    std::vector<Color32> pixels_;
};

}  // namespace engine
