/*
 * Switches the visible parts of the room panel: the toggles, the owner's button, the control
 * pairs, the tool panels and the room rows. It mostly looks up children by name under a scene
 * reference and sets them active, and a missing reference usually makes the call do nothing.
 * Toggles and rows belong to the online controller, so those methods need it set. The two tool
 * panels exclude each other, and the side area is switched along with them.
 */
#include <algorithm>
#include <string>

#include "core/TextFormat.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "online/OnlineTexts.h"
#include "online/controller/OnlineGameController.h"
#include "online/room/RoomPanelController.h"

namespace mossgrove {

namespace texts = online_texts;
using engine::Log;

namespace {

constexpr float kDimmedAlpha = 0.5f;

engine::GameObject* ChildObject(engine::GameObject* parent, std::string_view name) {
    engine::Transform* child = parent ? parent->transform()->Find(name) : nullptr;
    return child ? child->gameObject() : nullptr;
}

// A missing child is ignored without a log line; SetControlVisible is the variant that warns.
void SetChildActive(engine::GameObject* parent, std::string_view name, bool active) {
    if (engine::GameObject* child = ChildObject(parent, name)) child->SetActive(active);
}

// Alpha and interactability change together, so a dimmed button also refuses clicks. A button
// without a CanvasGroup is left as it is.
void SetOwnerButton(engine::GameObject* button, bool enabled) {
    auto* group = button ? button->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!group) return;
    group->SetAlpha(enabled ? 1.0f : kDimmedAlpha);
    group->SetInteractable(enabled);
}

void DestroyChildren(engine::Transform* parent) {
    // Counting down keeps the remaining indexes valid even if a child leaves the list as soon as
    // it is destroyed.
    for (int i = parent->childCount() - 1; i >= 0; --i) engine::Object::Destroy(parent->GetChild(i)->gameObject());
}

}  // namespace

void RoomPanelController::ApplyToggleStates(const engine::Json& states) {
    if (!states.is_object() || states.empty() || !controller) return;
    for (const auto& [key, on] : states.items()) {
        // A bad entry is skipped by itself; the others in the same object still apply.
        if (key.empty() || !on.is_boolean()) continue;
        // Each pair becomes an object of its own, with the key under the name field and the
        // boolean under the flag field.
        controller->ApplyNamedToggle(engine::Json{{std::string(texts::kToggleNameKey), key},
                                                  {std::string(texts::kToggleFlagKey), on}});
    }
}

void RoomPanelController::UpdateOwnerButton(const RoomRecord& room) {
    // Counts flags over the member list whatever each member's status: one flagged member leaves
    // the button dimmed, two enable it.
    const auto flagged = std::ranges::count_if(room.members, [](const RoomMember& member) { return member.flag; });
    SetOwnerButton(ownerButton.Get(), flagged >= 2);
}

void RoomPanelController::DisableOwnerButton() { SetOwnerButton(ownerButton.Get(), false); }

void RoomPanelController::EnableOwnerButton() { SetOwnerButton(ownerButton.Get(), true); }

void RoomPanelController::HideOwnerArea() {
    if (!ownerButton) return;
    // Hiding the parent takes everything else under it away too, and leaves the button's own
    // active state unchanged.
    if (engine::Transform* parent = ownerButton->transform()->parent()) parent->gameObject()->SetActive(false);
}

void RoomPanelController::ShowOwnerArea() {
    if (!ownerButton) return;
    if (engine::Transform* parent = ownerButton->transform()->parent()) parent->gameObject()->SetActive(true);
    // This mark sits under the owner button; the one ResetRoomAsOwner hides is looked up under the
    // room header.
    SetChildActive(ownerButton.Get(), texts::kOwnerMarkChild, true);
}

void RoomPanelController::ShowOutsiderControls() { ShowControlPair(false); }

void RoomPanelController::ShowMemberControls() { ShowControlPair(true); }

