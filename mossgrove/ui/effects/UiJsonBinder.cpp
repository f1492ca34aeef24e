/*
 * Drives the group board by showing marker children, tinting item images and revealing items one
 * by one in coroutines. Single marks and colourings take effect at once, while the two reveal
 * starters check their input, stop this component's coroutines and pass a list of items to one
 * shared routine. States travel as numbers or as names, and both forms go through the same name
 * table. Some paths find an item by its position in a group container and others by its name under
 * the root, so an item's name and position must agree on its cell number.
 */
#include "ui/effects/UiJsonBinder.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/CoreTexts.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/json/Json.h"
#include "engine/media/Sprite.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/serial/Resources.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/effects/PanelTransitions.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace texts = ui_texts;
using engine::Image;
using engine::Json;
using engine::Log;
using engine::Ref;
using engine::Transform;

namespace {

constexpr float kRevealSeconds = 0.5f;      // the plain reveal of group 4
constexpr float kFadeRevealSeconds = 2.0f;  // the reveal of all four groups
// Comes on top of the reveal time: the full reveal waits 0.1 s and then spends its 2 s on the
// items.
constexpr float kRevealSettleSeconds = 0.1f;
constexpr float kHeaderFadeSeconds = 0.5f;
// Items start at twice their size and shrink to normal while they fade in.
constexpr float kRevealStartScale = 2.0f;

// State 1-3 for one of the three state names (exact comparison), 0 otherwise.
int StateOfName(std::string_view name) {
    // Compares against StateName itself, so the names are defined in one place. The loop ends at
    // 3, which keeps the fourth, "other" name from being a state of its own.
    for (int state = 1; state <= 3; ++state)
        if (name == UiJsonBinder::StateName(state)) return state;
    return 0;
}

// `state` must be 1 to 3, since it indexes the table unchecked. SetItemState calls this only for a
// non-zero StateOfName result, and ShowEntry only after its range check.
std::string_view StateSprite(int state) {
    return texts::kBinderStateSprites[state - 1];
}

Transform* MarkerOf(Transform* item) {
    return item ? item->Find(texts::kBinderMarkerName) : nullptr;
}

// An item without a marker is normal and is passed over silently.
void HideMarker(Transform* item) {
    if (Transform* marker = MarkerOf(item)) marker->gameObject()->SetActive(false);
}

// A member's token text ("" when absent or not an object); numbers and other kinds give their JSON text.
std::string MemberText(const Json& object, std::string_view key) {
    if (!object.is_object()) return {};
    auto found = object.find(key);
    return found == object.end() ? std::string() : engine::ElementText(*found);
}

std::string Number(int value) {
    return std::to_string(value);
}

}  // namespace

void UiJsonBinder::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("groupContainers", &UiJsonBinder::groupContainers);
    type.Field("root", &UiJsonBinder::root);
    type.Field("header", &UiJsonBinder::header);
    type.Method("ResetAllGroups", &UiJsonBinder::ResetAllGroups);
    type.Method("ShowListedChildren", &UiJsonBinder::ShowListedChildren);
    type.Method("SetCaption", &UiJsonBinder::SetCaption);
}

Transform* UiJsonBinder::FindChildByName(Transform* parent, std::string_view name) {
    return parent ? parent->FindDescendant(name) : nullptr;
}

// The list is returned by value, so it does not follow later changes to the parent's children.
std::vector<Transform*> UiJsonBinder::GetChildren(Transform* parent) {
    if (!parent) return {};
    return parent->children();
}

std::string_view UiJsonBinder::StateName(int state) {
    switch (state) {
        case 1:
            return core_texts::kKindName1;
        case 2:
            return core_texts::kKindName2;
        case 3:
            return core_texts::kKindName3;
        default:
            return texts::kBinderOtherStateName;
    }
}

// Groups count from 1 and the vector from 0, so group 4 reads entry 3. A number out of range, a
// vector that is too short and an unset entry all give null, which callers must test for.
Transform* UiJsonBinder::Container(int group) const {
    if (group < 1 || group > static_cast<int>(groupContainers.size())) return nullptr;
    return groupContainers[static_cast<std::size_t>(group - 1)].Get();
}

// ---- Resets ----

