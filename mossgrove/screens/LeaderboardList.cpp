#include "screens/LeaderboardList.h"

#include "engine/serial/TypeRegistry.h"

namespace mossgrove {

void LeaderboardList::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
}

TERNWICK_COMPONENT(LeaderboardList)

}  // namespace mossgrove
