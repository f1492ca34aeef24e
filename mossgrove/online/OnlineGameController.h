#pragma once
// The online match controller. For now it holds only what the UI kit reads: the scene object of each seat,
// by seat number, filled as the room view is built, and the ranking list it shows.
#include <map>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace mossgrove {

class OnlineGameController : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // Seat (entry) number to that seat's object. Main thread only.
    static inline std::map<int, engine::Ref<engine::GameObject>> seatObjects;

    // The ranking list: the container its rows go under, the row prefab and the list header.
    engine::Ref<engine::Transform> rankingListContainer;
    engine::Ref<engine::GameObject> rankingRowPrefab;
    engine::Ref<engine::GameObject> rankingHeader;
};

}  // namespace mossgrove
