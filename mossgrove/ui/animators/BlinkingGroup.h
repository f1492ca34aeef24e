#pragma once
// Blinks this object's canvas group: fades it in and out again, endlessly (InOutSine, restarting). The group
// is invisible after wake; enabling the object starts the blink from alpha 0 and disabling it freezes the
// alpha where it is. Adds a CanvasGroup when the object has none.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"

namespace mossgrove {

class BlinkingGroup : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // Restarts the blink from alpha 0 (one blink runs, however often it is started).
    void StartBlink();
    // Stops the blink; the alpha stays where it is.
    void StopBlink();
    bool IsBlinking() const { return blink_.IsActive(); }

    float fadeInTime = 0.3f;
    float fadeOutTime = 0.3f;
    engine::Ref<engine::CanvasGroup> group;  // taken (or added) on wake

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Sequence blink_;
};

}  // namespace mossgrove
