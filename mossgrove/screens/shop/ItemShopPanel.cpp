/*
 * Saves, loads and copies shop catalogue entries, then runs the panel that pages through them and
 * acts on the shown one. Paging moves currentIndex and hands over to ShowCurrentItem, which
 * redraws pictures, label and price from the catalogue and the owned items in PlayerStore. A press
 * of the action button sorts the same item into equip, buy or a log line. Equip and buy replies
 * change PlayerStore first and then call ShowCurrentItem again, so the button follows the new
 * state. busy_ and revealSequence_ tie drawing to paging: a redraw sets both, and the end of the
 * reveal clears both.
 */
#include "screens/shop/ItemShopPanel.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#include "api/ApiService.h"
#include "core/NamedCounters.h"
#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "engine/json/Json.h"
#include "engine/media/Sprite.h"
#include "engine/object/RectTransform.h"
#include "engine/runtime/Log.h"
#include "engine/serial/FieldCodec.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/controller/OnlineGameController.h"
#include "screens/ScreensTexts.h"
#include "screens/shop/LowBalancePanel.h"
#include "ui/effects/UiEffects.h"

namespace engine {

// A catalogue entry is written as {"id", "displayName", "picture1".."picture3", "soldForBalance", "price"};
// the pictures go through the reference codec so scene files name them as assets.
template <>
struct FieldCodec<mossgrove::ShopItem> {
    using Item = mossgrove::ShopItem;
    using Picture = Ref<Sprite>;
    // Pairs by position with kPictureNames: entry i here is saved and loaded under name i there.
    // Reordering one array alone would put pictures under the wrong keys. Save and Load count to 3
    // while Copy walks this array, so a further picture needs both arrays and both counts changed.
    static constexpr Picture Item::*kPictures[] = {&Item::picture1, &Item::picture2, &Item::picture3};
    static constexpr const char* kPictureNames[] = {"picture1", "picture2", "picture3"};

    static Json Save(const Item& item, SerialWriter& writer) {
        Json out{{"id", item.id}, {"displayName", item.displayName}};
        for (int i = 0; i < 3; ++i) out[kPictureNames[i]] = FieldCodec<Picture>::Save(item.*kPictures[i], writer);
        out["soldForBalance"] = item.soldForBalance;
        out["price"] = item.price;
        return out;
    }
    // A value that is not an object is reported and leaves the item untouched. A missing key is no
    // error: that field keeps the value it had before the call.
    static void Load(Item& item, const Json& in, SerialReader& reader) {
        if (!in.is_object()) return reader.Mismatch("expected a shop item object");
        LoadMember(in, "id", item.id, reader);
        LoadMember(in, "displayName", item.displayName, reader);
        for (int i = 0; i < 3; ++i) LoadMember(in, kPictureNames[i], item.*kPictures[i], reader);
        LoadMember(in, "soldForBalance", item.soldForBalance, reader);
        LoadMember(in, "price", item.price, reader);
    }
    // The plain assignment comes first because it also copies the picture references as they are;
    // the loop then redoes those through the reference codec with the clone map. In the other
    // order the assignment would overwrite the mapped references.
    static void Copy(const Item& from, Item& to, const CloneMap& map) {
        to = from;
        for (Picture Item::*picture : kPictures) FieldCodec<Picture>::Copy(from.*picture, to.*picture, map);
    }

private:
    // The codec is chosen by the member's type, so the same helper reads numbers, texts and
    // picture references.
    template <typename T>
    static void LoadMember(const Json& in, const char* name, T& field, SerialReader& reader) {
        if (auto found = in.find(name); found != in.end()) FieldCodec<T>::Load(field, *found, reader);
    }
};

}  // namespace engine

