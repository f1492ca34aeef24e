#pragma once
// Marks the last clicked button of a group: each button's first child is its marker, shown only on the
// clicked one. A button without children is skipped. Click listeners are bound on start.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Button;
}

namespace mossgrove {

class SelectionMarkerGroup : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    void Select(const engine::Button* clicked);

    std::vector<engine::Ref<engine::Button>> buttons;

protected:
    void Start() override;
};

}  // namespace mossgrove
