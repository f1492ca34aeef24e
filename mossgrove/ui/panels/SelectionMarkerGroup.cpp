/*
 * Binds a click listener to each button on start, and each click passes through Select, which
 * rewrites the markers of the whole group. No selection is stored: the active markers are the only
 * state, and they stay as the scene set them until the first click.
 */
#include "ui/panels/SelectionMarkerGroup.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace mossgrove {

void SelectionMarkerGroup::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("buttons", &SelectionMarkerGroup::buttons);
}

void SelectionMarkerGroup::Start() {
    engine::Ref<SelectionMarkerGroup> self = this;
    for (const engine::Ref<engine::Button>& button : buttons) {
        if (!button) continue;
        engine::Ref<engine::Button> clicked = button;
        button->onClick.AddListener([self, clicked] {
            if (self && clicked) self->Select(clicked.Get());
        });
    }
}

// Compares by identity, so null or a button outside the group hides every marker it reaches.
void SelectionMarkerGroup::Select(const engine::Button* clicked) {
    for (const engine::Ref<engine::Button>& button : buttons) {
        if (!button || button->transform()->childCount() == 0) continue;
        button->transform()->GetChild(0)->gameObject()->SetActive(button.Get() == clicked);
    }
}

TERNWICK_COMPONENT(SelectionMarkerGroup)

}  // namespace mossgrove