namespace mossgrove {

namespace texts = screens_texts;
using engine::Image;
using engine::Log;
using engine::RectTransform;

namespace {

constexpr float kToastSeconds = 5;
constexpr float kJumpPower = 20;
constexpr float kJumpSeconds = 0.1f;
// Pause between two pictures. With three jumps of 0.1 s and two pauses of 0.01 s a full reveal
// takes about 0.32 s, which is how long paging stays refused.
constexpr float kRevealGap = 0.01f;

// Passes null through, so callers test one pointer for both an unset image and a missing rect.
RectTransform* RectOf(Image* image) { return image ? image->rectTransform() : nullptr; }

}  // namespace

// busy_ and revealSequence_ are left out: they describe a running reveal and mean nothing in
// stored data.
void ItemShopPanel::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("catalogue", &ItemShopPanel::catalogue)
        .Field("currentIndex", &ItemShopPanel::currentIndex)
        .Field("nextButton", &ItemShopPanel::nextButton)
        .Field("previousButton", &ItemShopPanel::previousButton)
        .Field("actionButton", &ItemShopPanel::actionButton)
        .Field("priceLabel", &ItemShopPanel::priceLabel)
        .Field("mainImage", &ItemShopPanel::mainImage)
        .Field("revealImage1", &ItemShopPanel::revealImage1)
        .Field("revealImage2", &ItemShopPanel::revealImage2)
        .Field("revealImage3", &ItemShopPanel::revealImage3)
        .Field("buySprite", &ItemShopPanel::buySprite)
        .Field("equipSprite", &ItemShopPanel::equipSprite)
        .Field("equippedSprite", &ItemShopPanel::equippedSprite)
        .Field("lowBalancePanel", &ItemShopPanel::lowBalancePanel)
        .Field("api", &ItemShopPanel::api)
        .Field("balanceLabel", &ItemShopPanel::balanceLabel)
        .Field("confirmDialog", &ItemShopPanel::confirmDialog)
        .Field("confirmText", &ItemShopPanel::confirmText)
        .Field("confirmButton", &ItemShopPanel::confirmButton)
        .Field("cancelButton", &ItemShopPanel::cancelButton)
        .Field("controller", &ItemShopPanel::controller);
}

// The listeners hold a Ref and test it on each click, so a button that outlives the panel does
// nothing instead of calling into a destroyed object.
void ItemShopPanel::Start() {
    const engine::Ref<ItemShopPanel> self(this);
    if (nextButton) nextButton->onClick.AddListener([self] { if (self) self->ShowNext(); });
    if (previousButton) previousButton->onClick.AddListener([self] { if (self) self->ShowPrevious(); });
    if (actionButton) actionButton->onClick.AddListener([self] { if (self) self->OnActionPressed(); });
}

// ---- Item state ----

int ItemShopPanel::EquippedItemId() {
    for (const OwnedItemRecord& owned : PlayerStore::items)
        if (owned.flag == 1) return owned.id;
    return kDefaultItemId;
}

bool ItemShopPanel::IsOwned(int itemId) {
    // The default item is tested before the list, so it counts as owned even when the list is
    // empty. This keeps the fallback of EquippedItemId an owned item in every case.
    return itemId == kDefaultItemId ||
           std::any_of(PlayerStore::items.begin(), PlayerStore::items.end(),
                       [itemId](const OwnedItemRecord& owned) { return owned.id == itemId; });
}

// ---- Paging and drawing ----

void ItemShopPanel::ShowNext() {
    // The empty test also keeps the remainder below from dividing by zero.
    if (busy_ || catalogue.empty()) return;
    currentIndex = (currentIndex + 1) % static_cast<int>(catalogue.size());
    ShowCurrentItem();
}

void ItemShopPanel::ShowPrevious() {
    if (busy_ || catalogue.empty()) return;
    const int count = static_cast<int>(catalogue.size());
    // Adding count before subtracting keeps the left side from going negative, since -1 % 3 is -1
    // in C++. With 3 items, index 0 gives (0 + 3 - 1) % 3 = 2, the last item.
    currentIndex = (currentIndex + count - 1) % count;
    ShowCurrentItem();
}

void ItemShopPanel::StopReveal(Image* image) {
    RectTransform* rect = RectOf(image);
    if (!rect) return;
    // Read before DOKill, because completing a tween moves the rect to its end position; the saved
    // position is then put back.
    const engine::Vector2 at = rect->anchoredPosition();
    engine::DOKill(rect, true);
    rect->SetAnchoredPosition(at);
}

