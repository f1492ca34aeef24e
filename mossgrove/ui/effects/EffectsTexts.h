#pragma once
// Fixed texts of the UI-effects service, panel transitions and the JSON binder.
// A log text written with a context object carries no label: the log puts the object's name in front. Only
// the texts of context-free logs (static helpers, download and click callbacks) start with a label.
#include <cstddef>
#include <string_view>

#include "core/NamedCounters.h"

namespace mossgrove::ui_texts {

// ---- Panel transitions, the group board binder, rotation animators and the marker group ----

inline constexpr std::string_view kTransitionMissingPanel =
    "Panel transition: a panel is missing; nothing to switch";
inline constexpr std::string_view kFadeInNoTarget = "Panel fade-in: no target";
inline constexpr std::string_view kFadeInNoHost = "no active behaviour to run the fade-in; shown without it";
inline constexpr std::string_view kFadeOutHostInactive =
    "the fade-out host is inactive; hidden without a fade";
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
inline constexpr std::string_view kBinderNoHeaderImage = "the header has no image to show";
inline constexpr std::string_view kBinderNoHeader = "no header is set";
inline constexpr std::string_view kBinderNoRoot = "no item root is set";
inline constexpr std::string_view kBinderNoContainer = "group {} has no container";
inline constexpr std::string_view kBinderItemMissing = "no item named '{}'";
inline constexpr std::string_view kBinderItemNoMarker = "item '{}' has no marker";
inline constexpr std::string_view kBinderMarkerNoImage = "the marker of item '{}' has no image";
inline constexpr std::string_view kBinderSpriteMissing = "no sprite at '{}' for item '{}'";
inline constexpr std::string_view kBinderEntryOutOfRange = "cell {} with state {} is out of range";
inline constexpr std::string_view kBinderEntryNoContainer = "cell {} has no group container";
inline constexpr std::string_view kBinderEntryNoItem = "cell {} has no item in its group";
inline constexpr std::string_view kBinderEntryNoMarker = "no marker for state {} at cell {}";
inline constexpr std::string_view kBinderEntryNoImage = "the marker of cell {} has no image";
inline constexpr std::string_view kBinderEntryShown = "cell {} shows state {}";
inline constexpr std::string_view kBinderNotAnObject = "the group message is not an object";
inline constexpr std::string_view kBinderNoStates = "no cell states to reveal";

// ---- UI-effects service ----

inline constexpr std::string_view kEffectsNoTarget = "UI effects: {} has no target";
inline constexpr std::string_view kEffectsNoItemOrTarget = "UI effects: {} needs an item and a target";
inline constexpr std::string_view kEffectsNoRect = "UI effects: {} needs a rect transform on the item";
inline constexpr std::string_view kEffectsNoImage = "UI effects: {} found no image on the target";
inline constexpr std::string_view kEffectsNotFilled = "UI effects: {} needs a filled image";
inline constexpr std::string_view kEffectsNoSoundManager = "UI effects: no sound manager to play cue {}";
inline constexpr std::string_view kEffectsNoCard = "no card named '{}' to close";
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

inline constexpr std::string_view kToastNoPanel = "the {} toast panel or its text is not set; shown nowhere";
inline constexpr std::string_view kToastErrorKind = "error";
inline constexpr std::string_view kToastInfoKind = "information";
// Longer texts are cut (at a character boundary) to this many bytes.
inline constexpr std::size_t kToastMaxBytes = 1000;

// ---- Board, entry and tier effects ----

// Child names.
inline constexpr std::string_view kEntryHighlightChild = "Highlight";  // under a cell object
// Marker A and marker B of items and tier objects: the marker animation shows both, the reveal, the clears
// and the kind marks hide or colour the same two.
inline constexpr std::string_view kTrackedMarkerChild = "Marker";
inline constexpr std::string_view kChildMarkerChild = "Ring";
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
inline constexpr std::string_view kBoardNoEntry = "no cell object for entry {}";
inline constexpr std::string_view kBoardNoSlot = "no slot for entry {}";
inline constexpr std::string_view kBoardSlotNoGroup = "the slot of entry {} has no canvas group";
inline constexpr std::string_view kBoardNoTier = "entry {} has no tier";
inline constexpr std::string_view kBoardNoTrack = "tier {} has no track for entry {}";
inline constexpr std::string_view kBoardNoCard = "tier {} has no card or reference for entry {}";
inline constexpr std::string_view kBoardNoPicture = "the card of tier {} has no picture for entry {}";
inline constexpr std::string_view kBoardNoItem = "no item of kind {} to reveal";
inline constexpr std::string_view kBoardItemNoRect = "the item or cell of entry {} has no rect transform";
inline constexpr std::string_view kBoardNoBadge = "'{}' has no badge";
inline constexpr std::string_view kBoardBadgeNoCount = "the badge of '{}' has no count text";
inline constexpr std::string_view kBoardBadgeNoGroup = "the badge of '{}' has no canvas group";
inline constexpr std::string_view kBoardRevealed = "kind {} placed on entry {} in '{}'";
inline constexpr std::string_view kBoardNoDetail = "no detail card or target";
inline constexpr std::string_view kBoardDetailMissing = "the detail card has no part named '{}'";
inline constexpr std::string_view kBoardNoSource = "no source to slide to";
inline constexpr std::string_view kBoardNoKind = "no tier object for kind '{}'";
inline constexpr std::string_view kBoardKindNoRect = "the tier object for kind '{}' has no rect transform";
inline constexpr std::string_view kBoardNoPresenter = "no popup presenter for the parts of kind '{}'";
inline constexpr std::string_view kBoardNoEntryContainer = "no entry container";
inline constexpr std::string_view kBoardNoSecondList = "no second list container";
inline constexpr std::string_view kBoardNoGroupContainer = "no group container";
inline constexpr std::string_view kBoardGroupMissing = "child {} of the group container has no group";
inline constexpr std::string_view kBoardGroupNoCanvas = "the group of child {} has no canvas group";
inline constexpr std::string_view kBoardNoLabel = "no entry label";
inline constexpr std::string_view kBoardLabelNoImage = "the entry label has no image";

// ---- Tier objects and kind marks ----

// Members of each element of the marked-cells array.
inline constexpr std::string_view kMarkedCellId = "id";
inline constexpr std::string_view kMarkedCellKind = "kind";
// What a cleared badge counts.
inline constexpr std::string_view kBadgeResetCount = "0";
inline constexpr std::string_view kKindColourNoTarget = "no target to colour";
inline constexpr std::string_view kMarkedCellsBad =
    "the marked cells are not a JSON array ({}); nothing marked";
inline constexpr std::string_view kMarkedCellsNotArray = "not an array";
inline constexpr std::string_view kTierNoObject = "no tier object for kind '{}'; nothing reset";
inline constexpr std::string_view kTierNoCatalog = "no theme catalog; no tier card restored";
inline constexpr std::string_view kTierBadSeat = "seat {} has no tier object; no tier part shown";
inline constexpr std::string_view kTierSeatUnset =
    "the tier object of seat {} is not set; no tier part shown";
inline constexpr std::string_view kTierPartMissing =
    "the tier object of seat {} has no part '{}'; no tier part shown";
inline constexpr std::string_view kTierPartTooFew =
    "tier part '{}' of seat {} has fewer than three children; no tier part shown";

// ---- Child groups and containers ----

// The filled image under each child of groupContainer and under each cell object. A cell's fill is its
// highlight, so the entry fade drains what the highlight filled.
inline constexpr std::string_view kFillChild = kEntryHighlightChild;
// The numbered groups under the online controller's group root.
inline constexpr std::string_view kNumberedGroupName = "Rank{}";
inline constexpr std::string_view kGroupsNoRowContainer = "no row container to clear";
inline constexpr std::string_view kGroupsNoFirstList = "no first list container";
inline constexpr std::string_view kGroupsShownExcept = "groups shown except at positions {}";
inline constexpr std::string_view kGroupsExceptSeparator = ", ";  // between the positions
inline constexpr std::string_view kGroupsFillMissing = "child {} of the group container has no fill";
inline constexpr std::string_view kGroupsFillNoImage = "the fill of child {} has no image";
inline constexpr std::string_view kGroupsTooFewSlots =
    "{} groups but {} entry slots; the slots of the others were not shown";
inline constexpr std::string_view kGroupsBadKind = "no kind name for kind {}; no child shown";
inline constexpr std::string_view kNumberedNoGroup = "no numbered group '{}'";
inline constexpr std::string_view kNumberedShown = "numbered group '{}' shows child {}";
inline constexpr std::string_view kNumberedNoChild = "no child {} in numbered group '{}'";
inline constexpr std::string_view kEntryFadeNoFill = "entry {} has no fill to drain";
inline constexpr std::string_view kNoOverlayObject = "no overlay object";
inline constexpr std::string_view kSwingsNoRoot = "no numbered group root to swing";
inline constexpr std::string_view kSwingsNoAnimator = "'{}' has no swing animator";
inline constexpr std::string_view kGraphicColoursNoRoot = "Graphic colours: no root";
inline constexpr std::string_view kTintNoImage = "no image object with an image to tint";
inline constexpr std::string_view kSettleNoTarget = "Settle: no target";
inline constexpr std::string_view kSettleNoRect = "no rect transform to settle";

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
inline constexpr std::string_view kPiecePosition = "({}, {}, {})";  // an anchor's x, y, z in the spawn line
inline constexpr std::string_view kPieceNoPosition = "-";           // no anchor
inline constexpr std::string_view kPieceSpawn = "piece for seat {} at {} (number {}, value {}, label '{}')";
inline constexpr std::string_view kPieceNoPrefabName = "no piece prefab for seat {}";
inline constexpr std::string_view kPieceNoPrefab = "piece prefab '{}' not found";
inline constexpr std::string_view kPieceNoParent = "no anchor or board parent for the piece";
inline constexpr std::string_view kPieceMissingChild = "piece '{}' has no part named '{}'";
inline constexpr std::string_view kPieceNoData = "no board payload";
inline constexpr std::string_view kPieceStyleNoImage = "the style part of piece {} (kind {}) has no image";
// The marker animation plays on a tier object for kPlayKindOwn and on a placed item for kPlayKindPlaced;
// its first burst ends by showing kTrackedMarkerChild, its second kChildMarkerChild.
inline constexpr std::string_view kMarkerAnimationChild1 = "Burst1";
inline constexpr std::string_view kMarkerAnimationChild2 = "Burst2";
inline constexpr std::string_view kMarkerOnTier = "markers on tier {} for entry {}";
inline constexpr std::string_view kMarkerOnItem = "markers on the item of kind {} on entry {}";
inline constexpr std::string_view kMarkerNoTarget = "nothing to mark for kind '{}', entry {}, kind number {}";
// The counter whose label the timed reward flight counts up.
inline constexpr std::string_view kBalanceCounterKey = core_texts::kNamedCounterKey9;
inline constexpr std::string_view kFlightStart = "reward flight starts at {} s: {} items over {} s";
inline constexpr std::string_view kFlightEnd = "reward flight ends at {} s: {} s elapsed of {} s";
inline constexpr std::string_view kFlightNoPrefab =
    "no fly item prefab, source or target for the reward flight";
inline constexpr std::string_view kFlightNoController = "no online controller to count '{}' on";
// Chat rows and speech bubbles. Peer text longer than the cap is cut (at a character boundary).
inline constexpr std::size_t kChatTextCap = 400;
inline constexpr std::string_view kChatNameChild = "Name";
inline constexpr std::string_view kChatBodyChild = "Body";
inline constexpr std::string_view kChatBodyTextChild = "Text";
inline constexpr std::string_view kBubbleChild = "Bubble";
inline constexpr std::string_view kBubbleTextChild = "Text";
inline constexpr float kBubbleChoiceSize = 92.2f;  // font size of a bubble that names one choice
inline constexpr float kBubbleTextSize = 45.0f;
inline constexpr std::string_view kChatNoSeat = "a chat message without a sender seat";
inline constexpr std::string_view kChatRow = "chat row for seat {}";
inline constexpr std::string_view kChatNoPlayer = "no room player in seat {}";
inline constexpr std::string_view kChatNoRowParts = "no message row prefab or container";
inline constexpr std::string_view kBubbleShow = "speech bubble for seat {}";
inline constexpr std::string_view kBubbleMissing = "the room player in seat {} has no speech bubble";
inline constexpr std::string_view kBubbleNoText = "the speech bubble of seat {} has no text";

// ---- Remote image view, ranking rows, JSON-chosen children and random pairs ----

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
inline constexpr std::string_view kRankNoController = "no online controller to build the ranking rows in";
inline constexpr std::string_view kRankNoContainer = "the online controller has no ranking list container";
inline constexpr std::string_view kRankNoPrefab = "no ranking row prefab";
inline constexpr std::string_view kRankNoHeader = "the online controller has no ranking list header";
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
inline constexpr std::string_view kChosenNotObject = "the {} payload is not a JSON object";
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
inline constexpr std::string_view kCardsNoTemplate = "no card template or container; no card for '{}'";
inline constexpr std::string_view kCardsBadId = "a listing record without a usable id is not shown";
inline constexpr std::string_view kCardsNoController = "no online controller to hold the listing";
inline constexpr std::string_view kCardsNoCache = "no picture cache; card '{}' keeps its pictures";
inline constexpr std::string_view kCardsHostPicture = "Cards: host picture '{}' shown";
inline constexpr std::string_view kCardsHostNoPicture = "Cards: host picture '{}' did not load";
inline constexpr std::string_view kCardsMemberPicture = "Cards: member picture '{}' shown in slot {}";
inline constexpr std::string_view kCardsMemberNoPicture =
    "Cards: member picture '{}' did not load for slot {}";
inline constexpr std::string_view kCardsPicked = "picked room {}";
inline constexpr std::string_view kPopupNoPrefab = "no item popup prefab or parent for seat {}";
inline constexpr std::string_view kPopupNoAnchor = "no item popup anchor for seat {}";
inline constexpr std::string_view kPopupNoCanvas = "the item popup has no canvas to sort";
inline constexpr std::string_view kPopupNoPicture = "the item popup has no picture image";
inline constexpr std::string_view kPopupNoEntry = "no session entry for the item popup of seat {}";
inline constexpr std::string_view kPopupValue = "item popup value {} for seat {}";
inline constexpr std::string_view kPopupNoBadge = "the item popup has no badge image";
inline constexpr std::string_view kPopupBadSeat = "no kind for the item popup of seat {}";
inline constexpr std::string_view kPopupNoHelper = "Item popup: no round-state view for the marker button";
inline constexpr std::string_view kEffectNoAnchorOrPrefab = "Effect: no anchor or prefab";
inline constexpr std::string_view kEffectNoPlayer = "Effect: '{}' has no sprite sequence player";

// ---- Play result rows ----

// The three play kinds the server names: the acting seat's own result, the seat that neither record names,
// and a placed item. The marker animation, the reveal and the result rows compare the same texts.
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
inline constexpr std::string_view kRowsKind = "result row for play kind {}";
inline constexpr std::string_view kRowsNoPrefab = "no row container or row prefab";
inline constexpr std::string_view kRowsMarked = "the play names the compared seat";
inline constexpr std::string_view kRowsNoPart = "the result row has no '{}'";
inline constexpr std::string_view kRowsTooFewLevels = "'{}' has fewer than {} children";
inline constexpr std::string_view kRowsSeatPicture = "result row picture of seat {}";
inline constexpr std::string_view kRowsLevelParts = "result row level {} parts shown";
inline constexpr std::string_view kRowsNoThirdSeat = "seats {} and {} leave no third seat";
inline constexpr std::string_view kRowsOtherParts = "result row parts of the other seat shown";
inline constexpr std::string_view kRowsDetailShown = "result row detail picture shown";
inline constexpr std::string_view kRowsDetailPicture = "result row detail picture of value {} for seat {}";
inline constexpr std::string_view kRowsUnknownKind = "unknown play kind {}";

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
inline constexpr std::string_view kRevealNoKind = "the play names no kind";
inline constexpr std::string_view kRevealBadPlay = "the play under '{}' is missing or unreadable";
inline constexpr std::string_view kRevealNoSeat = "the play names optional seat 0";
inline constexpr std::string_view kRevealNoController = "no online controller for the reveal";
inline constexpr std::string_view kRevealNoHolder = "the board has no piece holder";
inline constexpr std::string_view kRevealNoTemplate = "no reveal template or parent";
inline constexpr std::string_view kRevealNoPicture = "the reveal card has no picture image";
inline constexpr std::string_view kRevealNoPlaced = "no item placed for entry {} and seat {}";

}  // namespace mossgrove::ui_texts
