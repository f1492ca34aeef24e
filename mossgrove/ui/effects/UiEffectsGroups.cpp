// Showing, hiding, resetting and fading the children of the containers the service holds.
#include <set>
#include <string>

#include "core/CoreTexts.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/controller/OnlineGameController.h"
#include "ui/animators/SwingAnimator.h"
#include "ui/effects/UiEffects.h"
#include "ui/UiTexts.h"

namespace mossgrove {

using engine::CanvasGroup;
using engine::GameObject;
using engine::Transform;

namespace {

// Resets, hides, tints and fades the children of the containers the service holds. Where children
// are matched by position, the count starts at 1 and goes up before any child is skipped, so
// numbers stay in step with the hierarchy. A missing container ends the method with a log entry,
// while a missing part of one child skips just that part. FadeEntryChildren hands its fill to
// DrainFill, and SetChildGroupAlpha later kills that tween and restores the fill.
std::string Number(int value) {
    return std::to_string(value);
}

// Shows the group object of every child of `container` (hidden: invisible and click-through at those
// positions). False when there is no container.
bool ShowChildGroups(Transform* container, const std::set<int>& hidden, const engine::Object* context) {
    if (!container) {
        engine::Log::Error(ui_texts::kBoardNoGroupContainer, context);
        return false;
    }
    int position = 0;
    for (Transform* child : container->children()) {
        ++position;
        Transform* group = child->Find(ui_texts::kGroupChild);
        if (!group) {
            engine::Log::Warning(FormatText(ui_texts::kBoardGroupMissing, {Number(position)}), context);
            continue;
        }
        auto* canvasGroup = group->GetComponent<CanvasGroup>();
        if (!canvasGroup) {
            engine::Log::Warning(FormatText(ui_texts::kBoardGroupNoCanvas, {Number(position)}), context);
            continue;
        }
        // Hidden positions are activated too and hidden through their CanvasGroup alone, so a
        // later call that leaves them out of `hidden` brings them back.
        group->gameObject()->SetActive(true);
        const bool shown = !hidden.contains(position);
        canvasGroup->SetAlpha(shown ? 1.0f : 0.0f);
        canvasGroup->SetBlocksRaycasts(shown);
        canvasGroup->SetInteractable(shown);
    }
    // Children skipped with a warning do not change the result.
    return true;
}

// Starts a colour tween from the image's current colour. Without an image the caller gets an empty
// Tweener.
engine::Tweener TintImage(GameObject* imageObject, engine::Color colour, float duration,
                          const engine::Object* context) {
    auto* image = imageObject ? imageObject->GetComponent<engine::Image>() : nullptr;
    if (!image) {
        engine::Log::Warning(ui_texts::kTintNoImage, context);
        return {};
    }
    // An earlier tint or fade still running would write the same colour as the new tween.
    engine::DOKill(image);
    return engine::DOColor(image, colour, duration);
}

template <typename T>
void ScaleColours(GameObject* root, float factor) {
    // The `true` takes in inactive objects as well, so parts shown later match the rest.
    for (T* graphic : root->GetComponentsInChildren<T>(true)) {
        engine::Color colour = graphic->color();
        // Scales the present colour, so calls add up: a factor of 0.5 applied twice leaves a
        // quarter of the brightness. Alpha is kept.
        graphic->SetColor({colour.r * factor, colour.g * factor, colour.b * factor, colour.a});
    }
}

}  // namespace

// The names are plain strings apart from the member pointers, so renaming a C++ method does not
// change the name it is registered under.
void UiEffects::ReflectBoardResets(engine::TypeBuilder& type) {
    type.Method("ClearChildren", &UiEffects::ClearChildren)
        .Method("HideChildrenOfFirstList", &UiEffects::HideChildrenOfFirstList)
        .Method("ResetChildGroups", &UiEffects::ResetChildGroups)
        .Method("SetChildGroupAlpha", &UiEffects::SetChildGroupAlpha)
        .Method("ShowOverlayObject", &UiEffects::ShowOverlayObject)
        .Method("HideOverlayObject", &UiEffects::HideOverlayObject)
        .Method("StartChildSwings", &UiEffects::StartChildSwings)
        .Method("ResetThreeSlotSprites", &UiEffects::ResetThreeSlotSprites)
        .Method("RestoreTransformState", &UiEffects::RestoreTransformState);
}

// Destroys the children, where the other resets here hide or restore them; the container itself
// stays.
void UiEffects::ClearChildren() {
    if (!rowContainer) {
        engine::Log::Warning(ui_texts::kGroupsNoRowContainer, this);
        return;
    }
    for (Transform* child : rowContainer->transform()->children())
        engine::Object::Destroy(child->gameObject());
}

// Leaves the list object itself active. ShowRandomChildren calls this before it reads its payload.
void UiEffects::HideChildrenOfFirstList() {
    if (!listContainerA) {
        engine::Log::Error(ui_texts::kGroupsNoFirstList, this);
        return;
    }
    for (Transform* child : listContainerA->children()) child->gameObject()->SetActive(false);
}

// The empty set shows every group. The entry label is dimmed only if the container exists.
void UiEffects::ResetChildGroups() {
    if (ShowChildGroups(groupContainer.Get(), {}, this)) DimEntryLabel();
}

// Hides the groups at the listed positions and shows the others: {2, 5} with six children leaves
// 1, 3, 4 and 6 visible. Unlike ResetChildGroups, it does not dim the entry label.
void UiEffects::ResetChildGroupsExcept(const std::vector<int>& positions) {
    std::string listed;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (i) listed += ui_texts::kGroupsExceptSeparator;
        listed += Number(positions[i]);
    }
    // Without a container this stays silent, and ShowChildGroups logs the error.
    if (groupContainer) engine::Log::Info(FormatText(ui_texts::kGroupsShownExcept, {listed}), this);
    ShowChildGroups(groupContainer.Get(), std::set<int>(positions.begin(), positions.end()), this);
}

