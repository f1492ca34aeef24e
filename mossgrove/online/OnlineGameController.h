#pragma once
// The online match controller. For now it holds only what the UI kit reads: the scene object of each seat,
// by seat number, filled as the room view is built.
#include <map>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "online/ListingRecord.h"

namespace mossgrove {

class OnlineGameController : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    // The listing's rooms by id, and the id the player picked last. Main thread only.
    std::map<std::string, ListingRecord, std::less<>> recordMap;
    std::string selectedRecordId;
    // Refreshes the room panel for that room. For now it only logs the room's id.
    void ShowRoomPanel(const ListingRecord& record);

    // What a play's reveal reads: the result object (hidden when a reveal starts), the board (whose holder's
    // children are hidden then) and the anchor where the reveal's centre effects play.
    engine::Ref<engine::GameObject> resultObject;
    engine::Ref<engine::GameObject> boardObject;
    engine::Ref<engine::GameObject> centerAnchor;

    // Seat (entry) number to that seat's object. Main thread only.
    static inline std::map<int, engine::Ref<engine::GameObject>> seatObjects;

    // The object whose children are the numbered groups of the result display ("Rank1", ...).
    engine::Ref<engine::GameObject> groupRoot;
};

}  // namespace mossgrove