// Takes the image's present position as the place to land on, so an earlier jump must already have
// been finished. ShowCurrentItem sees to that by completing the old sequence first. Returns an
// empty tweener when there is no image, which the caller skips.
engine::Tweener ItemShopPanel::Reveal(Image* image, engine::Sprite* picture) {
    RectTransform* rect = RectOf(image);
    if (!rect) return {};
    const engine::Vector2 home = rect->anchoredPosition();
    engine::DOKill(rect, true);
    rect->SetAnchoredPosition(home);
    image->SetSprite(picture);
    const engine::Ref<RectTransform> target(rect);
    // The jump starts and ends at the same point: one hop of kJumpPower that lands back at home.
    return engine::DOJumpAnchorPos(rect, home, kJumpPower, 1, kJumpSeconds, false)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([target, home] {
            // Sets the exact position at the end, so small errors cannot add up over many reveals.
            // The Ref covers a rect destroyed during the jump.
            if (target) target->SetAnchoredPosition(home);
        });
}

// Does not look at busy_, since equip and buy replies may call it in the middle of a reveal; it
// finishes that reveal and starts a new one.
void ItemShopPanel::ShowCurrentItem() {
    if (catalogue.empty()) return Log::Error(texts::kShopEmptyCatalogue, this);
    // Brings a stored index back into range: 7 with 3 items becomes 2. The empty case has to
    // return above, because std::clamp is undefined when the upper bound, here -1, lies below the
    // lower one.
    currentIndex = std::clamp(currentIndex, 0, static_cast<int>(catalogue.size()) - 1);
    const ShopItem& item = catalogue[static_cast<std::size_t>(currentIndex)];

    // Killing with completion puts the pictures at their end positions before Reveal reads them,
    // and runs the old sequence's completion callback.
    if (revealSequence_.IsActive()) revealSequence_.Kill(true);
    revealSequence_ = {};
    if (mainImage) mainImage->SetSprite(item.picture1.Get());

    // Must stay below the Kill above, whose callback sets busy_ to false; set earlier, the flag
    // would be lost and paging allowed during the new reveal.
    busy_ = true;
    const engine::Ref<ItemShopPanel> self(this);
    engine::Sequence sequence = engine::DOTween::Sequence();
    const std::pair<Image*, engine::Sprite*> reveals[] = {{revealImage1.Get(), item.picture1.Get()},
                                                          {revealImage2.Get(), item.picture2.Get()},
                                                          {revealImage3.Get(), item.picture3.Get()}};
    // A missing image adds no jump but its pause remains. Even with no images the sequence runs
    // for about 0.02 s and completes, so busy_ is released.
    for (std::size_t i = 0; i < 3; ++i) {
        if (i > 0) sequence.AppendInterval(kRevealGap);
        if (engine::Tweener reveal = Reveal(reveals[i].first, reveals[i].second)) sequence.Append(reveal);
    }
    sequence.OnComplete([self] {
        if (!self) return;
        self->busy_ = false;
        self->revealSequence_ = {};
        for (Image* image : {self->revealImage1.Get(), self->revealImage2.Get(), self->revealImage3.Get()})
            StopReveal(image);
    });
    revealSequence_ = sequence;

    const int equipped = EquippedItemId();
    // EquippedItemId returns the default id both when that item is flagged and when none is, so
    // the list is searched again to pick the log line.
    if (std::any_of(PlayerStore::items.begin(), PlayerStore::items.end(),
                    [](const OwnedItemRecord& owned) { return owned.flag == 1; }))
        Log::Info(FormatText(texts::kShopEquippedFlagged, {std::to_string(equipped)}), this);
    else
        Log::Warning(texts::kShopNoneFlagged, this);

    // These starting values serve an item that is neither owned nor for sale. The equipped test
    // comes before the owned test because an equipped item is owned too. Only an item for sale
    // fills in the price; in the other cases the empty text clears the price of the item shown
    // before.
    std::string_view label = texts::kShopUnavailableLabel;
    engine::Sprite* sprite = buySprite.Get();
    std::string price;
    if (item.id == equipped) {
        label = texts::kShopEquippedLabel;
        sprite = equippedSprite.Get();
    } else if (IsOwned(item.id)) {
        label = texts::kShopEquipLabel;
        sprite = equipSprite.Get();
    } else if (item.soldForBalance) {
        label = texts::kShopBuyLabel;
        price = FormatText(texts::kShopPrice, {std::to_string(item.price)});
    }
    if (priceLabel) priceLabel->SetText(price);
    if (!actionButton) return;
    if (auto* text = actionButton->GetComponentInChildren<engine::TextMeshProUGUI>(true))
        text->SetText(std::string(label));
    if (auto* image = actionButton->GetComponent<Image>()) image->SetSprite(sprite);
}

