#pragma once
// One room of the online controller's listing, as the server sends it: its id, the host's picture and the
// members' pictures.
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace mossgrove {

struct ListingPerson {
    std::string picture;
};
TERN_RECORD(ListingPerson, picture);

struct ListingRecord {
    std::string id;
    ListingPerson host;
    std::vector<ListingPerson> members;
};
TERN_RECORD(ListingRecord, id, host, members);

}  // namespace mossgrove