void RoomPanelController::ShowControlPair(bool member) {
    if (!controlGroup) return;
    // The group comes on first, since its children cannot be seen while it is off. Each call sets
    // all four controls, so the result does not depend on which pair was shown before.
    controlGroup->SetActive(true);
    SetControlVisible(texts::kOutsiderControlA, !member);
    SetControlVisible(texts::kOutsiderControlB, !member);
    SetControlVisible(texts::kMemberControlA, member);
    SetControlVisible(texts::kMemberControlB, member);
}

void RoomPanelController::SetControlVisible(std::string_view childName, bool visible) {
    if (!controlGroup) return;
    engine::GameObject* child = ChildObject(controlGroup.Get(), childName);
    if (!child) return Log::Warning(FormatText(texts::kControlMissing, {childName}), this);
    child->SetActive(visible);
}

void RoomPanelController::SetFirstToolPanelVisible(bool visible) {
    SetChildActive(toolArea.Get(), texts::kFirstToolPanel, visible);
}

void RoomPanelController::SetSecondToolPanelVisible(bool visible) {
    SetChildActive(toolArea.Get(), texts::kSecondToolPanel, visible);
}

void RoomPanelController::SetThirdToolVisible(bool visible) {
    SetChildActive(toolArea.Get(), texts::kThirdTool, visible);
}

void RoomPanelController::SetSideAreaVisible(bool visible) {
    if (sideArea) sideArea->SetActive(visible);
}

void RoomPanelController::ShowSecondToolPanel() {
    engine::GameObject* first = ChildObject(toolArea.Get(), texts::kFirstToolPanel);
    engine::GameObject* second = ChildObject(toolArea.Get(), texts::kSecondToolPanel);
    // Both panels must exist before either is changed; otherwise hiding one could leave the tool
    // area with no panel at all.
    if (!first || !second) return;
    second->SetActive(true);
    first->SetActive(false);
    engine::Transform* panel = second->transform();
    for (int i = 0; i < panel->childCount(); ++i) {
        engine::GameObject* child = panel->GetChild(i)->gameObject();
        // Opens the second panel with just its highlight child on, whatever was left showing there
        // earlier.
        child->SetActive(child->GetName() == texts::kHighlightChild);
    }
    SetChildActive(sideArea.Get(), texts::kHighlightChild, false);
    SetChildActive(sideArea.Get(), texts::kSideChild, true);
}

void RoomPanelController::ShowFirstToolPanel() {
    engine::GameObject* first = ChildObject(toolArea.Get(), texts::kFirstToolPanel);
    engine::GameObject* second = ChildObject(toolArea.Get(), texts::kSecondToolPanel);
    if (!first || !second) return;
    second->SetActive(false);
    first->SetActive(true);
    // The side area mirrors the choice: its highlight child goes with the first panel, its other
    // child with the second.
    SetChildActive(sideArea.Get(), texts::kHighlightChild, true);
    SetChildActive(sideArea.Get(), texts::kSideChild, false);
}

void RoomPanelController::ToggleToolPanels() {
    engine::GameObject* second = ChildObject(toolArea.Get(), texts::kSecondToolPanel);
    // The second panel's own active state decides, so no separate flag has to be kept in step. If
    // that panel is missing, the call falls to ShowSecondToolPanel, which then does nothing.
    if (second && second->activeSelf())
        ShowFirstToolPanel();
    else
        ShowSecondToolPanel();
}

void RoomPanelController::ClearRoomRows() {
    if (controller && controller->rowParentDefault) DestroyChildren(controller->rowParentDefault.Get());
}

void RoomPanelController::ShowRoomRows(const std::vector<ControllerRowRecord>& entries) {
    // Logged before the checks, so the received entries can be read even when no row can be shown.
    Log::Info(FormatText(texts::kRoomRowsShown, {engine::Dump(engine::Json(entries), true)}), this);
    if (!controller) return Log::Error(texts::kRoomRowsNoController, this);
    if (!controller->rowParentDefault) return Log::Error(texts::kRoomRowsNoContainer, this);
    // Old rows must go before the new ones are added, because DestroyChildren takes whatever is
    // under the parent. An empty list simply leaves no rows.
    DestroyChildren(controller->rowParentDefault.Get());
    for (const ControllerRowRecord& entry : entries) controller->AddRecordRow(&entry, 1);
}

}  // namespace mossgrove