void UiJsonBinder::ResetAllGroups() {
    for (int group = 1; group <= kGroups; ++group) ResetGroupColours(Container(group));
}

// Touches only the images of direct children; markers and their sprites keep their state.
void UiJsonBinder::ResetGroupColours(Transform* container) {
    if (!container) return;
    for (Transform* item : container->children())
        if (auto* image = item->GetComponent<Image>()) image->SetColor(engine::Color::white());
}

void UiJsonBinder::ShowListedChildren() {
    for (int group = 1; group <= kGroups; ++group) {
        Transform* container = Container(group);
        if (!container) {
            Log::Warning(FormatText(texts::kBinderNoContainer, {Number(group)}), this);
            // One unassigned group must not leave the markers of the others visible, so the loop
            // goes on.
            continue;
        }
        for (Transform* item : container->children()) HideMarker(item);
    }
}

void UiJsonBinder::SetCaption() {
    SetHeaderSprite(texts::kBinderDefaultHeaderSprite);
}

// Both the default caption and the reveal header go through here. The Image must sit on the named
// direct child, not on the header itself.
void UiJsonBinder::SetHeaderSprite(std::string_view path) {
    if (!header) {
        Log::Warning(texts::kBinderNoHeader, this);
        return;
    }
    Transform* child = header->Find(texts::kBinderHeaderImageName);
    auto* image = child ? child->GetComponent<Image>() : nullptr;
    if (!image) {
        Log::Warning(texts::kBinderNoHeaderImage, this);
        return;
    }
    image->SetSprite(engine::Resources::Load<engine::Sprite>(path));
}

// ---- Marks ----

void UiJsonBinder::SetItemState(std::string_view itemName, std::string_view stateName) {
    if (!root) {
        Log::Warning(texts::kBinderNoRoot, this);
        return;
    }
    Transform* item = FindChildByName(root.Get(), itemName);
    if (!item) {
        Log::Warning(FormatText(texts::kBinderItemMissing, {itemName}), this);
        return;
    }
    Transform* marker = MarkerOf(item);
    if (!marker) {
        Log::Warning(FormatText(texts::kBinderItemNoMarker, {itemName}), this);
        return;
    }
    auto* image = marker->GetComponent<Image>();
    if (!image) {
        Log::Warning(FormatText(texts::kBinderMarkerNoImage, {itemName}), this);
        return;
    }
    // State 0 skips the sprite change, so an unknown or empty state name shows the marker with the
    // sprite it already has.
    if (int state = StateOfName(stateName)) {
        std::string_view path = StateSprite(state);
        if (auto* sprite = engine::Resources::Load<engine::Sprite>(path))
            image->SetSprite(sprite);
        else
            Log::Warning(FormatText(texts::kBinderSpriteMissing, {path, itemName}), this);
    }
    // Reached even when the sprite failed to load: the item is still marked, with its previous
    // picture.
    marker->gameObject()->SetActive(true);
}

void UiJsonBinder::ShowEntry(int cell, int state) {
    // Checked before anything is hidden, so a call with bad numbers leaves the current mark
    // standing.
    if (cell < 1 || cell > kGroups * kItemsPerGroup || state < 1 || state > 3) {
        Log::Warning(FormatText(texts::kBinderEntryOutOfRange, {Number(cell), Number(state)}), this);
        return;
    }
    // From here on the old marks are gone, so a missing container, item or marker below leaves the
    // four groups without any.
    ShowListedChildren();
    // Cells count from 1, so one is taken off before dividing: cell 5 gives 4 / 3 + 1 = group 2,
    // and cell 12 gives 11 / 3 + 1 = group 4.
    Transform* container = Container((cell - 1) / kItemsPerGroup + 1);
    if (!container) {
        Log::Warning(FormatText(texts::kBinderEntryNoContainer, {Number(cell)}), this);
        return;
    }
    // The remainder is the place within the group: cell 5 gives 4 % 3 = 1, the second child. The
    // container may hold fewer children, hence the test before GetChild.
    const int index = (cell - 1) % kItemsPerGroup;
    Transform* item = index < container->childCount() ? container->GetChild(index) : nullptr;
    if (!item) {
        Log::Warning(FormatText(texts::kBinderEntryNoItem, {Number(cell)}), this);
        return;
    }
    Transform* marker = MarkerOf(item);
    if (!marker) {
        Log::Warning(FormatText(texts::kBinderEntryNoMarker, {Number(state), Number(cell)}), this);
        return;
    }
    marker->gameObject()->SetActive(true);
    auto* image = marker->GetComponent<Image>();
    if (!image) {
        Log::Warning(FormatText(texts::kBinderEntryNoImage, {Number(cell)}), this);
        return;
    }
    image->SetSprite(engine::Resources::Load<engine::Sprite>(StateSprite(state)));
    Log::Info(FormatText(texts::kBinderEntryShown, {Number(cell), Number(state)}), this);
}

