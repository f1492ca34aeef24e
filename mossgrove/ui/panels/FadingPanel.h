#pragma once
// A panel that shows at once and hides with a half-second fade of its CanvasGroup (one is added when the
// panel has none). Show always brings the panel back at full alpha and cancels a fade still running, so a
// panel hidden once never stays invisible, and a Show during a fade is not undone by that fade's end.
//
//   fading->Show();   // active, alpha 1
//   fading->Hide();   // alpha 1 -> 0 over 0.5 s of scaled time, then inactive
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class CanvasGroup;
}

namespace mossgrove {

class FadingPanel : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    static constexpr float kFadeSeconds = 0.5f;

    // Activates the panel at alpha 1; a running fade stops.
    void Show();
    // Fades the panel out and deactivates it; a second Hide restarts the fade. An inactive panel only gets
    // alpha 0, and with this component's object inactive (nothing can run a fade) the panel hides at once.
    void Hide();
    // The fade Hide starts (not started here).
    engine::Routine FadeOutRoutine();
    bool fading() const { return fade_.IsRunning(); }

    engine::Ref<engine::GameObject> panel;

protected:
    void Start() override;

private:
    // The panel's CanvasGroup, added when missing; null without a panel.
    engine::CanvasGroup* Group();

    engine::Ref<engine::CanvasGroup> group_;
    engine::Coroutine fade_;
};

}  // namespace mossgrove
