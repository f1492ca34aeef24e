// The board effects of the UI-effects service: entries (the theme catalog's numbered cells) and their slots,
// the tier cards dealt along their tracks, the items placed on entries and the tier objects with their
// markers and badges.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "core/CoreTexts.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/math/Mathf.h"
#include "engine/media/Sprite.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/serial/Resources.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/controller/OnlineGameController.h"
#include "online/PopupPresenter.h"
#include "ui/effects/UiEffects.h"
#include "ui/UiTexts.h"

namespace mossgrove {

using engine::Ease;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;
namespace texts = ui_texts;

namespace {

// Drives what moves and lights up on the board: tier cards dealt and flipped, items flown onto
// entries, the detail card, and markers and badges. An entry number leads to two objects, the
// catalog's cell and the slot under entryContainer, and highlighting hides the slot while it fills
// the cell's marker. A reveal takes an item from pendingItems or placedItems, flies it to the
// cell, highlights the entry on landing and files the item in placedItems, where the marker
// clean-up later finds it. Missing scene objects are logged or passed over. Callbacks that outlive
// a call hold Refs and test them before use.
constexpr int kDealCue = 14;
constexpr int kRevealCue = 52;
constexpr float kDealSeconds = 0.1f;
// The flip is two such halves and starts when the deal lands, so a card is settled after 0.1 +
// 0.15 + 0.15 = 0.4 s.
constexpr float kFlipHalfSeconds = 0.15f;
constexpr float kFlipNarrowScale = 0.7f;
constexpr float kRevealFlightSeconds = 1.2f;
constexpr float kRevealHighlightSeconds = 0.6f;
constexpr float kBadgeFadeSeconds = 0.4f;
constexpr float kTierBadgeFadeSeconds = 0.5f;
constexpr float kDetailMoveSeconds = 0.4f;
constexpr Vector3 kDetailScale{1.2f, 1.2f, 1.0f};
constexpr engine::Color kDimmedLabel{0.5f, 0.5f, 0.5f, 1.0f};
constexpr engine::Color kBrightLabel{1.0f, 1.0f, 1.0f, 1.0f};

std::string Number(long long value) {
    return std::to_string(value);
}

// The shortest text that reads back as the same float ("3.5", "12").
std::string ShortestText(float value) {
    // 32 characters hold the shortest form of any float, so the empty result is only a fallback.
    std::array<char, 32> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return error == std::errc{} ? std::string(buffer.data(), end) : std::string();
}

void Warn(const engine::Object* context, std::string_view pattern,
          std::initializer_list<std::string_view> values) {
    engine::Log::Warning(FormatText(pattern, values), context);
}

// A null parent gives null, so lookups can be chained, as in badge then count, with one test at
// the end.
GameObject* ChildObject(const GameObject* parent, std::string_view name) {
    Transform* child = parent ? parent->transform()->Find(name) : nullptr;
    return child ? child->gameObject() : nullptr;
}

void Deactivate(GameObject* object) {
    if (object) object->SetActive(false);
}

const CatalogEntry* EntryOf(int entryNumber) {
    ThemeCatalog* catalog = ThemeCatalog::Instance();
    return catalog ? catalog->FindEntryByNumber(entryNumber) : nullptr;
}

// The cell object of an entry; null after the missing-entry warning.
GameObject* CellObjectOf(int entryNumber, const engine::Object* context) {
    // An entry whose target object is gone gets the same warning as a number the catalog does not
    // know.
    const CatalogEntry* entry = EntryOf(entryNumber);
    GameObject* cell = entry ? entry->target.Get() : nullptr;
    if (!cell) Warn(context, texts::kBoardNoEntry, {Number(entryNumber)});
    return cell;
}

// Kind number 1 to 3 of a kind name in any case; 0 for any other name.
int KindNumberOf(std::string_view kindName) {
    // Only A to Z are folded, so the names compared below must themselves hold no capitals in
    // order to match.
    std::string lower(kindName);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (lower == core_texts::kKindName1) return 1;
    if (lower == core_texts::kKindName2) return 2;
    if (lower == core_texts::kKindName3) return 3;
    return 0;
}

// Children are copied first: what a deactivation runs must not disturb the walk.
std::vector<Transform*> ChildrenOf(const Transform* parent) {
    return parent->children();
}

}  // namespace

engine::RectTransform* UiEffects::SlotOfEntry(int entryNumber) const {
    if (!entryContainer) {
        engine::Log::Warning(texts::kBoardNoEntryContainer, this);
        return nullptr;
    }
    Transform* container = entryContainer->transform();
    // Entries count from 1 and children from 0: with 9 children, entry 1 is child 0 and entry 9 is
    // child 8, while 0 and 10 give no slot and the warning.
    Transform* slot = entryNumber >= 1 && entryNumber <= container->childCount()
                          ? container->GetChild(entryNumber - 1)
                          : nullptr;
    auto* rect = slot ? slot->gameObject()->rectTransform() : nullptr;
    if (!rect) Warn(this, texts::kBoardNoSlot, {Number(entryNumber)});
    return rect;
}

void UiEffects::HighlightEntry(int entryNumber, std::string_view colourName, float duration, bool playSound,
                               bool animate) {
    // Cell and slot are both looked up before anything changes, so an entry lacking either keeps
    // its look.
    GameObject* cell = CellObjectOf(entryNumber, this);
    if (!cell || !cell->rectTransform()) return;
    engine::RectTransform* slot = SlotOfEntry(entryNumber);
    if (!slot) return;
    // The slot is hidden through its alpha and stays active. Without a CanvasGroup it stays
    // visible, but the highlight still goes ahead.
    if (auto* group = slot->GetComponent<engine::CanvasGroup>())
        group->SetAlpha(0);
    else
        Warn(this, texts::kBoardSlotNoGroup, {Number(entryNumber)});
    GameObject* marker = ChildObject(cell, texts::kEntryHighlightChild);
    if (!marker) return;
    marker->SetActive(true);
    FillImageWithColor(marker, ThemeCatalog::GetSecondaryColorByName(colourName), duration, playSound,
                       animate);
}

void UiEffects::SlideEntryIn(int entryNumber, float progress) {
    // NaN fails both `progress < 1` and `progress >= 1`: the check below would then let a missing
    // end anchor through and the Lerp would still read it.
    if (std::isnan(progress)) progress = 0;
    ThemeCatalog* catalog = ThemeCatalog::Instance();
    if (!catalog) return Warn(this, texts::kBoardNoTier, {Number(entryNumber)});
    auto tierOf = catalog->tierByNumber.find(entryNumber);
    if (tierOf == catalog->tierByNumber.end()) return Warn(this, texts::kBoardNoTier, {Number(entryNumber)});
    const int tier = tierOf->second;
    engine::RectTransform* start = catalog->TrackStartAnchor(tier);
    engine::RectTransform* end = catalog->TrackEndAnchor(tier);
    engine::RectTransform* final = catalog->TrackFinalAnchor(tier);
    // The end anchor is needed only below 1, because from 1 on the target is the final anchor. The
    // start anchor is required in both cases.
    if (!start || (!end && progress < 1) || !final)
        return Warn(this, texts::kBoardNoTrack, {Number(tier), Number(entryNumber)});
    GameObject* card = catalog->GetTierObjectA(tier);
    engine::RectTransform* reference = catalog->GetTierObjectB(tier);
    engine::RectTransform* cardRect = card ? card->rectTransform() : nullptr;
    if (!cardRect || !reference) return Warn(this, texts::kBoardNoCard, {Number(tier), Number(entryNumber)});

    engine::Sprite* picture = nullptr;
    // Other entries have no sprite of their own here, so the card keeps the picture it already
    // shows.
    if (entryNumber >= 1 && entryNumber <= 3)
        picture = engine::Resources::Load<engine::Sprite>(texts::kEntryCardSprites[entryNumber - 1]);
    GameObject* pictureChild = ChildObject(card, texts::kCardPictureChild);
    if (!pictureChild) return Warn(this, texts::kBoardNoPicture, {Number(tier), Number(entryNumber)});
    if (auto* image = pictureChild->GetComponent<engine::Image>(); image && picture)
        image->SetSprite(picture);

    card->SetActive(true);
    // Stops a deal or flip still running on this card. The reference pose set next also undoes a
    // half-finished flip, so each deal starts from the same scale, rotation and place.
    engine::DOKill(cardRect);
    cardRect->SetLocalScale(reference->localScale());
    cardRect->SetLocalRotation(reference->localRotation());
    cardRect->SetAnchoredPosition(reference->anchoredPosition());
    // With start x 0 and end x 200, progress 0.25 gives x 50 and -0.5 is clamped to x 0. Progress
    // 1 does not give 200 but the final anchor's own position.
    const engine::Vector2 target =
        progress >= 1 ? final->anchoredPosition()
                      : engine::Vector2::Lerp(start->anchoredPosition(), end->anchoredPosition(),
                                              engine::Mathf::Clamp01(progress));

    engine::DOAnchorPos(cardRect, target, kDealSeconds)
        .SetEase(Ease::OutQuad)
        .OnComplete([held = Ref<engine::RectTransform>(cardRect), entryNumber] {
            if (!held) return;
            PlayCue(kDealCue);
            // The sign of the x scale carries the mirroring. A card at -1 narrows to -0.7 and
            // returns to -1; without the sign it would turn over to the unmirrored side.
            const float sign = held->localScale().x >= 0 ? 1.0f : -1.0f;
            engine::Tweener narrow =
                engine::DOScaleX(held.Get(), sign * kFlipNarrowScale, kFlipHalfSeconds).SetEase(Ease::Linear);
            auto seat = OnlineGameController::seatObjects.find(entryNumber);
            if (seat != OnlineGameController::seatObjects.end())
                Deactivate(ChildObject(seat->second.Get(), texts::kSeatWaitingChild));
            // The face appears between the two halves, when the card is narrowest, so the change
            // reads as part of the turn. The card may be destroyed during the first half, hence
            // the second test.
            narrow.OnComplete([held, sign] {
                if (!held) return;
                if (GameObject* face = ChildObject(held->gameObject(), texts::kCardFaceChild))
                    face->SetActive(true);
                engine::DOScaleX(held.Get(), sign, kFlipHalfSeconds).SetEase(Ease::Linear);
            });
        });
}

void UiEffects::PlaySequencedReveal(int kindNumber, int entryNumber, std::string_view colourName, int count,
                                    bool animate) {
    // The pending item of this kind with the smallest order (the map is ordered by it), else the placed one.
    auto pending = std::find_if(pendingItems.begin(), pendingItems.end(), [kindNumber](const auto& held) {
        return held.first.second == kindNumber && held.second;
    });
    const bool fromPending = pending != pendingItems.end();
    GameObject* item = nullptr;
    if (fromPending) {
        item = pending->second.Get();
    } else if (auto placed = placedItems.find({entryNumber, kindNumber}); placed != placedItems.end()) {
        item = placed->second.Get();
    }
    // Also reached when the placed item is still in the map but its object is gone.
    if (!item) return Warn(this, texts::kBoardNoItem, {Number(kindNumber)});
    GameObject* cell = CellObjectOf(entryNumber, this);
    if (!cell) return;
    engine::RectTransform* itemRect = item->rectTransform();
    engine::RectTransform* cellRect = cell->rectTransform();
    if (!itemRect || !cellRect) return Warn(this, texts::kBoardItemNoRect, {Number(entryNumber)});

    // In the animated case this runs when the flight ends, long after the caller's string_view may
    // have died, so the colour name is copied. The cue plays even if the service is gone by then,
    // since PlayCue is static.
    auto highlight = [self = Ref<UiEffects>(this), entryNumber, colour = std::string(colourName)] {
        if (self) self->HighlightEntry(entryNumber, colour, kRevealHighlightSeconds, true, true);
        PlayCue(kRevealCue);
    };
    if (animate) {
        FlyToAndScale(itemRect, cellRect, Vector3::one(), kRevealFlightSeconds, highlight);
    } else {
        itemRect->SetPosition(cellRect->position());
        itemRect->SetLocalScale(Vector3::one());
        highlight();
    }

    // The badge does not wait for the flight: its count is set and its fade starts while the item
    // is still on its way.
    if (GameObject* badge = ChildObject(item, texts::kBadgeChild)) {
        badge->SetActive(true);
        GameObject* countChild = ChildObject(badge, texts::kBadgeCountChild);
        if (auto* text = countChild ? countChild->GetComponent<engine::TextMeshProUGUI>() : nullptr) {
            text->SetText(Number(count));
            if (auto* group = badge->GetComponent<engine::CanvasGroup>()) {
                // An earlier fade is stopped and alpha put to 0, so a repeated reveal fades the
                // new count in from nothing.
                engine::DOKill(group);
                group->SetAlpha(0);
                engine::DOFade(group, 1.0f, kBadgeFadeSeconds).SetEase(Ease::OutQuad);
            }
        } else {
            Warn(this, texts::kBoardBadgeNoCount, {item->GetName()});
        }
    } else {
        Warn(this, texts::kBoardNoBadge, {item->GetName()});
    }
    // With its own Canvas the item can sort apart from its surroundings; without it, it draws in
    // the order of the canvas above it.
    if (auto* canvas = item->GetComponent<engine::Canvas>()) engine::Object::Destroy(canvas);

    // The item moves from one map to the other: pending (5, 2) revealed on entry 7 becomes placed
    // (7, 2). Without the erase the next reveal of this kind would pick the same item again.
    if (fromPending) pendingItems.erase(pending);
    placedItems[{entryNumber, kindNumber}] = item;
    engine::Log::Info(
        FormatText(texts::kBoardRevealed, {Number(kindNumber), Number(entryNumber), colourName}), this);
}

void UiEffects::MoveToAndScale(Transform* target, std::optional<std::int64_t> number, float value,
                               std::string_view label) {
    GameObject* card = detailCard.Get();
    if (!card || !target) return engine::Log::Warning(texts::kBoardNoDetail, this);
    const std::string numberText = number ? Number(*number) : std::string(texts::kDetailNoNumber);
    Transform* cardTransform = card->transform();
    // Only the move is animated; the scale of 1.2 is set at once. Both happen before the texts are
    // checked, so the card travels even when a part is missing.
    engine::DOKill(cardTransform);
    engine::DOMove(cardTransform, target->position(), kDetailMoveSeconds).SetEase(Ease::OutQuad);
    cardTransform->SetLocalScale(kDetailScale);

    auto part = [this, card](std::string_view name) {
        GameObject* child = ChildObject(card, name);
        if (!child) Warn(this, texts::kBoardDetailMissing, {name});
        return child;
    };
    // The label may be a player's text: shown as written, never as markup.
    const std::array<std::pair<std::string_view, std::string>, 3> fills{
        {{texts::kDetailNumberChild, numberText},
         {texts::kDetailLabelChild, std::string(label)},
         {texts::kDetailValueChild, ShortestText(value)}}};
    // The first missing child ends the call. If the label child is absent, the number is already
    // written, but the value, shine and close parts stay as they were. A child without a text
    // component is passed over silently.
    for (const auto& [name, text] : fills) {
        GameObject* child = part(name);
        if (!child) return;
        if (auto* shown = child->GetComponent<engine::TextMeshProUGUI>()) {
            shown->SetRichText(false);
            shown->SetText(text);
        }
    }
    for (std::string_view name : {texts::kDetailShineChild, texts::kDetailCloseChild}) {
        GameObject* child = part(name);
        if (!child) return;
        child->SetActive(true);
    }
}

void UiEffects::SlideAndFadeChild(std::string_view kindName, engine::RectTransform* source, int count,
                                  bool flag) {
    if (!source) return engine::Log::Warning(texts::kBoardNoSource, this);
    // An unknown name becomes kind 0, for which TierObject gives null, so it ends in the error
    // below.
    GameObject* tier = TierObject(KindNumberOf(kindName));
    if (!tier) return engine::Log::Error(FormatText(texts::kBoardNoKind, {kindName}), this);
    engine::RectTransform* rect = tier->rectTransform();
    if (!rect) return engine::Log::Error(FormatText(texts::kBoardKindNoRect, {kindName}), this);
    // Without the presenter the count parts stay as they are; the object still moves.
    if (popupPresenter)
        popupPresenter->ApplyPartsByCount(tier, count, flag);
    else
        Warn(this, texts::kBoardNoPresenter, {kindName});
    MoveAnchoredPosition(rect, source->anchoredPosition());

    GameObject* badge = ChildObject(tier, texts::kBadgeChild);
    if (!badge) return Warn(this, texts::kBoardNoBadge, {tier->GetName()});
    GameObject* countChild = ChildObject(badge, texts::kBadgeCountChild);
    // The badge gets a fixed text; `count` only reaches the presenter above.
    if (auto* text = countChild ? countChild->GetComponent<engine::TextMeshProUGUI>() : nullptr)
        text->SetText(std::string(texts::kTierBadgeText));
    else
        Warn(this, texts::kBoardBadgeNoCount, {tier->GetName()});
    // Alpha is not reset first, unlike in PlaySequencedReveal: a badge already fully shown stays
    // steady, and a half-faded one continues from where it is.
    if (auto* group = badge->GetComponent<engine::CanvasGroup>()) {
        badge->SetActive(true);
        engine::DOKill(group);
        engine::DOFade(group, 1.0f, kTierBadgeFadeSeconds).SetEase(Ease::OutQuad);
    } else {
        Warn(this, texts::kBoardBadgeNoGroup, {tier->GetName()});
    }
}

void UiEffects::ClearTrackedMarkers() {
    for (const auto& [key, item] : placedItems)
        Deactivate(ChildObject(item.Get(), texts::kTrackedMarkerChild));
    // Reaches only tiers that some entry in idTiers has, whereas HideChildMarkers covers all
    // three. Several entries of one tier just repeat a harmless deactivation.
    for (const auto& [number, tier] : idTiers)
        Deactivate(ChildObject(TierObject(tier), texts::kTrackedMarkerChild));
}

void UiEffects::HideChildMarkers() {
    for (const auto& [key, item] : placedItems) Deactivate(ChildObject(item.Get(), texts::kChildMarkerChild));
    for (int tier = 1; tier <= 3; ++tier) Deactivate(ChildObject(TierObject(tier), texts::kChildMarkerChild));
}

void UiEffects::HideEntryChildren() {
    if (!entryContainer) return engine::Log::Error(texts::kBoardNoEntryContainer, this);
    // Goes two levels down: the slots stay active and only what is inside them is hidden.
    for (Transform* slot : ChildrenOf(entryContainer->transform()))
        for (Transform* child : ChildrenOf(slot)) child->gameObject()->SetActive(false);
}

void UiEffects::HideChildrenOfSecondList() {
    if (!listContainerB) return engine::Log::Warning(texts::kBoardNoSecondList, this);
    for (Transform* child : ChildrenOf(listContainerB.Get())) child->gameObject()->SetActive(false);
}

void UiEffects::SetChildGroupsVisible() {
    if (!groupContainer) return engine::Log::Error(texts::kBoardNoGroupContainer, this);
    int index = 0;
    for (Transform* child : ChildrenOf(groupContainer.Get())) {
        const std::string number = Number(++index);
        GameObject* group = ChildObject(child->gameObject(), texts::kGroupChild);
        // Both checks come before any change, so an incomplete group keeps its state and the rest
        // are still handled. The warnings count children from 1.
        if (!group) {
            Warn(this, texts::kBoardGroupMissing, {number});
            continue;
        }
        auto* canvasGroup = group->GetComponent<engine::CanvasGroup>();
        if (!canvasGroup) {
            Warn(this, texts::kBoardGroupNoCanvas, {number});
            continue;
        }
        // Besides being deactivated, the group is left transparent and deaf to clicks, so
        // activating it again is not enough to show it: alpha and both flags must be restored too.
        group->SetActive(false);
        canvasGroup->SetAlpha(0);
        canvasGroup->SetBlocksRaycasts(false);
        canvasGroup->SetInteractable(false);
    }
    BrightenEntryLabel();
}

void UiEffects::SetEntryLabelColour(engine::Color colour) {
    // A null entryContainer ends in the same warning as a missing label, as ChildObject passes
    // null through.
    GameObject* label = ChildObject(entryContainer.Get(), texts::kEntryLabelChild);
    if (!label) return engine::Log::Warning(texts::kBoardNoLabel, this);
    auto* image = label->GetComponent<engine::Image>();
    if (!image) return engine::Log::Warning(texts::kBoardLabelNoImage, this);
    image->SetColor(colour);
}

void UiEffects::DimEntryLabel() {
    SetEntryLabelColour(kDimmedLabel);
}

void UiEffects::BrightenEntryLabel() {
    SetEntryLabelColour(kBrightLabel);
}

void UiEffects::DestroySpawnedPieces() {
    // Destruction takes effect at the end of the frame, but the map is emptied now, so later
    // lookups no longer find the old pieces. spawnedPiecesB is left alone.
    for (const auto& [id, piece] : spawnedPieces)
        if (piece) engine::Object::Destroy(piece.Get());
    spawnedPieces.clear();
}

}  // namespace mossgrove
