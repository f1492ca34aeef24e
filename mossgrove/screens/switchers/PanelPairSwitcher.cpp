/*
 * Both public methods pass their target to ShowTarget, which logs the switch and starts a fade
 * coroutine from the shared source panel.
 */
#include "screens/switchers/PanelPairSwitcher.h"

#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "screens/switchers/SwitchersTexts.h"
#include "ui/effects/PanelTransitions.h"

namespace mossgrove {

void PanelPairSwitcher::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    // The registered names are strings, so renaming a member does not rename its entry here.
    type.Field("firstTarget", &PanelPairSwitcher::firstTarget)
        .Field("secondTarget", &PanelPairSwitcher::secondTarget)
        .Field("source", &PanelPairSwitcher::source);
    type.Method("ShowFirst", &PanelPairSwitcher::ShowFirst).Method("ShowSecond", &PanelPairSwitcher::ShowSecond);
}

void PanelPairSwitcher::ShowFirst() {
    ShowTarget(firstTarget);
}

void PanelPairSwitcher::ShowSecond() {
    ShowTarget(secondTarget);
}

void PanelPairSwitcher::ShowTarget(const engine::Ref<engine::GameObject>& target) {
    engine::Log::Info(screens_texts::kPanelSwitching, this);
    // Returns at once; the fade itself runs on as a coroutine of this component.
    StartCoroutine(PanelTransitions::CreateRoutine(source, target, kFadeSeconds, kFadeScale));
}

TERNWICK_COMPONENT(PanelPairSwitcher)

}  // namespace mossgrove
