/*
 * Registers PlayerListView as a component with the engine's type registry.
 */
#include "screens/PlayerListView.h"

#include "engine/serial/TypeRegistry.h"

namespace mossgrove {

TERNWICK_COMPONENT(PlayerListView)

}  // namespace mossgrove
