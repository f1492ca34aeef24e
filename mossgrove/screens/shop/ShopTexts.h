/*
 * Holds the item shop's request paths, visible labels and log lines as compile-time string views.
 * The {} marks are filled by position, so the order and number of a caller's arguments must match
 * the text. A changed pattern therefore needs its callers checked, because the compiler does not
 * compare the two.
 */
#pragma once
// Fixed texts of the item shop and its low-balance popup (included by screens/ScreensTexts.h).
#include <string_view>

namespace mossgrove::screens_texts {

// ---- Item shop ----

inline constexpr std::string_view kShopEquipPath = "shop/equip";
inline constexpr std::string_view kShopBuyPath = "shop/buy";
// The action button's label by the shown item's state, and the price line.
inline constexpr std::string_view kShopEquippedLabel = "Equipped";
inline constexpr std::string_view kShopEquipLabel = "Equip";
inline constexpr std::string_view kShopBuyLabel = "Buy";
inline constexpr std::string_view kShopUnavailableLabel = "Not for sale";
inline constexpr std::string_view kShopPrice = "{} coins";
// Takes the item's name first and its price second: "Fern" and 40 give "Buy Fern for 40 coins?".
inline constexpr std::string_view kShopConfirm = "Buy {} for {} coins?";
inline constexpr std::string_view kShopLowBalance = "You do not have enough coins for this item.";

// Log lines (logged with the panel as context).
inline constexpr std::string_view kShopEquippedFlagged = "item {} is flagged as equipped";
// The default item is the one whose id is kDefaultItemId, 26.
inline constexpr std::string_view kShopNoneFlagged = "no owned item is flagged as equipped; the default item counts";
inline constexpr std::string_view kShopAlreadyEquipped = "item {} is already equipped";
inline constexpr std::string_view kShopNotForSale = "item {} is neither owned nor for sale";
inline constexpr std::string_view kShopEquipFailed = "the equip request failed: {}";
// The quotes mark where the inserted text begins and ends, so an empty one still shows as ''.
inline constexpr std::string_view kShopEquipRefused = "the equip request was refused: '{}'";
inline constexpr std::string_view kShopEquipNoItems = "no owned items to equip";
inline constexpr std::string_view kShopEquipDone = "item {} equipped";
inline constexpr std::string_view kShopEquipNotOwned = "the equipped item {} is not among the owned items";
inline constexpr std::string_view kShopBuyFailed = "the purchase failed: {}";
inline constexpr std::string_view kShopBuyRefused = "the purchase was refused: '{}'";
// Four values in this order: item id, price, balance, message. With 31, 40, 160 and "ok" it reads
// "bought item 31 for 40, balance 160: 'ok'".
inline constexpr std::string_view kShopBought = "bought item {} for {}, balance {}: '{}'";
inline constexpr std::string_view kShopOwnedNow = "item {} is owned now";
inline constexpr std::string_view kShopSelectNoItems = "no owned items; the shown item stays";
inline constexpr std::string_view kShopSelected = "the equipped item is {}";
inline constexpr std::string_view kShopNotInCatalogue = "the equipped item {} is not in the catalogue; the first item is shown";
inline constexpr std::string_view kShopNoApi = "no web API client";
inline constexpr std::string_view kShopEmptyCatalogue = "the catalogue is empty";

}  // namespace mossgrove::screens_texts
