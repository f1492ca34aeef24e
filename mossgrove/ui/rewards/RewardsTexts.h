#pragma once
// Fixed texts of the reward views, the claim button, the quantity popup and the reward sequence.
#include <cstddef>
#include <string_view>

#include "core/NamedCounters.h"

namespace mossgrove::ui_texts {

// ---- Reward claim button ----

// Where a claim is sent (relative to the web service's base address); the body names the counter. Kept
// apart from the ad reward's path, whose body names a placement.
inline constexpr std::string_view kRewardClaimPath = "counters/claim";
// Counter keys 8 and 9 of the claim button (keys 1 to 7 are core_texts::kCounterKey1 to 7).
inline constexpr std::string_view kCounterKey8 = "ribbons";
inline constexpr std::string_view kCounterKey9 = "pebbles";
inline constexpr std::string_view kClaimMissingParts = "needs a flyer, a target and a button; nothing sent";
inline constexpr std::string_view kClaimBusy = "still claiming; click ignored";
inline constexpr std::string_view kClaimNoService = "no web API service; nothing sent";
inline constexpr std::string_view kClaimFailed = "claim failed: {}";  // the error text
inline constexpr std::string_view kClaimUnanswered = "the request ended without an answer";
inline constexpr std::string_view kClaimRefused = "claim refused: {}";  // the reply's message
inline constexpr std::string_view kClaimNoReply = "no reply";
inline constexpr std::string_view kClaimGranted = "'{}' granted {}";  // the counter key, the amount
inline constexpr std::string_view kClaimNoSlotsView =
    "no upgrade-slots view or slot record; the grant is credited without the slot update";
inline constexpr std::string_view kClaimNoController =
    "no online controller; {} of '{}' could not be credited";
inline constexpr std::string_view kClaimAbandoned = "hidden during its request; the button is usable again";

// ---- Reward labels and tab items ----

// The eight reward kinds, in the order of the sprites of every view that shows a reward by kind (the reward
// label, the task row; see RewardKinds.h): the named counters that rewards may add to, the balance (counter 9)
// and counters 1 to 6 and 8. The spent counter (7) is no reward kind: the quantity popup never credits it.
inline constexpr std::string_view kRewardKinds[8] = {
    core_texts::kNamedCounterKey9, core_texts::kNamedCounterKey1, core_texts::kNamedCounterKey2,
    core_texts::kNamedCounterKey3, core_texts::kNamedCounterKey4, core_texts::kNamedCounterKey5,
    core_texts::kNamedCounterKey6, core_texts::kNamedCounterKey8};
// A tab entry in this state shows its two lines; any other state (letter case counts) shows the alternate
// part.
inline constexpr std::string_view kTabEntryShownState = "sent";
inline constexpr std::string_view kRewardLabelNoText = "no amount text";
inline constexpr std::string_view kRewardLabelNoImage = "no icon image";
inline constexpr std::string_view kRewardLabelNoSprite = "no sprite for reward kind '{}'";
inline constexpr std::string_view kTabItemMissingPart = "a text or the alternate part is not set";

// ---- Quantity popup ----

// The named counter the popup spends; its rewards go to the counters of kRewardKinds.
inline constexpr std::string_view kSpentCounterKey = core_texts::kNamedCounterKey7;
inline constexpr int kQuantityRevealCue = 64;
// The service's refusal statuses, each with its toast; any other status is shown in
// kQuantityOtherStatusToast.
inline constexpr std::string_view kQuantityStatuses[3] = {"not-enough", "limit-reached", "closed"};
inline constexpr std::string_view kQuantityStatusToasts[3] = {"You do not have enough to open that many.",
                                                              "You have reached today's limit.",
                                                              "This offer is closed right now."};
inline constexpr std::string_view kQuantityOtherStatusToast = "Could not open: {}";
inline constexpr std::string_view kQuantityFailedToast = "Could not reach the service. Nothing was spent.";
inline constexpr std::string_view kQuantityAccepted = "{} accepted";
inline constexpr std::string_view kQuantityRefused = "refused: {}";  // the reply's status
// Logged by a static routine, so it keeps its label.
inline constexpr std::string_view kQuantityRequestFailed = "Quantity popup: request failed: {}";
inline constexpr std::string_view kQuantityNoResult =
    "the service accepted {} but sent no readable result; nothing was changed";
inline constexpr std::string_view kQuantityNoCounters =
    "no counters owner or price record; the reply was not applied";
inline constexpr std::string_view kQuantityBusy = "a request is already under way";
inline constexpr std::string_view kQuantityNoService = "no web API client";
inline constexpr std::string_view kQuantityNoClaimButton = "no claim button";
inline constexpr std::string_view kQuantityNoOutcomePrefab = "no outcome prefab or container";
inline constexpr std::string_view kQuantityNoRewardPrefab = "no reward prefab or container";
inline constexpr std::string_view kQuantityNoParameter = "the result animator has no '{}'";
inline constexpr std::string_view kQuantitySkippedReward = "reward '{}' of {} matches no counter";
inline constexpr std::string_view kQuantityNoResultToast =
    "The result could not be shown. Your items update at the next refresh.";
inline constexpr std::string_view kQuantityClaimed = "the rewards are already claimed";
inline constexpr std::string_view kQuantityCarried = "{} unclaimed rewards carried over";

// ---- Reward sequence ----

inline constexpr std::string_view kSequenceBadKind = "no pictures for kind {}";
inline constexpr std::string_view kSequenceStep = "step {}";
inline constexpr std::string_view kSequenceBadStep = "step {} has no entry ({} entries)";
inline constexpr std::string_view kSequenceMissingPart = "a reveal part is not set";
// Logged by a static routine, so it keeps its label.
inline constexpr std::string_view kSequenceRequestFailed = "Reward sequence: request failed: {}";

// ---- Reward sequence: intros of locked upgrade slots ----

inline constexpr std::string_view kIntroClaimGranted = "the reward of slot index {} is claimed";
inline constexpr std::string_view kIntroClaimRefused = "the service refused the reward of slot {}: {}";
inline constexpr std::string_view kIntroNoClient = "no web service client: the reward of slot {} is not claimed";
inline constexpr std::string_view kIntroSlotOutside = "slot {} has no picture or lock to open";

}  // namespace mossgrove::ui_texts
