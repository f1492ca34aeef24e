// The filled-image fills and drains of the UI-effects service.
#include <string>

#include "core/AudioManager.h"
#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/effects/UiEffects.h"
#include "ui/UiTexts.h"

namespace mossgrove {

using engine::Ease;
using engine::GameObject;
namespace texts = ui_texts;

namespace {

// Fills a filled image to full in a given colour, or drains it to empty while fading it out. Both
// methods get the image through one check that warns and yields null for an unusable target. Both
// also kill the tweens running on the image before starting their own, so a fill and a drain do
// not write the same values.
constexpr SoundId kFillCue = 4;

void Warn(std::string_view pattern, std::string_view operation) {
    engine::Log::Warning(FormatText(pattern, {operation}));
}

// The target's Image when it is a filled one; null after the matching warning otherwise.
engine::Image* FilledImageOf(GameObject* target) {
    if (!target) {
        Warn(texts::kEffectsNoTarget, texts::kOpFill);
        return nullptr;
    }
    auto* image = target->GetComponent<engine::Image>();
    if (!image) {
        Warn(texts::kEffectsNoImage, texts::kOpFill);
        return nullptr;
    }
    if (image->type() != engine::Image::Type::Filled) {
        Warn(texts::kEffectsNotFilled, texts::kOpFill);
        return nullptr;
    }
    return image;
}

}  // namespace

void UiEffects::FillImageWithColor(GameObject* target, engine::Color color, float duration, bool playSound,
                                   bool animate) {
    engine::Image* image = FilledImageOf(target);
    if (!image) return;
    // A CanvasGroup multiplies the alpha of its graphics, so one left at 0 would hide the fill
    // whatever its colour.
    if (auto* group = image->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
    image->gameObject()->SetActive(true);
    image->SetColor(color);
    engine::DOKill(image);
    if (!animate) {
        image->SetFillAmount(1);
    } else {
        // The zero-length fade brings alpha to full whatever `color` holds; the branch without
        // animation keeps the colour's own alpha.
        engine::DOFade(image, 1.0f, 0.0f);
        engine::DOFillAmount(image, 1.0f, duration).SetEase(Ease::OutQuad);
    }
    if (playSound) PlayCue(kFillCue);
}

void UiEffects::DrainFill(GameObject* target, float duration, std::function<void()> onComplete) {
    engine::Image* image = FilledImageOf(target);
    // onComplete is not called on this path, so a caller must not count on it for an unusable
    // target.
    if (!image) return;
    engine::DOKill(image);
    engine::Sequence drain = engine::DOTween::Sequence();
    // Join runs the fade beside the drain, so both end together and onComplete follows them.
    drain.Append(engine::DOFillAmount(image, 0.0f, duration).SetEase(Ease::InQuad))
        .Join(engine::DOFade(image, 0.0f, duration).SetEase(Ease::InQuad));
    if (onComplete) drain.OnComplete(std::move(onComplete));
}

}  // namespace mossgrove
