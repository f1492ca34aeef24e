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

// The two parts of a server command. The socket manager's catch-all writes each event's name under the first,
// so an event named by a command key runs that command.
inline constexpr std::string_view kCommandName = "event";
inline constexpr std::string_view kCommandArgs = "args";
inline constexpr std::string_view kCommandQueued = "command '{}' queued until the table is ready";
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

// ---- Board cells (the router's presenters and the board sequences) ----
// A cell number the theme catalog holds no object for.
inline constexpr std::string_view kBoardCellMissing = "no board cell {}";

// ---- Results ----

// The children of a result seat card, and the prefix of its tint image under the result board
// (kResultCardTintPrefix + the card's name).
inline constexpr std::string_view kSeatCardName = "Name";
inline constexpr std::string_view kSeatCardFrame = "Frame";
inline constexpr std::string_view kSeatCardPicture = "Picture";
inline constexpr std::string_view kSeatCardCount = "Count";
inline constexpr std::string_view kSeatCardWinner = "Winner";
inline constexpr std::string_view kResultCardTintPrefix = "Tint_";
// The result panel's caption and its round number text, and the label and button of an answer child.
inline constexpr std::string_view kResultPanelCaption = "Caption";
inline constexpr std::string_view kResultRoundNumber = "RoundNumber";
inline constexpr std::string_view kAnswerLabel = "Label";
inline constexpr std::string_view kAnswerButton = "Button";
// The winner mark's picture of each game mode, by catalogue name.
inline constexpr std::string_view kWinnerSpriteFirst = "sprites/winner-classic";
inline constexpr std::string_view kWinnerSpriteSecond = "sprites/winner-duel";
// The answers a second-mode result offers.
inline constexpr int kResultAnswerCount = 4;

inline constexpr std::string_view kResultNotObject = "not an object";
inline constexpr std::string_view kResultNotList = "its players are not a list";
inline constexpr std::string_view kResultUnknownMode = "result of an unknown game mode: '{}'";
inline constexpr std::string_view kResultNoPlayers = "a result screen without both players: nothing shown";
inline constexpr std::string_view kResultPairShort = "a pair result with {} players: nothing shown";
inline constexpr std::string_view kResultCaption = "result '{}' of {} players";
inline constexpr std::string_view kResultPairCaption = "pair result '{}'";
inline constexpr std::string_view kResultPlayer = "result player '{}' ({})";
inline constexpr std::string_view kResultRows = "result rows '{}'";
inline constexpr std::string_view kResultSummaryPlayer = "summary player '{}' id {}";
inline constexpr std::string_view kSeatCardMissing = "no result card for seat {}";
inline constexpr std::string_view kSeatCardNoPlayer = "no result player for seat {}";
inline constexpr std::string_view kSeatCardNoName = "result card '{}' has no name label";
inline constexpr std::string_view kSeatCardNoCount = "result card '{}' has no count label";
inline constexpr std::string_view kSeatCardCountShown = "result card '{}' shows {}";
inline constexpr std::string_view kWinnerNoImage = "winner mark '{}' has no image";
inline constexpr std::string_view kWinnerNoRect = "winner mark '{}' has no rect transform";
inline constexpr std::string_view kResultNoIcons = "the local result entry has no result icons";
inline constexpr std::string_view kResultNoCard[3] = {"no first result card", "no second result card",
                                                      "no third result card"};
inline constexpr std::string_view kResultRowNoMark = "a result player row has no mark";
inline constexpr std::string_view kResultAnswerEmpty = "a result answer is empty";
inline constexpr std::string_view kResultAnswerNoLabel = "answer {} has no label";
inline constexpr std::string_view kResultAnswerNoButton = "answer {} has no button";
inline constexpr std::string_view kResultNoCaption = "the result panel has no caption label";
inline constexpr std::string_view kResultNoRoundNumber = "the result panel has no round number text";
inline constexpr std::string_view kAnswerSubmitted = "answer submitted from the result timer";
inline constexpr std::string_view kAnswerClosed = "answer panel closed";
inline constexpr std::string_view kLayoutCapturing = "capturing the slot layout";
// The listed effect's part: {"id": n}, a piece of the id map.
inline constexpr std::string_view kListedPartKey = "listed";
inline constexpr std::string_view kListedUnreadable = "listed effect does not read: {}";
inline constexpr std::string_view kListedNoView = "listed effect: no view with a rect transform for {}";

// ---- Profile panel ----

// The level panel's two labels (each with its text child) and its bar with the fill child.
inline constexpr std::string_view kLevelLabel = "Level";
inline constexpr std::string_view kNextLevelLabel = "NextLevel";
inline constexpr std::string_view kLevelLabelText = "Text";
inline constexpr std::string_view kLevelBar = "Bar";
inline constexpr std::string_view kLevelBarFill = "Fill";
inline constexpr std::string_view kProfileCounters = "profile counters shown for '{}'";
inline constexpr std::string_view kProfileNoCounters = "profile of '{}' without counters: labels kept";

