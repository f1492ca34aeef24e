#pragma once
// The shop's catalogue entries and its two requests with their replies.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"
#include "engine/object/Ref.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace mossgrove {

// One catalogue entry, authored in the scene.
struct ShopItem {
    int id = 0;  // kDefaultItemId is the default item
    std::string displayName;
    engine::Ref<engine::Sprite> picture1;  // also the main picture
    engine::Ref<engine::Sprite> picture2;
    engine::Ref<engine::Sprite> picture3;
    bool soldForBalance = false;
    int price = 0;
};
inline constexpr int kDefaultItemId = 26;

struct ItemRequest {
    int itemId = 0;
};
TERN_RECORD(ItemRequest, itemId);

struct EquipReply {
    bool success = false;
    std::string message;
    int itemId = 0;
};
TERN_RECORD(EquipReply, success, message, itemId);

struct BuyReply {
    bool success = false;
    std::string message;
    int itemId = 0;
    std::optional<std::int64_t> balance;  // the service's balance after the purchase
    int price = 0;                        // the amount charged
};
TERN_RECORD(BuyReply, success, message, itemId, balance, price);

}  // namespace mossgrove
