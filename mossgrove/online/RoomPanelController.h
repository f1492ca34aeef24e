#pragma once
// The room panel the online controller drives, in its least form until the room panel controller is built:
// it keeps what the server's room events hand it, so the controller's room effects have their target.
#include <map>
#include <string>

#include "engine/json/Json.h"
#include "engine/object/Behaviour.h"
#include "online/ListingRecord.h"

namespace mossgrove {

class RoomPanelController : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // The panel's header: two texts, a number, a caption and a second number.
    void ApplyPanelState(std::string title, std::string subtitle, int first, std::string caption, int second);
    void ApplyPanelText(std::string text);
    void ClearRoomRows() { room = nullptr; }
    void ShowRoom(const engine::Json& record) { room = record; }
    // The owner's number as text; `member`: the owner is shown among the members.
    void ShowOwner(std::string ownerId, bool member);

    std::string title, subtitle, caption, text, ownerId;
    int first = 0;
    int second = 0;
    bool ownerIsMember = false;
    bool owned = false;          // the local player owns the room
    bool twoMemberLayout = false;
    bool memberControls = false;  // the local player is among the members
    engine::Json room;
    // The entry the lobby opened last, and the room entries by name that the lobby opens.
    std::string SelectedEntryId;
    std::map<std::string, ListingRecord, std::less<>> EntriesByName;
};

}  // namespace mossgrove