// With no owned items it returns before touching the index, so whatever was shown stays.
void ItemShopPanel::SelectEquippedItem() {
    if (PlayerStore::items.empty()) return Log::Warning(texts::kShopSelectNoItems, this);
    const int equipped = EquippedItemId();
    Log::Info(FormatText(texts::kShopSelected, {std::to_string(equipped)}), this);
    auto found = std::find_if(catalogue.begin(), catalogue.end(),
                              [equipped](const ShopItem& item) { return item.id == equipped; });
    // An equipped item the catalogue lacks falls back to the first entry, which is then drawn with
    // its own state and not as equipped.
    if (found == catalogue.end()) {
        Log::Warning(FormatText(texts::kShopNotInCatalogue, {std::to_string(equipped)}), this);
        currentIndex = 0;
    } else {
        currentIndex = static_cast<int>(found - catalogue.begin());
    }
    ShowCurrentItem();
}

// ---- The action ----

void ItemShopPanel::OnActionPressed() {
    if (catalogue.empty()) return Log::Error(texts::kShopEmptyCatalogue, this);
    const ShopItem& item = catalogue[static_cast<std::size_t>(std::clamp(currentIndex, 0,
                                                                         static_cast<int>(catalogue.size()) - 1))];
    if (item.id == EquippedItemId())
        return Log::Info(FormatText(texts::kShopAlreadyEquipped, {std::to_string(item.id)}), this);
    if (IsOwned(item.id)) return EquipItem(item.id);
    if (!item.soldForBalance) return Log::Info(FormatText(texts::kShopNotForSale, {std::to_string(item.id)}), this);

    // Missing price data counts as a balance of 0, so only an item priced at 0 or less gets
    // through to the confirmation.
    const int balance = PlayerStore::prices ? PlayerStore::prices->balance : 0;
    // An exact match is enough: a balance of 50 buys an item at 50, while 49 leads to the toast
    // and popup.
    if (balance >= item.price) {
        const engine::Ref<ItemShopPanel> self(this);
        // The id is copied because the callback runs later, when the catalogue entry behind the
        // reference may have changed or gone.
        const int id = item.id;
        return ShowBuyConfirmation(item, [self, id] {
            if (self) self->BuyItem(id);
        });
    }
    if (UiEffects* effects = UiEffects::Instance()) effects->ShowToast(texts::kShopLowBalance, true, kToastSeconds);
    if (lowBalancePanel) lowBalancePanel->Open();
}

void ItemShopPanel::ShowBuyConfirmation(const ShopItem& item, std::function<void()> onConfirm) {
    if (confirmDialog) confirmDialog->SetActive(true);
    if (confirmText)
        confirmText->SetText(FormatText(texts::kShopConfirm, {item.displayName, std::to_string(item.price)}));
    const engine::Ref<engine::GameObject> dialog = confirmDialog;
    if (confirmButton) {
        // Each opening replaces the old listeners. Without this, opening the dialog for one item,
        // cancelling, and confirming another would run both callbacks and request both purchases.
        confirmButton->onClick.RemoveAllListeners();
        confirmButton->onClick.AddListener([dialog, onConfirm = std::move(onConfirm)] {
            // The dialog closes before the callback runs, so anything the callback opens is not
            // hidden again.
            if (dialog) dialog->SetActive(false);
            if (onConfirm) onConfirm();
        });
    }
    if (cancelButton) {
        cancelButton->onClick.RemoveAllListeners();
        cancelButton->onClick.AddListener([dialog] {
            if (dialog) dialog->SetActive(false);
        });
    }
}

// ---- Requests ----

