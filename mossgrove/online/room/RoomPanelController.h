#pragma once
// The room panel: one member dialog for the room's owner and for each accepted member (three dialog slots),
// the setting toggles, the owner's button, the outsider and member controls, two tool panels and the room's
// rows. The online controller drives it when a room payload arrives; its buttons each emit one event.
//
//   panel->ShowRoom(room);               // the owner's dialog in slot 1, each accepted member's on a later frame
//   panel->CloseDialog("7");             // member 7 left: its slot is free for the next member
//   panel->RequestToggle(toggleObject);  // asks the server; ApplyToggleStates shows its answer
//
// Rules:
//   - Dialogs are built on the dialog host (this panel when none is set) and counted there; a member's dialog
//     waits one frame and takes the lowest free slot of 1 to 3. With every slot taken it gets no dialog.
//   - The open-slot list starts holding 0 (no slot) and loses it at the first ClearDialogs.
//   - A missing scene reference ends the step with one log line; no failure escapes BuildDialog.
//   - The buttons only ask: every owner button (remove, reset, toggles) is shown by this client, and the
//     server decides whether the player may do it.
//   - Main thread only.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "online/ListingRecord.h"
#include "online/controller/MatchSequences.h"
#include "online/room/RoomRecords.h"

namespace engine {
class Canvas;
class TMP_InputField;
class Transform;
}  // namespace engine

namespace mossgrove {

class OnlineGameController;
class RemoteImageCache;
class SocketManager;

class RoomPanelController : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    struct OpenDialog {
        engine::Ref<engine::GameObject> dialog;
        int slot = 0;
    };

    // ---- Dialogs (RoomPanelControllerDialogs.cpp) ----

    std::vector<int> openSlots{0};
    engine::Ref<RemoteImageCache> pictureSource;
    engine::Ref<engine::Transform> slotParent1, slotParent2, slotParent3;
    engine::Ref<engine::GameObject> dialogPrefab;
    engine::Ref<RoomPanelController> dialogHost;  // this panel when not set
    engine::Ref<engine::Canvas> canvas;           // looked up at start
    std::map<std::string, OpenDialog, std::less<>> openDialogs;
    // The room entries the lobby opens, by entry name, and the entry it opened last.
    std::map<std::string, ListingRecord, std::less<>> EntriesByName;
    std::string SelectedEntryId;
    engine::Ref<SocketManager> socketManager;  // the kept one when not set

    // The owner's dialog in slot 1, then one deferred dialog per accepted member; other members get none.
    void ShowDialog(const std::string& name, int firstNumber, const std::string& picture, const std::string& ownerId,
                    int secondNumber, const std::vector<RoomMember>& members);
    void ShowRoom(const RoomRecord& room);
    void ShowListedRoom(const ListingRecord& listing);
    // Starts the dialog slot sequence on this panel.
    void OpenDialogDeferred(const std::string& memberId, const std::string& name, int firstNumber,
                            const std::string& picture, bool flag, int secondNumber);
    // A member announced by the server.
    void OpenDialogFromEvent(const std::string& memberId, const std::string& name, int firstNumber,
                             const std::string& picture, int secondNumber);
    // Builds one dialog under the slot's parent (2, 3; anything else: 1) and keeps it under the member id.
    void BuildDialog(const DialogRequest* request, const std::string& memberId, int slot);
    void CloseDialog(const std::string& memberId);
    void ClearDialogs();
    bool TryGetDialog(std::string_view memberId, engine::GameObject*& dialog) const;
    void SetDialogMarker(const std::string& memberId, bool visible);
    // Waits a frame, then builds the dialog in the lowest free slot of the host; none when the host's list
    // holds more than three numbers or every slot is taken.
    MatchSequence CreateDialogRoutine(std::string memberId, std::string name, int firstNumber, std::string picture,
                                      bool flag, int secondNumber);
    // Where dialogs are built and counted.
    RoomPanelController& Host() { return dialogHost ? *dialogHost : *this; }

    // ---- Room views (RoomPanelControllerViews.cpp) ----

    engine::Ref<engine::GameObject> ownerButton;  // with a CanvasGroup; its parent is shown only to the owner
    engine::Ref<OnlineGameController> controller;
    engine::Ref<engine::TMP_InputField> textInput;
    engine::Ref<engine::GameObject> controlGroup;
    bool isOwner = false;
    std::string roomId;  // the room card chosen last
    engine::Ref<engine::GameObject> toolArea;
    engine::Ref<engine::GameObject> sideArea;
    bool optionFlag = false;

    // Each {key: on} through the controller's named toggles: the key with its first letter raised names the
    // toggle object.
    void ApplyToggleStates(const engine::Json& states);
    // Two or more flagged members enable the owner button; fewer dim it.
    void UpdateOwnerButton(const RoomRecord& room);
    void DisableOwnerButton();
    void EnableOwnerButton();
    void HideOwnerArea();
    void ShowOwnerArea();
    void ShowOutsiderControls();
    void ShowMemberControls();
    void SetControlVisible(std::string_view childName, bool visible);
    void SetFirstToolPanelVisible(bool visible);
    void SetSecondToolPanelVisible(bool visible);
    void SetThirdToolVisible(bool visible);
    void SetSideAreaVisible(bool visible);
    void ShowSecondToolPanel();
    void ShowFirstToolPanel();
    void ToggleToolPanels();
    // The controller's room rows (under its default row parent).
    void ClearRoomRows();
    void ShowRoomRows(const std::vector<ControllerRowRecord>& entries);

    // ---- Buttons (RoomPanelControllerButtons.cpp) ----

    void SendRoomId();
    void SendRoomIdAndReturnHome();
    void LeaveRoom();
    void RemoveMember(const std::string& memberId);
    void ResetRoomAsOwner();
    void RequestToggle(engine::GameObject* toggle);
    void SendTypedText();
    void ToggleRoomOption(engine::GameObject* button);
    void EmitAndLogReply();
    // The option button of the scene (its click runs ToggleRoomOption with it).
    engine::Ref<engine::GameObject> optionButton;

protected:
    void Start() override;

private:
    // The emit through the panel's socket manager (the kept one when none is set); one error without either.
    void Send(std::string_view event, engine::Json payload);
    // The control group shown with the member pair (member) or the outsider pair.
    void ShowControlPair(bool member);
    // Gives every toggle under the controller's toggle lists, and the option button, its click.
    void WireArgumentButtons();
};

}  // namespace mossgrove
