/*
 * Shows a panel by activating the object it refers to; with no panel set, Show does nothing.
 */
#include "ui/FadingPanel.h"

#include "engine/serial/TypeRegistry.h"

namespace mossgrove {

void FadingPanel::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("panel", &FadingPanel::panel).Method("Show", &FadingPanel::Show);
}

void FadingPanel::Show() {
    if (panel) panel->SetActive(true);
}

TERNWICK_COMPONENT(FadingPanel)

}  // namespace mossgrove
