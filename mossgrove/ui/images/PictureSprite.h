#pragma once
// The sprite every picture view and row shows for a loaded picture: the whole texture, pivot in the centre.
// The picture cache hands out one texture per picture, so one sprite per texture is made and shared for the
// runtime's life; showing a picture again on a scrolled or rebuilt row makes nothing new.
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"

namespace mossgrove {

// The shared sprite over the whole texture; null for a null texture. Callers must not destroy it.
engine::Sprite* PictureSprite(engine::Texture2D* texture);

}  // namespace mossgrove
