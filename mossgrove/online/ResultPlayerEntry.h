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

#include "api/RankingEntry.h"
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

// A player's match statistics as the match summary counts them up: the display name, then nine figures in
// the order of the summary's labels; `ratio` is shown with two decimals.
struct MatchStatistics {
    std::string displayName;
    int score = 0;
    int answers = 0;
    int correct = 0;
    int wrong = 0;
    int fastest = 0;
    int streak = 0;
    int helpers = 0;
    int bonus = 0;
    double ratio = 0;
};
TERN_RECORD(MatchStatistics, displayName, score, answers, correct, wrong, fastest, streak, helpers, bonus, ratio);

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
    // What the match summary reads: the experience gained, the two rewards (flag and count each), the
    // statistics and the ranking rows of the entry's tier.
    float gainedXp = 0;
    bool rewardFlagA = false;
    bool rewardFlagB = false;
    int rewardCountA = 0;
    int rewardCountB = 0;
    std::optional<MatchStatistics> statistics;
    std::optional<std::vector<RankingEntry>> itemRows;
    int itemTier = 0;
};
TERN_RECORD(ResultPlayerEntry, id, seat, name, avatar, detail, count, counters, locks, colour, parts, cell, points,
            cellsA, cellsB, cellsC, markedCell, skin, items, play, gainedXp, rewardFlagA, rewardFlagB, rewardCountA,
            rewardCountB, statistics, itemRows, itemTier);

}  // namespace mossgrove
