#pragma once
// A bar that drains from full to empty over `duration` (linear) and calls back when it is empty. It can be
// refilled, frozen and asked whether it is draining.
#include <functional>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"

namespace mossgrove {

class CountdownFill : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // Refills the bar and drains it again (the earlier drain stops without its callback); onDone runs when
    // the bar is empty.
    void AnimateFill(std::function<void()> onDone = {});
    // Stops the drain without its callback and refills the bar.
    void ResetFill();
    // Stops the drain; the bar stays where it is.
    void StopFill();
    bool IsRunning() const { return drain_.IsActive(); }

    engine::Ref<engine::Image> fillImage;
    float duration = 4;  // drain time in seconds

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool HasFill();
    engine::Tweener drain_;
};

}  // namespace mossgrove
