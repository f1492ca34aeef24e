/*
 * Registers the tab component, which reflects nothing beyond what MonoBehaviour does.
 */
#include "ui/ExpandableTab.h"

#include "engine/serial/TypeRegistry.h"

namespace mossgrove {

void ExpandableTab::Reflect(engine::TypeBuilder& type) { MonoBehaviour::Reflect(type); }

TERNWICK_COMPONENT(ExpandableTab)

}  // namespace mossgrove
