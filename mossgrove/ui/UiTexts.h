#pragma once
// Fixed texts of the UI presentation kit: addresses, names, resource paths and log texts of its helpers.
#include <cstddef>
#include <string_view>

namespace mossgrove::ui_texts {

// ---- Transform, zoom and scroll helpers ----

inline constexpr std::string_view kZoomNoTarget = "Pinch zoom: no zoom target is set";
inline constexpr std::string_view kStepperNoScrollbar = "Scrollbar stepper: no scrollbar is set";
inline constexpr std::string_view kDragSetupNoScrollView = "Scroll drag setup: no scroll view on this object";
inline constexpr std::string_view kDragSetupNoEventSystem =
    "Scroll drag setup: no event system; the drag threshold is left as it is";
inline constexpr std::string_view kSnapshotNoRect = "Transform snapshot: no rect transform to capture";
inline constexpr std::string_view kRestoreNoRect = "Transform restorer: no rect transform to restore";
inline constexpr std::string_view kRestoreNothingCaptured =
    "Transform restorer: nothing has been captured yet; the rect transform is left as it is";

// ---- Diagnostics ----

inline constexpr std::string_view kHitLoggerNoEventSystem = "Pointer hits: no event system";
inline constexpr std::string_view kHitLoggerNothing = "Pointer hits: nothing under the pointer";
inline constexpr std::string_view kHitLoggerCount = "Pointer hits: {} under the pointer";
inline constexpr std::string_view kHitLoggerEntry = "Pointer hit: '{}', raycast target {}";
inline constexpr std::string_view kHitLoggerNoGraphic = "none";
inline constexpr std::string_view kMissingScript = "Missing component on: ";

// ---- Sprite animators ----

inline constexpr std::string_view kSequenceNoFrames = "Sprite sequence has no frames; nothing plays";
inline constexpr std::string_view kSequenceNoImage =
    "Sprite sequence has no Image on its object; the play stops";
inline constexpr std::string_view kSequencePlayerMissing = "No sprite sequence player to wait for";
inline constexpr std::string_view kCyclerNoFrames = "Sprite cycler has no frames; nothing cycles";
inline constexpr std::string_view kCyclerNoImage = "Sprite cycler has no Image on its object; nothing cycles";
inline constexpr std::string_view kSwapperNoImage = "Sprite swapper has no Image on its object";
inline constexpr std::string_view kSwapperNoCanvasGroup =
    "Sprite swapper needs a CanvasGroup beside its Image; the first sprite stays";
// Method names that scenes and the repeating schedule call.
inline constexpr std::string_view kCyclerNextSprite = "NextSprite";

// ---- Pair piece board and path mover ----

// A piece is named kPieceNamePrefix + lower + kPieceNumberSeparator + higher; the prefix is the marker that
// the face lookup strips (replaces with kPieceMarkerReplacement) to get at the two numbers.
inline constexpr std::string_view kPieceNamePrefix = "Piece";
inline constexpr char kPieceNumberSeparator = '_';
inline constexpr std::string_view kPieceMarker = "Piece";
inline constexpr std::string_view kPieceMarkerReplacement = "";
// The pair {1, 11} has two pieces of its own.
inline constexpr int kSpecialPairLow = 1;
inline constexpr int kSpecialPairHigh = 11;
inline constexpr std::string_view kSpecialPieceA = "Piece1_11";
inline constexpr std::string_view kSpecialPieceB = "Piece11_1";
// Face sprites: kPieceFaceFolder + style + kPieceFaceJoiner + "<p>_<q>" (or the stripped name when it holds
// no two numbers) from the resources.
inline constexpr std::string_view kPieceFaceFolder = "pieces/";
inline constexpr std::string_view kPieceFaceJoiner = "/";
// The three highlight children, chosen by colour key (compared in lower case).
inline constexpr std::string_view kHighlightChildren[3] = {"HighlightRed", "HighlightGreen", "HighlightBlue"};
inline constexpr std::string_view kHighlightKeys[3] = {"red", "green", "blue"};

inline constexpr std::string_view kPieceMissingPrefix = "No board piece named '";
inline constexpr std::string_view kPieceMissingSuffix = "' in the scene";
inline constexpr std::string_view kPieceFaceMissingPrefix = "No piece face sprite '";
inline constexpr std::string_view kPieceFaceMissingSuffix = "'; the previous face stays";
inline constexpr std::string_view kPieceHighlightsMissing =
    "A board piece lacks one of its three highlight children";
inline constexpr std::string_view kPieceKeyUnknownPrefix = "No highlight for colour key '";
inline constexpr std::string_view kPieceKeyUnknownSuffix = "'; nothing lit";
inline constexpr std::string_view kPieceKeyOnPiece = "' on piece '";
inline constexpr std::string_view kPieceHighlightNoMoverPrefix = "Highlight has no path mover: ";
inline constexpr std::string_view kPathMoverTooFewPrefix = "Path mover '";
inline constexpr std::string_view kPathMoverTooFewSuffix = "' needs eight waypoints; it does not move";

// ---- Remote image cache ----

// The folder under the persistent data folder that holds the cached pictures (one segment).
inline constexpr std::string_view kCacheFolderName = "picture-cache";
// The second API address and the picture host that goes with it. Otherwise pictures come from the web API
// client's default base address.
inline constexpr std::string_view kSecondApiAddress = "https://staging.ternwick.game";
inline constexpr std::string_view kSecondPictureHost = "https://media-staging.ternwick.game";
// The path between the host and the picture's name.
inline constexpr std::string_view kPicturePath = "pictures";
// The one header picture requests carry; it identifies the client and holds no secret.
inline constexpr std::string_view kPictureHeaderName = "X-Ternwick-Client";
inline constexpr std::string_view kPictureHeaderValue = "mossgrove";
// The reply header whose value a finished download logs.
inline constexpr std::string_view kLoggedReplyHeader = "Content-Type";
inline constexpr std::string_view kTestAddress = "https://api.ternwick.game/pictures/cache-test.png";
inline constexpr std::string_view kPlaceholderPath = "ui/picture-placeholder";
inline constexpr std::string_view kTestLabel = "cache test";
inline constexpr std::string_view kTestUrlLabel = "cache url test";
inline constexpr std::string_view kTesterLabel = "cache tester";

inline constexpr std::string_view kCacheFolderCreated = "Picture cache: created the folder {}";
inline constexpr std::string_view kCacheFolderFailed = "Picture cache: cannot use the folder {}: {}";
inline constexpr std::string_view kCacheFolderNameBad =
    "Picture cache: the folder name must be one plain path segment; pictures are not kept on disk";
inline constexpr std::string_view kNameRefused =
    "Picture cache: refused a picture name ({}): it is empty, too long, a dot segment or holds control "
    "characters";
inline constexpr std::string_view kHostBad =
    "Picture cache: the picture host is not an http or https address: {}";
inline constexpr std::string_view kFileMissing = "Picture cache: {} is not cached";
inline constexpr std::string_view kFileEmpty = "Picture cache: {} is empty; it is removed [{}]";
inline constexpr std::string_view kFileBad =
    "Picture cache: {} is not a readable picture; it is removed [{}]";
inline constexpr std::string_view kFileReadFailed = "Picture cache: reading {} failed: {} [{}]";
inline constexpr std::string_view kFileHit = "Picture cache: {} read from disk, {} x {} [{}]";
inline constexpr std::string_view kFileStored = "Picture cache: stored {}, {} bytes [{}]";
inline constexpr std::string_view kFileStoreFailed = "Picture cache: could not store {}: {} [{}]";
inline constexpr std::string_view kQueued = "Picture cache: queued {} ({} pending, processing {})";
inline constexpr std::string_view kQueueStarted = "Picture cache: processing {} pending downloads";
inline constexpr std::string_view kDownloadStart = "Picture cache: download starts [{}]";
inline constexpr std::string_view kDownloadEmptyAddress = "Picture cache: no address to download [{}]";
inline constexpr std::string_view kDownloadBadAddress =
    "Picture cache: not an absolute http or https address [{}]: {}";
inline constexpr std::string_view kDownloadAddress = "Picture cache: downloading {} [{}]";
inline constexpr std::string_view kDownloadRedirect = "Picture cache: {} redirects to {} [{}]";
inline constexpr std::string_view kDownloadBadRedirect =
    "Picture cache: {} gave a redirect that is not followed [{}]";
inline constexpr std::string_view kDownloadDone = "Picture cache: downloaded [{}] {} x {}, {} {}";
inline constexpr std::string_view kDownloadNoPicture =
    "Picture cache: the reply from {} is not a picture [{}]";
inline constexpr std::string_view kDownloadFailed =
    "Picture cache: download failed [{}]: {}, {}, response {}";
inline constexpr std::string_view kDownloadFinished = "Picture cache: finished {}, {} still active";
inline constexpr std::string_view kDownloadRetried =
    "Picture cache: a stopped download goes back to the queue [{}]";
inline constexpr std::string_view kQueueStopped =
    "Picture cache: the cache stopped; {} waiting pictures are answered without a download";
inline constexpr std::string_view kCallbackFailed = "Picture cache: a picture callback failed [{}]: {}";
inline constexpr std::string_view kFallbackNoTexture =
    "Picture cache: no picture for {}; using the placeholder";
inline constexpr std::string_view kPlaceholderLoaded = "Picture cache: placeholder {} loaded";
inline constexpr std::string_view kPlaceholderMissing = "Picture cache: the placeholder {} is missing";
inline constexpr std::string_view kCleared = "Picture cache: removed {} cached pictures from {}";
inline constexpr std::string_view kClearFailed = "Picture cache: clearing failed: {}";
inline constexpr std::string_view kClearNoFolder =
    "Picture cache: no usable cache folder; nothing is cleared";
inline constexpr std::string_view kStatus = "Picture cache: {} pending, {} active, processing {}";
inline constexpr std::string_view kTestDownload = "Picture cache: test download";
inline constexpr std::string_view kTestDownloadUrl = "Picture cache: test download of {}";
inline constexpr std::string_view kTestNoTexture = "Picture cache: the test download gave no picture";
inline constexpr std::string_view kTestUrlNoTexture =
    "Picture cache: the test download of {} gave no picture";
inline constexpr std::string_view kTestTexture = "Picture cache: the test download gave {} x {}";
inline constexpr std::string_view kInvalidAddress = "(not an address, {} bytes)";

// ---- Remote image cache tester ----

inline constexpr std::string_view kTesterFound = "Cache tester: using the cache on {}";
inline constexpr std::string_view kTesterNoCache = "Cache tester: no picture cache in the scene";
inline constexpr std::string_view kTesterNoImage = "Cache tester: no image to show the picture on";
inline constexpr std::string_view kTesterHeader = "Cache tester: default test";
inline constexpr std::string_view kTesterFolder = "Cache tester: cache folder {}";
inline constexpr std::string_view kTesterUrlTest = "Cache tester: test download of {}";
inline constexpr std::string_view kTesterLoading = "Cache tester: loading {} into the image";
inline constexpr std::string_view kTesterShown = "Cache tester: showing {} x {}";
inline constexpr std::string_view kTesterNoTexture = "Cache tester: the picture did not load";

// ---- Panel transitions, the group board binder, rotation animators and the marker group ----

inline constexpr std::string_view kTransitionMissingPanel =
    "Panel transition: a panel is missing; nothing to switch";
inline constexpr std::string_view kFadeInNoTarget = "Panel fade-in: no target";
inline constexpr std::string_view kFadeInNoHost =
    "Panel fade-in: '{}' has no active behaviour to run the fade; shown without it";
inline constexpr std::string_view kFadeOutHostInactive =
    "Panel fade-out: the host of '{}' is inactive; hidden without a fade";

// Group board: child names, resource paths, message keys.
inline constexpr std::string_view kBinderMarkerName = "Marker";
inline constexpr std::string_view kBinderHeaderImageName = "HeaderImage";
inline constexpr std::string_view kBinderStateSprites[3] = {"sprites/marker-ember", "sprites/marker-moss",
                                                            "sprites/marker-tide"};
inline constexpr std::string_view kBinderOtherStateName = "none";
inline constexpr std::string_view kBinderDefaultHeaderSprite = "sprites/header-default";
inline constexpr std::string_view kBinderRevealHeaderSprite = "sprites/header-reveal";
inline constexpr std::string_view kBinderKeyGroup = "group";
inline constexpr std::string_view kBinderKeySides = "sides";
inline constexpr std::string_view kBinderKeyFirstSide = "first";
inline constexpr std::string_view kBinderKeySecondSide = "second";
inline constexpr std::string_view kBinderKeyStateName = "state";
inline constexpr std::string_view kBinderKeyCount = "count";
inline constexpr std::string_view kBinderKeyStateNumber = "state";

// Group board: log texts.
inline constexpr std::string_view kBinderNoHeaderImage = "Group board: the header has no image to show";
inline constexpr std::string_view kBinderNoHeader = "Group board: no header is set";
inline constexpr std::string_view kBinderNoRoot = "Group board: no item root is set";
inline constexpr std::string_view kBinderNoContainer = "Group board: group {} has no container";
inline constexpr std::string_view kBinderItemMissing = "Group board: no item named '{}'";
inline constexpr std::string_view kBinderItemNoMarker = "Group board: item '{}' has no marker";
inline constexpr std::string_view kBinderMarkerNoImage = "Group board: the marker of item '{}' has no image";
inline constexpr std::string_view kBinderSpriteMissing = "Group board: no sprite at '{}' for item '{}'";
inline constexpr std::string_view kBinderEntryOutOfRange =
    "Group board: cell {} with state {} is out of range";
inline constexpr std::string_view kBinderEntryNoContainer = "Group board: cell {} has no group container";
inline constexpr std::string_view kBinderEntryNoItem = "Group board: cell {} has no item in its group";
inline constexpr std::string_view kBinderEntryNoMarker = "Group board: no marker for state {} at cell {}";
inline constexpr std::string_view kBinderEntryNoImage = "Group board: the marker of cell {} has no image";
inline constexpr std::string_view kBinderEntryShown = "Group board: cell {} shows state {}";
inline constexpr std::string_view kBinderNotAnObject = "Group board: the group message is not an object";
inline constexpr std::string_view kBinderNoStates = "Group board: no cell states to reveal";

// Rotation animators.
inline constexpr std::string_view kSwingNoTarget = "Swing animator on '{}': no rect transform to swing";
inline constexpr std::string_view kSwingStarted = "Swing animator on '{}': swinging by {} degrees";
inline constexpr std::string_view kSpinNoTarget = "Spin animator on '{}': no rect transform to spin";
inline constexpr std::string_view kSpinBadSpeed =
    "Spin animator on '{}': speed {} is not positive; not spinning";
inline constexpr std::string_view kSpinStarted = "Spin animator on '{}': spinning at {} degrees per second";
inline constexpr std::string_view kSpinStopped = "Spin animator on '{}': stopped";

// Marker group.
inline constexpr std::string_view kMarkerOneName = "Marker";
inline constexpr std::string_view kMarkerFirstName = "First";
inline constexpr std::string_view kMarkerTwoSecondName = "Second";
inline constexpr std::string_view kMarkerThreeSecondName = "Second";
inline constexpr std::string_view kMarkerThreeThirdName = "Third";
inline constexpr std::string_view kMarkerGroupMissingLayout =
    "Marker group: the container or a layout is not set";
inline constexpr std::string_view kMarkerGroupBadCount = "Marker group: no layout for {} markers";

// ---- UI-effects service ----

inline constexpr std::string_view kEffectsNoTarget = "UI effects: {} has no target";
inline constexpr std::string_view kEffectsNoItemOrTarget = "UI effects: {} needs an item and a target";
inline constexpr std::string_view kEffectsNoRect = "UI effects: {} needs a rect transform on the item";
inline constexpr std::string_view kEffectsNoImage = "UI effects: {} found no image on the target";
inline constexpr std::string_view kEffectsNotFilled = "UI effects: {} needs a filled image";
inline constexpr std::string_view kEffectsNoSoundManager = "UI effects: no sound manager to play cue {}";
inline constexpr std::string_view kEffectsNoCard = "UI effects: no card named '{}' to close";

// Operation names filled into the texts above.
inline constexpr std::string_view kOpClosePopup = "ClosePopup";
inline constexpr std::string_view kOpCloseCard = "ClosePanelWithScaleOut";
inline constexpr std::string_view kOpPopAtPosition = "PopAtPosition";
inline constexpr std::string_view kOpShake = "BuildShakeSequence";
inline constexpr std::string_view kOpMoveAnchoredTo = "MoveAnchoredTo";
inline constexpr std::string_view kOpFlyTo = "FlyTo";
inline constexpr std::string_view kOpSlideIn = "SlideInFromOffset";
inline constexpr std::string_view kOpMoveTo = "MoveTo";
inline constexpr std::string_view kOpMoveSequence = "MoveSequenceLinear";
inline constexpr std::string_view kOpMoveAndPop = "MoveAndPopSequence";
inline constexpr std::string_view kOpCopyPosition = "CopyPosition";
inline constexpr std::string_view kOpFill = "FillImageWithColor";

// ---- Toasts ----

inline constexpr std::string_view kToastNoPanel = "Toast: the {} panel or its text is not set; shown nowhere";
inline constexpr std::string_view kToastErrorKind = "error";
inline constexpr std::string_view kToastInfoKind = "information";
// Longer texts are cut (at a character boundary) to this many bytes.
inline constexpr std::size_t kToastMaxBytes = 1000;

// ---- Board, entry and tier effects ----

// Child names.
inline constexpr std::string_view kEntryHighlightChild = "Highlight";  // under a cell object
inline constexpr std::string_view kTrackedMarkerChild = "Marker";      // under items and tier objects
inline constexpr std::string_view kChildMarkerChild = "Ring";          // under items and tier objects
inline constexpr std::string_view kBadgeChild = "Badge";
inline constexpr std::string_view kBadgeCountChild = "Count";       // under the badge
inline constexpr std::string_view kEntryLabelChild = "EntryLabel";  // under entryContainer
inline constexpr std::string_view kGroupChild = "Group";            // under each child of groupContainer
inline constexpr std::string_view kCardPictureChild = "Picture";    // under a tier card
inline constexpr std::string_view kCardFaceChild = "Face";          // shown halfway through the flip
inline constexpr std::string_view kSeatWaitingChild = "Waiting";    // under a seat object, hidden on a deal
inline constexpr std::string_view kDetailNumberChild = "Number";
inline constexpr std::string_view kDetailLabelChild = "Label";
inline constexpr std::string_view kDetailValueChild = "Value";
inline constexpr std::string_view kDetailShineChild = "Shine";
inline constexpr std::string_view kDetailCloseChild = "Close";

// Pictures of the cards dealt for entries 1, 2 and 3.
inline constexpr std::string_view kEntryCardSprites[3] = {"sprites/entry-1", "sprites/entry-2",
                                                          "sprites/entry-3"};
inline constexpr std::string_view kDetailNoNumber = "--";
inline constexpr std::string_view kTierBadgeText = "+";

inline constexpr std::string_view kBoardNoEntry = "Board: no cell object for entry {}";
inline constexpr std::string_view kBoardNoSlot = "Board: no slot for entry {}";
inline constexpr std::string_view kBoardSlotNoGroup = "Board: the slot of entry {} has no canvas group";
inline constexpr std::string_view kBoardNoTier = "Board: entry {} has no tier";
inline constexpr std::string_view kBoardNoTrack = "Board: tier {} has no track for entry {}";
inline constexpr std::string_view kBoardNoCard = "Board: tier {} has no card or reference for entry {}";
inline constexpr std::string_view kBoardNoPicture = "Board: the card of tier {} has no picture for entry {}";
inline constexpr std::string_view kBoardNoItem = "Board: no item of kind {} to reveal";
inline constexpr std::string_view kBoardItemNoRect =
    "Board: the item or cell of entry {} has no rect transform";
inline constexpr std::string_view kBoardNoBadge = "Board: '{}' has no badge";
inline constexpr std::string_view kBoardBadgeNoCount = "Board: the badge of '{}' has no count text";
inline constexpr std::string_view kBoardBadgeNoGroup = "Board: the badge of '{}' has no canvas group";
inline constexpr std::string_view kBoardRevealed = "Board: kind {} placed on entry {} in '{}'";
inline constexpr std::string_view kBoardNoDetail = "Board: no detail card or target";
inline constexpr std::string_view kBoardDetailMissing = "Board: the detail card has no part named '{}'";
inline constexpr std::string_view kBoardNoSource = "Board: no source to slide to";
inline constexpr std::string_view kBoardNoKind = "Board: no tier object for kind '{}'";
inline constexpr std::string_view kBoardKindNoRect =
    "Board: the tier object for kind '{}' has no rect transform";
inline constexpr std::string_view kBoardNoPresenter = "Board: no popup presenter for the parts of kind '{}'";
inline constexpr std::string_view kBoardNoEntryContainer = "Board: no entry container";
inline constexpr std::string_view kBoardNoSecondList = "Board: no second list container";
inline constexpr std::string_view kBoardNoGroupContainer = "Board: no group container";
inline constexpr std::string_view kBoardGroupMissing = "Board: child {} of the group container has no group";
inline constexpr std::string_view kBoardGroupNoCanvas = "Board: the group of child {} has no canvas group";
inline constexpr std::string_view kBoardNoLabel = "Board: no entry label";
inline constexpr std::string_view kBoardLabelNoImage = "Board: the entry label has no image";

// ---- Tier objects and kind marks ----

// Members of each element of the marked-cells array.
inline constexpr std::string_view kMarkedCellId = "id";
inline constexpr std::string_view kMarkedCellKind = "kind";
// What a cleared badge counts.
inline constexpr std::string_view kBadgeResetCount = "0";

inline constexpr std::string_view kKindColourNoTarget = "Kind colour: no target to colour";
inline constexpr std::string_view kMarkedCellsBad =
    "Tier marks: the marked cells are not a JSON array ({}); nothing marked";
inline constexpr std::string_view kMarkedCellsNotArray = "not an array";
inline constexpr std::string_view kTierNoObject = "Tier objects: no tier object for kind '{}'; nothing reset";
inline constexpr std::string_view kTierNoCatalog = "Tier cards: no theme catalog; nothing restored";
inline constexpr std::string_view kTierBadSeat = "Tier parts: seat {} has no tier object; nothing shown";
inline constexpr std::string_view kTierSeatUnset =
    "Tier parts: the tier object of seat {} is not set; nothing shown";
inline constexpr std::string_view kTierPartMissing =
    "Tier parts: the tier object of seat {} has no part '{}'; nothing shown";
inline constexpr std::string_view kTierPartTooFew =
    "Tier parts: part '{}' of seat {} has fewer than three children; nothing shown";

// ---- Child groups and containers ----

// The filled image under each child of groupContainer and under each cell object. A cell's fill is its
// highlight, so the entry fade drains what the highlight filled.
inline constexpr std::string_view kFillChild = kEntryHighlightChild;
// The numbered groups under the online controller's group root.
inline constexpr std::string_view kNumberedGroupName = "Rank{}";

inline constexpr std::string_view kGroupsNoRowContainer = "Child groups: no row container to clear";
inline constexpr std::string_view kGroupsNoFirstList = "Child groups: no first list container";
inline constexpr std::string_view kGroupsExceptPrefix = "Child groups: shown except positions ";
inline constexpr std::string_view kGroupsExceptSeparator = ", ";
inline constexpr std::string_view kGroupsFillMissing =
    "Child groups: child {} of the group container has no fill";
inline constexpr std::string_view kGroupsFillNoImage = "Child groups: the fill of child {} has no image";
inline constexpr std::string_view kGroupsTooFewSlots =
    "Child groups: {} groups but {} entry slots; the slots of the others were not shown";
inline constexpr std::string_view kGroupsBadKind = "Child groups: no kind name for kind {}; nothing shown";
inline constexpr std::string_view kNumberedNoGroup = "Numbered groups: no group '{}'";
inline constexpr std::string_view kNumberedShown = "Numbered groups: '{}' shows child {}";
inline constexpr std::string_view kNumberedNoChild = "Numbered groups: no child {} in '{}'";
inline constexpr std::string_view kEntryFadeNoFill = "Entry fade: entry {} has no fill to drain";
inline constexpr std::string_view kNoOverlayObject = "UI effects: no overlay object to show";
inline constexpr std::string_view kSwingsNoRoot = "Child swings: no numbered group root";
inline constexpr std::string_view kSwingsNoAnimator = "Child swings: '{}' has no swing animator";
inline constexpr std::string_view kGraphicColoursNoRoot = "Graphic colours: no root";
inline constexpr std::string_view kTintNoImage = "Image tint: no image object with an image";
inline constexpr std::string_view kSettleNoTarget = "Settle: no target";
inline constexpr std::string_view kSettleNoRect = "Settle: '{}' has no rect transform";

// ---- Board pieces, marker animation, reward flights, chat rows and speech bubbles ----

// One piece prefab per seat 1, 2, 3 and the piece's children.
inline constexpr std::string_view kPiecePrefabs[3] = {"prefabs/BoardPiece1", "prefabs/BoardPiece2",
                                                      "prefabs/BoardPiece3"};
inline constexpr std::string_view kPieceNumberChild = "Number";
inline constexpr std::string_view kPieceLabelChild = "Label";
inline constexpr std::string_view kPieceValueChild = "Value";
inline constexpr std::string_view kPieceDecorationChild1 = "Glow";
inline constexpr std::string_view kPieceDecorationChild2 = "Ring";
inline constexpr std::string_view kPieceStyleChild = "Style";
inline constexpr std::string_view kPieceCaptionChild = "Caption";
// Style sprites by player id 1-3: [id - 1][0] for kind 1, [id - 1][1] for kinds 2 and 3.
inline constexpr std::string_view kPieceStyleSprites[3][2] = {{"sprites/piece-1a", "sprites/piece-1b"},
                                                              {"sprites/piece-2a", "sprites/piece-2b"},
                                                              {"sprites/piece-3a", "sprites/piece-3b"}};
inline constexpr std::string_view kPieceCaptions[3] = {"Leading", "Chasing", "Trailing"};
// The payload's three seat entries, in kind order 1, 2, 3, and the id member of each.
inline constexpr std::string_view kBoardSeatMembers[3] = {"first", "second", "third"};
inline constexpr std::string_view kBoardIdMember = "id";

inline constexpr std::string_view kPieceSpawn = "Pieces: seat {} at {} (number {}, value {}, label '{}')";
inline constexpr std::string_view kPieceNoPrefabName = "Pieces: no piece prefab for seat {}";
inline constexpr std::string_view kPieceNoPrefab = "Pieces: piece prefab not found: ";
inline constexpr std::string_view kPieceNoParent = "Pieces: no anchor or board parent";
inline constexpr std::string_view kPieceMissingChild = "Pieces: piece '{}' has no part named '{}'";
inline constexpr std::string_view kPieceNoData = "Pieces: no board payload";
inline constexpr std::string_view kPieceStyleNoImage =
    "Pieces: the style part of piece {} (kind {}) has no image";

// Play kinds whose markers play on a tier object (1) or on a placed item (3).
inline constexpr std::string_view kMarkerPlayKind1 = "tier";
inline constexpr std::string_view kMarkerPlayKind3 = "item";
inline constexpr std::string_view kMarkerAnimationChild1 = "Burst1";
inline constexpr std::string_view kMarkerAnimationChild2 = "Burst2";
inline constexpr std::string_view kMarkerChild1 = "Marker1";
inline constexpr std::string_view kMarkerChild2 = "Marker2";
inline constexpr std::string_view kMarkerOnTier = "Markers: tier {} for entry {}";
inline constexpr std::string_view kMarkerOnItem = "Markers: item of kind {} on entry {}";
inline constexpr std::string_view kMarkerNoTarget =
    "Markers: nothing to mark for kind '{}', entry {}, kind number {}";

// The counter whose label the timed reward flight counts up.
inline constexpr std::string_view kBalanceCounterKey = "coins";
inline constexpr std::string_view kFlightStart = "Reward flight: start {} s, {} items over {} s";
inline constexpr std::string_view kFlightEnd = "Reward flight: end {} s, {} s elapsed of {} s";
inline constexpr std::string_view kFlightNoPrefab = "Reward flight: no fly item prefab";
inline constexpr std::string_view kFlightNoController =
    "Reward flight: no online controller to count '{}' on";

// Chat rows and speech bubbles. Peer text longer than the cap is cut (at a character boundary).
inline constexpr std::size_t kChatTextCap = 400;
inline constexpr std::string_view kChatNameChild = "Name";
inline constexpr std::string_view kChatBodyChild = "Body";
inline constexpr std::string_view kChatBodyTextChild = "Text";
inline constexpr std::string_view kBubbleChild = "Bubble";
inline constexpr std::string_view kBubbleTextChild = "Text";
inline constexpr float kBubbleChoiceSize = 92.2f;  // font size of a bubble that names one choice
inline constexpr float kBubbleTextSize = 45.0f;
inline constexpr std::string_view kChatNoSeat = "Chat: a message without a sender seat";
inline constexpr std::string_view kChatRow = "Chat: row for seat {}";
inline constexpr std::string_view kChatNoPlayer = "Chat: no room player in seat {}";
inline constexpr std::string_view kChatNoRowParts = "Chat: no message row prefab or container";
inline constexpr std::string_view kBubbleShow = "Chat: bubble for seat {}";
inline constexpr std::string_view kBubbleMissing = "Chat: the room player in seat {} has no bubble";
inline constexpr std::string_view kBubbleNoText = "Chat: the bubble of seat {} has no text";

// ---- Remote image view, ranking rows, JSON-chosen children and random pairs ----

// Level display sprites from the resources; {} is the rank, the tier or the second-frame index.
inline constexpr std::string_view kPipSpritePattern = "ui/level/pip-{}";
inline constexpr std::string_view kBadgeSpritePattern = "ui/level/badge-{}";
inline constexpr std::string_view kFrameSpritePattern = "ui/level/frame-{}";
inline constexpr std::string_view kSecondFrameSpritePattern = "ui/level/frame-extra-{}";
inline constexpr std::string_view kBadgeLevelChild = "Level";  // under the badge, with the level text

inline constexpr std::string_view kViewNoCache = "Picture view: no picture cache to load '{}' from";
inline constexpr std::string_view kViewNoPicturePrefix = "Picture view: no picture shown for '";
inline constexpr std::string_view kViewNoPictureSuffix = "' (no texture or no image)";
inline constexpr std::string_view kViewNoPipSprite =
    "Picture view: no pip sprite for rank {} or {}; the level display stays as it is";
inline constexpr std::string_view kViewNoBadgeSprite = "Picture view: no badge sprite for rank {}";
inline constexpr std::string_view kViewNoBadge = "Picture view: no badge object for the level";
inline constexpr std::string_view kViewNoBadgeLevel = "Picture view: the badge has no level child";
inline constexpr std::string_view kViewNoFrameSprite = "Picture view: no frame sprite for tier {}";
inline constexpr std::string_view kViewNoSecondFrameSprite = "Picture view: no second frame sprite {}";

// Ranking rows: children of a row and of the list header, formats, the picture label, the tier icons.
inline constexpr std::string_view kRankNameChild = "Name";
inline constexpr std::string_view kRankPictureChild = "Picture";
inline constexpr std::string_view kRankMarkAChild = "TierUp";    // shown when the tier number grew
inline constexpr std::string_view kRankMarkBChild = "TierDown";  // shown when the tier number fell
inline constexpr std::string_view kRankPositionChild = "Position";
inline constexpr std::string_view kRankScoreChild = "Score";
inline constexpr std::string_view kRankHeaderLabelChild = "TierLabel";
inline constexpr std::string_view kRankHeaderIconChild = "TierIcon";
inline constexpr std::string_view kRankPositionFormat = "#{}";
inline constexpr std::string_view kRankScoreFormat = "{}";
inline constexpr std::string_view kRankPictureLabel = "ranking row";
inline constexpr std::string_view kRankTierIconPattern = "ui/tiers/tier-{}";

inline constexpr std::string_view kRankNoController = "Ranking: no online controller to build the rows in";
inline constexpr std::string_view kRankNoContainer = "Ranking: the online controller has no list container";
inline constexpr std::string_view kRankNoPrefab = "Ranking: the online controller has no row prefab";
inline constexpr std::string_view kRankNoHeader = "Ranking: the online controller has no list header";
inline constexpr std::string_view kRankNoCache = "Ranking: no picture cache for the row of '{}'";
inline constexpr std::string_view kRankNoPicture = "Ranking: no picture '{}' for a row";
inline constexpr std::string_view kRankNoPopup = "Ranking: no player popup to open for player {}";

// JSON-chosen children and random pairs: members of the round payload.
inline constexpr std::string_view kChosenDoneKey = "done";
inline constexpr std::string_view kChosenOptionsKey = "options";
inline constexpr std::string_view kChosenKindKey = "kind";
inline constexpr std::string_view kChosenColourKey = "colour";
inline constexpr std::string_view kChosenPositionsKey = "positions";
inline constexpr std::string_view kChosenSecondPairsKey = "secondPairs";
inline constexpr std::string_view kChosenHeldKey = "held";

inline constexpr std::string_view kChosenNotObject = "Round board: the {} payload is not a JSON object";
inline constexpr std::string_view kChosenNoSecondList = "Round board: no second list container";
inline constexpr std::string_view kChosenNoFirstList = "Round board: no first list container to clear";
inline constexpr std::string_view kOpShowChildren = "chosen children";
inline constexpr std::string_view kOpRandomPairs = "random pairs";

// ---- Spawned cards, item popups and effects ----

// Child names.
inline constexpr std::string_view kCardPictureRowChild = "Pictures";  // under a listing card
inline constexpr std::string_view kPopupPictureChild = "Picture";     // under an item popup
// Marker A and marker B of an item popup are kTrackedMarkerChild and kChildMarkerChild; its badge
// kBadgeChild.

// Resource path of the picture of a play's detail value for a seat (value, seat).
inline constexpr std::string_view kDetailSpritePath = "sprites/detail-{}-{}";

inline constexpr std::string_view kCardsNoTemplate = "Cards: no card template or container; no card for '{}'";
inline constexpr std::string_view kCardsBadId = "Cards: a listing record without a usable id is not shown";
inline constexpr std::string_view kCardsNoController = "Cards: no online controller to hold the listing";
inline constexpr std::string_view kCardsNoCache = "Cards: no picture cache; card '{}' keeps its pictures";
inline constexpr std::string_view kCardsHostPicture = "Cards: host picture '{}' shown";
inline constexpr std::string_view kCardsHostNoPicture = "Cards: host picture '{}' did not load";
inline constexpr std::string_view kCardsMemberPicture = "Cards: member picture '{}' shown in slot {}";
inline constexpr std::string_view kCardsMemberNoPicture =
    "Cards: member picture '{}' did not load for slot {}";
inline constexpr std::string_view kCardsPicked = "Cards: picked room ";
inline constexpr std::string_view kPopupNoPrefab = "Item popup: no popup prefab for seat {}";
inline constexpr std::string_view kPopupNoAnchor = "Item popup: no anchor for seat {}";
inline constexpr std::string_view kPopupNoCanvas = "Item popup: the popup has no canvas to sort";
inline constexpr std::string_view kPopupNoPicture = "Item popup: the popup has no picture image";
inline constexpr std::string_view kPopupNoEntry = "Item popup: no session entry for seat {}";
inline constexpr std::string_view kPopupValue = "Item popup: value {} for seat {}";
inline constexpr std::string_view kPopupNoBadge = "Item popup: the popup has no badge image";
inline constexpr std::string_view kPopupBadSeat = "Item popup: no kind for seat {}";
inline constexpr std::string_view kPopupNoHelper = "Item popup: no round-state view for the marker button";
inline constexpr std::string_view kEffectNoAnchorOrPrefab = "Effect: no anchor or prefab";
inline constexpr std::string_view kEffectNoPlayer = "Effect: '{}' has no sprite sequence player";

// ---- Play result rows ----

// The three play kinds a play's payload names: the acting seat's own result, the seat that neither record
// names, and a placed item.
inline constexpr std::string_view kPlayKindOwn = "own";
inline constexpr std::string_view kPlayKindOther = "other";
inline constexpr std::string_view kPlayKindPlaced = "placed";
// Child names of a result row; its two marks are a tier object's (online_texts::kPartsFlag1 and 2).
inline constexpr std::string_view kRowCardChild = "Card";
inline constexpr std::string_view kRowDetailChild = "Detail";
inline constexpr std::string_view kRowPartChildren[4] = {"Levels", "Pair", "Single",
                                                         "Full"};  // under the card
// Resource path of a seat's picture (seat).
inline constexpr std::string_view kSeatSpritePath = "sprites/seat-{}";

inline constexpr std::string_view kRowsKind = "Result row: play kind ";
inline constexpr std::string_view kRowsNoPrefab = "Result row: no row container or row prefab";
inline constexpr std::string_view kRowsMarked = "Result row: the play names the compared seat";
inline constexpr std::string_view kRowsNoPart = "Result row: the row has no '{}'";
inline constexpr std::string_view kRowsTooFewLevels = "Result row: '{}' has fewer than {} children";
inline constexpr std::string_view kRowsSeatPicture = "Result row: picture of seat {}";
inline constexpr std::string_view kRowsLevelParts = "Result row: level {} parts shown";
inline constexpr std::string_view kRowsNoThirdSeat = "Result row: seats {} and {} leave no third seat";
inline constexpr std::string_view kRowsOtherParts = "Result row: parts of the other seat shown";
inline constexpr std::string_view kRowsDetailShown = "Result row: detail picture shown";
inline constexpr std::string_view kRowsDetailPicture = "Result row: detail picture of value {} for seat {}";
inline constexpr std::string_view kRowsUnknownKind = "Result row: unknown play kind ";

// ---- Reveal sequence ----

// Members of a play's reveal payload.
inline constexpr std::string_view kRevealFlagKey = "reveal";
inline constexpr std::string_view kRevealKindKey = "kind";
inline constexpr std::string_view kRevealPlayAKey = "play";
inline constexpr std::string_view kRevealPlayBKey = "target";
inline constexpr std::string_view kRevealPlayCKey = "shared";
// Child names: the holder under the board, and on a reveal card.
inline constexpr std::string_view kBoardHolderChild = "Pieces";
inline constexpr std::string_view kRevealLevelsChild = "Levels";
inline constexpr std::string_view kRevealPartChildren[3] = {"Low", "Middle", "High"};
inline constexpr std::string_view kRevealPictureChild = "Picture";
inline constexpr std::string_view kRevealPlacedPictureChild = "ItemPicture";
inline constexpr std::string_view kRevealPartXChild = "Glow";
inline constexpr std::string_view kRevealPartYChild = "Frame";
// Resource path of the picture of the seat a play leaves out (seat).
inline constexpr std::string_view kOtherSeatSpritePath = "sprites/other-{}";

inline constexpr std::string_view kRevealNoKind = "Reveal: the play names no kind";
inline constexpr std::string_view kRevealBadPlay = "Reveal: the play under '{}' is missing or unreadable";
inline constexpr std::string_view kRevealNoSeat = "Reveal: the play names optional seat 0";
inline constexpr std::string_view kRevealNoController = "Reveal: no online controller";
inline constexpr std::string_view kRevealNoHolder = "Reveal: the board has no piece holder";
inline constexpr std::string_view kRevealNoTemplate = "Reveal: no reveal template or parent";
inline constexpr std::string_view kRevealNoPicture = "Reveal: the reveal card has no picture image";
inline constexpr std::string_view kRevealNoPlaced = "Reveal: no item placed for entry {} and seat {}";

// ---- Expandable tabs, flip cards and press feedback ----

// The seven tab-group texts that ExpandableTab::Expand is called with; each names the owner of the group's
// tab list.
inline constexpr std::string_view kTabGroupActionBoard = "action-board";   // ActionBoardView::tabs
inline constexpr std::string_view kTabGroupRecordsFirst = "records-1";     // RecordListScreen::firstTabs
inline constexpr std::string_view kTabGroupRecordsSecond = "records-2";    // RecordListScreen::secondTabs
inline constexpr std::string_view kTabGroupCategories = "categories";      // CategoryTabsPanel::tabs
inline constexpr std::string_view kTabGroupRanking = "ranking";            // ItemSpawner::tabButtons
inline constexpr std::string_view kTabGroupFeedPopup = "feed-popup";       // PopupPanel::tabButtons
inline constexpr std::string_view kTabGroupRegistry = "registry";          // AssetRegistry::tabSiblings

inline constexpr std::string_view kTabExpand = "Tab: expand in group '{}'";
inline constexpr std::string_view kTabGroupNoOwner =
    "Tab: the owner of group '{}' is not in the scene; the tab keeps its earlier siblings";
inline constexpr std::string_view kTabBoardRefused = "Tab: the action board refused; the tab stays collapsed";
inline constexpr std::string_view kFlipCardNoFaces = "Flip card: front or back is not set";
inline constexpr std::string_view kPressScaleNoTarget = "Press scale: no RectTransform to scale";

// ---- Ranked lists panel and the sign-in summary ----

// The three category keys, in the order of the cached replies; the request path is "rankings/<key>".
inline constexpr std::string_view kRankingCategoryKeys[3] = {"daily", "weekly", "all-time"};
inline constexpr std::string_view kRankingPathPrefix = "rankings/";
// The fixed event of the ranking panel (sent with an empty object).
inline constexpr std::string_view kRankingEvent = "ranking:open";

inline constexpr std::string_view kRankingRequest = "Ranking: request for category '{}'";
inline constexpr std::string_view kRankingFromCache = "Ranking: category '{}' shown from the cache";
inline constexpr std::string_view kRankingFailed = "Ranking: the request for category '{}' failed: {}";
inline constexpr std::string_view kRankingNotShown = "Ranking: the reply for category '{}' is not a success";
inline constexpr std::string_view kRankingStaleReply =
    "Ranking: the reply for category '{}' came after the player chose '{}'; it is not shown";
inline constexpr std::string_view kRankingNoContainer = "Ranking: list {} has no row container or prefab";
inline constexpr std::string_view kRankingNoPanel = "Ranking: the panel to open or close is not set";
inline constexpr std::string_view kRankingNoTab = "Ranking: no strip tab {}";
inline constexpr std::string_view kRankingNoService = "Ranking: no web API service to request category '{}'";
inline constexpr std::string_view kRankingNoSocket = "Ranking: no socket manager; '{}' is not sent";
inline constexpr std::string_view kSummaryNoPopup = "Summary: no player popup to open for entry {}";

// Current-item texts of the sign-in summary. Numbers in the summary fill this format with the theme's number
// format (digits grouped in threes with its group separator, no decimals).
inline constexpr std::string_view kSummaryNumberFormat = "{}";
inline constexpr std::string_view kSummaryItemState = "Active";
inline constexpr std::string_view kSummaryNoItem = "None";
inline constexpr std::string_view kSummaryBelowOne = "<1";

// ---- Shared small records ----

inline constexpr std::string_view kEmptyPayloadText = "{}";
// The picture address of a player summary: this prefix and the picture name as one escaped path segment.
inline constexpr std::string_view kPlayerPicturePrefix = "https://pictures.ternwick.example/avatars/";
inline constexpr std::string_view kPlayerPictureError = "Player summary: the picture of '{}' has no address: {}";
// ---- Click-outside closer, panel toggles, popups and the notice panel ----

// The child of a player slot that carries its FlipCard.
inline constexpr std::string_view kSlotCardChild = "Card";
// The detail panel of an accordion row, and the child closed on the sibling rows in exclusive mode.
inline constexpr std::string_view kAccordionDetailChild = "Details";
inline constexpr std::string_view kAccordionSiblingDetailChild = "Details";
inline constexpr std::string_view kAccordionMissing =
    "Accordion toggle: no Button on the row or no 'Details' child; clicks are ignored";

inline constexpr std::string_view kPopupPanelNoPanel = "Feed popup: no panel";
inline constexpr std::string_view kPopupPanelNoAds = "Feed popup: no ads manager; opening without it";
inline constexpr std::string_view kPopupPanelNoFeedList = "Feed popup: no feed list to reload";

// The real-time event that carries a typed code as its one argument (a JSON string).
inline constexpr std::string_view kCodeEvent = "redeemCode";
// Typed codes are secrets of the player: only their length in characters is ever logged.
inline constexpr std::string_view kKeypadTyped = "Keypad: {} characters typed";
inline constexpr std::string_view kCodeSubmitted = "Code entry: sending a code of {} characters";
inline constexpr std::string_view kCodeNoSocket = "Code entry: no socket manager; the code is not sent";
inline constexpr std::string_view kMessageNull = "Message popup: no message to show";
inline constexpr std::string_view kMessageNoLabels = "Message popup: no message panel or labels";
inline constexpr std::string_view kEntryNoPanel = "Code entry: no entry panel";

// Notice kinds of the sign-in reply: the hide kind, the single-text kind and the three text kinds (which
// have their own heading and detail texts; any other kind keeps the labels' texts).
inline constexpr std::string_view kNoticeHideKind = "none";
inline constexpr std::string_view kNoticeSingleKind = "single";
inline constexpr std::string_view kNoticeTextKinds[3] = {"maintenance", "update", "transfer"};
inline constexpr std::string_view kNoticeHeadings[3] = {"Planned maintenance", "New version available",
                                                        "Account transfer"};
inline constexpr std::string_view kNoticeDetails[3] = {
    "The game will be unavailable for a short while.", "Please update the game to keep playing online.",
    "Type the confirmation word below to confirm the transfer."};
inline constexpr std::string_view kNoticeDefaultHeading = "Notice";
inline constexpr std::string_view kNoticeDefaultDetail = "";
// Typed into the confirmation input (surrounding white space ignored, case-sensitive).
inline constexpr std::string_view kNoticeConfirmWord = "CONFIRM";
inline constexpr std::string_view kNoticeNoApi =
    "Notice: no web service client; the confirmation is not sent";
inline constexpr std::string_view kNoticeRefused = "Notice: the confirmation was refused: ";
// ---- Record rows (list rows, ranked entry rows, statistics rows) ----
//
// Numbers: a row's shown values use ThemeCatalog::NumberFormat (ASCII digits, groups of three with its group
// separator); plain counts, amounts and positions are decimal digits with no separator. No locale is used.
// Dates from the server are read as UTC in exactly these forms (fraction digits, 1 to 7, are ignored):
//   yyyy-MM-dd HH:mm:ss[.f]           2026-12-30 18:05:00
//   yyyy-MM-ddTHH:mm:ss[.f][Z]        2026-12-30T18:05:00Z
//   M/d/yyyy h:mm:ss tt               12/30/2026 6:05:00 PM   (tt: AM or PM)
// and days are whole UTC days since then (a future date counts 0 days). Any other form shows 0 days.

inline constexpr std::string_view kRowNoPictureCache = "Row: no picture cache for picture '{}'";
inline constexpr std::string_view kRowNoPlayerPopup = "Row: no player popup to open player {}";
inline constexpr std::string_view kRowBadDate = "Row: a date text of {} characters is in no known form";
inline constexpr std::string_view kRowDaysFormat = "{} d";

// Badge kinds: badge sprite 1 and 2; anything else shows sprite 3.
inline constexpr std::string_view kBadgeKind1 = "gold";
inline constexpr std::string_view kBadgeKind2 = "silver";

// Activity rows: the two entry kinds, and the three status lines of a status entry (prefix, name, suffix).
inline constexpr std::string_view kEntryKindMember = "member";
inline constexpr std::string_view kEntryKindStatus = "status";
inline constexpr std::string_view kStatusTexts[3] = {"joined", "waiting", "left"};
inline constexpr std::string_view kStatusPrefixes[3] = {"", "", ""};
inline constexpr std::string_view kStatusSuffixes[3] = {" joined", " is waiting", " left"};
inline constexpr std::string_view kRecordRowNoTexts = "Record row: the row has no name or status text";
inline constexpr std::string_view kRecordRowOwnCheck = "Record row: player {}, signed in as {}";

// Ranked entry rows.
inline constexpr std::string_view kRankedPositionFormat = "#{}";
inline constexpr std::string_view kRankedDefaultName = "Unknown region";
inline constexpr std::string_view kRankedNoPicturePrefix = "Ranked row: picture '";
inline constexpr std::string_view kRankedNoPictureSuffix = "' has no row, image or texture to show on";
inline constexpr std::string_view kRankedNoTrendSprite = "Ranked row: no trend sprite {}";

// Player rows.
inline constexpr std::string_view kPlayerRowNoTexts = "Player row: the row has no name, days or value text";

// Task rows. The eight reward kinds, in the order of a task row's reward sprites.
inline constexpr std::string_view kRewardKindTexts[8] = {"balance", "helper1",   "helper2",   "helper3",
                                                         "helper4", "targeted1", "targeted2", "quantity"};
inline constexpr std::string_view kTaskKind1 = "daily";
inline constexpr std::string_view kTaskKind2 = "weekly";
inline constexpr std::string_view kTaskKindLabel1 = "Daily";
inline constexpr std::string_view kTaskKindLabel2 = "Weekly";
inline constexpr std::string_view kTaskProgressFormat = "{}/{}";
inline constexpr std::string_view kTaskClaimText = "Claim";
inline constexpr std::string_view kTaskDoneText = "Done";
inline constexpr std::string_view kTaskRowNoParts =
    "Task row: the row has no title, amount, progress or claim parts";
inline constexpr std::string_view kTaskRowNoScreen = "Task row: no list screen to submit task {}";

// Statistics, picture and profile rows.
inline constexpr std::string_view kPairSeparator = " / ";
inline constexpr std::string_view kTypedRowNoTexts = "Typed row: the row has no name, pair or count text";
inline constexpr std::string_view kPictureRowNoTexts = "Picture row: the row has no name or value text";
inline constexpr std::string_view kProfileRowAltPrefix = "From ";
inline constexpr std::string_view kProfileRowAltSeparator = ": ";
inline constexpr std::string_view kProfileRowNoView =
    "Profile row: no profile list view to open the record in";

// Statistics record rows: the three list modes (mode 1 shows the first mode value, 2 the third, 3 the
// second).
inline constexpr std::string_view kStatModeTexts[3] = {"total", "season", "week"};
inline constexpr std::string_view kStatRowNoTexts =
    "Statistics row: the row has no name, pair, position, count or value text";
// ---- Collection grid and its item views ----
// Numbers are written in the invariant form: digits 0-9, '.' as the decimal point, no group separators; a
// bonus is the shortest text that reads back as the same float ("3", "2.5").

inline constexpr std::string_view kGridTierNames[8] = {"Ember Charm", "Tide Charm",       "Grove Charm",
                                                       "Storm Charm", "Dusk Charm",       "Frost Charm",
                                                       "Sun Charm",   "Crown of Ternwick"};
// The name of an item shown without a record, or with an empty name.
inline constexpr std::string_view kGridDefaultText = "-";
// Behind a bonus in the preview (the stats panel shows the same behind its equipment bonus).
inline constexpr std::string_view kGridBonusSuffix = "%";
inline constexpr std::string_view kGridLevelFormat = "Lv. {}";
inline constexpr std::string_view kGridBonusFormat = "+{}%";

inline constexpr std::string_view kGridLoadFailed = "Collection load failed: ";
inline constexpr std::string_view kGridEquipFailed = "Equip failed: ";
// What onFail receives when a request found no answer.
inline constexpr std::string_view kGridRequestFailed = "The request could not be completed.";
inline constexpr std::string_view kGridSelected = "Collection: item {} selected";
inline constexpr std::string_view kGridEquipping = "Collection: sending the equip request for item {}";
inline constexpr std::string_view kGridBadSlotType =
    "Collection: slot type {} is not 1 to 6; nothing changed";
inline constexpr std::string_view kGridSlotShown = "Collection: slot {} shown";
inline constexpr std::string_view kGridEquipUndone =
    "Collection: the equip of item {} was not accepted; slot {} is back as it was";
inline constexpr std::string_view kGridDuplicateIds =
    "Collection: the owned list names {} id(s) more than once; the last of each is kept";
inline constexpr std::string_view kGridNoPanel = "Collection: no panel to open";
inline constexpr std::string_view kGridNoCatalogueParts = "Collection: no catalogue prefab or container";
inline constexpr std::string_view kGridNoOwnedParts = "Collection: no owned-item prefab or container";

// ---- Registry rows ----

// A number is filled into the format after the theme's number format has written it.
inline constexpr std::string_view kRegistryNumberFormat = "{}";
inline constexpr std::string_view kRegistryProgressSeparator = " / ";
// Shown for a claimed entry, and for progress without a goal.
inline constexpr std::string_view kRegistryDoneLabel = "Completed";
inline constexpr std::string_view kRegistryRowSetup = "Registry row: key '{}', target {}";
inline constexpr std::string_view kRegistryRowClaimed = "Registry row: the reward is claimed";
inline constexpr std::string_view kRegistryRowButtonOff = "Registry row: claim button off";
inline constexpr std::string_view kRegistryRowNoRegistry = "Registry row: no asset registry to claim from";
// ---- Item list builder ----

// Children of a user row (the item list's and the room rotation's): the name text and the picture view.
inline constexpr std::string_view kUserRowNameChild = "Name";
inline constexpr std::string_view kUserRowPictureChild = "Picture";
// Sent when the player picks a listed user; the one argument is the user's id.
inline constexpr std::string_view kEvtUserPicked = "userPicked";

inline constexpr std::string_view kListNoEntries =
    "Item list: no entry list given; the list is left as it is";
inline constexpr std::string_view kListNoCache = "Item list: no picture cache; the list is left as it is";
inline constexpr std::string_view kListNoTarget =
    "Item list: no row prefab or container; the list is left as it is";
inline constexpr std::string_view kListFillStopped =
    "Item list: the fill still running was stopped for a new one";
inline constexpr std::string_view kListRowNoName = "Item list: the row has no name text";
inline constexpr std::string_view kListPictureName = "Item list: picture ";
inline constexpr std::string_view kListLevel = "Item list: level {}";
inline constexpr std::string_view kListTier = "Item list: frame tier {}";
inline constexpr std::string_view kListNoPictureChild = "Item list: no picture child in the row of ";
inline constexpr std::string_view kListNoPictureView = "Item list: no picture view in the row of ";
inline constexpr std::string_view kListFilled = "Item list: all rows built";
inline constexpr std::string_view kListEntryPicked = "Item list: user {} picked";
inline constexpr std::string_view kListNoSocket = "Item list: no socket manager; user {} not sent";

// ---- Room player rotation ----

inline constexpr std::string_view kRotationNoPrefab =
    "Room rotation: no row prefab; the rotation does not run";

// ---- Latency label ----

// Sent every three seconds; the one argument is the real time since start-up in seconds (a float).
inline constexpr std::string_view kEvtPing = "latencyPing";
inline constexpr std::string_view kLatencySuffix = " ms";
inline constexpr std::string_view kLatencyNoText = "Latency label: no latency text to show {} ms in";
inline constexpr std::string_view kLatencyWaiting = "Latency label: no connected socket; pings wait for one";

// ---- Countdown label ----

// Day texts show whole days in decimal digits; time texts hours, minutes and seconds as "HH:MM:SS" (two
// digits each, 0-9 digits whatever the culture).
inline constexpr char kCountdownTimeFormat[] = "%02d:%02d:%02d";  // hours, minutes, seconds
inline constexpr std::string_view kCountdownOutOfRange =
    "Countdown: target time {} is outside the representable dates; no countdown";
inline constexpr std::string_view kCountdownUnreadable =
    "Countdown: the target time is not a whole number of Unix seconds; no countdown";

// ---- Board cell button and id button ----

// The two choices of a local turn: a cell sent as {"choice": {"cell": n}}, a number sent as n itself.
inline constexpr std::string_view kEvtCellChosen = "cellChosen";
inline constexpr std::string_view kCellChoiceKey = "choice";
inline constexpr std::string_view kCellChoiceCellKey = "cell";
inline constexpr std::string_view kEvtNumberChosen = "numberChosen";
inline constexpr std::string_view kCellChosen = "Board cell: cell {} chosen";
inline constexpr std::string_view kCellNoSocket = "Board cell: no socket manager; cell {} not sent";
// Sent by the id button; the one argument is the id.
inline constexpr std::string_view kEvtIdChosen = "idChosen";
inline constexpr std::string_view kIdChosen = "Id button: id {} chosen";
inline constexpr std::string_view kIdNoSocket = "Id button: no socket manager; id {} not sent";
// ==== Animators, timer bars, reward claim button, state icon row ====

// ---- Pulse, bob and blink animators ----

// The animator state a random-phase animator plays (layer 0).
inline constexpr std::string_view kRandomPhaseState = "Idle";
inline constexpr std::string_view kRandomPhaseNoAnimator = "Random phase animator: '{}' has no animator";
inline constexpr std::string_view kRevealNoTargets =
    "Timed reveal: '{}' needs a pulse target and a second element; no pulse";
inline constexpr std::string_view kRevealInactive = "Timed reveal: '{}' is inactive; no pulse";

// ---- Timer bars ----

inline constexpr std::string_view kToggleNoFill = "Timed toggle: '{}' has no fill image";
inline constexpr std::string_view kToggleRestart = "Timed toggle: counting down ";  // + the duration
inline constexpr std::string_view kCountdownNoFill = "Countdown fill: '{}' has no fill image";
inline constexpr std::string_view kPanelNoWarningImage =
    "Timer panel: '{}' has no warning image; no warning pulse";
inline constexpr std::string_view kPanelNoFill = "Timer panel: '{}' has no fill image";
inline constexpr std::string_view kPanelRestart = "Timer panel: running for {} s (callback missing: {})";
inline constexpr std::string_view kPanelElapsed = "Timer panel: time is up (callback missing: {})";
inline constexpr std::string_view kPanelStopped = "Timer panel: the drain was stopped before the bar emptied";
inline constexpr std::string_view kPanelReset = "Timer panel: reset (callback missing: {})";
inline constexpr std::string_view kPanelNoRoundView =
    "Timer panel: no round-state view; the action buttons do not swing";

// ---- Reward claim button ----

// Where a claim is sent (relative to the web service's base address); the body names the counter. Kept
// apart from the ad reward's path, whose body names a placement.
inline constexpr std::string_view kRewardClaimPath = "counters/claim";
// Counter keys 8 and 9 of the claim button (keys 1 to 7 are core_texts::kCounterKey1 to 7).
inline constexpr std::string_view kCounterKey8 = "ribbons";
inline constexpr std::string_view kCounterKey9 = "pebbles";

inline constexpr std::string_view kClaimMissingParts =
    "Reward claim: '{}' needs a flyer, a target and a button; nothing sent";
inline constexpr std::string_view kClaimBusy = "Reward claim: '{}' is still claiming; click ignored";
inline constexpr std::string_view kClaimNoService = "Reward claim: no web API service; nothing sent";
inline constexpr std::string_view kClaimFailed = "Reward claim failed: ";  // + the error text
inline constexpr std::string_view kClaimUnanswered = "the request ended without an answer";
inline constexpr std::string_view kClaimRefused = "Reward claim refused: ";  // + the reply's message
inline constexpr std::string_view kClaimNoReply = "no reply";
inline constexpr std::string_view kClaimGranted = "Reward claim: '{}' granted {}";
inline constexpr std::string_view kClaimNoSlotsView =
    "Reward claim: no upgrade-slots view or slot record; the grant is credited without the slot update";
inline constexpr std::string_view kClaimNoController =
    "Reward claim: no online controller; {} of '{}' could not be credited";
inline constexpr std::string_view kClaimAbandoned =
    "Reward claim: '{}' was hidden during its request; the button is usable again";

// ---- State icon row ----

inline constexpr std::string_view kStateIconsSet = "State icons: ";  // + the number of values
// ---- Layout snapshot ----

inline constexpr std::string_view kLayoutNoTargetsGiven =
    "Layout: no targets to capture; the earlier ones stay";
inline constexpr std::string_view kLayoutTargetMissing = "Layout: target {} is missing";
inline constexpr std::string_view kLayoutCaptured = "Layout: {} targets captured";
inline constexpr std::string_view kLayoutCleared = "Layout: targets cleared";
inline constexpr std::string_view kLayoutNoTargets = "Layout: no targets";
inline constexpr std::string_view kLayoutNoArranged = "Layout: target {} has no arranged position";
inline constexpr std::string_view kLayoutNoHome = "Layout: targets {} to {} have no home position and stay";
inline constexpr std::string_view kLayoutNoSlotView = "Layout: no player slot view to reset";
inline constexpr std::string_view kLayoutNoExtra = "Layout: no extra object to hide";

// ---- Small scene utilities ----

inline constexpr std::string_view kResetForgotPlayer =
    "Profile reset: the stored player and its tokens are forgotten; reloading the scene";
inline constexpr std::string_view kResetTokensDeleted = "Profile reset: the stored tokens are deleted";
inline constexpr std::string_view kAwakeNoPanel = "Screen awake keeper: no linked panel to show";
inline constexpr std::string_view kCountUpNoLabel = "Count-up: no label";
inline constexpr std::string_view kLineNoRenderer = "Point line: no line renderer on the object";
// ---- Reward labels and tab items ----

// The eight reward kinds a reward label shows an icon for, in the order of its sprites: the counter keys of
// the price record that rewards may add to (all but the quantity counter).
inline constexpr std::string_view kRewardKinds[8] = {"coins",    "helper-1",   "helper-2",   "helper-3",
                                                     "helper-4", "targeted-1", "targeted-2", "named-helper"};
// A tab entry in this state shows its two lines; any other state (letter case counts) shows the alternate
// part.
inline constexpr std::string_view kTabEntryShownState = "sent";

inline constexpr std::string_view kRewardLabelNoText = "Reward label: no amount text";
inline constexpr std::string_view kRewardLabelNoImage = "Reward label: no icon image";
inline constexpr std::string_view kRewardLabelNoSprite = "Reward label: no sprite for reward kind '{}'";
inline constexpr std::string_view kTabItemMissingPart = "Tab item: a text or the alternate part is not set";

// ---- Quantity popup ----

// The nine counter keys of the price record, key n for counter n (balance first). Counter 8 is the one the
// popup spends; rewards may add to the others.
inline constexpr std::string_view kPriceCounterKeys[9] = {"coins",      "helper-1", "helper-2",
                                                          "helper-3",   "helper-4", "targeted-1",
                                                          "targeted-2", "quantity", "named-helper"};
inline constexpr int kSpentCounter = 8;
inline constexpr int kQuantityRevealCue = 64;
// The service's refusal statuses, each with its toast; any other status is shown after the prefix.
inline constexpr std::string_view kQuantityStatuses[3] = {"not-enough", "limit-reached", "closed"};
inline constexpr std::string_view kQuantityStatusToasts[3] = {"You do not have enough to open that many.",
                                                              "You have reached today's limit.",
                                                              "This offer is closed right now."};
inline constexpr std::string_view kQuantityStatusPrefix = "Could not open: ";
inline constexpr std::string_view kQuantityFailedToast = "Could not reach the service. Nothing was spent.";
inline constexpr std::string_view kQuantityAccepted = "Quantity popup: {} accepted";
inline constexpr std::string_view kQuantityRefused = "Quantity popup: refused: ";
inline constexpr std::string_view kQuantityRequestFailed = "Quantity popup: request failed: ";
inline constexpr std::string_view kQuantityNoResult =
    "Quantity popup: the service accepted {} but sent no readable result; nothing was changed";
inline constexpr std::string_view kQuantityNoCounters =
    "Quantity popup: no counters owner or price record; the reply was not applied";
inline constexpr std::string_view kQuantityBusy = "Quantity popup: a request is already under way";
inline constexpr std::string_view kQuantityNoService = "Quantity popup: no web API client";
inline constexpr std::string_view kQuantityNoPanel = "Quantity popup: no panel";
inline constexpr std::string_view kQuantityNoClaimButton = "Quantity popup: no claim button";
inline constexpr std::string_view kQuantityNoOutcomePrefab = "Quantity popup: no outcome prefab or container";
inline constexpr std::string_view kQuantityNoRewardPrefab = "Quantity popup: no reward prefab or container";
inline constexpr std::string_view kQuantityNoParameter = "Quantity popup: the result animator has no '{}'";
inline constexpr std::string_view kQuantitySkippedReward =
    "Quantity popup: reward '{}' of {} matches no counter";
inline constexpr std::string_view kQuantityNoResultToast =
    "The result could not be shown. Your items update at the next refresh.";
inline constexpr std::string_view kQuantityClaimed = "Quantity popup: the rewards are already claimed";
inline constexpr std::string_view kQuantityCarried = "Quantity popup: {} unclaimed rewards carried over";

// ---- Reward sequence ----

inline constexpr std::string_view kSequenceBadKind = "Reward sequence: no pictures for kind {}";
inline constexpr std::string_view kSequenceStep = "Reward sequence: step {}";
inline constexpr std::string_view kSequenceBadStep = "Reward sequence: step {} has no entry ({} entries)";
inline constexpr std::string_view kSequenceMissingPart = "Reward sequence: a reveal part is not set";
inline constexpr std::string_view kSequenceRequestFailed = "Reward sequence: request failed: ";

}  // namespace mossgrove::ui_texts
