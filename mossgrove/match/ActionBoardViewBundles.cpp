/*
 * Sells bundles of a board kind and plays out their delivery. ShowEntry asks the player and runs
 * the caller's callback; BuyBundle weighs the price against the known balance and posts the order;
 * the reply handler settles the balance and sends bought units flying as icons. A kind's counter
 * rises as each icon lands in ArriveIcon, not when the reply comes. The purchasing_ flag admits
 * one order at a time, and both reply handlers clear it first. Callbacks and coroutines outlast
 * the calls that start them, so they hold Ref handles and test them before use.
 */
#include <algorithm>
#include <string>

#include "api/ApiService.h"
#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "match/ActionBoardView.h"
#include "screens/shop/LowBalancePanel.h"
#include "match/MatchTexts.h"
#include "match/BoardKinds.h"
#include "online/controller/OnlineGameController.h"
#include "ui/effects/UiEffects.h"

namespace mossgrove {

namespace texts = match_texts;
using engine::Log;

namespace {

// Prices of 1, 10 and 100 of a kind; kinds 7 and 8 have rows of their own.
struct PriceRow {
    int one;
    int ten;
    int hundred;
};
// Larger bundles cost less per unit: ten of kind 7 cost 45000 against 50000 bought singly, and a
// hundred cost 400000 against 500000.
constexpr PriceRow kKind7Prices{5000, 45000, 400000};
constexpr PriceRow kKind8Prices{8000, 72000, 640000};
constexpr PriceRow kOtherPrices{1000, 9000, 70000};

void ShowLowBalanceToast() {
    if (UiEffects* effects = UiEffects::Instance())
        effects->ShowToast(texts::kBundleLowBalance, true, UiEffects::kToastSeconds);
}

}  // namespace

int ActionBoardView::BundlePrice(std::string_view kind, int count) {
    // Kinds are compared by exact text, and a name that is neither 7 nor 8 gets the common row.
    // Ten of kind 8 give 72000. The count selects a column and is not multiplied in, so it is
    // meant to be 1, 10 or 100.
    const PriceRow& row = kind == kBoardKinds[7] ? kKind7Prices : kind == kBoardKinds[8] ? kKind8Prices : kOtherPrices;
    return count == 10 ? row.ten : count == 100 ? row.hundred : row.one;
}

engine::Transform* ActionBoardView::OriginForCount(int count) const {
    // The count is read by the same rule as in BundlePrice; a new bundle size has to be added to
    // both.
    return count == 10 ? originTen.Get() : count == 100 ? originHundred.Get() : originSingle.Get();
}

void ActionBoardView::ShowEntry(std::string_view kind, int count, std::function<void()> onConfirm) {
    if (confirmPanel) confirmPanel->SetActive(true);
    if (confirmText)
        confirmText->SetText(FormatText(texts::kBundleConfirmFormat, {std::to_string(count), ThemeCatalog::MapKeyToText(kind)}));
    engine::Ref<engine::GameObject> shown = confirmPanel;
    if (confirmButton) {
        // The one dialog serves every bundle. Without this removal, a confirm would also run the
        // callbacks left by earlier openings.
        confirmButton->onClick.RemoveAllListeners();
        confirmButton->onClick.AddListener([shown, onConfirm = std::move(onConfirm)] {
            if (shown) shown->SetActive(false);
            if (onConfirm) onConfirm();
        });
    }
    if (cancelButton) {
        cancelButton->onClick.RemoveAllListeners();
        cancelButton->onClick.AddListener([shown] {
            if (shown) shown->SetActive(false);
        });
    }
}

void ActionBoardView::OpenLowBalance() {
    ShowLowBalanceToast();
    if (lowBalancePanel) lowBalancePanel->Open();
}

void ActionBoardView::BuyBundle(std::string_view kind, int count) {
    // The refusals come before purchasing_ is set: an early return sends nothing, so no reply
    // would come to clear the flag again.
    if (purchasing_) return Log::Warning(texts::kBundleBusy, this);
    const int price = BundlePrice(kind, count);
    // Without a price store the balance counts as 0, which is below each price in the tables, so
    // the order ends at the low-balance panel. A balance equal to the price passes: exactly 45000
    // buys ten of kind 7.
    const int balance = PlayerStore::prices ? PlayerStore::prices->balance : 0;
    if (balance < price) return OpenLowBalance();
    if (!api) return Log::Error(texts::kBundleNoClient, this);
    purchasing_ = true;
    engine::Ref<ActionBoardView> self(this);
    StartCoroutine(api->SendJson<BundleReply>(
        std::string(texts::kBundlePath), BundleRequest{std::string(kind), count},
        [self](const BundleReply& reply) {
            if (self) self->OnBundleBought(reply);
        },
        [self](const std::string& error) {
            if (self) self->OnBundleFailed(error);
        }));
}

void ActionBoardView::OnBundleFailed(const std::string& error) {
    // Cleared first so that another order can be placed. BuyBundle takes nothing from the balance
    // when it sends, so a failure has nothing to give back.
    purchasing_ = false;
    Log::Error(FormatText(texts::kBundleFailed, {error}), this);
}

void ActionBoardView::OnBundleBought(const BundleReply& reply) {
    purchasing_ = false;
    if (!reply.success) {
        Log::Warning(FormatText(texts::kBundleRefused, {reply.message}), this);
        // The service may refuse on balance although the local check passed, since the two figures
        // can differ. The player then gets the same toast and panel as from the local check.
        if (reply.message == texts::kBundleServiceLowBalance) OpenLowBalance();
        return;
    }
    Log::Info(FormatText(texts::kBundleBought, {reply.message}), this);

    // The stored balance is the one figure every balance label shows: lowered once, through the controller
    // so that its labels follow, to the service's own figure when the reply carries it.
    int local = 0;
    int& balance = OnlineGameController::CounterValue(kBalanceCounter, local);
    // Without a balance in the reply, 50000 stored and a cost of 45000 give 5000, while 3000 and a
    // cost of 5000 give 0. A negative cost counts as 0, so it cannot raise the balance.
    const int target = reply.balance ? std::max(*reply.balance, 0) : std::max(balance - std::max(reply.cost, 0), 0);
    // AddToCounter is given the change, not the new figure: going from 50000 to 5000 passes
    // -45000.
    if (controller)
        controller->AddToCounter(kBalanceCounter, balance, target - balance);
    else
        balance = target;
    if (balanceLabel) {
        balanceLabel->SetText(std::to_string(balance));
        Punch(balanceLabel.Get());
    } else {
        Log::Warning(texts::kBundleNoLabel, this);
    }

    const int kindIndex = BoardKindIndex(reply.kind);
    engine::Sprite* sprite = kindIndex >= 0 && kindIndex < static_cast<int>(kindSprites.size())
                                 ? kindSprites[static_cast<std::size_t>(kindIndex)].Get()
                                 : nullptr;
    // A name outside kBoardKinds gives index -1, and a listed kind may still lack a sprite; both
    // fall back to the same picture.
    if (kindIndex < 0 || !sprite) sprite = fallbackSprite.Get();
    // Kind and count come from the reply, not from the request, so the icons follow what the
    // service says it granted.
    StartSpawnIcons(reply.kind, OriginForCount(reply.count), sprite, flyTarget.Get(), reply.count);
}

// The label must not be null; both callers test it first.
void ActionBoardView::Punch(engine::TextMeshProUGUI* label) {
    engine::Transform* target = label->transform();
    engine::DOKill(target);
    // Starting again from plain size keeps a label that is punched in quick succession from
    // growing out of a half-scaled state.
    target->SetLocalScale({1, 1, 1});
    engine::DOTween::Sequence()
        .Append(engine::DOScale(target, punchScale, punchDuration).SetEase(engine::Ease::OutQuad))
        .Append(engine::DOScale(target, 1.0f, punchDuration).SetEase(engine::Ease::InQuad));
}

// The kind is taken by value because the routine runs on after the reply that supplied it has
// gone.
void ActionBoardView::StartSpawnIcons(std::string kind, engine::Transform* origin, engine::Sprite* sprite,
                                      engine::Transform* target, int count) {
    StartCoroutine(SpawnIconsRoutine(std::move(kind), origin, sprite, target, count));
}

engine::Routine ActionBoardView::SpawnIconsRoutine(std::string kind, engine::Transform* origin, engine::Sprite* sprite,
                                                   engine::Transform* target, int count) {
    // The transforms may go while icons are spawned: hold them weakly.
    engine::Ref<engine::Transform> from(origin);
    engine::Ref<engine::Transform> to(target);
    engine::Ref<engine::Sprite> picture(sprite);
    engine::Ref<ActionBoardView> self(this);
    for (int i = 0; i < count; ++i) {
        // Tested on each round, because the wait at the end of the loop lets other code destroy
        // any of these between two icons.
        if (!iconPrefab || !from || !to) co_return;
        engine::Transform* parent = iconParent ? iconParent->transform() : nullptr;
        engine::GameObject* icon =
            engine::Instantiate(iconPrefab.Get(), from->position(), engine::Quaternion::identity(), parent);
        if (auto* image = icon->GetComponent<engine::Image>()) image->SetSprite(picture.Get());
        icon->transform()->SetLocalScale({1.2f, 1.2f, 1.2f});
        const float x = engine::Random::Range(-15.0f, 15.0f);
        const float y = engine::Random::Range(-15.0f, 15.0f);
        icon->transform()->SetPosition(icon->transform()->position() + engine::Vector3{x, y, 0});
        engine::Ref<engine::GameObject> flying(icon);
        // The end point is read once, when the icon sets off; a target that moves later is not
        // followed. With 0.1 seconds between starts and 0.7 seconds of flight, about seven icons
        // are in the air at once.
        engine::DOMove(icon->transform(), to->position(), 0.7f)
            .SetEase(engine::Ease::InOutQuad)
            .OnComplete([self, flying, kind] {
                if (self && flying) self->ArriveIcon(flying.Get(), kind);
            });
        co_await engine::WaitForSeconds{0.1f};
    }
}

void ActionBoardView::ArriveIcon(engine::GameObject* icon, const std::string& kind) {
    engine::Ref<engine::GameObject> arrived(icon);
    // The shrinking runs on its own while the counter below is raised at once; the icon is
    // destroyed only when the tween ends.
    engine::DOScale(icon->transform(), 0.0f, 0.3f).OnComplete([arrived] {
        if (arrived) engine::Object::Destroy(arrived.Get());
    });
    const int kindIndex = BoardKindIndex(kind);
    if (kindIndex < 0) return;  // no kind, no counter
    engine::TextMeshProUGUI* label =
        kindIndex < static_cast<int>(kindLabels.size()) ? kindLabels[static_cast<std::size_t>(kindIndex)].Get() : nullptr;
    // The unit is credited to the stored counter whatever the label shows; the label then shows that figure.
    int local = label ? OnlineGameController::ParseCounterText(label->text()) : 0;
    int& value = OnlineGameController::CounterValue(kind, local);
    if (controller)
        controller->AddToCounter(kind, value, 1);
    else
        ++value;
    // Placed after the credit, so a missing label costs the display and not the unit.
    if (!label) return Log::Warning(texts::kBundleNoLabel, this);
    label->SetText(std::to_string(value));
    Punch(label);
}

}  // namespace mossgrove
