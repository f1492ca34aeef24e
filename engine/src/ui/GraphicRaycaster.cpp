/*
 * Registers the raycaster as a component and adds its two settings to the serialized fields
 * inherited from Behaviour.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/serial/TypeRegistry.h"

namespace engine {

void GraphicRaycaster::Reflect(TypeBuilder& type) {
    Behaviour::Reflect(type);
    type.Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics)
        .Field("blockingObjects", &GraphicRaycaster::blockingObjects);
}
TERNWICK_COMPONENT(GraphicRaycaster)

}  // namespace engine
