#pragma once
// A row whose click opens its detail panel (the child ui_texts::kAccordionDetailChild). Exclusive: the
// sibling rows' detail panels close first and this one opens (a second click keeps it open); otherwise the
// click toggles it. A row without its Button or detail child logs one error on start and ignores clicks.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace mossgrove {

class AccordionToggle : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    void OnClick();

    bool exclusive = false;

protected:
    void Start() override;

private:
    engine::Ref<engine::Button> button_;
    engine::Ref<engine::Transform> detailPanel_;
};

}  // namespace mossgrove
