#pragma once
// The list view of players whose rows send the user-id requests. For now it holds only what those requests
// read: which row object shows which player.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace mossgrove {

class PlayerListView : public engine::MonoBehaviour {
public:
    struct Entry {
        engine::Ref<engine::GameObject> view;  // the row object
        int userId = 0;
    };

    std::vector<Entry> entries;
};

}  // namespace mossgrove
