/*
 * Holds the room panel's fixed strings as compile-time views, so that a child name, an event name
 * or a log line is spelled in one place. The kinds differ in what must change with them. A child
 * name has to match the object in the prefab or scene, and an event name has to match the other
 * end of the socket. A log text has to keep the number and order of its {} placeholders in step
 * with the values its caller passes. The views point at string literals, which last as long as the
 * program, so a copy can be kept without owning anything.
 */
#pragma once
// Fixed texts of the room panel: child names, the events its buttons emit, resource names and log texts.
#include <string_view>

namespace mossgrove::online_texts {

// ---- Room panel: member dialogs ----

// Children of a member dialog (prefabs/MemberDialog.json).
inline constexpr std::string_view kDialogNameText = "Name";
// The children are found by these names, so renaming one in the prefab without changing it here
// makes the lookup come back empty.
inline constexpr std::string_view kDialogPicture = "Picture";
inline constexpr std::string_view kDialogButton = "RemoveButton";
inline constexpr std::string_view kDialogFlagMark = "FlagMark";
// Where a dialog's picture address starts.
inline constexpr std::string_view kDialogPictureAddressPrefix = "https://ternwick.game/pictures/";
// No text below spells this number out. The slot texts take their numbers through placeholders, so
// their wording still holds after a change here.
inline constexpr int kDialogSlots = 3;

inline constexpr std::string_view kDialogNotPlaying = "Room panel: building a dialog while not playing";
inline constexpr std::string_view kDialogPlaying = "Room panel: building a dialog (playing)";
inline constexpr std::string_view kDialogNoRequest = "Room panel: no dialog request";
inline constexpr std::string_view kDialogNoMemberId = "Room panel: a dialog without a member id";
inline constexpr std::string_view kDialogNoParent = "Room panel: no parent for dialog slot {}";
// Takes the slot first and the parent's name second. kSlotParentActivated reports a similar event
// but takes only the name, so the two cannot be swapped without changing the values passed.
inline constexpr std::string_view kDialogParentActivated = "Room panel: slot {} parent '{}' was inactive; activated";
inline constexpr std::string_view kDialogNoPrefab = "Room panel: no dialog prefab";
inline constexpr std::string_view kDialogNoPictureSource = "Room panel: no picture source";
// Takes ten values in this order: scene, parent, parent's active state, parent's scene, slot,
// child count, then four without labels. A value left out or moved shifts those after it, and in
// the unlabelled tail nothing in the line would show it.
inline constexpr std::string_view kDialogBuilding =
    "Room panel: scene '{}', parent '{}' (active {}, scene '{}'), slot {}, {} children; '{}' {} {} '{}'";
inline constexpr std::string_view kDialogNotInstantiated = "Room panel: the dialog prefab gave no object";
inline constexpr std::string_view kDialogInstantiated = "Room panel: dialog '{}' (active {}) under '{}'";
inline constexpr std::string_view kDialogNoNameText = "Room panel: the dialog has no name text";
inline constexpr std::string_view kDialogNoButton = "Room panel: the dialog has no remove button";
inline constexpr std::string_view kDialogNoOwnButton = "Room panel: the local player's dialog has no button to hide";
inline constexpr std::string_view kDialogNoFlagMark = "Room panel: the dialog has no flag mark";
inline constexpr std::string_view kDialogRemoveClicked = "Room panel: remove member {}";
inline constexpr std::string_view kDialogBuilt = "Room panel: dialog '{}' in slot {}";
inline constexpr std::string_view kDialogFailed = "Room panel: building the dialog failed: {}";
// The id comes first and the quoted text second; with 12 and Ada the line ends in "member 12
// ('Ada') on its way".
inline constexpr std::string_view kDialogDeferred = "Room panel: dialog for member {} ('{}') on its way";
inline constexpr std::string_view kDialogFromEvent = "Room panel: member '{}' joined";
inline constexpr std::string_view kDialogMissing = "Room panel: no open dialog for member {}";
inline constexpr std::string_view kDialogClosed = "Room panel: dialog of member {} (slot {}) closed";
// The second placeholder stands at the end of the sentence for the mark's state, so the caller
// supplies a word that reads on from the member id.
inline constexpr std::string_view kDialogMarker = "Room panel: flag mark of member {} {}";
inline constexpr std::string_view kDialogMarkerNoImage = "Room panel: the flag mark of member {} has no image";
inline constexpr std::string_view kNoCanvas = "Room panel: no canvas in the scene";
inline constexpr std::string_view kSlotParentActivated = "Room panel: slot parent '{}' activated";

// The dialog slot sequence.
inline constexpr std::string_view kSlotWaiting = "Room panel: slot for member ";
// Unlike kSlotWaiting above, which ends in a space and has no placeholder so that its value must
// be appended, this text is complete as it stands.
inline constexpr std::string_view kSlotPicking = "Room panel: picking a free slot";
// The first number is the current size of the list and the second the limit it is measured
// against; with 3 and 3 it reads "holds 3 numbers (3 or more)".
inline constexpr std::string_view kSlotListFull = "Room panel: the slot list holds {} numbers ({} or more) - no dialog";
inline constexpr std::string_view kSlotPicked = "Room panel: member {} takes slot {}";
inline constexpr std::string_view kSlotsTaken = "Room panel: every dialog slot is taken - no dialog";

// ---- Room panel: room views ----

inline constexpr std::string_view kOwnerMarkChild = "OwnerMark";  // under the owner button and the room header
// OwnerMark above occurs under two parents, so a lookup has to start from the right one; a search
// from a common ancestor could find the other mark.
inline constexpr std::string_view kRoomHeaderChild = "Header";   // under the controller's room panel
inline constexpr std::string_view kHeaderPictureChild = "HeaderPicture";
// The control group's children: the outsider pair and the member pair.
inline constexpr std::string_view kOutsiderControlA = "JoinControl";
inline constexpr std::string_view kOutsiderControlB = "RequestControl";
inline constexpr std::string_view kMemberControlA = "LeaveControl";
inline constexpr std::string_view kMemberControlB = "ChatControl";
// The tool area's children and the side area's.
inline constexpr std::string_view kFirstToolPanel = "ToolPanelA";
inline constexpr std::string_view kSecondToolPanel = "ToolPanelB";
inline constexpr std::string_view kThirdTool = "ToolC";
// This name is also shared by two places, so the parent the search starts from decides which
// highlight is found.
inline constexpr std::string_view kHighlightChild = "Highlight";  // in the second tool panel and the side area
inline constexpr std::string_view kSideChild = "SidePanel";

inline constexpr std::string_view kControlMissing = "Room panel: the control group has no child '{}'";
inline constexpr std::string_view kRoomRowsShown = "Room panel: room rows {}";
inline constexpr std::string_view kRoomRowsNoController = "Room panel: no controller for the room rows";
inline constexpr std::string_view kRoomRowsNoContainer = "Room panel: the controller has no room row container";
inline constexpr std::string_view kRoomRecordUnreadable = "Room panel: the room record does not read: {}";

// ---- Room panel: buttons ----

inline constexpr std::string_view kEvtRoomId = "roomIdSend";
// The request's name is the beginning of this one, as roomQuery is of roomQueryReply. Events
// therefore have to be compared by their whole name, since a prefix test would take a reply for
// its request.
inline constexpr std::string_view kEvtRoomIdReturn = "roomIdSendReturn";
// The same event serves for removing somebody else: the owner sends it with a MemberRemoval, for
// example memberId "7" and removed true.
inline constexpr std::string_view kEvtRoomLeave = "roomLeave";
inline constexpr std::string_view kEvtOwnerReset = "roomOwnerReset";
// Carries a ToggleRequest, so one event name covers every toggle and both states. The option below
// instead has one event for on and another for off.
inline constexpr std::string_view kEvtRoomToggle = "roomToggle";
inline constexpr std::string_view kEvtRoomText = "roomText";
inline constexpr std::string_view kEvtRoomOptionOn = "roomOptionOn";
inline constexpr std::string_view kEvtRoomOptionOff = "roomOptionOff";
inline constexpr std::string_view kEvtRoomQuery = "roomQuery";
inline constexpr std::string_view kEvtRoomQueryReply = "roomQueryReply";
// The option button's label and its two captions.
inline constexpr std::string_view kOptionLabelChild = "Label";
// The two captions are shown on the button rather than logged, so changing them changes what
// players read.
inline constexpr std::string_view kOptionOnCaption = "Option on";
inline constexpr std::string_view kOptionOffCaption = "Option off";

inline constexpr std::string_view kNoRoomId = "Room panel: no room id to send";
inline constexpr std::string_view kNoTextInput = "Room panel: no text input";
inline constexpr std::string_view kEmptyTypedText = "Room panel: nothing typed to send";
inline constexpr std::string_view kNoRoomSocket = "Room panel: no socket manager for '{}'";
inline constexpr std::string_view kResetNotOwner = "Room panel: only the owner resets the room";
inline constexpr std::string_view kNoRoomHeader = "Room panel: the room panel has no header";
inline constexpr std::string_view kHeaderPictureNoImage = "Room panel: the header picture has no image";
inline constexpr std::string_view kNoHeaderOwnerMark = "Room panel: the header has no owner mark";
inline constexpr std::string_view kQueryReply = "Room panel: query reply {}";

// ---- Session record continuation ----

inline constexpr std::string_view kSessionContinuing = "session record continuation from {}";
// Takes three values: the entry, the value in parentheses and the panel's name. These session
// texts lack the "Room panel: " prefix, so a log filter on that prefix leaves them out.
inline constexpr std::string_view kSessionPanelFilled = "session entry {} ({}) to details panel '{}'";
inline constexpr std::string_view kSessionSecondSequence = "session record applied without a rebuild";

}  // namespace mossgrove::online_texts
