/*
 * Brings the room back to its state before a round and refreshes the room panel for the viewer's
 * role. ResetRoom runs the whole reset in a fixed order: result panel, seats and marks, layout,
 * board and overlay objects, and then the remembered active states. The refreshes share a common
 * beginning and end, with the steps for owner, member or outsider between them. Seats come from
 * the shared SeatMap, and many views belong to UiEffects, whose steps are skipped when there is no
 * instance. States and layout must be recorded beforehand for the reset to have something to
 * restore.
 */
#include <functional>
#include <string>
#include <vector>

#include "core/TextFormat.h"
#include "engine/media/Sprite.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/serial/Resources.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "match/PlayerSlotView.h"
#include "match/RoundStateView.h"
#include "online/OnlineTexts.h"
#include "online/controller/OnlineGameController.h"
#include "online/room/RoomPanelController.h"
#include "ui/effects/UiEffects.h"
#include "ui/effects/UiJsonBinder.h"
#include "ui/room/LayoutSnapshot.h"

namespace mossgrove {

namespace texts = online_texts;

namespace {

constexpr int kResetCue = 18;
// Cues 10 and 1 are also the ones the result screens play as their loop and for spectators, so
// stopping this set in ResetRoomView silences those too.
constexpr int kTurnCues[] = {10, 20, 1};
constexpr engine::Vector3 kFirstBadgeScale{1.5f, 1.5f, 1.0f};

engine::GameObject* ChildObject(engine::GameObject* parent, std::string_view name) {
    engine::Transform* child = parent ? parent->transform()->Find(name) : nullptr;
    return child ? child->gameObject() : nullptr;
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// A seat's badges and picture as a fresh seat shows them: the default picture, both badges at their resting
// scale and hidden. A seat that lacks a part is left as it was.
void ResetSeatObject(OnlineGameController& self, int seat, engine::GameObject* object) {
    engine::GameObject* first = ChildObject(object, texts::kSeatBadgeFirst);
    engine::GameObject* second = ChildObject(object, texts::kSeatBadgeSecond);
    engine::GameObject* picture = ChildObject(object, texts::kSeatPicture);
    const std::string number = std::to_string(seat);
    if (!first || !second) return engine::Log::Warning(FormatText(texts::kSeatBadgeMissing, {number}), &self);
    if (!picture) return engine::Log::Warning(FormatText(texts::kSeatPictureMissing, {number}), &self);
    auto* image = picture->GetComponent<engine::Image>();
    if (!image) return engine::Log::Warning(FormatText(texts::kSeatPictureNoImage, {number}), &self);
    image->SetSprite(engine::Resources::Load<engine::Sprite>(texts::kDefaultSeatSprite));
    first->SetActive(true);
    second->SetActive(true);
    first->transform()->SetLocalScale(kFirstBadgeScale);
    second->transform()->SetLocalScale(engine::Vector3::one());
    first->SetActive(false);
    second->SetActive(false);
}

// Each row of the player list: its group's children, its status and its mark hidden.
bool ResetPlayerRows(OnlineGameController& self) {
    engine::GameObject* rows = ChildObject(self.playerListRoot.Get(), texts::kPlayerRowsContainer);
    if (!rows) {
        engine::Log::Error(texts::kNoPlayerRows, &self);
        return false;
    }
    engine::Transform* list = rows->transform();
    for (int i = 0; i < list->childCount(); ++i) {
        engine::GameObject* row = list->GetChild(i)->gameObject();
        // Only the group's children are hidden; the group object keeps its own state. A row
        // lacking one part still has its other parts reset.
        engine::GameObject* group = ChildObject(row, texts::kPlayerRowGroup);
        engine::GameObject* status = ChildObject(row, texts::kPlayerRowStatus);
        if (group)
            for (int c = 0; c < group->transform()->childCount(); ++c)
                group->transform()->GetChild(c)->gameObject()->SetActive(false);
        SetActive(status, false);
        if (!group || !status) engine::Log::Warning(texts::kPlayerRowPartMissing, &self);
        if (engine::GameObject* mark = ChildObject(row, texts::kPlayerRowMark))
            mark->SetActive(false);
        else
            engine::Log::Warning(texts::kPlayerRowMarkMissing, &self);
    }
    return true;
}

// Leaves exactly the first status child and the first seat card on. The result screens build on
// this: they switch on the further cards they need but do not touch card 0.
void ResetResultBoard(OnlineGameController& self) {
    bool first = true;
    for (std::string_view name : texts::kResultBoardStatus) {
        SetActive(ChildObject(self.resultBoard.Get(), name), first);
        first = false;
    }
    for (std::size_t i = 0; i < self.seatCards.size(); ++i) SetActive(self.seatCards[i].Get(), i == 0);
    SetActive(self.playerListRoot.Get(), false);
}

// Counting upwards relies on Destroy leaving the child in its parent's list until later. If
// children left the list at once, every second one would be skipped.
void DestroyChildren(engine::Transform* parent) {
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i) engine::Object::Destroy(parent->GetChild(i)->gameObject());
}

}  // namespace

// ---- Room panel refreshes ----

namespace {

// The steps every refresh begins with; null (one error) without a room panel.
RoomPanelController* BeginRoomRefresh(OnlineGameController& self, const engine::Json& toggles) {
    // Rows and dialogs are cleared before anything new is shown, so nothing of the previous room
    // stays behind. On null the callers return at once, and the lobby panel is not opened either.
    RoomPanelController* panel = self.RoomView();
    if (!panel) {
        engine::Log::Error(texts::kNoRoomPanel, &self);
        return nullptr;
    }
    panel->ClearRoomRows();
    panel->ClearDialogs();
    panel->ApplyToggleStates(toggles);
    return panel;
}

// The steps of an outsider's view: no owner area, the second tool panel and the outsider controls.
void ShowAsOutsider(RoomPanelController& panel) {
    panel.HideOwnerArea();
    panel.ShowSecondToolPanel();
    panel.ShowOutsiderControls();
}

// Opens the lobby panel last, after the role's controls are set. The owner flag is written on
// every refresh, so a viewer who was owner of the last room does not stay one.
void EndRoomRefresh(OnlineGameController& self, RoomPanelController& panel, bool owner, bool tools) {
    panel.SetThirdToolVisible(owner);
    panel.SetSideAreaVisible(tools);
    panel.isOwner = owner;
    self.GoToLobbyPanel();
}

}  // namespace

// The one refresh that shows the owner area and sets the owner flag. The owner button is updated
// from the record after that area is shown.
void OnlineGameController::ShowRoomPanelAsOwner(const RoomRecord& room) {
    RoomPanelController* panel = BeginRoomRefresh(*this, room.toggles);
    if (!panel) return;
    panel->ShowOwnerArea();
    panel->UpdateOwnerButton(room);
    panel->ShowFirstToolPanel();
    panel->ShowMemberControls();
    panel->ShowRoom(room);
    EndRoomRefresh(*this, *panel, true, true);
}

// Shares the first tool panel, the member controls and the side area with the owner's view, but
// hides the owner area and the third tool.
void OnlineGameController::ShowRoomPanelAsMember(const RoomRecord& room) {
    RoomPanelController* panel = BeginRoomRefresh(*this, room.toggles);
    if (!panel) return;
    panel->HideOwnerArea();
    panel->ShowFirstToolPanel();
    panel->ShowMemberControls();
    panel->ShowRoom(room);
    EndRoomRefresh(*this, *panel, false, true);
}

// Adds the room's rows to the outsider's view, which neither the owner's nor the member's refresh
// does.
void OnlineGameController::ShowRoomPanelAsGuest(const RoomRecord& room) {
    RoomPanelController* panel = BeginRoomRefresh(*this, room.toggles);
    if (!panel) return;
    ShowAsOutsider(*panel);
    panel->ShowRoom(room);
    panel->ShowRoomRows(room.rows);
    EndRoomRefresh(*this, *panel, false, false);
}

// Starts from a listing entry, which is not a full room record: the toggles are applied from an
// empty Json, and the room id and option flag are set on the panel directly.
void OnlineGameController::ShowRoomPanel(const ListingRecord& record) {
    engine::Log::Info(FormatText(texts::kRoomPanelShown, {record.id}), this);
    RoomPanelController* panel = BeginRoomRefresh(*this, engine::Json());
    if (!panel) return;
    panel->roomId = record.id;
    panel->optionFlag = false;
    ShowAsOutsider(*panel);
    panel->ShowListedRoom(record);
    EndRoomRefresh(*this, *panel, false, false);
}

// The order matters because later steps overwrite earlier ones. Missing parts such as the slots,
// the layout snapshot or the effects skip their own steps and leave the rest of the reset to run.
void OnlineGameController::ResetRoom(bool playCue) {
    if (playCue) PlayCue(kResetCue);
    engine::Log::Info(FormatText(texts::kRoomReset, {playCue ? "on" : "off"}), this);
    FadeOutAndHide(endPanel.Get());
    CloseResultPanel(false);
    ResetRoomView();
    if (playerSlots) playerSlots->ClearEntries();
    if (layoutSnapshot)
        RestoreLayoutIfShown();
    else
        engine::Log::Warning(texts::kNoLayoutSnapshot, this);
    UiEffects* effects = UiEffects::Instance();
    if (effects) {
        effects->SetChildGroupAlpha();
        SlideBoardIn();
        effects->ClearTrackedMarkers();
        effects->HideChildrenOfSecondList();
        effects->HideChildMarkers();
        effects->HideChildrenOfFirstList();
    } else {
        engine::Log::Warning(texts::kNoEffects, this);
    }
    ClearOverlayChildren();
    ResetFloatingView();
    ClearBoardViews();
    // Comes after the hiding and clearing above, so a remembered state wins over what those steps
    // set. The label container is switched off only afterwards and so ends hidden whatever was
    // remembered for it.
    RestoreActiveStates();
    ResetCaptionAndInfoPanel();
    if (effects) effects->ResetThreeSlotSprites();
    SetActive(labelContainer.Get(), false);
}

// The effects steps are split around ResetSeats: lists and groups are reset before the seats,
// tracked and child markers after them. The slots are likewise turned off before the seats and
// their marks hidden at the end.
void OnlineGameController::ResetRoomView() {
    ClearTurnHighlight();
    HideEndPanel();
    UiEffects* effects = UiEffects::Instance();
    if (effects) {
        effects->HideChildrenOfFirstList();
        effects->SetChildGroupsVisible();
        effects->HideChildrenOfSecondList();
        effects->HideEntryChildren();
    }
    for (int cue : kTurnCues) StopCue(cue);
    if (playerSlots) playerSlots->SetAllSlotsOff();
    ResetSeats();
    if (effects) {
        effects->BrightenEntryLabel();
        effects->ClearTrackedMarkers();
        effects->HideChildMarkers();
    }
    if (playerSlots) playerSlots->HideAllMarks();
}

void OnlineGameController::ResetSeats() {
    if (RoundStateView* round = RoundStateView::Instance()) round->HideOverlay();
    for (const auto& [seat, object] : SeatMap)
        if (object) ResetSeatObject(*this, seat, object.Get());
    // Without the row container the method ends here; the result board, both pending holders, the
    // revealed object and the seat markers are then left as they are.
    if (!ResetPlayerRows(*this)) return;
    ResetResultBoard(*this);
    // A second pass over the seats only reports those whose object is gone; the first pass skipped
    // them silently. SeatMap itself is not emptied here.
    for (const auto& [seat, object] : SeatMap)
        if (!object) engine::Log::Warning(FormatText(texts::kSeatGone, {std::to_string(seat)}), this);
    SetActive(pendingHolderA.Get(), false);
    UiEffects* effects = UiEffects::Instance();
    if (engine::GameObject* spawned = effects ? effects->revealInstance.Get() : nullptr) {
        engine::Log::Info(FormatText(texts::kPendingSpawnedRemoved, {spawned->GetName()}), this);
        engine::Object::Destroy(spawned);
        effects->revealInstance = nullptr;
    } else {
        engine::Log::Info(texts::kNoPendingSpawned, this);
    }
    SetActive(pendingHolderB.Get(), false);
    if (effects) effects->ClearChildren();
    ResetSeatMarkers();
}

// Hides each marker as well as the root. With the root alone hidden, old markers would show again
// the next time it is switched on.
void OnlineGameController::ResetSeatMarkers() {
    if (engine::GameObject* markers = ChildObject(seatMarkerRoot.Get(), texts::kSeatMarkerContainer)) {
        engine::Transform* list = markers->transform();
        for (int i = 0; i < list->childCount(); ++i)
            SetActive(ChildObject(list->GetChild(i)->gameObject(), texts::kSeatMarkerChild), false);
    }
    SetActive(seatMarkerRoot.Get(), false);
}

void OnlineGameController::CancelPendingRoutine() {
    searching = false;
    requestBusy = false;
    // A sequence stopped inside its guarded part cleans up as it goes.
    StopCoroutine(pendingRoutine);
    // Empties the handle, so that a later cancel does not try to stop the same routine again.
    pendingRoutine = {};
}

void OnlineGameController::ResetFloatingView() {
    if (!popView) return engine::Log::Warning(texts::kNoFloatingView, this);
    popView->SetActive(false);
    engine::Transform* view = popView->transform();
    if (auto* rect = dynamic_cast<engine::RectTransform*>(view)) rect->SetAnchoredPosition({0, 0});
    view->SetLocalScale(engine::Vector3::one());
    view->SetLocalRotation(engine::Quaternion::identity());
    // Ends any tween still moving the view, which would otherwise pull it away from the resting
    // position, scale and rotation just set.
    engine::DOKill(view);
}

// The cell, id and pair views go first, then whatever else still hangs under the board parent, and
// last the tier entries kept by id.
void OnlineGameController::ClearBoardViews() {
    DestroyCellViews();
    DestroyIdViews();
    DestroyPairViews();
    if (UiEffects* effects = UiEffects::Instance()) DestroyChildren(effects->boardParent.Get());
    ClearCellOwners();
}

void OnlineGameController::ClearCellOwners() {
    if (UiEffects* effects = UiEffects::Instance()) {
        effects->idTiers.clear();
        effects->idTiersB.clear();
    }
}

void OnlineGameController::ClearOverlayChildren() {
    if (UiEffects* effects = UiEffects::Instance()) DestroyChildren(effects->popupParent.Get());
}

// The object must not be null, as its state is read here. If it is recorded while active, then
// hidden and recorded again, the entry stays active, and a restore switches it back on.
void OnlineGameController::RememberActiveState(engine::GameObject* object) {
    // The first state seen stays; a dead entry at a reused address is taken over.
    auto [at, added] = rememberedRefs_.try_emplace(object, object);
    if (!added && at->second) return;
    at->second = object;
    remembered_[object] = object->activeSelf();
}

void OnlineGameController::RememberActiveStates(engine::GameObject* root) {
    if (!root) return;
    // A std::function lets the lambda call itself by name. The walk goes by child index, so
    // inactive children and everything below them are recorded as well.
    const std::function<void(engine::Transform*)> walk = [&](engine::Transform* at) {
        RememberActiveState(at->gameObject());
        for (int i = 0; i < at->childCount(); ++i) walk(at->GetChild(i));
    };
    walk(root->transform());
}

// Destroyed objects are skipped through their Ref, since the map's key is a bare address. The
// entries are kept, so each later reset restores the same states again.
void OnlineGameController::RestoreActiveStates() {
    for (const auto& [object, active] : remembered_)
        if (engine::GameObject* live = rememberedRefs_[object].Get()) live->SetActive(active);
    if (UiEffects* effects = UiEffects::Instance()) {
        effects->pendingItems.clear();
        effects->idTiers.clear();
    }
}

void OnlineGameController::CaptureLayout() {
    if (!layoutContainer || !layoutSnapshot) return engine::Log::Error(texts::kNoLayoutToCapture, this);
    std::vector<engine::Ref<engine::RectTransform>> slots;
    const int count = layoutContainer->childCount();
    // A child that is no RectTransform still adds an empty entry, which keeps the position in the
    // list equal to the child index.
    for (int i = 0; i < count; ++i)
        slots.emplace_back(dynamic_cast<engine::RectTransform*>(layoutContainer->GetChild(i)));
    layoutSnapshot->Capture(std::move(slots));
}

// Does nothing once a layout is held, so the first arrangement captured stays the one to restore,
// even if this is called after things have moved.
void OnlineGameController::CaptureLayoutOnce() {
    if (!layoutSnapshot || layoutSnapshot->HasNonEmptyList()) return;
    engine::Log::Info(texts::kLayoutCapturing, this);
    CaptureLayout();
}

// The label is found by its object name, the fixed prefix followed by the key, so the keys must
// match the names in the scene. An unknown key changes nothing and is logged.
void OnlineGameController::SetNamedLabel(std::string_view key, std::string_view value) {
    const std::string name = std::string(texts::kNamedLabelPrefix) + std::string(key);
    engine::GameObject* label = ChildObject(labelContainer.Get(), name);
    auto* text = label ? label->GetComponent<engine::TextMeshProUGUI>() : nullptr;
    if (!text) return engine::Log::Warning(FormatText(texts::kNamedLabelMissing, {name}), this);
    text->SetText(std::string(value));
    engine::Log::Info(FormatText(texts::kNamedLabelSet, {key, value}), this);
}

void OnlineGameController::SlideBoardIn() { UiEffects::SlideInFromOffset(boardPanel.Get()); }

// The info panel slides in even without a binder; only the caption and group steps depend on it.
void OnlineGameController::ResetCaptionAndInfoPanel() {
    if (jsonBinder) {
        jsonBinder->SetCaption();
        jsonBinder->ResetAllGroups();
        jsonBinder->ShowListedChildren();
    } else {
        engine::Log::Warning(texts::kNoJsonBinder, this);
    }
    SlideInfoPanelIn();
}

}  // namespace mossgrove
