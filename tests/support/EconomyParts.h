/*
 * Builds the engine objects and shared records that a test of the economy screens starts from.
 * EconomyParts fills the static PlayerStore, creates the components and wires their labels; its
 * destructor clears the store and the clock settings. Balance and ErrorToast then read the outcome
 * from the store and the toast panel. Because the store is static, two EconomyParts alive at once
 * would overwrite each other's records.
 */
#pragma once
// Parts the economy screens' tests share: the toast panels of a UI-effects service, a one-label counter
// controller, sprites and a pinned UTC clock.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/PlayerStore.h"
#include "engine/math/Rect.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/WallClock.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/controller/OnlineGameController.h"
#include "screens/UpgradeSlotRecord.h"
#include "ui/effects/UiEffects.h"

namespace testing_support {

// The sprite covers its whole 4 by 4 texture, with the pivot at the centre. The name lets a test
// tell sprites apart.
inline engine::Sprite* MakeTestSprite(const std::string& name = "sprite") {
    auto* texture = engine::Object::Create<engine::Texture2D>(4, 4);
    engine::Sprite* sprite = engine::Sprite::Create(texture, engine::Rect(0, 0, 4, 4), engine::Vector2(0.5f, 0.5f));
    sprite->SetName(name);
    return sprite;
}

// Names count from zero: a count of 3 with prefix "gem" gives gem0, gem1 and gem2. A count of zero
// or less gives an empty list.
inline std::vector<engine::Ref<engine::Sprite>> MakeTestSprites(int count, const std::string& prefix) {
    std::vector<engine::Ref<engine::Sprite>> sprites;
    for (int i = 0; i < count; ++i) sprites.emplace_back(MakeTestSprite(prefix + std::to_string(i)));
    return sprites;
}

inline mossgrove::UpgradeSlotRecord SlotRecord(int number, int state, int level, int unlocked) {
    mossgrove::UpgradeSlotRecord record;
    record.number = number;
    record.state = state;
    record.level = level;
    record.unlocked = unlocked;
    return record;
}

// The UI-effects service with its two toast panels (hidden), the online controller with one balance label,
// a counter record with `balance`, and a signed-in profile record.
struct EconomyParts {
    explicit EconomyParts(int balance) {
        mossgrove::PlayerStore::prices = std::make_shared<mossgrove::PlayerCounters>();
        mossgrove::PlayerStore::prices->balance = balance;
        mossgrove::PlayerStore::currentRecord = std::make_shared<mossgrove::UserDataRecord>();
        effects = engine::GameObject::Create("effects")->AddComponent<mossgrove::UiEffects>();
        // The tuples hold the addresses of the fields, so the writes through text and panel below
        // reach the service itself although each tuple is a copy.
        for (auto [panel, text, name] : {std::tuple{&effects->errorPanel, &effects->errorText, "error"},
                                         std::tuple{&effects->infoPanel, &effects->infoText, "info"}}) {
            engine::GameObject* object = engine::GameObject::CreateUI(name);
            *text = engine::GameObject::CreateUI("text", object->transform())->AddComponent<engine::TextMeshProUGUI>();
            // Starting hidden makes ErrorToast false until something shows the panel.
            object->SetActive(false);
            *panel = object;
        }
        controller = engine::GameObject::Create("controller")->AddComponent<mossgrove::OnlineGameController>();
        balanceLabel = engine::GameObject::CreateUI("balance label")->AddComponent<engine::TextMeshProUGUI>();
        controller->counterLabels12.emplace_back(balanceLabel);
    }
    // The pinned time and the local offset are global too, so both are put back here in case the
    // test changed them.
    ~EconomyParts() {
        mossgrove::PlayerStore::prices.reset();
        mossgrove::PlayerStore::currentRecord.reset();
        engine::WallClock::Unpin();
        engine::WallClock::SetLocalOffsetMinutes(0);
    }
    int Balance() const { return mossgrove::PlayerStore::prices->balance; }
    // Text left in a hidden panel does not count: the panel must be active and the text must match
    // exactly.
    bool ErrorToast(std::string_view text) const {
        return effects->errorPanel->activeSelf() && effects->errorText->text() == text;
    }

    mossgrove::UiEffects* effects = nullptr;
    mossgrove::OnlineGameController* controller = nullptr;
    engine::TextMeshProUGUI* balanceLabel = nullptr;
};

}  // namespace testing_support
