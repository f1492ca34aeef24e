#pragma once
// The item shop: pages through a fixed catalogue one item at a time and offers one action for the shown item,
// by its state: the equipped item only logs, an owned item (the default item always counts as owned) is
// equipped by a web request, and an item sold for the balance is bought after a confirmation when the balance
// covers its price; a short balance shows the low-balance toast and popup instead.
//
// Rules:
//   - Each shown item pops its three pictures in one after another; paging is refused while they do, the
//     action button is not.
//   - The equipped item is the first owned item flagged equipped, else the default item.
//   - The service decides a purchase: the balance shown and stored after it is the reply's balance when the
//     reply carries one (the local balance less the charged price otherwise), and labels bound to the balance
//     counter follow when the controller is set. The local balance check only spares a request the service
//     would refuse; the service must check the price and the balance itself.
//   - Request failures and refusals are logged only; nothing changes.
#include <functional>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"
#include "screens/shop/ShopRecords.h"

namespace engine {
class Button;
class Image;
class Sprite;
class TextMeshProUGUI;
}  // namespace engine

namespace mossgrove {

class ApiService;
class LowBalancePanel;
class OnlineGameController;

class ItemShopPanel : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // Paging wraps around at both ends; nothing while the pictures pop in.
    void ShowNext();
    void ShowPrevious();
    // Shows the equipped item (the session client's entry sequence calls it).
    void SelectEquippedItem();
    void ShowCurrentItem();
    void OnActionPressed();
    void EquipItem(int itemId);
    void BuyItem(int itemId);
    void ShowBuyConfirmation(const ShopItem& item, std::function<void()> onConfirm);
    // Completes the image's running tweens and leaves it where it is.
    static void StopReveal(engine::Image* image);

    bool IsBusy() const { return busy_; }
    static int EquippedItemId();
    static bool IsOwned(int itemId);

    std::vector<ShopItem> catalogue;
    int currentIndex = 0;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> previousButton;
    engine::Ref<engine::Button> actionButton;
    engine::Ref<engine::TextMeshProUGUI> priceLabel;
    engine::Ref<engine::Image> mainImage;
    engine::Ref<engine::Image> revealImage1;
    engine::Ref<engine::Image> revealImage2;
    engine::Ref<engine::Image> revealImage3;
    engine::Ref<engine::Sprite> buySprite;
    engine::Ref<engine::Sprite> equipSprite;
    engine::Ref<engine::Sprite> equippedSprite;
    engine::Ref<LowBalancePanel> lowBalancePanel;
    engine::Ref<ApiService> api;
    engine::Ref<engine::TextMeshProUGUI> balanceLabel;
    engine::Ref<engine::GameObject> confirmDialog;
    engine::Ref<engine::TextMeshProUGUI> confirmText;
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Button> cancelButton;
    // Refreshes the labels bound to the balance after a purchase; may be unset.
    engine::Ref<OnlineGameController> controller;

protected:
    void Start() override;

private:
    engine::Tweener Reveal(engine::Image* image, engine::Sprite* picture);
    void ApplyBalance(const BuyReply& reply);

    engine::Sequence revealSequence_;
    bool busy_ = false;
};

}  // namespace mossgrove
