// The item shop against the HTTP test peer: paging with its picture reveal on the manual clock, the action by
// item state, equip, buy with its confirmation, and the low-balance popup.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/LoadingOverlay.h"
#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "engine/media/Sprite.h"
#include "engine/net/WebRequestPump.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/controller/OnlineGameController.h"
#include "screens/ScreensTexts.h"
#include "screens/shop/ItemShopPanel.h"
#include "screens/shop/LowBalancePanel.h"
#include "support/ApiPeerTest.h"
#include "ui/effects/UiEffects.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::screens_texts;

namespace {

// Runs the shop panel against replies scripted on the HTTP peer. A test fills the static
// PlayerStore, scripts a reply, brings an item up with Show and presses the action button; it then
// compares the request body, the stored flags or balance, and the labels. Two clocks are in play:
// the reveal moves on the runtime's manual clock through RunFor, while requests need the Pump
// calls to get through. A reply has to be scripted before the press that uses it.
const std::string kEquipPath(texts::kShopEquipPath);
const std::string kBuyPath(texts::kShopBuyPath);
// Both ids are repeated as plain 5 and 7 in the scripted JSON replies, so a change here must be
// made there too.
constexpr int kOwnedId = 5;
constexpr int kForSaleId = 7;
constexpr int kPrice = 100;

// Flag 1 marks the equipped item; the default of 0 means owned but not equipped.
OwnedItemRecord Owned(int id, int flag = 0) {
    OwnedItemRecord owned;
    owned.id = id;
    owned.flag = flag;
    return owned;
}

Button* MakeButton(const std::string& name, Transform* parent) {
    GameObject* object = GameObject::CreateUI(name, parent);
    object->AddComponent<Image>();
    // ActionLabel reads its text from this child, so a button without it would leave nothing to
    // read.
    GameObject::CreateUI("Label", object->transform())->AddComponent<TextMeshProUGUI>();
    return object->AddComponent<Button>();
}

// A shop of three items (the default item, an owned one, one for sale), the player owning the second, with
// the controller that shows the balance, the error toast and the low-balance popup.
class ItemShop : public testing_support::ApiPeerTest {
protected:
    ItemShop() {
        controller = GameObject::Create("controller")->AddComponent<OnlineGameController>();
        // PlayerStore is static and outlives a test, so each fixture puts in fresh counters and a
        // fresh item list.
        PlayerStore::prices = std::make_shared<PlayerCounters>();
        PlayerStore::items = {Owned(kOwnedId)};
        effects = GameObject::Create("effects")->AddComponent<UiEffects>();
        effects->errorPanel = GameObject::CreateUI("error");
        effects->errorText =
            GameObject::CreateUI("text", effects->errorPanel->transform())->AddComponent<TextMeshProUGUI>();
        // Hidden at first, so that finding it active later proves that the shop raised the error.
        effects->errorPanel->SetActive(false);

        GameObject* root = GameObject::CreateUI("shop");
        // The root stays inactive while the panel's fields are filled in; it is switched on at the
        // end, when every reference is in place.
        root->SetActive(false);
        shop = root->AddComponent<ItemShopPanel>();
        Transform* at = root->transform();
        // This order fixes the indexes the tests use: 0 is the default item, 1 the owned one, 2
        // the one for sale.
        for (int id : {kDefaultItemId, kOwnedId, kForSaleId}) {
            ShopItem item;
            item.id = id;
            item.displayName = "item " + std::to_string(id);
            // Each item gets its own sprite object, so comparing pointers is enough to tell whose
            // picture is shown.
            item.picture1 = Sprite::Create(nullptr, {}, {});
            item.soldForBalance = id == kForSaleId;
            // Only the item for sale has a price, and the other two are expected to show an empty
            // price label.
            item.price = id == kForSaleId ? kPrice : 0;
            shop->catalogue.push_back(item);
        }
        shop->nextButton = MakeButton("Next", at);
        shop->previousButton = MakeButton("Previous", at);
        shop->actionButton = MakeButton("Action", at);
        shop->priceLabel = GameObject::CreateUI("Price", at)->AddComponent<TextMeshProUGUI>();
        shop->balanceLabel = GameObject::CreateUI("Balance", at)->AddComponent<TextMeshProUGUI>();
        shop->mainImage = GameObject::CreateUI("Main", at)->AddComponent<Image>();
        for (auto* image : {&shop->revealImage1, &shop->revealImage2, &shop->revealImage3})
            *image = GameObject::CreateUI("Reveal", at)->AddComponent<Image>();
        // A resting place away from the origin lets the paging test notice a reveal that fails to
        // put the picture back.
        shop->revealImage2->rectTransform()->SetAnchoredPosition({40, 8});
        GameObject* dialog = GameObject::CreateUI("Confirm", at);
        shop->confirmDialog = dialog;
        shop->confirmText = GameObject::CreateUI("Text", dialog->transform())->AddComponent<TextMeshProUGUI>();
        shop->confirmButton = MakeButton("Yes", dialog->transform());
        shop->cancelButton = MakeButton("No", dialog->transform());
        dialog->SetActive(false);
        GameObject* low = GameObject::CreateUI("LowBalance", at);
        lowBalance = low->AddComponent<LowBalancePanel>();
        // The popup is a child of the object that carries the component, so hiding it leaves the
        // component's own object active.
        lowBalance->panel = GameObject::CreateUI("Popup", low->transform());
        lowBalance->panel->SetActive(false);
        shop->lowBalancePanel = lowBalance;
        shop->api = api;
        shop->controller = controller;
        root->SetActive(true);
        Step();  // Start adds the listeners
    }

