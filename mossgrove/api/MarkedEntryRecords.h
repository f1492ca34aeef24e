#pragma once
// The marked-entry request and the two replies of the marked-entry requests.
#include <optional>
#include <string>
#include <vector>

#include "api/RankingEntry.h"
#include "engine/json/JsonRecord.h"

namespace mossgrove {

struct MarkedEntriesBody {
    int playerNumber = 0;
    std::string entries;  // the marked entries' texts, joined
};
TERN_RECORD(MarkedEntriesBody, playerNumber, entries);

struct MarkedEntriesReply {
    std::string status;
    std::string message;
};
TERN_RECORD(MarkedEntriesReply, status, message);

// The details of one entry: its rows and, when the signed-in player belongs there, the player's own row.
struct EntryDetailsReply {
    bool success = false;
    std::string message;
    std::vector<RankingEntry> entries;
    std::optional<RankingEntry> ownEntry;
};
TERN_RECORD(EntryDetailsReply, success, message, entries, ownEntry);

}  // namespace mossgrove