int UiJsonBinder::CellForCounts(int group, int firstCount, int secondCount) {
    // In group 2 a first count of 2 gives cell 4 and any other positive count gives cell 5. The
    // second side is looked at only when the first count is zero or less, and then gives cell 6.
    if (firstCount > 0) return firstCount == 2 ? 3 * group - 2 : 3 * group - 1;
    // The second side owns one item of the group, the third (the one it colours), whatever its count.
    if (secondCount > 0) return 3 * group;
    return 0;
}

// Reads everything from the message first, then checks the scene, and only then changes it. With
// group 2, a first count of 1 and a second count of 1, the items are coloured for both sides, but
// only cell 5 is marked, with the first side's state.
void UiJsonBinder::ApplyItemsFromJson(const Json& message) {
    if (!message.is_object()) {
        Log::Warning(texts::kBinderNotAnObject, this);
        return;
    }
    // A message without a group number applies to group 1.
    const int group = engine::GetInt(message, texts::kBinderKeyGroup, 1);
    const Json& sides = engine::GetObject(message, texts::kBinderKeySides);
    const Json& first = engine::GetObject(sides, texts::kBinderKeyFirstSide);
    const Json& second = engine::GetObject(sides, texts::kBinderKeySecondSide);
    const std::string nameA = MemberText(first, texts::kBinderKeyStateName);
    const std::string nameB = MemberText(second, texts::kBinderKeyStateName);
    const int countA = engine::GetInt(first, texts::kBinderKeyCount, 0);
    const int countB = engine::GetInt(second, texts::kBinderKeyCount, 0);

    Transform* container = Container(group);
    if (!container) {
        Log::Warning(FormatText(texts::kBinderNoContainer, {Number(group)}), this);
        return;
    }
    if (!root) {
        Log::Warning(texts::kBinderNoRoot, this);
        return;
    }
    // Goes exactly two levels down, so items must be grandchildren of the root for their markers
    // to be hidden here. Unlike ShowListedChildren, this does not depend on groupContainers.
    for (Transform* child : root->children())
        for (Transform* item : child->children()) HideMarker(item);

    const std::vector<Transform*>& items = container->children();
    // The index is the child's position, and an item without an Image still uses up its place, so
    // the third child always belongs to the second side. An empty name leaves the colours as they
    // are.
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* image = items[i]->GetComponent<Image>();
        if (!image) continue;
        if (i < 2 && !nameA.empty()) image->SetColor(ThemeCatalog::GetColorByName(nameA));
        if (i == 2 && !nameB.empty()) image->SetColor(ThemeCatalog::GetColorByName(nameB));
    }

    const int cell = CellForCounts(group, countA, countB);
    // With no positive count the new colours stay and the group ends up with no marker.
    if (cell == 0) return;
    // The cell number serves as the item's name. The test on countA repeats the precedence in
    // CellForCounts, so the state name comes from the side that owns the marked cell.
    SetItemState(Number(cell), countA > 0 ? nameA : nameB);
}

// ---- Reveals ----

void UiJsonBinder::StartApplyJson(const Json& states) {
    // Tested before the coroutines are stopped, so an unusable message does not cut off a reveal
    // in progress.
    if (!states.is_array() || states.empty()) {
        Log::Warning(texts::kBinderNoStates, this);
        return;
    }
    StopAllCoroutines();
    StartCoroutine(ApplyRoutine(states));
}

