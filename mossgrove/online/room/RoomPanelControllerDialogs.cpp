/*
 * Builds, tracks and removes the member dialogs of the room panel. The owner's dialog is built at
 * once, while the others pass through OpenDialogDeferred and a coroutine that waits a frame, picks
 * a slot and then calls the same BuildDialog. Two containers carry the state and must change
 * together: openSlots says which slots are taken, and openDialogs maps a member id to its dialog
 * and slot. BuildDialog adds to both as its last step, CloseDialog takes one entry out of each,
 * and ClearDialogs empties them.
 */
#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/OnlineTexts.h"
#include "online/room/RoomPanelController.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/images/RemoteImageView.h"

namespace mossgrove {

namespace texts = online_texts;
using engine::Log;

namespace {

// Words for the log placeholders, which take text only.
std::string Flag(bool value) { return value ? "true" : "false"; }

// A null object and a missing child both come back as null, so callers need a single check.
engine::Transform* ChildOf(engine::GameObject* object, std::string_view name) {
    return object ? object->transform()->Find(name) : nullptr;
}

bool IsAccepted(const RoomMember& member) { return member.status == texts::kRoomMemberType; }

// The slot the request's slot number names: 2 and 3 their own, anything else the first.
engine::Transform* SlotParent(const RoomPanelController& self, int slot) {
    // The result is null when that parent is not set in the scene; BuildDialog logs this and
    // stops.
    if (slot == 2) return self.slotParent2.Get();
    if (slot == 3) return self.slotParent3.Get();
    return self.slotParent1.Get();
}

// One frame, then the lowest free slot of the builder: a dialog slot holds one dialog at a time.
engine::Routine DialogSlotBody(MatchSequence::Steps steps, engine::Ref<RoomPanelController> self, std::string memberId,
                               std::string name, int firstNumber, std::string picture, bool flag, int secondNumber) {
    // The arguments are taken by value because the coroutine outlives the call that started it;
    // references would dangle after the wait.
    if (!self) co_return;
    Log::Info(std::string(texts::kSlotWaiting) + memberId, self.Get());
    auto frame = steps.NextFrame(1);
    co_await frame;
    // Checked again because the panel can be destroyed during the frame that was waited.
    if (!self) co_return;
    Log::Info(texts::kSlotPicking, self.Get());
    RoomPanelController& builder = self->Host();
    // Read after the wait and by reference, so it includes slots taken by routines that resumed
    // earlier. With the owner in slot 1, the first member finds 1 taken and gets 2, and the next
    // one finds 1 and 2 taken and gets 3.
    const std::vector<int>& used = builder.openSlots;
    // The starting 0 counts as an entry here. {0, 1, 2} holds three numbers and passes, so slot 3
    // can still be given; {0, 1, 2, 3} holds four and stops here. After ClearDialogs the 0 is
    // gone, and a full {1, 2, 3} passes this test and ends at the warning below the loop.
    if (used.size() > static_cast<std::size_t>(texts::kDialogSlots)) {
        Log::Warning(FormatText(texts::kSlotListFull,
                                {std::to_string(used.size()), std::to_string(texts::kDialogSlots + 1)}),
                     self.Get());
        co_return;
    }
    for (int slot = 1; slot <= texts::kDialogSlots; ++slot) {
        if (std::ranges::find(used, slot) != used.end()) continue;
        Log::Info(FormatText(texts::kSlotPicked, {memberId, std::to_string(slot)}), self.Get());
        // Name and picture can be moved because the routine ends after this build; memberId is
        // still needed for the call. The request lives on this frame, which is enough since
        // BuildDialog uses it before returning.
        const DialogRequest request(std::move(name), firstNumber, std::move(picture), flag, secondNumber);
        builder.BuildDialog(&request, memberId, slot);
        co_return;
    }
    Log::Warning(texts::kSlotsTaken, self.Get());
}

}  // namespace

MatchSequence RoomPanelController::CreateDialogRoutine(std::string memberId, std::string name, int firstNumber,
                                                       std::string picture, bool flag, int secondNumber) {
    MatchSequence sequence;
    // The body needs the sequence's own steps to wait on, so the sequence is created first and the
    // body bound to it afterwards.
    sequence.Bind(DialogSlotBody(sequence.steps(), engine::Ref<RoomPanelController>(this), std::move(memberId),
                                 std::move(name), firstNumber, std::move(picture), flag, secondNumber));
    return sequence;
}

void RoomPanelController::ShowDialog(const std::string& name, int firstNumber, const std::string& picture,
                                     const std::string& ownerId, int secondNumber,
                                     const std::vector<RoomMember>& members) {
    RoomPanelController& host = Host();
    const DialogRequest owner(name, firstNumber, picture, false, secondNumber);
    // Built without a wait, so slot 1 is already in the host's list when the members' routines
    // look for a free one. The owner's request carries a false flag, which keeps the flag mark
    // hidden.
    host.BuildDialog(&owner, ownerId, 1);
    for (const RoomMember& member : members)
        if (IsAccepted(member))
            host.OpenDialogDeferred(MemberIdText(member.id), member.name, member.firstNumber, member.picture,
                                    member.flag, member.secondNumber);
}

void RoomPanelController::ShowRoom(const RoomRecord& room) {
    ShowDialog(room.ownerName, room.firstNumber, room.ownerPicture, room.ownerId, room.secondNumber, room.members);
}

// Takes the same path as ShowRoom, but the host's id is turned into text first, because dialogs
// are stored under text ids.
void RoomPanelController::ShowListedRoom(const ListingRecord& listing) {
    const ListingPerson& summary = listing.host;
    ShowDialog(summary.name, summary.firstNumber, summary.picture, MemberIdText(summary.id), summary.secondNumber,
               listing.members);
}

void RoomPanelController::OpenDialogDeferred(const std::string& memberId, const std::string& name, int firstNumber,
                                             const std::string& picture, bool flag, int secondNumber) {
    // Refused before a routine starts, so a payload without an id costs neither a frame's wait nor
    // a slot search.
    if (memberId.empty()) return Log::Warning(texts::kDialogNoMemberId, this);
    Log::Info(FormatText(texts::kDialogDeferred, {memberId, name}), this);
    CreateDialogRoutine(memberId, name, firstNumber, picture, flag, secondNumber).Start(*this);
}

void RoomPanelController::OpenDialogFromEvent(const std::string& memberId, const std::string& name, int firstNumber,
                                              const std::string& picture, int secondNumber) {
    Log::Info(FormatText(texts::kDialogFromEvent, {name}), this);
    // The announcement carries no flag, so the mark starts hidden; SetDialogMarker can show it
    // later.
    OpenDialogDeferred(memberId, name, firstNumber, picture, false, secondNumber);
}

void RoomPanelController::BuildDialog(const DialogRequest* request, const std::string& memberId, int slot) {
    try {
        // Only the log line differs here; the build goes on in either case.
        if (engine::Application::isPlaying())
            Log::Info(texts::kDialogPlaying, this);
        else
            Log::Error(texts::kDialogNotPlaying, this);
        if (!request) return Log::Error(texts::kDialogNoRequest, this);
        // A dialog is kept and removed by its member's id: a payload without one gets none.
        if (memberId.empty()) return Log::Error(texts::kDialogNoMemberId, this);
        engine::Transform* parent = SlotParent(*this, slot);
        if (!parent) return Log::Error(FormatText(texts::kDialogNoParent, {std::to_string(slot)}), this);
        engine::GameObject* parentObject = parent->gameObject();
        // A slot switched off is switched on; one hidden only with its hidden room panel is left as it is.
        if (!parentObject->activeSelf()) {
            Log::Warning(FormatText(texts::kDialogParentActivated, {std::to_string(slot), parentObject->GetName()}),
                         this);
            // This happens before the prefab and picture checks, so the slot stays switched on
            // even if one of them ends the build.
            parentObject->SetActive(true);
        }
        if (!dialogPrefab) return Log::Error(texts::kDialogNoPrefab, this);
        if (!pictureSource) return Log::Error(texts::kDialogNoPictureSource, this);
        const engine::Scene* active = engine::SceneManager::GetActiveScene();
        const engine::Scene* parentScene = parentObject->scene();
        // Logs activeInHierarchy, not activeSelf: a slot that is on but sits under a hidden panel
        // shows as "false", which explains a dialog that was built but cannot be seen.
        Log::Info(FormatText(texts::kDialogBuilding,
                             {active ? active->name() : std::string(), parentObject->GetName(),
                              Flag(parentObject->activeInHierarchy()), parentScene ? parentScene->name() : std::string(),
                              std::to_string(slot), std::to_string(parent->childCount()), request->name,
                              std::to_string(request->firstNumber), std::to_string(request->secondNumber),
                              request->pictureAddress}),
                  this);

        engine::GameObject* dialog = nullptr;
        // Caught here so that a failed instantiation ends with one log line; the outer handler
        // would log the exception as well.
        try {
            dialog = engine::Instantiate(dialogPrefab.Get(), parent);
        } catch (const std::exception& error) {
            return Log::Error(FormatText(texts::kDialogFailed, {error.what()}), this);
        }
        if (!dialog) return Log::Error(texts::kDialogNotInstantiated, this);
        Log::Info(FormatText(texts::kDialogInstantiated, {dialog->GetName(), Flag(dialog->activeSelf()), parentObject->GetName()}),
                  this);
        // Makes the result independent of the prefab's saved state: the dialog is on, at scale one
        // and at its slot's origin, whatever the prefab holds.
        dialog->SetActive(true);
        dialog->transform()->SetLocalScale(engine::Vector3::one());
        dialog->transform()->SetLocalPosition(engine::Vector3());
        // The canvas only decides whether the layout is refreshed at once; the update itself is
        // static and covers all canvases. The rebuild needs a RectTransform, so a slot with a
        // plain Transform skips it.
        if (canvas) {
            engine::Canvas::ForceUpdateCanvases();
            if (auto* rect = dynamic_cast<engine::RectTransform*>(parent))
                engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        }

        // From here on a missing child costs only its own part: the dialog is still finished and
        // registered. A missing picture child or view is passed over without a log line.
        engine::Transform* nameText = ChildOf(dialog, texts::kDialogNameText);
        if (auto* label = nameText ? nameText->GetComponent<engine::TextMeshProUGUI>() : nullptr)
            label->SetText(request->name);
        else
            Log::Error(texts::kDialogNoNameText, this);
        if (engine::Transform* picture = ChildOf(dialog, texts::kDialogPicture))
            if (auto* view = picture->GetComponent<RemoteImageView>())
                view->LoadWithOptions(request->picture, request->firstNumber, pictureSource.Get(),
                                      request->secondNumber);
        engine::Transform* buttonChild = ChildOf(dialog, texts::kDialogButton);
        if (auto* button = buttonChild ? buttonChild->GetComponent<engine::Button>() : nullptr) {
            // The server decides whether this player may remove that member; the click only asks.
            button->onClick.AddListener([self = engine::Ref<RoomPanelController>(this), memberId] {
                if (!self) return;
                Log::Info(FormatText(texts::kDialogRemoveClicked, {memberId}), self.Get());
                self->RemoveMember(memberId);
            });
        } else {
            Log::Error(texts::kDialogNoButton, this);
        }
        // The local player gets no remove button on their own dialog. Ids are compared as text:
        // player id 7 matches member "7".
        if (memberId == std::to_string(PlayerStore::playerId)) {
            if (buttonChild)
                buttonChild->gameObject()->SetActive(false);
            else
                Log::Warning(texts::kDialogNoOwnButton, this);
        }
        if (engine::Transform* mark = ChildOf(dialog, texts::kDialogFlagMark))
            mark->gameObject()->SetActive(request->flag);
        else
            Log::Warning(texts::kDialogNoFlagMark, this);

        // Registered last, so each early return above leaves the slot free for the next request.
        openSlots.push_back(slot);
        openDialogs.insert_or_assign(memberId, OpenDialog{dialog, slot});
        Log::Info(FormatText(texts::kDialogBuilt, {request->name, std::to_string(slot)}), this);
    } catch (const std::exception& error) {
        Log::Error(FormatText(texts::kDialogFailed, {error.what()}), this);
        Log::Exception(error);
    }
}

void RoomPanelController::CloseDialog(const std::string& memberId) {
    const auto found = openDialogs.find(memberId);
    if (found == openDialogs.end()) return Log::Warning(FormatText(texts::kDialogMissing, {memberId}), this);
    // Copied now because the entry is erased before the slot number is used again.
    const int slot = found->second.slot;
    if (engine::GameObject* dialog = found->second.dialog.Get()) {
        Log::Info(FormatText(texts::kDialogClosed, {memberId, std::to_string(slot)}), this);
        engine::Object::Destroy(dialog);
    }
    // Dims the button without counting flags again; the next UpdateOwnerButton sets it from the
    // room's members.
    Host().DisableOwnerButton();
    openDialogs.erase(found);
    // Frees the slot even if the dialog object was already gone. Closing slot 2 turns {1, 2, 3}
    // into {1, 3}, so the next member gets slot 2.
    if (const auto kept = std::ranges::find(openSlots, slot); kept != openSlots.end()) openSlots.erase(kept);
}

void RoomPanelController::ClearDialogs() {
    for (auto& [id, open] : openDialogs)
        if (engine::GameObject* dialog = open.dialog.Get()) engine::Object::Destroy(dialog);
    openDialogs.clear();
    openSlots.clear();
}

// Sets the out parameter in every case: null for an unknown id and also for an entry whose dialog
// object no longer exists. True therefore means the pointer can be used.
bool RoomPanelController::TryGetDialog(std::string_view memberId, engine::GameObject*& dialog) const {
    const auto found = openDialogs.find(memberId);
    dialog = found == openDialogs.end() ? nullptr : found->second.dialog.Get();
    return dialog != nullptr;
}

void RoomPanelController::SetDialogMarker(const std::string& memberId, bool visible) {
    Log::Info(FormatText(texts::kDialogMarker, {memberId, Flag(visible)}), this);
    engine::GameObject* dialog = nullptr;
    if (!TryGetDialog(memberId, dialog)) return Log::Warning(FormatText(texts::kDialogMissing, {memberId}), this);
    engine::Transform* mark = ChildOf(dialog, texts::kDialogFlagMark);
    // The mark must carry an Image to be switched here, whereas BuildDialog sets the same child
    // without that check.
    if (!mark || !mark->GetComponent<engine::Image>())
        return Log::Warning(FormatText(texts::kDialogMarkerNoImage, {memberId}), this);
    mark->gameObject()->SetActive(visible);
}

}  // namespace mossgrove