void UiEffects::SetChildGroupAlpha() {
    // Called before the container check, so it happens even when there is no group container.
    SetChildGroupsVisible();
    if (!groupContainer) {
        engine::Log::Error(ui_texts::kBoardNoGroupContainer, this);
        return;
    }
    Transform* slots = entryContainer ? entryContainer->transform() : nullptr;
    // Without an entry container the count is 0: the fills are still reset, and the warning at the
    // end reports the lack of slots.
    const int slotCount = slots ? slots->childCount() : 0;
    int position = 0;
    for (Transform* child : groupContainer->children()) {
        ++position;
        Transform* fill = child->Find(ui_texts::kFillChild);
        if (!fill) {
            engine::Log::Warning(FormatText(ui_texts::kGroupsFillMissing, {Number(position)}), this);
            continue;
        }
        auto* image = fill->GetComponent<engine::Image>();
        if (!image) {
            engine::Log::Warning(FormatText(ui_texts::kGroupsFillNoImage, {Number(position)}), this);
            continue;
        }
        engine::DOKill(image);  // a drain still running would undo the reset
        image->SetFillAmount(0);
        // A white tint shows the sprite in its own colours and restores the alpha that DrainFill
        // faded to 0.
        image->SetColor(engine::Color::white());
        if (position > slotCount) continue;  // reported once below
        // Position 1 maps to GetChild(0). `slots` cannot be null here, since a null gives a count
        // of 0 and every position has then moved on.
        if (auto* slotGroup = slots->GetChild(position - 1)->GetComponent<CanvasGroup>())
            slotGroup->SetAlpha(1);
        else
            engine::Log::Warning(FormatText(ui_texts::kBoardSlotNoGroup, {Number(position)}), this);
    }
    const int groupCount = groupContainer->childCount();
    // With five groups and three slots, groups 4 and 5 have no slot to restore, and one warning
    // gives both numbers. Spare slots are left alone without a message.
    if (groupCount > slotCount)
        engine::Log::Warning(
            FormatText(ui_texts::kGroupsTooFewSlots, {Number(groupCount), Number(slotCount)}), this);
}

// Switches the children inside each slot, not the slot itself. Slots that are not listed have all
// their children hidden.
void UiEffects::ShowChildByName(const std::vector<int>& positions, int kind) {
    if (!entryContainer) {
        engine::Log::Error(ui_texts::kBoardNoEntryContainer, this);
        return;
    }
    constexpr std::string_view kKindNames[3] = {core_texts::kKindName1, core_texts::kKindName2,
                                                core_texts::kKindName3};
    // Must come before the array is read: kind 2 reads index 1, and anything outside 1 to 3 would
    // read past the array.
    if (kind < 1 || kind > 3) {
        engine::Log::Error(FormatText(ui_texts::kGroupsBadKind, {Number(kind)}), this);
        return;
    }
    const std::string_view kindName = kKindNames[kind - 1];
    const std::set<int> listed(positions.begin(), positions.end());
    int position = 0;
    for (Transform* slot : entryContainer->transform()->children()) {
        const bool inList = listed.contains(++position);
        for (Transform* child : slot->children())
            child->gameObject()->SetActive(inList &&
                                           EqualsIgnoreCase(child->gameObject()->GetName(), kindName));
    }
}

