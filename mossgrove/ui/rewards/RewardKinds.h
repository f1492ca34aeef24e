#pragma once
// The reward kinds: the views that show a reward by its kind (the reward label, the task row) keep one sprite
// per kind, in the order of ui_texts::kRewardKinds.
//
//   if (auto kind = RewardKindIndex(record.rewardKind); kind && *kind < sprites.size()) ...
#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>

#include "ui/rewards/RewardsTexts.h"

namespace mossgrove {

// The position of `kind` in ui_texts::kRewardKinds (exact comparison), or none for any other text.
constexpr std::optional<std::size_t> RewardKindIndex(std::string_view kind) {
    for (std::size_t index = 0; index < std::size(ui_texts::kRewardKinds); ++index)
        if (ui_texts::kRewardKinds[index] == kind) return index;
    return std::nullopt;
}

}  // namespace mossgrove
