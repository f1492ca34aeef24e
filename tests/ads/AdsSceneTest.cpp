// The ads manager and the item shop as the entry scene places them: wired to the web API client, the shop's
// reward button offered through the manager, and quiet on the offline kit, which has no fill.
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "api/ApiService.h"
#include "core/LoadingOverlay.h"
#include "core/PlayerStore.h"
#include "engine/ads/OfflineAds.h"
#include "engine/media/Sprite.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/controller/OnlineGameController.h"
#include "screens/shop/ItemShopPanel.h"
#include "screens/shop/LowBalancePanel.h"
#include "support/EntrySceneFixture.h"

using namespace engine;
using namespace mossgrove;

namespace {

class AdsScene : public testing_support::EntrySceneFixture {
protected:
    ~AdsScene() override { PlayerStore::ResetMemory(); }
};

}  // namespace

TEST_F(AdsScene, TheManagerRunsOnTheOfflineKitWithNoFillAndStaysQuiet) {
    AdsManager* ads = AdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->api.Get(), ApiService::Instance());
    EXPECT_TRUE(ads->rewardIcon && ads->rewardTarget && ads->rewardOrigin && ads->rewardParent);
    ASSERT_EQ(ads->adButtons.size(), 1u);
    ASSERT_TRUE(ads->adButtons[0]);

    runtime->RunFor(5, 0.1);
    EXPECT_FALSE(ads->RewardedLoaded());
    EXPECT_FALSE(ads->adButtons[0]->interactable());
    EXPECT_GE(engine::ads::OfflineAds::LoadCount(engine::ads::AdFormat::Rewarded), 2u);  // retried
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(AdsScene, TheShopIsWiredWithItsCatalogueAndPopup) {
    ItemShopPanel* shop = FindObjectOfType<ItemShopPanel>(true);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->api.Get(), ApiService::Instance());
    EXPECT_TRUE(shop->controller && shop->nextButton && shop->previousButton && shop->actionButton &&
                shop->priceLabel && shop->mainImage && shop->revealImage1 && shop->revealImage2 &&
                shop->revealImage3 && shop->balanceLabel && shop->confirmDialog && shop->confirmText &&
                shop->confirmButton && shop->cancelButton);
    ASSERT_TRUE(shop->lowBalancePanel);
    EXPECT_EQ(shop->lowBalancePanel->overlay.Get(), LoadingOverlay::Instance());
    ASSERT_FALSE(shop->catalogue.empty());
    EXPECT_EQ(shop->catalogue[0].id, kDefaultItemId);
    for (const ShopItem& item : shop->catalogue) EXPECT_TRUE(item.picture1 && item.picture2 && item.picture3);
    EXPECT_EQ(AdsManager::Instance()->adButtons[0]->transform()->parent(), shop->transform());

    shop->gameObject()->SetActive(true);
    Step();
    shop->nextButton->onClick.Invoke();
    EXPECT_EQ(shop->currentIndex, 1);
    runtime->RunFor(0.5);
    PlayerStore::prices = std::make_shared<PlayerCounters>();
    shop->actionButton->onClick.Invoke();  // nothing owned and no balance: the low-balance popup
    EXPECT_TRUE(shop->lowBalancePanel->panel->activeSelf());
    EXPECT_TRUE(log.Errors().empty());
}
