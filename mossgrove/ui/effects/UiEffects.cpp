#include "ui/effects/UiEffects.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

#include "core/AudioManager.h"
#include "core/CoreTexts.h"
#include "core/LoadingOverlay.h"
#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/controller/OnlineGameController.h"
#include "online/PopupPresenter.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/UiTexts.h"

namespace mossgrove {

using engine::Ease;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
namespace texts = ui_texts;

namespace {

constexpr SoundId kFillCue = 4;
constexpr float kClosePopupSeconds = 0.7f;
constexpr float kCloseCardSeconds = 1.0f;
constexpr float kPopAtPositionSeconds = 0.5f;
constexpr float kSlideInSeconds = 0.5f;
constexpr float kSlideInY = 1000;
constexpr float kAnchoredMoveSeconds = 1.0f;
constexpr float kShakeStepSeconds = 0.05f;

// The pop each target is running, per runtime, so that a new pop can stop the one before it without
// touching the target's other tweens.
class PopRegistry : public engine::RuntimeService {
public:
    void KillPop(Transform* target) {
        auto found = pops_.find(Ref<Transform>(target).Key());
        if (found == pops_.end()) return;
        engine::Tween earlier = found->second;
        pops_.erase(found);
        earlier.Kill();
    }
    void Remember(Transform* target, engine::Tween pop) {
        if (pops_.size() >= sweepAt_) {
            std::erase_if(pops_, [](const auto& held) { return !held.second.IsActive(); });
            sweepAt_ = std::max<std::size_t>(kMinSweep, 2 * pops_.size());
        }
        pops_[Ref<Transform>(target).Key()] = pop;
    }

private:
    static constexpr std::size_t kMinSweep = 32;
    std::unordered_map<std::uint64_t, engine::Tween> pops_;
    std::size_t sweepAt_ = kMinSweep;
};

PopRegistry& Pops() {
    return engine::Runtime::Current().Service<PopRegistry>();
}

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

// ---- Lifecycle ----

UiEffects* UiEffects::Instance() {
    return Singleton<UiEffects>::Get();
}

void UiEffects::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("tierObject1", &UiEffects::tierObject1)
        .Field("tierObject2", &UiEffects::tierObject2)
        .Field("tierObject3", &UiEffects::tierObject3)
        .Field("boardParent", &UiEffects::boardParent)
        .Field("detailCard", &UiEffects::detailCard)
        .Field("imageObject", &UiEffects::imageObject)
        .Field("popupParent", &UiEffects::popupParent)
        .Field("popupPrefab", &UiEffects::popupPrefab)
        .Field("groupContainer", &UiEffects::groupContainer)
        .Field("listContainerA", &UiEffects::listContainerA)
        .Field("entryContainer", &UiEffects::entryContainer)
        .Field("listContainerB", &UiEffects::listContainerB)
        .Field("numberedGroupRoot", &UiEffects::numberedGroupRoot)
        .Field("centerEffectPrefab", &UiEffects::centerEffectPrefab)
        .Field("anchorEffectPrefab", &UiEffects::anchorEffectPrefab)
        .Field("effectAnchor1", &UiEffects::effectAnchor1)
        .Field("effectAnchor2", &UiEffects::effectAnchor2)
        .Field("effectAnchor3", &UiEffects::effectAnchor3)
        .Field("revealTemplate", &UiEffects::revealTemplate)
        .Field("revealParent", &UiEffects::revealParent)
        .Field("revealHideOnStart", &UiEffects::revealHideOnStart)
        .Field("onlineController", &UiEffects::onlineController)
        .Field("rowContainer", &UiEffects::rowContainer)
        .Field("rowPrefab", &UiEffects::rowPrefab)
        .Field("revealInstance", &UiEffects::revealInstance)
        .Field("imageCache", &UiEffects::imageCache)
        .Field("sceneReference", &UiEffects::sceneReference)
        .Field("messageRowPrefab", &UiEffects::messageRowPrefab)
        .Field("messageContainer", &UiEffects::messageContainer)
        .Field("cardContainer", &UiEffects::cardContainer)
        .Field("cardTemplate", &UiEffects::cardTemplate)
        .Field("errorPanel", &UiEffects::errorPanel)
        .Field("infoPanel", &UiEffects::infoPanel)
        .Field("errorText", &UiEffects::errorText)
        .Field("infoText", &UiEffects::infoText)
        .Field("overlayObject", &UiEffects::overlayObject)
        .Field("flyItemPrefab", &UiEffects::flyItemPrefab)
        .Field("balanceLabel", &UiEffects::balanceLabel)
        .Field("punchScale", &UiEffects::punchScale)
        .Field("punchDuration", &UiEffects::punchDuration)
        .Field("popupPresenter", &UiEffects::popupPresenter)
        .Field("loadingOverlay", &UiEffects::loadingOverlay)
        .Method("ClearTrackedMarkers", &UiEffects::ClearTrackedMarkers)
        .Method("HideChildMarkers", &UiEffects::HideChildMarkers)
        .Method("HideEntryChildren", &UiEffects::HideEntryChildren)
        .Method("HideChildrenOfSecondList", &UiEffects::HideChildrenOfSecondList)
        .Method("SetChildGroupsVisible", &UiEffects::SetChildGroupsVisible)
        .Method("DimEntryLabel", &UiEffects::DimEntryLabel)
        .Method("BrightenEntryLabel", &UiEffects::BrightenEntryLabel)
        .Method("DestroySpawnedPieces", &UiEffects::DestroySpawnedPieces);
    ReflectBoardResets(type);
}

void UiEffects::Awake() {
    Singleton<UiEffects>::Claim(this, WakeRule::PersistentKeepFirst);
}

void UiEffects::Start() {
    const std::array<std::string_view, 3> kinds{core_texts::kKindName1, core_texts::kKindName2,
                                                core_texts::kKindName3};
    for (int tier = 1; tier <= 3; ++tier) {
        GameObject* object = TierObject(tier);
        if (engine::RectTransform* rect = object ? object->rectTransform() : nullptr)
            kindHomePositions.insert_or_assign(std::string(kinds[tier - 1]), rect->anchoredPosition());
    }
}

GameObject* UiEffects::TierObject(int tier) const {
    switch (tier) {
        case 1:
            return tierObject1.Get();
        case 2:
            return tierObject2.Get();
        case 3:
            return tierObject3.Get();
        default:
            return nullptr;
    }
}

void UiEffects::PlayCue(int cue) {
    if (AudioManager* sound = AudioManager::Instance()) return sound->PlaySound(cue);
    engine::Log::Warning(FormatText(texts::kEffectsNoSoundManager, {std::to_string(cue)}));
}

// ---- Pop-in and pop-out ----

void UiEffects::AnimateScale(Transform* target, float duration, Vector3 targetScale) {
    if (!target) return;
    Pops().KillPop(target);
    target->SetLocalScale(Vector3::zero());
    engine::Sequence pop = engine::DOTween::Sequence();
    pop.Append(engine::DOScale(target, targetScale * 1.2f, 0.3f * duration).SetEase(Ease::OutBack))
        .Append(engine::DOScale(target, targetScale * 0.9f, 0.2f * duration).SetEase(Ease::InOutQuad))
        .Append(engine::DOScale(target, targetScale, 0.2f * duration).SetEase(Ease::OutQuad))
        .SetTarget(target);
    Pops().Remember(target, pop);
}

void UiEffects::AnimateScaleOut(Transform* target, float duration, std::function<void()> onComplete) {
    if (!target) return;
    Pops().KillPop(target);
    // At scale zero the steps animate nothing, but the pop still runs its time and completes.
    engine::Sequence pop = engine::DOTween::Sequence();
    pop.Append(engine::DOScale(target, target->localScale() * 1.1f, 0.2f * duration).SetEase(Ease::OutQuad))
        .Append(engine::DOScale(target, Vector3::zero(), 0.3f * duration).SetEase(Ease::InBack))
        .SetTarget(target);
    if (onComplete) pop.OnComplete(std::move(onComplete));
    Pops().Remember(target, pop);
}

void UiEffects::ClosePopup(GameObject* panel, const engine::Object* requester) {
    if (loadingOverlay) loadingOverlay->Hide(requester ? requester : this);
    if (!panel) return Warn(texts::kEffectsNoTarget, texts::kOpClosePopup);
    AnimateScaleOut(panel->transform(), kClosePopupSeconds, [held = Ref<GameObject>(panel)] {
        if (held) held->SetActive(false);
    });
}

void UiEffects::ClosePanelWithScaleOut(std::string_view childName) {
    if (!cardContainer) return Warn(texts::kEffectsNoTarget, texts::kOpCloseCard);
    Transform* card = cardContainer->transform()->Find(childName);
    if (!card) return engine::Log::Warning(FormatText(texts::kEffectsNoCard, {childName}));
    AnimateScaleOut(card, kCloseCardSeconds, [held = Ref<GameObject>(card->gameObject())] {
        if (held) engine::Object::Destroy(held.Get());
    });
}

void UiEffects::PopAtPosition(GameObject* item, Transform* at) {
    if (!item || !at) return Warn(texts::kEffectsNoItemOrTarget, texts::kOpPopAtPosition);
    engine::RectTransform* rect = item->rectTransform();
    if (!rect) return Warn(texts::kEffectsNoRect, texts::kOpPopAtPosition);
    Pops().KillPop(rect);
    rect->SetPosition(at->position());
    rect->SetLocalScale(Vector3::zero());
    item->SetActive(true);
    Pops().Remember(rect, engine::DOScale(rect, 1.0f, kPopAtPositionSeconds).SetEase(Ease::OutBack));
}

// ---- Moves and flights ----

void UiEffects::MoveRotateFade(GameObject* target, Vector3 offset, float alpha, Vector3 rotation,
                               float duration, std::function<void()> onComplete) {
    if (!target) return;
    Transform* transform = target->transform();
    engine::Sequence sequence = engine::DOTween::Sequence();
    sequence
        .Append(engine::DOMove(transform, transform->position() + offset, duration).SetEase(Ease::OutQuad))
        .Join(engine::DORotate(transform, rotation, duration, engine::RotateMode::FastBeyond360)
                  .SetEase(Ease::OutQuad));
    if (auto* group = target->GetComponent<engine::CanvasGroup>())
        sequence.Join(engine::DOFade(group, alpha, duration).SetEase(Ease::OutQuad));
    if (onComplete) sequence.OnComplete(std::move(onComplete));
}

engine::Sequence UiEffects::BuildShakeSequence(Transform* target) {
    if (!target) {
        Warn(texts::kEffectsNoTarget, texts::kOpShake);
        return {};
    }
    static constexpr std::array<Vector2, 10> kOffsets{
        {{-5, 0}, {5, 0}, {-5, -5}, {5, 5}, {-5, 0}, {5, -5}, {5, 0}, {5, 5}, {5, 0}, {5, -5}}};
    const Vector3 home = target->localPosition();
    engine::Sequence shake = engine::DOTween::Sequence();
    for (Vector2 offset : kOffsets)
        shake.Append(
            engine::DOLocalMove(target, {home.x + offset.x, home.y + offset.y, home.z}, kShakeStepSeconds));
    shake.Append(engine::DOLocalMove(target, home, kShakeStepSeconds));
    return shake.SetEase(Ease::Linear);
}

engine::Tweener UiEffects::MoveAnchoredTo(engine::RectTransform* target, Vector2 position, float duration) {
    if (!target) {
        Warn(texts::kEffectsNoTarget, texts::kOpMoveAnchoredTo);
        return {};
    }
    return engine::DOAnchorPos(target, position, duration).SetEase(Ease::OutCubic);
}

engine::Tweener UiEffects::MoveAnchoredPosition(engine::RectTransform* target, Vector2 position) {
    return MoveAnchoredTo(target, position, kAnchoredMoveSeconds);
}

void UiEffects::MatchAnchoredPosition(engine::RectTransform* item, engine::RectTransform* target,
                                      float duration) {
    if (!item || !target) return Warn(texts::kEffectsNoItemOrTarget, texts::kOpFlyTo);
    MoveAnchoredTo(item, target->anchoredPosition(), duration);
}

engine::Tweener UiEffects::SlideInFromOffset(GameObject* panel) {
    engine::RectTransform* rect = panel ? panel->rectTransform() : nullptr;
    if (!rect) {
        Warn(panel ? texts::kEffectsNoRect : texts::kEffectsNoTarget, texts::kOpSlideIn);
        return {};
    }
    panel->SetActive(true);
    return engine::DOAnchorPos(rect, {rect->anchoredPosition().x, kSlideInY}, kSlideInSeconds)
        .SetEase(Ease::OutCubic);
}

engine::Tweener UiEffects::MoveTo(Transform* item, Transform* target, float duration) {
    if (!item || !target) {
        Warn(texts::kEffectsNoItemOrTarget, texts::kOpMoveTo);
        return {};
    }
    return engine::DOMove(item, target->position(), duration).SetEase(Ease::OutCubic);
}

engine::Sequence UiEffects::MoveSequenceLinear(Transform* item, Vector3 point, float duration) {
    if (!item) {
        Warn(texts::kEffectsNoTarget, texts::kOpMoveSequence);
        return {};
    }
    const Vector3 home = item->position();
    engine::DOKill(item);
    engine::Sequence there = engine::DOTween::Sequence();
    there.Append(engine::DOMove(item, point, duration).SetEase(Ease::Linear))
        .Append(engine::DOMove(item, home, duration).SetEase(Ease::Linear));
    return there;
}

void UiEffects::FlyTo(Transform* item, Transform* target, Vector3 scale, float duration, bool animate) {
    if (!item || !target) return Warn(texts::kEffectsNoItemOrTarget, texts::kOpFlyTo);
    engine::DOKill(item);
    if (!animate) {
        item->SetPosition(target->position());
        item->SetLocalScale(scale);
        return;
    }
    engine::DOTween::Sequence()
        .Append(engine::DOMove(item, target->position(), duration).SetEase(Ease::OutCubic))
        .Join(engine::DOScale(item, scale, duration).SetEase(Ease::OutBack));
}

void UiEffects::FlyToAndScale(Transform* item, Transform* target, Vector3 scale, float duration,
                              std::function<void()> onComplete) {
    if (!item || !target) return Warn(texts::kEffectsNoItemOrTarget, texts::kOpFlyTo);
    engine::DOKill(item);
    engine::Sequence flight = engine::DOTween::Sequence();
    flight.Append(engine::DOMove(item, target->position(), duration).SetEase(Ease::OutQuart))
        .Join(engine::DOScale(item, scale, duration).SetEase(Ease::OutBack));
    if (onComplete) flight.OnComplete(std::move(onComplete));
}

engine::Sequence UiEffects::MoveAndPopSequence(Transform* item, Transform* anchor, float jumpPower,
                                               float duration, Vector3 offset,
                                               std::function<void()> onComplete) {
    if (!item || !anchor) {
        Warn(texts::kEffectsNoItemOrTarget, texts::kOpMoveAndPop);
        return {};
    }
    const Vector3 end = anchor->position() + offset;
    engine::DOKill(item);
    engine::Sequence hop = engine::DOTween::Sequence();
    hop.Append(engine::DOJump(item, end, jumpPower, 1, duration).SetEase(Ease::InOutQuad))
        .Join(engine::DOScale(item, Vector3::one(), duration).SetEase(Ease::OutBack))
        .OnComplete([held = Ref<Transform>(item), end, done = std::move(onComplete)] {
            if (held) {
                held->SetPosition(end);
                held->SetLocalScale(Vector3::one());
            }
            if (done) done();
        });
    return hop;
}

void UiEffects::CopyPosition(Transform* from, Transform* to) {
    if (!from || !to) return Warn(texts::kEffectsNoItemOrTarget, texts::kOpCopyPosition);
    to->SetPosition(from->position());
}

// ---- Fills ----

void UiEffects::FillImageWithColor(GameObject* target, engine::Color color, float duration, bool playSound,
                                   bool animate) {
    engine::Image* image = FilledImageOf(target);
    if (!image) return;
    if (auto* group = image->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
    image->gameObject()->SetActive(true);
    image->SetColor(color);
    engine::DOKill(image);
    if (!animate) {
        image->SetFillAmount(1);
    } else {
        engine::DOFade(image, 1.0f, 0.0f);
        engine::DOFillAmount(image, 1.0f, duration).SetEase(Ease::OutQuad);
    }
    if (playSound) PlayCue(kFillCue);
}

void UiEffects::DrainFill(GameObject* target, float duration, std::function<void()> onComplete) {
    engine::Image* image = FilledImageOf(target);
    if (!image) return;
    engine::DOKill(image);
    engine::Sequence drain = engine::DOTween::Sequence();
    drain.Append(engine::DOFillAmount(image, 0.0f, duration).SetEase(Ease::InQuad))
        .Join(engine::DOFade(image, 0.0f, duration).SetEase(Ease::InQuad));
    if (onComplete) drain.OnComplete(std::move(onComplete));
}

TERNWICK_COMPONENT(UiEffects)

}  // namespace mossgrove
