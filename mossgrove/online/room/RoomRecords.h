#pragma once
// The records of the room panel: what a member dialog shows, the room as the server sends it and the two
// payloads the panel's buttons emit.
#include <string>
#include <vector>

#include "core/CoreTexts.h"
#include "engine/json/JsonRecord.h"
#include "online/ListingRecord.h"
#include "online/controller/OnlineGameController.h"

namespace mossgrove {

// One member dialog: the name, the two numbers and the picture the dialog's picture view loads, and whether
// the dialog's flag mark shows.
struct DialogRequest {
    DialogRequest() = default;
    DialogRequest(std::string name, int firstNumber, std::string picture, bool flag, int secondNumber);

    std::string name;
    int firstNumber = 0;
    std::string picture{core_texts::kDefaultPictureRef};
    std::string pictureAddress;  // empty until BuildPictureAddress
    bool flag = false;
    int secondNumber = 0;

    // The picture's address under the picture prefix (URL-escaped); empty for an empty picture.
    void BuildPictureAddress();
};

// A member of a room: the same entry the listing carries.
using RoomMember = ListingPerson;

// A member id as text: a text as it stands, a whole number in decimal, anything else empty.
std::string MemberIdText(const engine::Json& id);

// The room as the room events send it.
struct RoomRecord {
    std::string roomId;
    std::string ownerId;
    std::string ownerName;
    std::vector<RoomMember> members;
    std::vector<ControllerRowRecord> rows;
    std::string ownerPicture{core_texts::kDefaultPictureRef};
    int secondNumber = 0;
    int firstNumber = 0;
    engine::Json toggles;  // {key: on}; anything else applies nothing
};
TERN_RECORD(RoomRecord, roomId, ownerId, ownerName, members, rows, ownerPicture, secondNumber, firstNumber,
            toggles);

// The leave event's payload when the owner removes a member.
struct MemberRemoval {
    std::string memberId;
    bool removed = true;
};
TERN_RECORD(MemberRemoval, memberId, removed);

// The toggle event's payload: the toggle's key and the state asked for.
struct ToggleRequest {
    std::string key;
    bool on = false;
};
TERN_RECORD(ToggleRequest, key, on);

}  // namespace mossgrove
