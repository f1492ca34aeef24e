#pragma once
// Fixed texts of the online controller: events it emits, child names and log texts. Included by
// online/OnlineTexts.h. Lines logged with the controller as context carry no label.
#include <string_view>

namespace mossgrove::online_texts {

// ---- Counters ----

inline constexpr std::string_view kCounterChanged = "counter '{}' by {} to {}";
inline constexpr std::string_view kCounterUnknown = "counter '{}' is not a named counter: by {} to {}, no label";

// ---- Panels ----

inline constexpr std::string_view kControllerStarted = "stored player '{}', access token {}";
inline constexpr std::string_view kTokenPresent = "present";
inline constexpr std::string_view kTokenAbsent = "absent";
inline constexpr std::string_view kNoAudio = "no audio manager: cue {} not played";
inline constexpr std::string_view kNoCuePanel = "no panel for cue {}";
inline constexpr std::string_view kNoPanel = "no panel to open";
inline constexpr std::string_view kNoBusyPopup = "no busy popup";
inline constexpr std::string_view kNoInfoPanel = "no info panel";
inline constexpr std::string_view kClosePanelFailed = "closing panel '{}' failed: {}";
inline constexpr std::string_view kNoEffects = "no UI-effects service";
inline constexpr std::string_view kConfirmHidden = "confirm panel hidden";
inline constexpr std::string_view kNoEndPanelGroup = "no end panel group";
// The two children of the end panel group hidden with it.
inline constexpr std::string_view kEndPanelBadge = "Badge";
inline constexpr std::string_view kEndPanelGlow = "Glow";
inline constexpr std::string_view kNumberMessage = "Controller: number message {}";
inline constexpr std::string_view kNumberMessageText = "You received {}.";
inline constexpr std::string_view kUrlRefused = "Controller: not opening '{}': only https addresses of known hosts";
inline constexpr std::string_view kSessionPopupFailed = "session popup failed: {}";
inline constexpr std::string_view kNoSessionManager = "no session manager";

// ---- Rows ----

// The children of a record row.
inline constexpr std::string_view kRowTitle = "Title";
inline constexpr std::string_view kRowPicture = "Picture";
inline constexpr std::string_view kRowHidden = "Badge";
inline constexpr std::string_view kRowTier = "Tier";
inline constexpr std::string_view kRowNoRecord = "no record for a row";
inline constexpr std::string_view kRowRecord = "row record {}";
inline constexpr std::string_view kRowNoParent = "no row parent for list type {}";
inline constexpr std::string_view kRowNoPrefab = "no row prefab";
inline constexpr std::string_view kRowAdded = "row '{}' added to list {}";
inline constexpr std::string_view kRowFailed = "row failed: {}";
// The visibility map's value that shows a group; any other value hides it.
inline constexpr int kRowShowValue = 1;
inline constexpr std::string_view kRowVisibilityEmpty = "no visibility map to apply";
inline constexpr std::string_view kRowVisibilityNoView = "no row visibility view in the scene";
// The parts of a score entry in a round payload.
inline constexpr std::string_view kScoreValue = "value";
inline constexpr std::string_view kScoreTime = "time";
inline constexpr std::string_view kScoreNoValue = "Controller: score entry '{}' has no value";
inline constexpr std::string_view kScoreNoEntry = "Controller: no score entry '{}'";

// ---- Search and leave ----

inline constexpr std::string_view kEvtCancelSearch = "cancelSearch";
inline constexpr std::string_view kEvtLeaveRoom = "leaveRoom";
inline constexpr std::string_view kSearchStopped = "search indicator stopped";
inline constexpr std::string_view kSearchCancelling = "cancelling the search";
inline constexpr std::string_view kSearchCancelled = "search cancelled";
inline constexpr std::string_view kLeaveSent = "leave sent";
inline constexpr std::string_view kLeavePanelsClosed = "leave panels closed";
inline constexpr std::string_view kNoSocket = "no socket manager: '{}' not sent";

// ---- Session record ----

// A session record in this mode starts the panels from the first entry.
inline constexpr std::string_view kSessionRestartMode = "restart";
inline constexpr std::string_view kSessionEntriesKey = "entries";
inline constexpr std::string_view kSessionNotObject = "expected an object, got {}";
inline constexpr std::string_view kSessionUnreadable = "session payload does not read: {}";
inline constexpr std::string_view kSessionEntries = "session entries: {}";
inline constexpr std::string_view kSessionEmpty = "session record holds no entries; nothing to fill";

// ---- Commands ----

// The two parts of a server command.
inline constexpr std::string_view kCommandName = "name";
inline constexpr std::string_view kCommandArgs = "args";
inline constexpr std::string_view kCommandQueued = "command '{}' queued until the table is ready";
inline constexpr std::string_view kCommandUnknown = "unknown command '{}'";
inline constexpr std::string_view kCommandNotObject = "a command that is not an object was ignored";
inline constexpr std::string_view kNoCommandRouter = "no command router: '{}' dropped";

// ---- Room listing ----

inline constexpr std::string_view kRoomPanelShown = "showing room {}";

// ---- Room reset ----

// The children of a seat object.
inline constexpr std::string_view kSeatBadgeFirst = "BadgeA";
inline constexpr std::string_view kSeatBadgeSecond = "BadgeB";
inline constexpr std::string_view kSeatPicture = "Picture";
inline constexpr std::string_view kDefaultSeatSprite = "sprites/placeholder";
// The container of the seat rows under the player-list root, and the parts of one row.
inline constexpr std::string_view kPlayerRowsContainer = "Rows";
inline constexpr std::string_view kPlayerRowGroup = "Group";
inline constexpr std::string_view kPlayerRowStatus = "Status";
inline constexpr std::string_view kPlayerRowMark = "Mark";
// The result board's four status children; the first is shown after a reset.
inline constexpr std::string_view kResultBoardStatus[4] = {"Waiting", "Won", "Lost", "Draw"};
// The seat markers: their container under the marker root, and the child shown on each.
inline constexpr std::string_view kSeatMarkerContainer = "Markers";
inline constexpr std::string_view kSeatMarkerChild = "Marker";
// The named labels under the label container (the count-up labels share the prefix).
inline constexpr std::string_view kNamedLabelPrefix = "Label_";

inline constexpr std::string_view kRoomReset = "room reset (cue {})";
inline constexpr std::string_view kNoLayoutSnapshot = "no layout snapshot: the slot layout stays as it is";
inline constexpr std::string_view kNoJsonBinder = "no JSON binder: the board caption and groups stay";
inline constexpr std::string_view kSeatBadgeMissing = "seat {} has no badges";
inline constexpr std::string_view kSeatPictureMissing = "seat {} has no picture";
inline constexpr std::string_view kSeatPictureNoImage = "seat {}: its picture has no image";
inline constexpr std::string_view kSeatGone = "seat {} no longer exists";
inline constexpr std::string_view kNoPlayerRows = "no player rows to reset";
inline constexpr std::string_view kPlayerRowPartMissing = "a player row lacks its group or status";
inline constexpr std::string_view kPlayerRowMarkMissing = "a player row lacks its mark";
inline constexpr std::string_view kPendingSpawnedRemoved = "pending spawned object '{}' removed";
inline constexpr std::string_view kNoPendingSpawned = "no pending spawned object";
inline constexpr std::string_view kNoFloatingView = "no floating view";
inline constexpr std::string_view kNoLayoutToCapture = "no layout container or snapshot to capture";
inline constexpr std::string_view kNamedLabelMissing = "no named label '{}'";
inline constexpr std::string_view kNamedLabelSet = "label '{}' shows '{}'";

// ---- Turns ----

// The two cards of the turn banner, and the icon and parts of each.
inline constexpr std::string_view kBannerWaitCard = "WaitCard";
inline constexpr std::string_view kBannerPlayerCard = "PlayerCard";
inline constexpr std::string_view kBannerWaitIcon = "Icon";
inline constexpr std::string_view kBannerPlayerName = "Name";
inline constexpr std::string_view kBannerPlayerFrame = "Frame";
inline constexpr std::string_view kBannerPlayerPicture = "Picture";
// The colour name of a turn that belongs to none of the three kinds.
inline constexpr std::string_view kNeutralColourName = "neutral";

inline constexpr std::string_view kNoTurnBanner = "no turn banner";
inline constexpr std::string_view kBannerCardMissing = "the turn banner has no '{}'";
inline constexpr std::string_view kBannerPartMissing = "the banner card has no '{}'";
inline constexpr std::string_view kTurnBannerShown = "turn of kind {}: '{}' ({})";
inline constexpr std::string_view kNoImageCache = "no image cache for the turn picture";
// The two parts of a mode command.
inline constexpr std::string_view kModeNumberKey = "number";
inline constexpr std::string_view kModeDataKey = "data";
inline constexpr std::string_view kModeLayout = "mode layout {}";
inline constexpr std::string_view kModeNoNumber = "a mode command without a mode number";
inline constexpr std::string_view kModeNoData = "a mode command without its layout: {}";
inline constexpr std::string_view kNoModeMarker = "no mode marker to place";

// ---- Navigation ----

// Sent when the room panel opens: the local player's number under the key.
inline constexpr std::string_view kEvtPlayerNumber = "playerNumber";
inline constexpr std::string_view kPlayerNumberKey = "number";

inline constexpr std::string_view kNoSocketInScene = "no socket manager in the scene";
inline constexpr std::string_view kNoTransitionTarget = "no panel to move to";
inline constexpr std::string_view kNoPhrasePicker = "the phrase panel has no phrase label";
// The label child of each phrase panel.
inline constexpr std::string_view kPhraseLabelChild = "Phrase";
inline constexpr std::string_view kRoomPanelFor = "room panel for '{}'";
inline constexpr std::string_view kRoomPanelNoUser = "room panel without a signed-in user";
inline constexpr std::string_view kRoomPanelAlreadyOpen = "the room panel is open already";
inline constexpr std::string_view kEventPanelA = "event panel A";
inline constexpr std::string_view kEventPanelB = "event panel B";
inline constexpr std::string_view kEventPanelC = "event panel C";
inline constexpr std::string_view kSearchUnderWay = "searching already";
inline constexpr std::string_view kSearchStarted = "search started";

// ---- Sequences ----

// The emit-and-wait request, and its follow-up once the server answered: the same event the session client
// sends once the socket is connected.
inline constexpr std::string_view kEvtRequest = "joinRequest";
inline constexpr std::string_view kEvtPlayerReady = "playerReady";
inline constexpr std::string_view kPlayerReadyKey = "ready";
// The local player's announce after the waiting panel, with the session's local player value.
inline constexpr std::string_view kEvtPlayerAnnounce = "playerAnnounce";
inline constexpr std::string_view kPlayerAnnounceKey = "player";

inline constexpr std::string_view kRequestFailedToast = "The server did not answer. Please try again.";
inline constexpr std::string_view kNoMatchToast = "No match was found. Please try again later.";
inline constexpr std::string_view kReplyErrorInitial = "no reply";

inline constexpr std::string_view kRequestBusy = "a request is under way";
inline constexpr std::string_view kRequestStarting = "sending the request";
inline constexpr std::string_view kRequestEmitFailed = "the request was not sent: {}";
inline constexpr std::string_view kRequestTimedOut = "no reply to the request within {} s";
inline constexpr std::string_view kRequestAnswered = "the request was answered";
inline constexpr std::string_view kRequestRefused = "the request failed: {}";
inline constexpr std::string_view kRequestNoRoom = "the room panel is not shown after the reply";
inline constexpr std::string_view kSearchTimedOut = "no match within the search time";
inline constexpr std::string_view kSearchTimeoutDone = "search ended by its time-out";
inline constexpr std::string_view kRoomPanelEntered = "room panel entered";

// ---- Lobby panel ----

inline constexpr std::string_view kNoLobbyPanel = "no lobby panel to show";

}  // namespace mossgrove::online_texts
