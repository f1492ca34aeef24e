#pragma once
// One player of a room or result payload, as the result screens, the round and board sequences and the
// router's presenters read it. Fields the sender leaves out keep their defaults; the optional cell numbers
// and lists stay detectably absent.
//
//   std::vector<ResultPlayerEntry> players;
//   if (auto read = engine::FromJson(payload["players"], players); !read.ok()) Log::Error(read.ErrorText());
#include <optional>
#include <string>
#include <vector>

#include "core/NamedCounters.h"
#include "engine/json/JsonRecord.h"
#include "match/RoundStateView.h"
#include "online/PlayRecord.h"

namespace mossgrove {

// The skin a player's pieces wear; its number selects the piece sprites.
struct SkinRecord {
    int number = 0;
};
TERN_RECORD(SkinRecord, number);

struct ResultPlayerEntry {
    std::string id;
    int seat = 0;
    std::string name;
    std::string avatar;
    std::string detail;  // shown in the result logs beside the name
    int count = 0;       // shown on the result seat card
    PlayerCounters counters;
    HelperLocks locks;
    std::string colour;
    int parts = 0;
    std::optional<int> cell;
    int points = 0;
    std::optional<std::vector<int>> cellsA;
    std::optional<std::vector<int>> cellsB;
    std::optional<std::vector<int>> cellsC;
    std::optional<int> markedCell;
    std::optional<SkinRecord> skin;
    std::vector<int> items;
    PlayRecord play;  // the player's play, which the result rows compare
};
TERN_RECORD(ResultPlayerEntry, id, seat, name, avatar, detail, count, counters, locks, colour, parts, cell, points,
            cellsA, cellsB, cellsC, markedCell, skin, items, play);

}  // namespace mossgrove
