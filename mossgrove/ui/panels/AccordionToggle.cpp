#include "ui/panels/AccordionToggle.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "ui/UiTexts.h"

namespace mossgrove {

void AccordionToggle::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("exclusive", &AccordionToggle::exclusive);
    type.Method("OnClick", &AccordionToggle::OnClick);
}

void AccordionToggle::Start() {
    button_ = GetComponent<engine::Button>();
    detailPanel_ = transform()->Find(ui_texts::kAccordionDetailChild);
    if (!button_ || !detailPanel_) {
        engine::Log::Error(ui_texts::kAccordionMissing, this);
        return;
    }
    engine::Ref<AccordionToggle> self = this;
    button_->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
}

void AccordionToggle::OnClick() {
    if (!detailPanel_) return;
    engine::GameObject* detail = detailPanel_->gameObject();
    if (!exclusive) {
        detail->SetActive(!detail->activeSelf());
        return;
    }
    if (engine::Transform* row = transform()->parent(); row && row->parent()) {
        for (engine::Transform* sibling : row->parent()->children())
            if (engine::Transform* other = sibling->Find(ui_texts::kAccordionSiblingDetailChild))
                other->gameObject()->SetActive(false);
    }
    detail->SetActive(true);
}

TERNWICK_COMPONENT(AccordionToggle)

}  // namespace mossgrove
