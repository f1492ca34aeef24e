#pragma once
// On the root of every friend row: which friend the row shows, for the row's open-conversation button.
#include <string>

#include "engine/object/Behaviour.h"

namespace mossgrove {

class FriendRowData : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    int playerId = 0;
    std::string playerName;
};

}  // namespace mossgrove
