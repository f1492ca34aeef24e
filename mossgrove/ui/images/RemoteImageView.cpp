/*
 * Shows a remote picture together with an optional level display. A load raises a serial number
 * and hands it to the cache with its callback; when the answer comes, the callback compares that
 * number with the view's present one and drops the answer if a newer load has begun. The level
 * display is worked out at once from level and tier, with sprites loaded from resources by number,
 * and does not wait for the picture.
 */
#include "ui/images/RemoteImageView.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/TextFormat.h"
#include "engine/media/Sprite.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/serial/Resources.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "ui/images/PictureSprite.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace texts = ui_texts;
using engine::GameObject;
using engine::Image;
using engine::Sprite;

namespace {

// The lit pips alternate between two lists of ten, so this must stay twice kPipsPerList.
constexpr int kPipCount = 20;
constexpr int kPipsPerList = 10;

// Puts the number into the resource pattern and loads that sprite; callers must handle null for a
// missing one.
Sprite* LoadNumbered(std::string_view pattern, long long number) {
    return engine::Resources::Load<Sprite>(FormatText(pattern, {std::to_string(number)}));
}

void SetPipActive(const engine::Ref<Image>& pip, bool active) {
    if (pip) pip->gameObject()->SetActive(active);
}

// Sets the sprite on the object's Image and shows the object; an object without an Image stays as it is.
void ShowSprite(GameObject* target, Sprite* sprite) {
    if (auto* image = target->GetComponent<Image>()) {
        image->SetSprite(sprite);
        target->SetActive(true);
    }
}

}  // namespace

void RemoteImageView::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("pipsA", &RemoteImageView::pipsA)
        .Field("pipsB", &RemoteImageView::pipsB)
        .Field("badge", &RemoteImageView::badge)
        .Field("frame", &RemoteImageView::frame)
        .Field("secondFrame", &RemoteImageView::secondFrame)
        .Field("cache", &RemoteImageView::cache)
        .Field("picture", &RemoteImageView::picture);
}

TERNWICK_COMPONENT(RemoteImageView)

void RemoteImageView::LoadWithOptions(std::string_view name, int level, RemoteImageCache* from, int tier) {
    cache = from;
    ShowLevel(level, tier);
    Request(name, from);
}

// Leaves the level parts as an earlier load set them.
void RemoteImageView::Load(std::string_view name, RemoteImageCache* from) {
    cache = from;
    Request(name, from);
}

// The serial is raised before the cache is called, because a cached picture is answered inside
// LoadImageCached and must already match it.
void RemoteImageView::Request(std::string_view name, RemoteImageCache* from) {
    // The latest request wins even when it cannot be made: an answer still on its way is stale.
    requestedName_ = std::string(name);
    // With load 1 still waiting, load 2 makes this 2, and the answer carrying 1 is dropped. A
    // number also tells apart two loads of the same name.
    const std::uint64_t serial = ++requestSerial_;
    if (!from) {
        engine::Log::Error(FormatText(texts::kViewNoCache, {name}), this);
        return;
    }
    from->LoadImageCached(
        name,
        [view = engine::Ref<RemoteImageView>(this), serial,
         requested = requestedName_](engine::Texture2D* texture) {
            // The reference is tested first: it is empty once the view is destroyed, and the
            // serial could not be read then.
            if (!view || view->requestSerial_ != serial) return;
            view->OnPictureLoaded(requested, texture);
        },
        "");
}

void RemoteImageView::OnPictureLoaded(std::string_view name, engine::Texture2D* texture) {
    if (!picture || !texture) {
        engine::Log::Warning(FormatText(texts::kViewNoPicture, {name}), this);
        return;
    }
    picture->SetSprite(PictureSprite(texture));
    // The Image's object may have been hidden until there was a picture to show.
    picture->gameObject()->SetActive(true);
    picture->SetColor(engine::Color(1, 1, 1, 1));
}