void ItemShopPanel::EquipItem(int itemId) {
    // Sends the request and leaves the flags alone until an accepted reply arrives, so a failure
    // has nothing to undo.
    if (!api) return Log::Error(FormatText(texts::kShopEquipFailed, {texts::kShopNoApi}), this);
    const engine::Ref<ItemShopPanel> self(this);
    StartCoroutine(api->SendJson<EquipReply>(
        std::string(texts::kShopEquipPath), ItemRequest{itemId},
        [self](const EquipReply& reply) {
            if (!self) return;
            if (!reply.success) return Log::Warning(FormatText(texts::kShopEquipRefused, {reply.message}), self.Get());
            if (PlayerStore::items.empty()) return Log::Warning(texts::kShopEquipNoItems, self.Get());
            // Clearing every flag first leaves at most one item flagged. If the reply names an
            // item without a record, none is, and EquippedItemId falls back to the default item;
            // that is also how a default item with no record becomes the equipped one.
            for (OwnedItemRecord& owned : PlayerStore::items) owned.flag = 0;
            auto found = std::find_if(PlayerStore::items.begin(), PlayerStore::items.end(),
                                      [&](const OwnedItemRecord& owned) { return owned.id == reply.itemId; });
            if (found != PlayerStore::items.end()) {
                found->flag = 1;
                Log::Info(FormatText(texts::kShopEquipDone, {std::to_string(reply.itemId)}), self.Get());
            } else {
                Log::Warning(FormatText(texts::kShopEquipNotOwned, {std::to_string(reply.itemId)}), self.Get());
            }
            self->ShowCurrentItem();
        },
        [self](const std::string& error) {
            if (self) Log::Error(FormatText(texts::kShopEquipFailed, {error}), self.Get());
        }));
}

void ItemShopPanel::BuyItem(int itemId) {
    if (!api) return Log::Error(FormatText(texts::kShopBuyFailed, {texts::kShopNoApi}), this);
    const engine::Ref<ItemShopPanel> self(this);
    StartCoroutine(api->SendJson<BuyReply>(
        std::string(texts::kShopBuyPath), ItemRequest{itemId},
        [self](const BuyReply& reply) {
            if (!self) return;
            if (!reply.success) return Log::Warning(FormatText(texts::kShopBuyRefused, {reply.message}), self.Get());
            // The balance is applied and the record added before the redraw, which then finds the
            // item owned and offers to equip it. The id comes from the reply, not from the
            // request.
            self->ApplyBalance(reply);
            OwnedItemRecord owned;
            owned.id = reply.itemId;
            PlayerStore::items.push_back(owned);
            self->ShowCurrentItem();
            Log::Info(FormatText(texts::kShopOwnedNow, {std::to_string(reply.itemId)}), self.Get());
        },
        [self](const std::string& error) {
            if (self) Log::Error(FormatText(texts::kShopBuyFailed, {error}), self.Get());
        }));
}

void ItemShopPanel::ApplyBalance(const BuyReply& reply) {
    int local = 0;
    // Without price data the reference binds to the local variable, so the code below needs no
    // second path: the result is not stored, but the label still shows it.
    int& stored = PlayerStore::prices ? PlayerStore::prices->balance : local;
    // The service's figure when it sends one; the local estimate only stands in for a reply without it.
    const std::int64_t wanted = reply.balance ? *reply.balance : std::int64_t{stored} - reply.price;
    // The sum is made in 64 bits and then limited to what an int balance can hold. Without a
    // balance in the reply, 100 stored less a price of 30 gives 70, and 20 less 30 gives 0 instead
    // of -10. A reply balance of 3000000000 becomes INT_MAX.
    const int balance = static_cast<int>(std::clamp<std::int64_t>(wanted, 0, INT_MAX));
    Log::Info(FormatText(texts::kShopBought, {std::to_string(reply.itemId), std::to_string(reply.price),
                                              std::to_string(balance), reply.message}),
              this);
    // The controller is given the change, not the new total: going from 100 to 70 passes -30.
    if (controller)
        controller->AddToCounter(core_texts::kNamedCounterKey9, stored, balance - stored);
    else
        stored = balance;
    if (balanceLabel) balanceLabel->SetText(std::to_string(balance));
}

TERNWICK_COMPONENT(ItemShopPanel)

}  // namespace mossgrove
