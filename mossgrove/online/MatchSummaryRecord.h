#pragma once
// The end-of-match summary as the server sends it: the finishing order (seat numbers, first place first),
// the players, the match's mode text and an extra part (a player number to open and a picture to show).
//
//   MatchSummaryRecord summary;
//   if (auto read = engine::FromJson(payload, summary); !read.ok()) Log::Error(read.ErrorText());
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "online/ResultPlayerEntry.h"

namespace mossgrove {

struct MatchSummaryExtra {
    int number = 0;
    std::string picture;
};
TERN_RECORD(MatchSummaryExtra, number, picture);

struct MatchSummaryRecord {
    std::vector<int> order;
    std::vector<ResultPlayerEntry> players;
    std::string mode;
    std::optional<MatchSummaryExtra> extra;
};
TERN_RECORD(MatchSummaryRecord, order, players, mode, extra);

}  // namespace mossgrove