void UiEffects::ShowNumberedChild(int group, int child) {
    const std::string groupName = FormatText(ui_texts::kNumberedGroupName, {Number(group)});
    GameObject* root = onlineController ? onlineController->groupRoot.Get() : nullptr;
    // A missing controller, root or group all end in the same warning.
    Transform* numbered = root ? root->transform()->Find(groupName) : nullptr;
    if (!numbered) {
        engine::Log::Warning(FormatText(ui_texts::kNumberedNoGroup, {groupName}), this);
        return;
    }
    // Hiding comes before the lookup, so an unknown child number leaves the whole group hidden.
    for (Transform* each : numbered->children()) each->gameObject()->SetActive(false);
    // Looks the child up by name, not by position: 3 means the child called "3", wherever it
    // stands.
    if (Transform* shown = numbered->Find(Number(child))) {
        shown->gameObject()->SetActive(true);
        engine::Log::Info(FormatText(ui_texts::kNumberedShown, {groupName, Number(child)}), this);
    } else {
        engine::Log::Warning(FormatText(ui_texts::kNumberedNoChild, {Number(child), groupName}), this);
    }
}

// Drains the fill of the catalog entry with this number. If the entry or its fill is missing,
// onComplete is not called.
void UiEffects::FadeEntryChildren(int entryNumber, float duration, std::function<void()> onComplete) {
    ThemeCatalog* catalog = ThemeCatalog::Instance();
    const CatalogEntry* entry = catalog ? catalog->FindEntryByNumber(entryNumber) : nullptr;
    if (!entry || !entry->target) {
        engine::Log::Warning(FormatText(ui_texts::kBoardNoEntry, {Number(entryNumber)}), this);
        return;
    }
    // Entry 3 alone has its slot, the third child, made opaque first. The count check keeps
    // GetChild(2) in range.
    if (entryNumber == 3 && entryContainer && entryContainer->transform()->childCount() > 2) {
        if (auto* slotGroup = entryContainer->transform()->GetChild(2)->GetComponent<CanvasGroup>())
            slotGroup->SetAlpha(1);
    }
    Transform* fill = entry->target->transform()->Find(ui_texts::kFillChild);
    if (!fill) {
        engine::Log::Warning(FormatText(ui_texts::kEntryFadeNoFill, {Number(entryNumber)}), this);
        return;
    }
    // DrainFill makes its own checks, so a fill without a filled Image gives a warning and no
    // callback.
    DrainFill(fill->gameObject(), duration, std::move(onComplete));
}

void UiEffects::ShowOverlayObject() {
    SetOverlayObjectActive(true);
}

void UiEffects::HideOverlayObject() {
    // Hiding an overlay the scene does not have leaves nothing shown: no warning.
    if (overlayObject) SetOverlayObjectActive(false);
}

// ShowOverlayObject relies on the warning here; HideOverlayObject tests for the overlay first and
// so does not reach it.
void UiEffects::SetOverlayObjectActive(bool active) {
    if (!overlayObject) {
        engine::Log::Warning(ui_texts::kNoOverlayObject, this);
        return;
    }
    overlayObject->SetActive(active);
}

void UiEffects::StartChildSwings() {
    if (!numberedGroupRoot) {
        engine::Log::Warning(ui_texts::kSwingsNoRoot, this);
        return;
    }
    // Looks at direct children only. One without an animator is logged by name, and the rest still
    // start.
    for (Transform* child : numberedGroupRoot->transform()->children()) {
        if (auto* swing = child->GetComponent<SwingAnimator>())
            swing->StartSwing();
        else
            engine::Log::Warning(FormatText(ui_texts::kSwingsNoAnimator, {child->gameObject()->GetName()}),
                                 this);
    }
}

// Darkens or brightens images and both kinds of text below `root`: a factor of 0.5 turns (0.8,
// 0.6, 0.4) into (0.4, 0.3, 0.2).
void UiEffects::ScaleGraphicColours(GameObject* root, float factor) {
    if (!root) {
        engine::Log::Warning(ui_texts::kGraphicColoursNoRoot);
        return;
    }
    ScaleColours<engine::Image>(root, factor);
    ScaleColours<engine::TextMeshProUGUI>(root, factor);
    ScaleColours<engine::Text>(root, factor);
}

engine::Tweener UiEffects::TintImageWhite(float duration) {
    return TintImage(imageObject.Get(), engine::Color::white(), duration, this);
}

// The tint multiplies the sprite, so each channel drops to 70 percent; TintImageWhite brings the
// sprite's own colours back.
engine::Tweener UiEffects::TintImageGrey(float duration) {
    return TintImage(imageObject.Get(), {0.7f, 0.7f, 0.7f, 1}, duration, this);
}

engine::Tweener UiEffects::ActivateAndSettle(GameObject* target) {
    if (!target) {
        engine::Log::Warning(ui_texts::kSettleNoTarget);
        return {};
    }
    target->SetActive(true);
    auto* rect = target->rectTransform();
    // The target is already active by now, so one without a RectTransform still shows; the caller
    // just gets an empty Tweener.
    if (!rect) {
        engine::Log::Warning(ui_texts::kSettleNoRect, target);
        return {};
    }
    return engine::DOAnchorPos(rect, rect->anchoredPosition(), 0.5f).SetEase(engine::Ease::OutCubic);
}

}  // namespace mossgrove
