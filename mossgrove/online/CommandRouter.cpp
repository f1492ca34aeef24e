/*
 * Keeps command actions by name; a lookup runs nothing and leaves the call to the caller.
 */
#include "online/CommandRouter.h"

#include <utility>

#include "engine/serial/TypeRegistry.h"

namespace mossgrove {

void CommandRouter::Reflect(engine::TypeBuilder& type) { MonoBehaviour::Reflect(type); }

void CommandRouter::Register(std::string name, Action action) { actions_[std::move(name)] = std::move(action); }

// The pointer aims into the map, so registering the same name again changes the action behind it.
const CommandRouter::Action* CommandRouter::Find(std::string_view name) const {
    auto found = actions_.find(name);
    return found == actions_.end() ? nullptr : &found->second;
}

TERNWICK_COMPONENT(CommandRouter)

}  // namespace mossgrove