void UiJsonBinder::StartApplyJsonWithFade(const Json& states) {
    if (!states.is_array() || states.empty()) {
        Log::Warning(texts::kBinderNoStates, this);
        return;
    }
    // Also ahead of the stop, so a missing header leaves a running reveal alone.
    if (!header) {
        Log::Warning(texts::kBinderNoHeader, this);
        return;
    }
    SetHeaderSprite(texts::kBinderRevealHeaderSprite);
    // Stopped before the header fade starts, so a fade hosted on this component is not cut off at once.
    StopAllCoroutines();
    PanelTransitions::FadeIn(header->gameObject(), kHeaderFadeSeconds);
    StartCoroutine(FadeApplyRoutine(states));
}

// Takes the states by value because the coroutine runs on after its caller returns, when the
// caller's JSON may be gone.
engine::Routine UiJsonBinder::ApplyRoutine(Json states) {
    std::vector<Ref<Transform>> items;
    if (Transform* container = Container(kGroups))
        for (Transform* item : container->children()) items.emplace_back(item);
    else
        Log::Warning(FormatText(texts::kBinderNoContainer, {Number(kGroups)}), this);
    co_await RevealRoutine(std::move(items), std::move(states), kRevealSeconds);
}

engine::Routine UiJsonBinder::FadeApplyRoutine(Json states) {
    // States are matched by position in this joined list. If group 2 has no container, the fourth
    // state goes to the first item of group 3.
    std::vector<Ref<Transform>> items;
    for (int group = 1; group <= kGroups; ++group) {
        Transform* container = Container(group);
        if (!container) {
            Log::Warning(FormatText(texts::kBinderNoContainer, {Number(group)}), this);
            continue;
        }
        for (Transform* item : container->children()) items.emplace_back(item);
    }
    co_await RevealRoutine(std::move(items), std::move(states), kFadeRevealSeconds);
}

engine::Routine UiJsonBinder::RevealRoutine(std::vector<Ref<Transform>> items, Json states,
                                            float totalSeconds) {
    // Items and states are paired up to the shorter list; surplus items are not touched and
    // surplus states are ignored.
    const std::size_t count = std::min(items.size(), states.is_array() ? states.size() : std::size_t{0});
    // Twelve items over 2 s get about 0.167 s each, and three items over 0.5 s get the same. The
    // test on count avoids dividing by zero.
    const float step = count ? totalSeconds / static_cast<float>(count) : 0.0f;
    items.resize(count);

    // Every item is made transparent before the first one appears; otherwise later items would
    // show their old colours until their turn came.
    for (const Ref<Transform>& item : items) {
        if (!item) continue;
        engine::CanvasGroup* group = PanelTransitions::GetOrAddCanvasGroup(item->gameObject());
        // Tweens of a reveal that was cut short would otherwise keep raising what this one just reset.
        engine::DOKill(item.Get());
        engine::DOKill(group);
        item->SetLocalScale(engine::Vector3::one());
        item->gameObject()->SetActive(true);
        group->SetAlpha(0);
        if (auto* image = item->GetComponent<Image>()) image->SetColor(engine::Color::white());
        HideMarker(item.Get());
    }
    co_await engine::WaitForSeconds{kRevealSettleSeconds};

    for (std::size_t i = 0; i < count; ++i) {
        // Tested again because an item may have gone during a wait. Its time slot is still waited
        // out, so the others keep their rhythm.
        if (Transform* item = items[i].Get()) {
            // A missing number becomes 0, for which StateName gives the "other" name, so the item
            // is still revealed, in the colour looked up for that name.
            const int state = engine::GetInt(states[i], texts::kBinderKeyStateNumber, 0);
            if (auto* image = item->GetComponent<Image>())
                image->SetColor(ThemeCatalog::GetColorByName(StateName(state)));
            engine::CanvasGroup* group = PanelTransitions::GetOrAddCanvasGroup(item->gameObject());
            group->SetAlpha(0);
            item->SetLocalScale(engine::Vector3::one() * kRevealStartScale);
            // Fade and shrink take half the slot, about 0.083 s of 0.167 s, so an item is at rest
            // before the next one starts.
            engine::DOFade(group, 1.0f, step * 0.5f);
            engine::DOScale(item, 1.0f, step * 0.5f).SetEase(engine::Ease::Linear);
        }
        co_await engine::WaitForSeconds{step};
    }
}

TERNWICK_COMPONENT(UiJsonBinder)

}  // namespace mossgrove
