#pragma once
// One room of the online controller's listing, as the server sends it: its id, the host's summary and the
// members. A member's id may come as text or as a number; the room panel shows either as text.
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace mossgrove {

// The host's summary or one member: what the room panel's member dialogs show.
struct ListingPerson {
    std::string picture;
    engine::Json id;
    std::string name;
    std::string status;  // a member with the accepted status gets a dialog
    bool flag = false;
    int firstNumber = 0;
    int secondNumber = 0;
};
TERN_RECORD(ListingPerson, picture, id, name, status, flag, firstNumber, secondNumber);

struct ListingRecord {
    std::string id;
    ListingPerson host;
    std::vector<ListingPerson> members;
};
TERN_RECORD(ListingRecord, id, host, members);

}  // namespace mossgrove
