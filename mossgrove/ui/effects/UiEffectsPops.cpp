// The pop-ins and pop-outs of the UI-effects service, one running pop per target.
#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "core/LoadingOverlay.h"
#include "core/TextFormat.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "ui/effects/UiEffects.h"
#include "ui/UiTexts.h"

namespace mossgrove {

using engine::Ease;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;
namespace texts = ui_texts;

namespace {

// Scales UI objects in and out and hides, destroys or places them as part of it. Each pop follows
// the same order: KillPop stops the target's earlier pop, the new tween is built, and Remember
// records it in the registry. ClosePopup and ClosePanelWithScaleOut pass their last step to
// AnimateScaleOut as its completion, so it happens only once the shrinking has finished.
constexpr float kClosePopupSeconds = 0.7f;
constexpr float kCloseCardSeconds = 1.0f;
constexpr float kPopAtPositionSeconds = 0.5f;

// The pop each target is running, per runtime, so that a new pop can stop the one before it without
// touching the target's other tweens.
class PopRegistry : public engine::RuntimeService {
public:
    void KillPop(Transform* target) {
        auto found = pops_.find(Ref<Transform>(target).Key());
        if (found == pops_.end()) return;
        // Copied and erased before the kill, so the map no longer holds the entry when Kill runs.
        // A killed tween does not complete: a new pop on a closing popup also cancels its
        // deactivation.
        engine::Tween earlier = found->second;
        pops_.erase(found);
        earlier.Kill();
    }
    void Remember(Transform* target, engine::Tween pop) {
        // Finished pops stay in the map until a sweep. The next limit is twice the survivors, at
        // least 32: 20 live pops give 40, 5 give 32, so sweeps stay rare as the map grows.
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

}  // namespace

void UiEffects::AnimateScale(Transform* target, float duration, Vector3 targetScale) {
    if (!target) return;
    Pops().KillPop(target);
    // Comes after KillPop, as a pop still running would write its own scale over the zero.
    target->SetLocalScale(Vector3::zero());
    engine::Sequence pop = engine::DOTween::Sequence();
    // The steps use 0.7 of duration. With duration 1 and scale 1 the target reaches 1.2 at 0.3 s,
    // 0.9 at 0.5 s and 1 at 0.7 s.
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
    // Takes half of duration, 0.2 + 0.3: a popup given 0.7 s is gone after 0.35 s.
    pop.Append(engine::DOScale(target, target->localScale() * 1.1f, 0.2f * duration).SetEase(Ease::OutQuad))
        .Append(engine::DOScale(target, Vector3::zero(), 0.3f * duration).SetEase(Ease::InBack))
        .SetTarget(target);
    if (onComplete) pop.OnComplete(std::move(onComplete));
    Pops().Remember(target, pop);
}

void UiEffects::ClosePopup(GameObject* panel, const engine::Object* requester) {
    // Runs before the panel check, so the overlay is hidden even when there is no panel.
    if (loadingOverlay) loadingOverlay->Hide(requester ? requester : this);
    if (!panel) return Warn(texts::kEffectsNoTarget, texts::kOpClosePopup);
    AnimateScaleOut(panel->transform(), kClosePopupSeconds, [held = Ref<GameObject>(panel)] {
        // The panel stays at scale zero, so showing it again needs a scale as well as SetActive.
        if (held) held->SetActive(false);
    });
}

void UiEffects::ClosePanelWithScaleOut(std::string_view childName) {
    if (!cardContainer) return Warn(texts::kEffectsNoTarget, texts::kOpCloseCard);
    Transform* card = cardContainer->transform()->Find(childName);
    if (!card) return engine::Log::Warning(FormatText(texts::kEffectsNoCard, {childName}), this);
    AnimateScaleOut(card, kCloseCardSeconds, [held = Ref<GameObject>(card->gameObject())] {
        if (held) engine::Object::Destroy(held.Get());
    });
}

void UiEffects::PopAtPosition(GameObject* item, Transform* at) {
    if (!item || !at) return Warn(texts::kEffectsNoItemOrTarget, texts::kOpPopAtPosition);
    engine::RectTransform* rect = item->rectTransform();
    if (!rect) return Warn(texts::kEffectsNoRect, texts::kOpPopAtPosition);
    Pops().KillPop(rect);
    // Place and zero scale are set while the item may still be inactive, so it does not appear at
    // its old place or size.
    rect->SetPosition(at->position());
    rect->SetLocalScale(Vector3::zero());
    item->SetActive(true);
    Pops().Remember(rect, engine::DOScale(rect, 1.0f, kPopAtPositionSeconds).SetEase(Ease::OutBack));
}

}  // namespace mossgrove
