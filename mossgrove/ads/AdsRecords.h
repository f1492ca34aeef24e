#pragma once
// The reward claim the ads manager sends after a rewarded ad, and the service's answer.
#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"

namespace mossgrove {

// Both fields carry the name of the button whose ad was rewarded.
struct AdRewardClaimRequest {
    std::string placement;
    std::string buttonName;
};
TERN_RECORD(AdRewardClaimRequest, placement, buttonName);

struct AdRewardClaimReply {
    bool success = false;
    std::string message;                    // the reason of a refusal
    std::optional<std::string> rewardName;  // absent in a malformed grant
    int amount = 0;
};
TERN_RECORD(AdRewardClaimReply, success, message, rewardName, amount);

}  // namespace mossgrove
