#pragma once
// Fixed texts and tables of the upgrade slots view: level names, costs, formats, toasts, log lines.
#include <array>
#include <string_view>

namespace mossgrove::screens_texts {

// ---- Upgrade slots: data of the game ----

inline constexpr std::array<std::string_view, 5> kUpgradeLevelNames = {"Sprout", "Sapling", "Grove", "Old Growth",
                                                                      "Heartwood"};
// The cost of raising a slot from level L is entry L (entry 0 is never read). Table A is slot 10's, table C
// slot 9's (the same values), table B every other slot's.
inline constexpr std::array<int, 5> kUpgradeCostsA = {0, 4000, 12000, 30000, 75000};
inline constexpr std::array<int, 5> kUpgradeCostsB = {0, 2000, 6000, 15000, 40000};
inline constexpr std::array<int, 5> kUpgradeCostsC = kUpgradeCostsA;
inline constexpr std::string_view kUpgradeCostFormat = "{} coins";
inline constexpr std::string_view kUpgradeLevelFormat = "Lv. {}";
// The child of a stage picture's parent that marks a reached stage.
inline constexpr std::string_view kUpgradeStageMarkerChild = "Reached";

// The member of a granted upgrade reply's data that holds the service's balance.
inline constexpr std::string_view kUpgradeReplyBalance = "balance";

// ---- Upgrade slots: toasts ----

inline constexpr std::string_view kUpgradeNotEnoughBalance = "Not enough coins for this upgrade.";
inline constexpr std::string_view kUpgradeRefusedFirst = "This slot cannot be upgraded right now.";
inline constexpr std::string_view kUpgradeRefusedSecond = "This slot is already at its top level.";
inline constexpr std::string_view kUpgradeRequestFailed = "The upgrade could not reach the service. Try again.";
// The service's refusal messages, each with the toast it selects (in order).
inline constexpr std::string_view kUpgradeMessageLocked = "slot-locked";
inline constexpr std::string_view kUpgradeMessageBusy = "slot-busy";
inline constexpr std::string_view kUpgradeMessageUnknown = "slot-unknown";
inline constexpr std::string_view kUpgradeMessageTop = "slot-max-level";
inline constexpr std::string_view kUpgradeMessageBalance = "insufficient-balance";

// ---- Upgrade slots: log lines ----

inline constexpr std::string_view kUpgradeRefreshStart = "refreshing the upgrade slots";
inline constexpr std::string_view kUpgradeNoSlotData = "no slot data or signed-in profile: the slots stay as shown";
inline constexpr std::string_view kUpgradeSpecialValue = "special-slot value {}";
inline constexpr std::string_view kUpgradeBadNumber = "a slot record with number {} is skipped";
inline constexpr std::string_view kUpgradeSlotState = "slot {} open: {}";
inline constexpr std::string_view kUpgradeSlotScale = "slot {} level {} scale {}";
inline constexpr std::string_view kUpgradeNoStartField = "slot {} has no cycle start time";
inline constexpr std::string_view kUpgradeEmptyStart = "slot {} has no cycle running";
inline constexpr std::string_view kUpgradeBadStart = "slot {}: the cycle start '{}' is not a date; no cycle shown";
inline constexpr std::string_view kUpgradeEarlyStart = "slot {}: the cycle start is before 2000; no cycle shown";
inline constexpr std::string_view kUpgradeNoCycle = "slot {} level {} has no cycle length";
inline constexpr std::string_view kUpgradeCycleRunning = "slot {} cycle at {}";
inline constexpr std::string_view kUpgradeCycleIdle = "slot {} shows no cycle";
inline constexpr std::string_view kUpgradeNoTimer = "slot {} has no timer image";
inline constexpr std::string_view kUpgradeSpecialSlot = "special-slot value {}, slot 8 level {}";
inline constexpr std::string_view kUpgradeSpriteOutside =
    "sprite set {} has no picture for level {}; showing picture {} of {}";
inline constexpr std::string_view kUpgradeSlotLevel = "slot index {} level {}";
inline constexpr std::string_view kUpgradeNextPicture = "slot index {} level {}: next picture {} of set {} ({} sets)";
inline constexpr std::string_view kUpgradeCost = "upgrading slot {} costs {}";
inline constexpr std::string_view kUpgradeNoCounters = "no player counters yet: the upgrade is not sent";
inline constexpr std::string_view kUpgradeRefused = "the service refused the upgrade of slot {}: {}";
inline constexpr std::string_view kUpgradeFailed = "the upgrade of slot {} failed: {}";
inline constexpr std::string_view kUpgradeDone = "slot {} is now level {}";
inline constexpr std::string_view kUpgradeNoApi = "no web service client: the upgrade is not sent";
// Standard-output lines of the two look-ups.
inline constexpr std::string_view kUpgradeNoKeySlot = "Upgrade slots: no slot for kind key {}";
inline constexpr std::string_view kUpgradeNoCounterSlot = "Upgrade slots: the counter '{}' has no slot";

}  // namespace mossgrove::screens_texts