// ---- Callbacks ----

inline constexpr std::string_view kReplyIdKey = "id";
inline constexpr std::string_view kPictureMissing = "no picture for '{}'";
inline constexpr std::string_view kNamedPictureShown = "picture of '{}' shown";
inline constexpr std::string_view kCountUpFallback = "count-up label shows '{}'";
// ---- Count-up ----

// Taken out of a count-up text before it is read as a number; the ratio statistic ends with it.
inline constexpr std::string_view kCountUpStrip = "x";
inline constexpr std::string_view kCountUpNoLabel = "count-up: no label '{}'";

// ---- Board move sequences ----

// The parts of a board move payload; every sequence that reads a part reads it under the same key.
inline constexpr std::string_view kMoveAttackerKey = "attacker";
inline constexpr std::string_view kMoveVictimKey = "victim";
inline constexpr std::string_view kMoveStandingsKey = "standings";
inline constexpr std::string_view kMoveCellKey = "cell";
inline constexpr std::string_view kMoveSeatKey = "seat";
inline constexpr std::string_view kMoveColourKey = "colour";
inline constexpr std::string_view kMovePointsKey = "points";
inline constexpr std::string_view kMoveStepKey = "step";
inline constexpr std::string_view kMovePlayerKey = "player";
inline constexpr std::string_view kMoveStandingsFlagKey = "standingsFlag";
inline constexpr std::string_view kMoveDoubleKey = "double";
inline constexpr std::string_view kMoveFlippedKey = "flipped";
inline constexpr std::string_view kMoveTargetKey = "target";
inline constexpr std::string_view kMoveExtraKey = "extra";
// The colour of a move whose payload names none.
inline constexpr std::string_view kMoveDefaultColour = "ember";
// The child of a board cell that slides out when the cell is claimed.
inline constexpr std::string_view kClaimChild = "Claim";
// A board piece: its picture is the piece's own image, its mark the child below.
inline constexpr std::string_view kPieceMarkChild = "Mark";
// The sprites of a flipped piece, one sequence per seat in the asset registry, numbered by skin.
inline constexpr std::string_view kPieceSkinKey = "piece-skin-{}";

inline constexpr std::string_view kMoveNoAttacker = "move: no attacker entry";
inline constexpr std::string_view kMoveNoVictim = "move: no victim entry";
inline constexpr std::string_view kMoveNoStandings = "move: no standings";
inline constexpr std::string_view kMoveNoPlayer = "move: no player entry";
inline constexpr std::string_view kMoveNoStep = "move: no step value";
inline constexpr std::string_view kMoveNoCell = "move: no cell number";
inline constexpr std::string_view kMoveCellMissing = "move: no board cell {}";
inline constexpr std::string_view kMoveCellNoRect = "move: board cell {} has no claim part";
inline constexpr std::string_view kMoveNoHand = "move: seat {} has no hand piece";
inline constexpr std::string_view kMoveHandNoRect = "move: the hand piece of seat {} has no rect";
inline constexpr std::string_view kMoveNoVictimPiece = "move: no piece of seat {} on cell {}";
inline constexpr std::string_view kMovePieceNoParts = "move: the piece on cell {} lacks its picture, mark or fade";
inline constexpr std::string_view kMoveNoFlipped = "move: no flipped cells";
inline constexpr std::string_view kMoveFlippedZero = "move: a flipped cell without a number";
inline constexpr std::string_view kMoveExtraZero = "move: an extra cell without a number";
inline constexpr std::string_view kMoveNotVictims = "move: cell {} is not the victim's (owner {})";
inline constexpr std::string_view kMoveNoSkin = "move: no skin sprite {} for seat {}";
inline constexpr std::string_view kMoveClaimed = "claim: seat {} on cell {} in {}";

// ---- Round result sequences ----