void RemoteImageView::ShowLevel(int level, int tier) {
    // A picture-only view (a row's or a card's picture) has no level display to fill.
    if (pipsA.empty() && pipsB.empty() && !badge && !frame && !secondFrame) return;
    const long long wide = level;  // level - 1 must not overflow
    // Level -3 lights no pips, level 7 lights seven, and level 45 lights all twenty.
    const int filled = int(std::clamp<long long>(wide, 0, kPipCount));
    // Level 20 gives 19 / 20 + 1 = 1 and level 21 gives 2. Level 100 still gives 5, but 101 would
    // give 6, hence the separate case above 100.
    const long long rank = wide > 100 ? 5 : std::clamp<long long>((wide - 1) / 20 + 1, 1, 999);
    long long inGroup = 20;
    if (wide < 100) {
        // Level 45 leaves 5, so five pips get the rank 3 sprite and the other fifteen rank 2.
        // Level 40 leaves 0, which means a full group of 20.
        inGroup = wide % 20;
        if (inGroup == 0) inGroup = 20;
    }
    // Rank 1 has no rank below it and uses its own sprite for both.
    const long long previous = rank >= 2 ? rank - 1 : 1;

    // Both sprites are loaded before a pip is touched, so a missing one cannot leave the display
    // half changed.
    Sprite* current = LoadNumbered(texts::kPipSpritePattern, rank);
    Sprite* older = LoadNumbered(texts::kPipSpritePattern, previous);
    if (!current || !older) {
        engine::Log::Warning(
            FormatText(texts::kViewNoPipSprite, {std::to_string(rank), std::to_string(previous)}), this);
        return;
    }

    for (const auto& pip : pipsA) SetPipActive(pip, false);
    for (const auto& pip : pipsB) SetPipActive(pip, false);
    for (int i = 0; i < filled; ++i) {
        const auto& list = i % 2 == 0 ? pipsA : pipsB;
        // i = 0 and 1 give index 9 in A and B, i = 2 and 3 give index 8, and i = 19 ends at B[0].
        // Lists shorter than ten lose their high indexes, which the next check skips.
        const std::size_t index = std::size_t(kPipsPerList - 1 - i / 2);
        if (index >= list.size() || !list[index]) continue;
        list[index]->SetSprite(i < inGroup ? current : older);
        SetPipActive(list[index], true);
    }

    if (Sprite* badgeSprite = LoadNumbered(texts::kBadgeSpritePattern, rank); !badgeSprite) {
        engine::Log::Warning(FormatText(texts::kViewNoBadgeSprite, {std::to_string(rank)}), this);
    } else if (!badge) {
        engine::Log::Warning(texts::kViewNoBadge, this);
    } else {
        if (auto* image = badge->GetComponent<Image>()) image->SetSprite(badgeSprite);
        // The level text is looked up by child name; without that child the badge sprite is still
        // set and one warning is logged.
        engine::Transform* child = badge->transform()->Find(texts::kBadgeLevelChild);
        auto* label = child ? child->gameObject()->GetComponent<engine::TextMeshProUGUI>() : nullptr;
        if (!child) engine::Log::Warning(texts::kViewNoBadgeLevel, this);
        if (label) label->SetText(std::to_string(level));
    }

    const int frameTier = tier == 8 ? 7 : tier;
    if (frame) {
        if (frameTier == 0) {
            frame->SetActive(false);
        } else if (Sprite* sprite = LoadNumbered(texts::kFrameSpritePattern, frameTier); !sprite) {
            engine::Log::Warning(FormatText(texts::kViewNoFrameSprite, {std::to_string(frameTier)}), this);
        } else {
            ShowSprite(frame.Get(), sprite);
        }
    }
    if (secondFrame) {
        // Tier 4 gives index 2 and tier 7 gives 5; tier 8 has already become 7 and gives 5 too.
        // Other tiers fall back to 1.
        const int index = frameTier >= 4 && frameTier <= 7 ? frameTier - 2 : 1;
        if (Sprite* sprite = LoadNumbered(texts::kSecondFrameSpritePattern, index); !sprite)
            engine::Log::Warning(FormatText(texts::kViewNoSecondFrameSprite, {std::to_string(index)}), this);
        else
            ShowSprite(secondFrame.Get(), sprite);
    }
}

}  // namespace mossgrove
