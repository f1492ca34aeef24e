#include "engine/media/Texture2D.h"

#include "engine/media/Sprite.h"
#include "engine/runtime/Log.h"

namespace engine {

Texture2D::Texture2D(int width, int height)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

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
        Log::Error("SetPixels32 needs width x height pixels");
        return;
    }
    pixels_ = std::move(pixels);
}

void Texture2D::Reinitialize(int width, int height) {
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color32{});
}

Sprite* Sprite::Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    if (!texture || rect.x < 0 || rect.y < 0 || rect.xMax() > float(texture->width()) ||
        rect.yMax() > float(texture->height()) || rect.width <= 0 || rect.height <= 0) {
        Log::Error("Sprite::Create needs a rectangle inside the texture");
        return nullptr;
    }
    auto sprite = std::unique_ptr<Sprite>(new Sprite());
    sprite->texture_ = texture;
    sprite->rect_ = rect;
    sprite->pivot_ = Vector2::Scale(pivot, rect.size());
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    Sprite* raw = sprite.get();
    Adopt(std::move(sprite));
    return raw;
}

}  // namespace engine
