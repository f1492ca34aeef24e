#pragma once
// The lobby's leaderboard. Least form until the leaderboard screen builds its rows: it holds the entry list
// the home loading gives it (the best twenty of the player list).
#include <vector>

#include "engine/object/Behaviour.h"
#include "ui/records/PlayerSummary.h"

namespace mossgrove {

class LeaderboardList : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    std::vector<PlayerSummary> entries;
};

}  // namespace mossgrove
