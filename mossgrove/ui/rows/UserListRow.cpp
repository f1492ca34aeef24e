/*
 * Registers the user row component and its button field with the type registry.
 */
#include "ui/rows/UserListRow.h"

#include "engine/serial/TypeRegistry.h"

namespace mossgrove {

void UserListRow::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("button", &UserListRow::button);
}

TERNWICK_COMPONENT(UserListRow)

}  // namespace mossgrove