// The score reveal's payload: the target, the answer entries (each with its seat, value, time and start
// record) and the flag that ends it with the score panels. The three-entry form reads first, middle, second.
inline constexpr std::string_view kRevealTargetKey = "target";
inline constexpr std::string_view kRevealFirstKey = "first";
inline constexpr std::string_view kRevealSecondKey = "second";
inline constexpr std::string_view kRevealMiddleKey = "middle";
inline constexpr std::string_view kRevealSeatKey = "seat";
inline constexpr std::string_view kRevealStartKey = "start";
inline constexpr std::string_view kRevealDoneKey = "done";
// The target badge's value text, and what an entry without a value shows as its difference.
inline constexpr std::string_view kTargetBadgeText = "Value";
inline constexpr std::string_view kRevealPlaceholder = "-";
inline constexpr std::string_view kRevealSeparator = " | ";
// The two images of a seat object its item popups spawn at.
inline constexpr std::string_view kSeatPopupImageA = "PopupA";
inline constexpr std::string_view kSeatPopupImageB = "PopupB";
inline constexpr std::string_view kRevealNoSeat = "reveal: an entry without a seat";
inline constexpr std::string_view kRevealNoBadgeText = "reveal: the target badge has no value text";
inline constexpr std::string_view kRevealEntries = "reveal: {}";
inline constexpr std::string_view kRevealEntry = "reveal: seat {} value {} closeness {}";
inline constexpr std::string_view kRevealNoMarker = "reveal: no marker for '{}' (seat {})";
inline constexpr std::string_view kRevealNoSeatObject = "reveal: no seat object {}";
inline constexpr std::string_view kRevealNoPopupImages = "reveal: seat {} lacks its popup images";
inline constexpr std::string_view kRevealNoItem = "reveal: seat {} has no item, {} is used";

// The cell board result's payload, and its board: the cell container under the board object, each cell with
// its mark holder (one mark per seat, "1-2" for two seats) and its winning mark.
inline constexpr std::string_view kCellMarksKey = "marks";
inline constexpr std::string_view kCellHitsKey = "hits";
inline constexpr std::string_view kCellFirstKey = "playerA";
inline constexpr std::string_view kCellSecondKey = "playerB";
inline constexpr std::string_view kCellModeKey = "mode";
inline constexpr std::string_view kCellWinnerKey = "winner";
inline constexpr std::string_view kCellContainer = "Cells";
inline constexpr std::string_view kCellMarkHolder = "Marks";
inline constexpr std::string_view kCellPairMark = "{}-{}";
inline constexpr std::string_view kCellWinMark = "Win";
inline constexpr std::string_view kCellNoPart = "cell result: no '{}'";
inline constexpr std::string_view kCellNoMode = "cell result: empty mode";
inline constexpr std::string_view kCellNoContainer = "cell result: the board has no cell container";
inline constexpr std::string_view kCellBadMark = "cell result: a mark of seat {} on cell {} is skipped";
inline constexpr std::string_view kCellOffBoard = "cell result: cell {} is off the board";
inline constexpr std::string_view kCellMissing = "cell result: no cell {}";
inline constexpr std::string_view kCellNoMark = "cell result: cell {} has no mark '{}'";
inline constexpr std::string_view kCellBadWinner = "cell result: winning cell {}";
inline constexpr std::string_view kCellWinner = "cell result: cell {} wins";

inline constexpr std::string_view kHighlightNoSeat = "highlight: no seat object {}";
inline constexpr std::string_view kHighlightNoParts = "highlight: seat {} lacks its badge or ring";

// The match summary on the result board: a picture and a name label per rank, the summary part shown and the
// waiting part hidden, and the statistic labels (kNamedLabelPrefix + name) under the label container.
inline constexpr std::string_view kSummaryRankPicture = "Rank{}Picture";
inline constexpr std::string_view kSummaryRankName = "Rank{}Name";
inline constexpr std::string_view kSummaryShown = "Summary";
inline constexpr std::string_view kSummaryHidden = "Waiting";
inline constexpr std::string_view kSummaryNoName = "Player";
inline constexpr std::string_view kSummaryInitial = "0";
// The mode whose lower ranks get no reward choice, and the kind toggle's two items.
inline constexpr std::string_view kSummaryPlainMode = "practice";
inline constexpr std::string_view kSummaryItemFirst = "kind-a";
inline constexpr std::string_view kSummaryItemSecond = "kind-b";
inline constexpr std::string_view kStatName = "name";
inline constexpr std::string_view kStatNames[9] = {"score", "answers", "correct", "wrong", "fastest",
                                                   "streak", "helpers", "bonus", "ratio"};
inline constexpr std::string_view kSummaryUnreadable = "summary: the record does not read: {}";
inline constexpr std::string_view kSummaryNoOrder = "summary: no finishing order or no players";
inline constexpr std::string_view kSummaryNoLocal = "summary: no player entry for the local seat {}";
inline constexpr std::string_view kSummaryNoRank = "summary: no player entry for rank {} (seat {})";
inline constexpr std::string_view kSummaryNoPicture = "summary: no picture for rank {}";
inline constexpr std::string_view kSummaryNoItems = "summary: the player entry has no item rows";
inline constexpr std::string_view kSummaryNoSession = "summary: no session store";
inline constexpr std::string_view kSummaryStats = "summary: {} score {} answers {} correct {} ratio {}";
inline constexpr std::string_view kSummaryNoStats = "summary: the player entry has no statistics";
inline constexpr std::string_view kSummaryFailed = "summary: {}";
// ---- Lobby panel ----

inline constexpr std::string_view kNoLobbyPanel = "no lobby panel to show";

}  // namespace mossgrove::online_texts