    void Show(int index) {
        // Sets the index directly instead of paging, so a test can go to any item without passing
        // the others.
        shop->currentIndex = index;
        shop->ShowCurrentItem();
        runtime->RunFor(0.5);  // the reveal ends
    }
    std::string ActionLabel() const {
        return shop->actionButton->GetComponentInChildren<TextMeshProUGUI>(true)->text();
    }
    std::vector<nlohmann::json> Bodies(const std::string& path) {
        std::vector<nlohmann::json> bodies;
        // The peer records the body as text inside its own JSON record, so it is parsed a second
        // time here. Text that is not valid JSON throws and fails the test.
        for (const auto& request : Received(path))
            bodies.push_back(nlohmann::json::parse(request["body"].get<std::string>()));
        return bodies;
    }
    // Presses the action and waits for its one request to be answered.
    void PressAndAwait(const std::string& path) {
        shop->actionButton->onClick.Invoke();
        // Equipping sends its request at once, while buying opens the dialog first; the check lets
        // one helper serve both.
        if (shop->confirmDialog->activeSelf()) shop->confirmButton->onClick.Invoke();
        // Waits for exactly one request on the path, so requests from an earlier round must have
        // been cleared before the press.
        ASSERT_TRUE(PumpUntil([&] { return Received(path).size() == 1; }));
        // The peer having seen the request does not mean the reply has been handled here, hence
        // the second wait for no active requests.
        ASSERT_TRUE(PumpUntil([] { return WebRequestPump::Current().ActiveCount() == 0; }));
        runtime->RunFor(0.5);  // the redraw's reveal
    }

    OnlineGameController* controller = nullptr;
    UiEffects* effects = nullptr;
    ItemShopPanel* shop = nullptr;
    LowBalancePanel* lowBalance = nullptr;
};

}  // namespace

// With three items, next from index 2 gives 0 and previous from 0 gives 2. A page request made
// during the reveal is dropped, not queued.
TEST_F(ItemShop, PagingWrapsAtBothEndsAndWaitsForTheReveal) {
    Show(2);
    shop->ShowNext();
    EXPECT_EQ(shop->currentIndex, 0);
    EXPECT_TRUE(shop->IsBusy());
    shop->ShowNext();  // the pictures are still popping in
    // Would be 1 if the second call had been accepted.
    EXPECT_EQ(shop->currentIndex, 0);
    runtime->RunFor(0.5);
    EXPECT_FALSE(shop->IsBusy());
    shop->ShowPrevious();
    EXPECT_EQ(shop->currentIndex, 2);
    runtime->RunFor(0.5);
    EXPECT_EQ(shop->revealImage2->rectTransform()->anchoredPosition(), (Vector2{40, 8}));  // back where it was
    EXPECT_EQ(shop->mainImage->sprite(), shop->catalogue[2].picture1.Get());
}

