// Listing cards, item popups and one-shot sprite effects of the UI-effects service.
#include <array>
#include <string>

#include "core/CoreTexts.h"
#include "core/SessionDataStore.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/json/JsonRecord.h"
#include "engine/media/Sprite.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/serial/Resources.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "match/RoundStateView.h"
#include "online/ListingRecord.h"
#include "online/controller/OnlineGameController.h"
#include "ui/effects/ChildLookup.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/sprites/SpriteSequencePlayer.h"
#include "ui/effects/UiEffects.h"
#include "ui/UiTexts.h"

namespace mossgrove {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;
namespace texts = ui_texts;
using child_lookup::Child;
using child_lookup::ChildComponent;

namespace {

constexpr float kCardPopSeconds = 1.0f;
constexpr float kPopupFadeSeconds = 0.5f;
// Slot 0 is the host and slots 1 and 2 are the first two members.
constexpr int kCardPictures = 3;
const Vector3 kDefaultPopupScale{1.2f, 1.2f, 1.0f};

// Shows a loaded picture on the image, which keeps its sprite when the picture did not come. The card may
// be gone by the time a download answers.
RemoteImageCache::PictureCallback ShowPictureOn(engine::Image* image, std::string picture, int slot) {
    // The callback outlives this call, so it owns a copy of the picture name and holds the image
    // through a Ref instead of the raw pointer. The slot only selects the log text.
    return [held = Ref<engine::Image>(image), picture = std::move(picture),
            slot](engine::Texture2D* texture) {
        const std::string slotText = std::to_string(slot);
        // Tested before the image, so a failed download is logged even when its card has already
        // gone.
        if (!texture) {
            engine::Log::Warning(slot == 0 ? FormatText(texts::kCardsHostNoPicture, {picture})
                                           : FormatText(texts::kCardsMemberNoPicture, {picture, slotText}));
            return;
        }
        if (!held) return;
        const engine::Rect whole(0, 0, static_cast<float>(texture->width()),
                                 static_cast<float>(texture->height()));
        held->SetSprite(engine::Sprite::Create(texture, whole, {0.5f, 0.5f}));
        engine::Log::Info(slot == 0 ? FormatText(texts::kCardsHostPicture, {picture})
                                    : FormatText(texts::kCardsMemberPicture, {picture, slotText}));
    };
}

// The card's object name is the record id, which SpawnImageCard assigned, and it is the key into
// recordMap. Renaming a card would break the link between a click and its record.
void PickCard(UiEffects& effects, const GameObject& card) {
    OnlineGameController* controller = effects.onlineController.Get();
    if (!controller) return;
    const std::string id = card.GetName();
    // Set before the lookup, so the selection changes even when the map no longer has the record;
    // in that case no panel closes or opens.
    controller->selectedRecordId = id;
    auto found = controller->recordMap.find(id);
    if (found == controller->recordMap.end()) return;
    const ListingRecord record = found->second;  // the panel may change the map
    engine::Log::Info(FormatText(texts::kCardsPicked, {engine::ToJsonText(record)}), &effects);
    effects.ClosePanelWithScaleOut(id);
    controller->ShowRoomPanel(record);
}

// An empty result means the seat is unknown; SpawnPopupWithButtons relies on that to refuse the
// popup.
std::string_view KindNameOfSeat(int seat) {
    switch (seat) {
        case 1:
            return core_texts::kKindName1;
        case 2:
            return core_texts::kKindName2;
        case 3:
            return core_texts::kKindName3;
        default:
            return {};
    }
}

// Holds `popup` in `slot` of `held`. The popup it replaces is destroyed unless another table still holds it
// (a pending item that was placed is held twice), so a replaced popup never lingers unreachable.
template <typename Key>
void HoldReplacing(std::map<Key, Ref<GameObject>>& held, const Key& slot, GameObject* popup,
                   const UiEffects& effects) {
    // For a new slot, operator[] adds an empty Ref, so the first popup in a slot ends at the check
    // below with nothing to destroy.
    Ref<GameObject> earlier = held[slot];
    // The slot is overwritten before the tables are searched. Otherwise the search would find the
    // old popup in this very slot and never destroy it.
    held[slot] = popup;
    if (!earlier || earlier.Get() == popup) return;
    // A generic lambda, because the tables do not share one key type: some are keyed by a pair,
    // one by the seat alone.
    auto holds = [&earlier](const auto& table) {
        for (const auto& [key, object] : table)
            if (object.Get() == earlier.Get()) return true;
        return false;
    };
    if (holds(effects.placedItems) || holds(effects.pendingItems) || holds(effects.spawnedPiecesB)) return;
    // Hidden first, so it leaves the screen at once even if the destruction takes effect later.
    earlier->SetActive(false);
    engine::Object::Destroy(earlier.Get());
}

// A popup without the marked button simply goes without that action; it is not treated as a
// failure.
void WireHelper(GameObject* popup, std::string_view marker, void (RoundStateView::*helper)(GameObject*)) {
    auto* button = ChildComponent<engine::Button>(popup, marker);
    if (!button) return;
    button->onClick.AddListener([held = Ref<GameObject>(popup), helper] {
        // The view is looked up at each click, not when the popup is built, so a popup may be
        // created before the view exists.
        RoundStateView* view = RoundStateView::Instance();
        if (!view) return engine::Log::Warning(texts::kPopupNoHelper);
        if (held) (view->*helper)(held.Get());
    });
}

// The parameters are Refs taken by value because a coroutine copies them into its frame. They stay
// valid across suspension and can show that an object has been destroyed.
engine::Routine EffectRoutine(Ref<Transform> anchor, Ref<GameObject> prefab,
                              std::function<void(GameObject*)> onSpawned) {
    if (!anchor || !prefab) {
        engine::Log::Error(texts::kEffectNoAnchorOrPrefab);
        co_return;
    }
    Ref<GameObject> effect = engine::Instantiate(prefab.Get(), anchor.Get());
    // Puts the effect exactly on the anchor, whatever local offset the prefab was saved with.
    effect->transform()->SetLocalPosition(Vector3::zero());
    if (onSpawned) onSpawned(effect.Get());
    // The callback receives the live object and may destroy it, so the Ref is tested again before
    // use.
    if (!effect) co_return;
    auto* player = effect->GetComponent<SpriteSequencePlayer>();
    if (!player) {
        engine::Log::Error(FormatText(texts::kEffectNoPlayer, {prefab->GetName()}));
        // Without a player nothing would ever end this effect, so it is removed here.
        engine::Object::Destroy(effect.Get());
        co_return;
    }
    co_await SpriteSequencePlayer::PlayAndWait(Ref<SpriteSequencePlayer>(player), {}, true);
}

}  // namespace

// Ties together a card, its entry in the controller's recordMap and a click handler, all through
// the record id. The checks come before any change, so a refused record leaves an existing card
// and map entry as they were.
void UiEffects::SpawnImageCard(const ListingRecord& record) {
    if (record.id.empty()) return engine::Log::Warning(texts::kCardsBadId, this);
    if (!cardTemplate || !cardContainer)
        return engine::Log::Warning(FormatText(texts::kCardsNoTemplate, {record.id}), this);
    OnlineGameController* controller = onlineController.Get();
    if (!controller) return engine::Log::Warning(texts::kCardsNoController, this);

    Transform* container = cardContainer->transform();
    // One card per room: the card of an earlier copy of the record leaves at once, so the name finds this
    // one.
    if (Transform* earlier = container->Find(record.id)) {
        earlier->gameObject()->SetActive(false);
        earlier->SetParent(nullptr);
        engine::Object::Destroy(earlier->gameObject());
    }
    GameObject* card = engine::Instantiate(cardTemplate.Get(), container);
    card->SetName(record.id);
    // Zero scale is set before the card is activated, so it does not flash at full size ahead of
    // the pop that ends this method.
    card->transform()->SetLocalScale(Vector3::zero());
    card->SetActive(true);
    // Replaces any older record with the same id. The click handler does not capture the record
    // but reads this map, so it opens the latest copy.
    controller->recordMap.insert_or_assign(record.id, record);

    auto* button = card->GetComponent<engine::Button>();
    if (!button) button = card->AddComponent<engine::Button>();
    if (auto* group = card->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
    button->onClick.AddListener([self = Ref<UiEffects>(this), held = Ref<GameObject>(card)] {
        if (self && held) PickCard(*self, *held);
    });

    // Slots start as null and stay so when the row, the child or its Image is missing; load skips
    // them. A row with two children fills slots 0 and 1 and leaves slot 2 null.
    std::array<engine::Image*, kCardPictures> pictures{};
    if (GameObject* row = Child(card, texts::kCardPictureRowChild)) {
        Transform* rowTransform = row->transform();
        for (int k = 0; k < kCardPictures && k < rowTransform->childCount(); ++k)
            pictures[k] = rowTransform->GetChild(k)->gameObject()->GetComponent<engine::Image>();
    }
    RemoteImageCache* cache = imageCache.Get();
    if (!cache) engine::Log::Warning(FormatText(texts::kCardsNoCache, {record.id}), this);
    auto load = [&](int slot, const std::string& picture) {
        engine::Image* image = pictures[slot];
        if (!image) return;
        // With no cache the image is still activated and keeps the template's sprite.
        if (cache) cache->LoadImageCached(picture, ShowPictureOn(image, picture, slot), "");
        image->gameObject()->SetActive(true);
    };
    load(0, record.host.picture);
    // Member k goes to slot k + 1, as the host has slot 0. With five members, only members 0 and 1
    // are shown; with one, slot 2 is left as the template has it.
    for (int k = 0; k < static_cast<int>(record.members.size()) && k < kCardPictures - 1; ++k)
        load(k + 1, record.members[k].picture);

    AnimateScale(card->transform(), kCardPopSeconds);
}

// Builds a popup at the anchor and files it in exactly one of three tables, replacing whatever
// held that slot. Every failure returns an empty Sequence, so callers must expect one. The
// entryNumber matters only when placed is true, and order only when both placed and byKind are
// false.
engine::Sequence UiEffects::SpawnPopupWithButtons(int order, int seat, Transform* anchor, int value,
                                                  std::optional<Vector3> targetScale, bool overrideSorting,
                                                  bool byKind, bool placed, int entryNumber) {
    const std::string seatText = std::to_string(seat);
    if (!popupPrefab || !popupParent) {
        engine::Log::Error(FormatText(texts::kPopupNoPrefab, {seatText}), this);
        return {};
    }
    if (!anchor) {
        engine::Log::Error(FormatText(texts::kPopupNoAnchor, {seatText}), this);
        return {};
    }
    GameObject* popup = engine::Instantiate(popupPrefab.Get(), popupParent.Get());
    // Nothing half-built stays: a popup that fails a check is hidden and destroyed before it is held.
    auto fail = [this, popup](const std::string& line) {
        engine::Log::Error(line, this);
        popup->SetActive(false);
        engine::Object::Destroy(popup);
        return engine::Sequence{};
    };

    // A missing canvas costs only the sorting override, so it warns and goes on, unlike the
    // picture and badge, which are used without a check further down.
    if (auto* canvas = popup->GetComponent<engine::Canvas>())
        canvas->SetOverrideSorting(overrideSorting);
    else
        engine::Log::Warning(texts::kPopupNoCanvas, this);
    auto* picture = ChildComponent<engine::Image>(popup, texts::kPopupPictureChild);
    if (!picture) return fail(std::string(texts::kPopupNoPicture));
    SessionDataStore* session = SessionDataStore::Instance();
    // The entry is only required to exist; nothing is read from it here.
    if (!session || !session->FindEntryByKey(seat)) return fail(FormatText(texts::kPopupNoEntry, {seatText}));
    const std::string valueText = std::to_string(value);
    engine::Log::Info(FormatText(texts::kPopupValue, {valueText, seatText}), this);
    auto* badge = ChildComponent<engine::Image>(popup, texts::kBadgeChild);
    if (!badge) return fail(std::string(texts::kPopupNoBadge));
    const std::string_view kindName = KindNameOfSeat(seat);
    if (kindName.empty()) return fail(FormatText(texts::kPopupBadSeat, {seatText}));

    picture->SetSprite(child_lookup::SpriteAt(FormatText(texts::kDetailSpritePath, {valueText, seatText})));
    badge->SetColor(ThemeCatalog::GetTertiaryColorByName(kindName));
    WireHelper(popup, texts::kTrackedMarkerChild, &RoundStateView::UseTargetedHelper1);
    WireHelper(popup, texts::kChildMarkerChild, &RoundStateView::UseTargetedHelper2);
    popup->transform()->SetLocalScale(targetScale.value_or(kDefaultPopupScale));
    // The position is copied once and the parent is popupParent, so the popup does not follow the
    // anchor if that moves later.
    popup->transform()->SetPosition(anchor->position());

    // placed wins over byKind when both are set. For example, placed with entryNumber 4 and seat 2
    // uses the key {4, 2} in placedItems, while byKind alone uses just the seat, so one popup per
    // seat is held there.
    if (placed)
        HoldReplacing(placedItems, {entryNumber, seat}, popup, *this);
    else if (byKind)
        HoldReplacing(spawnedPiecesB, seat, popup, *this);
    else
        HoldReplacing(pendingItems, {order, seat}, popup, *this);

    // Only the picture fades in, not the whole popup; the sequence is returned so that the caller
    // can chain or follow it.
    return engine::DOTween::Sequence().Append(
        engine::DOFade(picture, 1.0f, kPopupFadeSeconds).SetEase(engine::Ease::OutQuad));
}

// Not a coroutine itself: it turns the raw pointers into Refs at the time of the call, before the
// routine's body can run and while the caller's pointers are still current.
engine::Routine UiEffects::CreateEffectRoutine(Transform* anchor, GameObject* prefab,
                                               std::function<void(GameObject*)> onSpawned) {
    return EffectRoutine(Ref<Transform>(anchor), Ref<GameObject>(prefab), std::move(onSpawned));
}

// The callback counterpart of the routine above. True means that playback was started, not that it
// has ended; onFinished is handed to the player for that. When it returns false, onFinished is
// dropped without being called.
bool UiEffects::PlayEffectAt(Transform* anchor, GameObject* prefab, std::function<void()> onFinished) {
    if (!anchor || !prefab) {
        engine::Log::Error(texts::kEffectNoAnchorOrPrefab);
        return false;
    }
    // Checked on the prefab rather than on the copy, so a refusal leaves nothing in the scene to
    // clean up, and the copy's player can be used below without a null check.
    if (!prefab->GetComponent<SpriteSequencePlayer>()) {
        engine::Log::Error(FormatText(texts::kEffectNoPlayer, {prefab->GetName()}));
        return false;
    }
    GameObject* effect = engine::Instantiate(prefab, anchor);
    effect->transform()->SetLocalPosition(Vector3::zero());
    effect->GetComponent<SpriteSequencePlayer>()->Play(std::move(onFinished), true);
    return true;
}

}  // namespace mossgrove
