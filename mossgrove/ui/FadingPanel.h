#pragma once
// A panel that shows at once and hides with a short fade.
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace mossgrove {

class FadingPanel : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // Activates the panel.
    void Show();

    engine::Ref<engine::GameObject> panel;
};

}  // namespace mossgrove