TEST_F(ItemShop, TheActionFollowsTheShownItemsState) {
    struct Case {
        int index;
        std::string_view label;
        std::string price;
    };
    // One case for each state: equipped, owned but not equipped, and for sale. Only the last has a
    // price text, made from 100.
    const std::vector<Case> cases = {
        {0, texts::kShopEquippedLabel, ""},  // nothing flagged: the default item counts as equipped
        {1, texts::kShopEquipLabel, ""},
        {2, texts::kShopBuyLabel, FormatText(texts::kShopPrice, {std::to_string(kPrice)})},
    };
    for (const Case& c : cases) {
        Show(c.index);
        EXPECT_EQ(ActionLabel(), c.label) << c.index;
        EXPECT_EQ(shop->priceLabel->text(), c.price) << c.index;
    }
    // The only owned item has flag 0, so falling back to the default item is also logged.
    EXPECT_TRUE(log.Contains(texts::kShopNoneFlagged));

    // The loop ended on index 2, so the default item has to be brought up again before the press.
    Show(0);
    shop->actionButton->onClick.Invoke();  // the equipped item only logs
    EXPECT_TRUE(log.Contains(FormatText(texts::kShopAlreadyEquipped, {std::to_string(kDefaultItemId)})));
}

TEST_F(ItemShop, EquippingFlagsExactlyTheItemTheServiceNames) {
    // Item 9 is flagged at first and is not in the catalogue; its flag must still be cleared when
    // item 5 takes over.
    PlayerStore::items = {Owned(kOwnedId), Owned(9, 1)};
    Script(kEquipPath, 200, R"({"success":true,"message":"","itemId":5})");
    Show(1);
    PressAndAwait(kEquipPath);
    // The nested braces make a vector with one JSON object, so this checks the number of requests
    // as well as the body.
    EXPECT_EQ(Bodies(kEquipPath), (std::vector<nlohmann::json>{{{"itemId", kOwnedId}}}));
    EXPECT_EQ(PlayerStore::items[0].flag, 1);
    EXPECT_EQ(PlayerStore::items[1].flag, 0);
    EXPECT_EQ(ActionLabel(), texts::kShopEquippedLabel);
}

// The reply decides, not the item pressed: 5 is requested, 44 comes back, and no owned item
// matches, so 9 loses its flag and 5 gains none.
TEST_F(ItemShop, AnEquipReplyNamingAnItemNotOwnedUnflagsAll) {
    PlayerStore::items = {Owned(kOwnedId), Owned(9, 1)};
    Script(kEquipPath, 200, R"({"success":true,"message":"","itemId":44})");
    Show(1);
    PressAndAwait(kEquipPath);
    EXPECT_EQ(PlayerStore::items[0].flag + PlayerStore::items[1].flag, 0);
    EXPECT_TRUE(log.Contains(FormatText(texts::kShopEquipNotOwned, {"44"})));
    // With no flag left, the equipped id falls back to the default item.
    EXPECT_EQ(ItemShopPanel::EquippedItemId(), kDefaultItemId);
}

