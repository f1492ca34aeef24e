#pragma once
// A scene button's cross-fade from one panel to either of two others (0.3 s, zoom 3). A second call while a
// fade runs starts another from the same source; it ends where the first does.
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace mossgrove {

class PanelPairSwitcher : public engine::MonoBehaviour {
public:
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kFadeScale = 3.0f;

    static void Reflect(engine::TypeBuilder& type);

    void ShowFirst();
    void ShowSecond();

    engine::Ref<engine::GameObject> firstTarget;
    engine::Ref<engine::GameObject> secondTarget;
    engine::Ref<engine::GameObject> source;

private:
    void ShowTarget(const engine::Ref<engine::GameObject>& target);
};

}  // namespace mossgrove
