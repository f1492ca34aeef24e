/*
 * Puts textures on images, moves and hides panels with delayed tweens, passes a player's choice to
 * the response panel and matches a reply to a request id. The three picture methods share
 * PutSprite, which logs a missing picture and reports it, so the caller decides what else may
 * change. The tween callbacks run after the method has returned; they hold their object through a
 * Ref and test it again before touching it. CloseAfterDelay is only a timer in front of
 * SlideOutPanel.
 */
#include <charconv>
#include <optional>
#include <string>

#include "core/TextFormat.h"
#include "engine/json/Json.h"
#include "engine/math/Rect.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "match/PlayerResponsePanel.h"
#include "online/OnlineTexts.h"
#include "online/controller/OnlineGameController.h"
#include "ui/effects/PanelTransitions.h"
#include "ui/effects/UiEffects.h"

namespace mossgrove {

namespace texts = online_texts;
using engine::Log;

namespace {

constexpr float kSlideFadeSeconds = 0.4f;
constexpr float kSlideSeconds = 0.8f;
constexpr engine::Vector2 kSlideOffset{1000.0f, 0.0f};
constexpr float kChildFadeSeconds = 0.3f;
constexpr float kShiftDelaySeconds = 0.5f;
constexpr float kShiftSeconds = 0.2f;
constexpr engine::Vector3 kShiftOffset{-30.0f, 0.0f, 0.0f};

// The sprite over the whole texture, on the image; false (with one warning naming the picture) when
// either is missing.
bool PutSprite(engine::Image* target, engine::Texture2D* texture, std::string_view name) {
    if (!target || !texture) {
        Log::Warning(FormatText(texts::kPictureMissing, {name}));
        return false;
    }
    // The rectangle is in pixels, so a 512 by 256 texture gives (0, 0, 512, 256); the pivot (0.5,
    // 0.5) is its middle.
    target->SetSprite(engine::Sprite::Create(
        texture,
        engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        {0.5f, 0.5f}));
    return true;
}

}  // namespace

void OnlineGameController::ShowPictureWithReveal(engine::Image* target, engine::Texture2D* texture,
                                                 std::string_view name) {
    // A missing picture leaves the image as it was: an inactive one is not switched on to show
    // nothing.
    if (!PutSprite(target, texture, name)) return;
    target->gameObject()->SetActive(true);
    // White is the neutral tint: the sprite appears in its own colours at full opacity, whatever
    // tint the image had.
    target->SetColor(engine::Color::white());
}

void OnlineGameController::ShowPlainPicture(engine::Image* target, engine::Texture2D* texture,
                                            std::string_view name) {
    PutSprite(target, texture, name);
}

void OnlineGameController::ShowNamedPicture(engine::Image* target, engine::Texture2D* texture,
                                            std::string_view entryName) {
    if (PutSprite(target, texture, entryName)) Log::Info(FormatText(texts::kNamedPictureShown, {entryName}));
}

// Returns the pending tween, so the caller can still act on it before the delay is over. A null
// panel is accepted here, since SlideOutPanel returns at once for it.
engine::Tween OnlineGameController::CloseAfterDelay(engine::GameObject* panel, float delay) {
    return engine::DOTween::DelayedCall(
        delay, [held = engine::Ref<engine::GameObject>(panel)] { SlideOutPanel(held.Get()); }, true);
}

void OnlineGameController::SlideOutPanel(engine::GameObject* panel) {
    if (!panel) return;
    FadeInPanel(panel, kSlideFadeSeconds);
    // Without a RectTransform there is no anchored position to slide: the fade has started by
    // then, but the panel is not deactivated.
    auto* rect = dynamic_cast<engine::RectTransform*>(panel->transform());
    if (!rect) return;
    // The slide's ease number is the tween kit's 9: OutCubic.
    engine::DOAnchorPos(rect, rect->anchoredPosition() + kSlideOffset, kSlideSeconds)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([held = engine::Ref<engine::GameObject>(panel)] {
            // Deactivated only once the slide has ended, or the motion would not be seen. The goal
            // is relative to where the panel stood at the call: from x = 0 it ends at 1000.
            if (held) held->SetActive(false);
        });
}

// Runs two independent timers. The child starts fading at once and is done after 0.3 s; the shift
// starts at 0.5 s and ends at 0.7 s, so the target moves after the child has gone. A missing child
// skips the fade only.
void OnlineGameController::FadeAndShift(engine::GameObject* target, std::string_view childName) {
    if (!target) return;
    if (engine::Transform* child = target->transform()->Find(childName)) {
        engine::Ref<engine::GameObject> faded(child->gameObject());
        PanelTransitions::FadeOut(faded.Get(), kChildFadeSeconds, [faded] {
            if (faded) faded->SetActive(false);
        });
    }
    engine::DOTween::DelayedCall(
        kShiftDelaySeconds,
        [held = engine::Ref<engine::GameObject>(target)] {
            if (!held) return;
            // The position is read when the delay ends, not at the call, so movement in between is
            // kept: x = 100 by then becomes 70.
            engine::Transform* moved = held->transform();
            UiEffects::MoveSequenceLinear(moved, moved->localPosition() + kShiftOffset, kShiftSeconds);
        },
        true);
}

void OnlineGameController::SendResponse(int index, engine::GameObject* clicked) {
    // The panel set in resultTag wins over the shared instance; with neither, the choice is
    // dropped without a log line.
    PlayerResponsePanel* panel = resultTag ? resultTag.Get() : PlayerResponsePanel::Instance();
    if (panel) panel->SendChoice(index, clicked);
}

void OnlineGameController::ShowCountUpFallback(engine::TextMeshProUGUI* label, std::string_view text) {
    if (label) label->SetText(std::string(text));
    Log::Info(FormatText(texts::kCountUpFallback, {text}));
}

// Accepts the id as a number or as text, because a reply may carry either. Text must be a whole
// decimal number that fits 64 bits: "42" matches 42, while "42x", " 42" and an empty text match
// nothing.
bool OnlineGameController::ReplyHasId(const engine::Json& reply, std::int64_t id) {
    if (!reply.is_object()) return false;
    const auto part = reply.find(texts::kReplyIdKey);
    if (part == reply.end()) return false;
    std::optional<std::int64_t> value = engine::AsInt64(*part);
    if (!value && part->is_string()) {
        const std::string& text = part->get_ref<const std::string&>();
        std::int64_t parsed = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (error == std::errc() && end == text.data() + text.size() && !text.empty()) value = parsed;
    }
    return value && *value == id;
}

}  // namespace mossgrove
