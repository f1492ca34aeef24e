#pragma once
// Fixed texts of the collection grid, its item views and the registry rows.
#include <cstddef>
#include <string_view>

namespace mossgrove::ui_texts {

// ---- Collection grid and its item views ----

// Numbers are written in the invariant form: digits 0-9, '.' as the decimal point, no group separators; a
// bonus is the shortest text that reads back as the same float ("3", "2.5").

inline constexpr std::string_view kGridTierNames[8] = {"Ember Charm", "Tide Charm",       "Grove Charm",
                                                       "Storm Charm", "Dusk Charm",       "Frost Charm",
                                                       "Sun Charm",   "Crown of Ternwick"};
// An item shown without a record, or with an empty name, shows the record default text
// (core_texts::kRecordDefaultText), which the grid also puts into the records it makes itself.
// A bonus in the preview (the stats panel shows its equipment bonus the same way).
inline constexpr std::string_view kGridPreviewBonusFormat = "{}%";
inline constexpr std::string_view kGridLevelFormat = "Lv. {}";
inline constexpr std::string_view kGridBonusFormat = "+{}%";
inline constexpr std::string_view kGridLoadFailed = "Collection load failed: {}";
inline constexpr std::string_view kGridEquipFailed = "Equip failed: {}";
// What onFail receives when a request found no answer.
inline constexpr std::string_view kGridRequestFailed = "The request could not be completed.";
inline constexpr std::string_view kGridSelected = "Collection: item {} selected";
inline constexpr std::string_view kGridEquipping = "Collection: sending the equip request for item {}";
inline constexpr std::string_view kGridBadSlotType = "slot type {} is not 1 to 6; nothing changed";
inline constexpr std::string_view kGridSlotShown = "Collection: slot {} shown";
inline constexpr std::string_view kGridEquipUndone =
    "Collection: the equip of item {} was not accepted; slot {} is back as it was";
inline constexpr std::string_view kGridDuplicateIds =
    "Collection: the owned list names {} id(s) more than once; the last of each is kept";
inline constexpr std::string_view kGridNoPanel = "no panel to open";
inline constexpr std::string_view kGridNoCatalogueParts = "no catalogue prefab or container";
inline constexpr std::string_view kGridNoOwnedParts = "no owned-item prefab or container";

// ---- Registry rows ----

// A number is filled into the format after the theme's number format has written it.
inline constexpr std::string_view kRegistryNumberFormat = "{}";
inline constexpr std::string_view kRegistryProgressFormat = "{} / {}";
// Shown for a claimed entry, and for progress without a goal.
inline constexpr std::string_view kRegistryDoneLabel = "Completed";
inline constexpr std::string_view kRegistryRowSetup = "Registry row: key '{}', target {}";
inline constexpr std::string_view kRegistryRowClaimed = "Registry row: the reward is claimed";
inline constexpr std::string_view kRegistryRowButtonOff = "Registry row: claim button off";
inline constexpr std::string_view kRegistryRowNoRegistry = "no asset registry to claim from";

}  // namespace mossgrove::ui_texts