// A balance equal to the price suffices; the stored and shown balance after it is the service's figure, or
// the local one less the charged price (never below 0) when the reply has none.
TEST_F(ItemShop, ABuyIsConfirmedAndTakesTheServicesBalance) {
    struct Case {
        std::string reply;
        int balance;
    };
    // In the first reply the figure 40 wins over the local 100 - 100 = 0. The second has no
    // balance and charges 150, so 100 - 150 = -50 is raised to 0.
    const std::vector<Case> cases = {
        {R"({"success":true,"message":"ok","itemId":7,"balance":40,"price":100})", 40},
        {R"({"success":true,"message":"ok","itemId":7,"price":150})", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // Clears the previous round's request; both the empty check after the cancel and the wait
        // for exactly one request count from zero.
        peer->Post("/http/reset");
        // The first round leaves item 7 owned, and the action would then be to equip it instead of
        // buying it.
        PlayerStore::items = {Owned(kOwnedId)};
        PlayerStore::prices->balance = kPrice;
        Script(kBuyPath, 200, c.reply);
        Show(2);

        shop->actionButton->onClick.Invoke();
        ASSERT_TRUE(shop->confirmDialog->activeSelf());
        EXPECT_EQ(shop->confirmText->text(), FormatText(texts::kShopConfirm, {"item 7", std::to_string(kPrice)}));
        shop->cancelButton->onClick.Invoke();
        EXPECT_FALSE(shop->confirmDialog->activeSelf());
        // Gives a request sent by mistake time to reach the peer, since checking at once would
        // pass too early.
        PumpFor(std::chrono::milliseconds(50));
        EXPECT_TRUE(Received(kBuyPath).empty());

        // The cancel left the shop as it was, so the same button opens the dialog again and this
        // time it is confirmed.
        PressAndAwait(kBuyPath);
        EXPECT_FALSE(shop->confirmDialog->activeSelf());
        EXPECT_EQ(Bodies(kBuyPath), (std::vector<nlohmann::json>{{{"itemId", kForSaleId}}}));
        EXPECT_EQ(PlayerStore::prices->balance, c.balance);
        EXPECT_EQ(shop->balanceLabel->text(), std::to_string(c.balance));
        EXPECT_TRUE(ItemShopPanel::IsOwned(kForSaleId));
        // Buying does not equip: the new item is owned without a flag, so the action becomes
        // equip.
        EXPECT_EQ(ActionLabel(), texts::kShopEquipLabel);
    }
}

TEST_F(ItemShop, AShortBalanceOpensTheLowBalancePopupAndSendsNothing) {
    auto* overlay = GameObject::Create("overlay")->AddComponent<LoadingOverlay>();
    // Must be set before the popup opens, as the count below is read from this overlay.
    lowBalance->overlay = overlay;
    // 99 against a price of 100, the nearest balance that falls short.
    PlayerStore::prices->balance = kPrice - 1;
    Show(2);
    shop->actionButton->onClick.Invoke();
    // The balance is checked before the confirmation, so the player is never asked to confirm a
    // purchase that cannot go through.
    EXPECT_FALSE(shop->confirmDialog->activeSelf());
    EXPECT_TRUE(lowBalance->panel->activeSelf());
    EXPECT_TRUE(effects->errorPanel->activeSelf());
    EXPECT_EQ(effects->errorText->text(), texts::kShopLowBalance);
    PumpFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(Received(kBuyPath).empty());

    EXPECT_EQ(overlay->PrimaryCount(), 1u);  // held while the popup is open

    // The overlay is released as soon as Close is called, while the popup itself is checked only
    // after a second on the manual clock.
    lowBalance->Close();
    EXPECT_EQ(overlay->PrimaryCount(), 0u);
    runtime->RunFor(1);
    EXPECT_FALSE(lowBalance->panel->activeSelf());
}

TEST_F(ItemShop, ARefusedOrFailedBuyChangesNothing) {
    // Two ways to fail: a normal answer that says no, and an HTTP error whose body has no message.
    for (const auto& [status, body] : std::vector<std::pair<int, std::string>>{
             {200, R"({"success":false,"message":"sold out"})"}, {500, "{}"}}) {
        SCOPED_TRACE(body);
        peer->Post("/http/reset");
        PlayerStore::prices->balance = kPrice;
        Script(kBuyPath, status, body);
        Show(2);
        PressAndAwait(kBuyPath);
        EXPECT_EQ(PlayerStore::prices->balance, kPrice);
        EXPECT_FALSE(ItemShopPanel::IsOwned(kForSaleId));
        EXPECT_EQ(ActionLabel(), texts::kShopBuyLabel);
    }
    // Both rounds write to the same log, so each message can be looked up once the loop is over.
    EXPECT_TRUE(log.Contains(FormatText(texts::kShopBuyRefused, {"sold out"})));
    EXPECT_TRUE(log.Contains(FormatText(texts::kShopBuyFailed, {""})));
}

// The flagged item 5 sits at index 1. Item 99 is owned and flagged but has no place in the
// catalogue, so index 0 is chosen and the id is logged.
TEST_F(ItemShop, SelectingTheEquippedItemFallsBackToTheFirstWhenTheCatalogueLacksIt) {
    PlayerStore::items = {Owned(kOwnedId, 1)};
    shop->SelectEquippedItem();
    EXPECT_EQ(shop->currentIndex, 1);
    PlayerStore::items = {Owned(99, 1)};
    // Starts away from 0, so that ending on 0 can only come from the fallback.
    shop->currentIndex = 2;
    // Lets the reveal started by the first selection end before the second one.
    runtime->RunFor(0.5);
    shop->SelectEquippedItem();
    EXPECT_EQ(shop->currentIndex, 0);
    EXPECT_TRUE(log.Contains(FormatText(texts::kShopNotInCatalogue, {"99"})));
}
