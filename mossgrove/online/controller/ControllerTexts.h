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
inline constexpr std::string_view kRoomReset = "room reset (cue {})";

}  // namespace mossgrove::online_texts
