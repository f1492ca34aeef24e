#pragma once
// Fixed texts of the match screens.
#include <string_view>
#include "match/BoardTexts.h"
#include "online/controller/EventTexts.h"

namespace mossgrove::match_texts {

// ---- Round-state view ----

// Members of a helper confirmation's data: helper 1's text, helper 2's alternatives, helper 3's kept choice
// indices and helper 4's percentages.
inline constexpr std::string_view kHelper1TextKey = "text";
inline constexpr std::string_view kHelper2AlternativesKey = "alternatives";
inline constexpr std::string_view kHelper3KeepKey = "keep";
inline constexpr std::string_view kHelper4PercentKey = "percent";
// The aimed helpers' events; the targeted helpers send {playerId, helper key}.
inline constexpr std::string_view kTargetedHelper1Event = "helper:targeted-1";
inline constexpr std::string_view kTargetedHelper2Event = "helper:targeted-2";
inline constexpr std::string_view kNamedHelperEvent = "helper:named";
inline constexpr std::string_view kTargetPlayerKey = "playerId";
inline constexpr std::string_view kTargetHelperKey = "helper";
// Children of a helper button, of the answer area, the choices board, the percent panel and the overlay.
inline constexpr std::string_view kHelperCountChild = "Count";
inline constexpr std::string_view kHelperStateChild = "State";
inline constexpr std::string_view kHelperMarkerChild = "Marker";
inline constexpr std::string_view kInputChild = "Answer";
inline constexpr std::string_view kChoicesGroupChild = "Cells";
inline constexpr std::string_view kPercentBarChild = "Bar";
inline constexpr std::string_view kPercentValueChild = "Value";
inline constexpr std::string_view kOverlayLabelChild = "Label";
inline constexpr std::string_view kPercentSuffix = "%";
// The helper buttons' sprites, and the state label's texts (some left but locked; none left).
inline constexpr std::string_view kHelperSpriteDefault = "sprites/helper-default";
inline constexpr std::string_view kHelperSpriteUsable = "sprites/helper-usable";
inline constexpr std::string_view kHelperStateLocked = "locked";
inline constexpr std::string_view kHelperStateEmpty = "none left";

// The server's helper confirmation: {success flag, data object, helper kind (one of the four helper keys)}.
// The server's helper confirmation is one of the controller's subscribed events.
inline constexpr std::string_view kEvtHelperConfirmed = online_texts::kEvtHelperEffect;
inline constexpr std::string_view kHelperConfirmSuccessKey = "success";
inline constexpr std::string_view kHelperConfirmDataKey = "data";
inline constexpr std::string_view kHelperConfirmKindKey = "kind";
inline constexpr std::string_view kHelperUnknownKind = "a confirmation of the unknown helper '{}'";
inline constexpr std::string_view kHelperNoData = "a helper confirmation without a data object";
inline constexpr std::string_view kHelperNoView = "Helpers: no round-state view for the helper confirmation";

inline constexpr std::string_view kPanelSwitch = "switching to queue panel {}";
inline constexpr std::string_view kHelperNotConfirmed = "helper {} was not confirmed";
inline constexpr std::string_view kHelperNoText = "helper 1 came without a text";
inline constexpr std::string_view kHelperNoAlternatives = "helper 2 came without alternatives";
inline constexpr std::string_view kHelperNoIndices = "helper 3 came without a list of choice indices";
inline constexpr std::string_view kHelperNoChoicesGroup = "no choices group on the choices board";
inline constexpr std::string_view kHelperNoPercentages = "helper 4 came without percentages";
inline constexpr std::string_view kHelperNoPercentPanel = "no percent panel";
inline constexpr std::string_view kHelperApplied = "helper {} applied";
inline constexpr std::string_view kHelperNoController = "no controller; the count of {} stays";
inline constexpr std::string_view kHelperNoCounters = "no counter record; the count of {} stays";
inline constexpr std::string_view kHelperAimed = "helper {} aimed at '{}'";
inline constexpr std::string_view kHelperNoTarget = "helper {}: the target is no player's slot; nothing sent";
inline constexpr std::string_view kHelperNotSent = "helper {} not sent: no connection";
inline constexpr std::string_view kSelectedChoice = "choice '{}' selected";
inline constexpr std::string_view kAlternativeChosen = "alternative '{}' chosen";
inline constexpr std::string_view kAlternativeEmpty = "an empty alternative; nothing submitted";
inline constexpr std::string_view kAlternativeSubmitted = "alternative submitted";
inline constexpr std::string_view kNoOverlay = "no alternatives overlay to hide";
inline constexpr std::string_view kHelpersNoCanvasGroup = "the helpers panel has no canvas group to fade";
inline constexpr std::string_view kLayoutB = "helpers laid out for the second kind of match";
inline constexpr std::string_view kMarksMissingRecord = "helper marks without a counts or locks record";
inline constexpr std::string_view kMarksMissingButton = "a helper button is not set";
inline constexpr std::string_view kMarksNoAnchor = "no icons anchor";
inline constexpr std::string_view kMarksShown = "locks {} {} {} {}, counts {} {} {} {}";
inline constexpr std::string_view kButtonMissing = "no helper button to mark";
inline constexpr std::string_view kButtonNoState = "no helper state for button '{}'";
inline constexpr std::string_view kButtonMarked = "button '{}': count {}, enabled {}";
inline constexpr std::string_view kButtonNoSprite = "no helper sprite at {}";
inline constexpr std::string_view kButtonNoImage = "button '{}' has no image";
inline constexpr std::string_view kButtonNoChild = "button '{}' has no child '{}'";
inline constexpr std::string_view kButtonDone = "button '{}' marked";

// ---- Action board ----

inline constexpr std::string_view kBoardNoReward = "no reward to play for slot {}";

// ---- Code-entry panel ----

inline constexpr std::string_view kCodeEntryNoSpawner = "no ranking panel to show or hide";
// ---- Round-state view: the choice event and callback bodies ----

// A choice: the index of a choice button as a number, or the selected object's name as a text. The server
// tells the two apart by the payload's type; the same name is the success flag of a helper confirmation.
inline constexpr std::string_view kChoiceEvent = "round:choice";
inline constexpr std::string_view kChoiceNoSocket = "no socket manager; nothing was sent";
// The token is shown cut to a few characters.
inline constexpr std::string_view kTokenNotInt = "Round state: expected a whole number, got {}";


// ---- Player response panel ----

// The real-time events of an answer: the choice (its index; a selected object's name goes under the same
// event as a text), and the typed answer of each game mode.
inline constexpr std::string_view kTypedAnswerEventA = "round:answer";
inline constexpr std::string_view kTypedAnswerEventB = "round:answer-duel";
// The typed-answer object's members: the game mode, then the number (null when the text is none).
inline constexpr std::string_view kAnswerModeKey = "mode";
inline constexpr std::string_view kAnswerNumberKey = "value";
// The game modes the match set-up writes, and the phase in which a typed answer may go out.
inline constexpr std::string_view kModeTextA = online_texts::kGameModeFirst;
inline constexpr std::string_view kModeTextB = online_texts::kGameModeSecond;
inline constexpr std::string_view kSubmitPhaseText = "answer";
// The answer tokens of seats 1 to 3 and the child that shows the answer.
inline constexpr std::string_view kAnswerTokenPrefabs[3] = {"prefabs/AnswerToken1", "prefabs/AnswerToken2",
                                                            "prefabs/AnswerToken3"};
inline constexpr std::string_view kAnswerTokenLabelChild = "Label";
inline constexpr std::string_view kDefaultTokenText = "?";
inline constexpr std::string_view kChoiceNoObject = "a choice came without the clicked object";
inline constexpr std::string_view kSubmitNotInteractable = "the answer of this turn was sent already";
inline constexpr std::string_view kSubmitNoTokenParent = "no token parent; the answer was not sent";
inline constexpr std::string_view kSubmitBadSeat = "seat {} has no answer token; the answer was not sent";
inline constexpr std::string_view kSubmitNoPrefab = "no answer token at {}; the answer was not sent";
inline constexpr std::string_view kSubmittedShown = "the submitted panel is shown";

// ---- Players board ----

inline constexpr std::string_view kSlotMarkNames[3] = {"Answered", "Correct", "Wrong"};
inline constexpr std::string_view kSlotFadeChild = "Fade";
inline constexpr std::string_view kScoreGainPrefix = "+";
inline constexpr std::string_view kKindTextChild = "KindText";
// The kind part's display text and icon for kinds 0 to 3, and the three kind names of a seat entry that
// choose kinds 0, 1 and 2.
inline constexpr std::string_view kKindTexts[4] = {"Novice", "Regular", "Expert", "Master"};
inline constexpr std::string_view kKindIcons[4] = {"sprites/marker-moss", "sprites/marker-tide",
                                                   "sprites/marker-ember", "sprites/reward-coins"};
inline constexpr std::string_view kEntryKindNames[3] = {"novice", "regular", "expert"};
// Children of a row's details root: the display name, the attached record's text and three numbers.
inline constexpr std::string_view kDetailChildren[5] = {"Name", "Note", "Level", "Value1", "Value2"};
inline constexpr std::string_view kSelectedLookChild = "Selected";
inline constexpr std::string_view kUnselectedLookChild = "Unselected";

inline constexpr std::string_view kScoreChange = "score change {} for row {}";
inline constexpr std::string_view kScoreAdded = "{} added to record {}: {}";
inline constexpr std::string_view kMarkShown = "row {}: mark {}";
inline constexpr std::string_view kMarkMissing = "no mark {} under '{}' of row {}";
inline constexpr std::string_view kMessageFor = "message '{}' for row {}";
inline constexpr std::string_view kMessageNoRow = "no row for the message";
inline constexpr std::string_view kMessageEmpty = "an empty message";
inline constexpr std::string_view kMessageNoText = "the row has no message text";
inline constexpr std::string_view kMessageShown = "message shown: {}";
inline constexpr std::string_view kRecordApplied = "record '{}' ({}) on row {}";
inline constexpr std::string_view kRecordNoRow = "no row for record {}";
inline constexpr std::string_view kFadeNoPart = "row '{}' has no fade part; not faded";
inline constexpr std::string_view kFadeNoGroup = "the fade part of row '{}' has no canvas group; not faded";
inline constexpr std::string_view kSlotNoRow = "no row {} to fade";
inline constexpr std::string_view kFeedbackNoSlots = "the feedback presenter has no players board";
inline constexpr std::string_view kRankingNoLayout = "no layout for the ranking";
inline constexpr std::string_view kRankingNoPlaces = "the layout holds no places for the ranking";
inline constexpr std::string_view kRankingPlace = "record {} to place {} at {}";
inline constexpr std::string_view kRankingNoPlace = "no place {} in the layout";
inline constexpr std::string_view kRankingRow = "record {}: row found {}";
inline constexpr std::string_view kAvatarNoCache = "no image cache for the avatar";
inline constexpr std::string_view kAvatarMissing = "no picture came for '{}'; the avatar stays";
inline constexpr std::string_view kNoPictureView = "no picture view";
inline constexpr std::string_view kNoKindPart = "no kind part";
inline constexpr std::string_view kNoKindIcon = "no kind icon at {}";
inline constexpr std::string_view kDetailsEntry = "details {}";
inline constexpr std::string_view kDetailsName = "display name {}";
inline constexpr std::string_view kNoSelectionPart = "no selection part";
inline constexpr std::string_view kSelectionUnknown = "unknown selection state {}";
inline constexpr std::string_view kRequestKindUnknown = "unknown item request kind {}";
inline constexpr std::string_view kNoApiService = "no API service for the item request";

// ---- Player card ----

// The four relation states between the local player and the shown one, and the two invite modes.
inline constexpr std::string_view kRelationFriends = "friends";
inline constexpr std::string_view kRelationNone = "none";
inline constexpr std::string_view kRelationSent = "sent";
inline constexpr std::string_view kRelationReceived = "received";
inline constexpr std::string_view kInviteModeA = "invite";
inline constexpr std::string_view kInviteModeB = "invited";
// Emitted with the shown player's id.
inline constexpr std::string_view kEvtPlayerCard = "playerCard";
// The profile reply's error codes: the first also ends the session.
inline constexpr std::string_view kCardErrorSession = "session_expired";
inline constexpr std::string_view kCardErrorMissing = "player_not_found";
inline constexpr std::string_view kCardErrorHidden = "profile_hidden";
inline constexpr std::string_view kCardMessageSession = "Your session has ended. Please sign in again.";
inline constexpr std::string_view kCardMessageMissing = "This player could not be found.";
inline constexpr std::string_view kCardMessageHidden = "This player's profile is private.";
inline constexpr std::string_view kCardBadgeTexts[3] = {"Bronze", "Silver", "Gold"};
// Display texts of the five group roles, by role rank.
inline constexpr std::string_view kCardRoleTexts[5] = {"Leader", "Deputy", "Elder", "Member", "Newcomer"};
inline constexpr std::string_view kCardNamePrefix = "@";
inline constexpr std::string_view kCardLevelSeparator = " / ";
inline constexpr std::string_view kCardGroupNotice = "No group actions for this player";
inline constexpr std::string_view kCardBadReply = "the profile did not read: {}";
inline constexpr std::string_view kCardBadDate = "the join date does not read: {}";
inline constexpr std::string_view kCardOwnGroup = "own card, group {}";
inline constexpr std::string_view kCardOwnNoGroup = "own card, no group";
inline constexpr std::string_view kCardNoInviteRight = "the local player's group role gives no invite";
inline constexpr std::string_view kCardNoApi = "no API service for the relation request";

// ---- Server record list view ----
inline constexpr std::string_view kEvtHideRow = "hideRow";
inline constexpr std::string_view kRowKeyMember = "key";
inline constexpr std::string_view kRowHidden = "hiding row {}";
inline constexpr std::string_view kRowShown = "showing row {}";
inline constexpr std::string_view kRowNoSocket = "no socket manager; the hidden row was not reported";

// ---- Code-entry form ----

inline constexpr std::string_view kCodeIdentifierPath = "account/recovery/identifier";
inline constexpr std::string_view kCodeVerifyPath = "account/recovery/code";
inline constexpr std::string_view kCodeFinalPath = "account/recovery/final";
inline constexpr std::string_view kCodeBoxesBad = "the code needs exactly four boxes; the boxes are not watched";
inline constexpr std::string_view kCodeEmptyIdentifier = "no identifier typed";
inline constexpr std::string_view kCodeBoxIncomplete = "every code box needs one digit";
inline constexpr std::string_view kCodeEmptyFinal = "no final value typed";
inline constexpr std::string_view kCodeEmptyFinalText = "Please type a new value.";
inline constexpr std::string_view kCodeFinalDone = "the final step succeeded";
inline constexpr std::string_view kCodeSuccessToast = "Done! You can sign in with your new value.";
inline constexpr std::string_view kCodeRefused = "refused: {}";
inline constexpr std::string_view kCodeIdentifierFallback = "identifier refused without a code";
inline constexpr std::string_view kCodeRequestFailed = "request failed: {}";
inline constexpr std::string_view kCodeClosing = "closing the code entry";
// The error codes a to j; code g is also the logged fallback of the code and final steps.
inline constexpr std::string_view kCodeErrors[10] = {
    "rate_limited", "unknown_identifier", "invalid_identifier", "wrong_code", "code_expired",
    "code_used",    "verification_failed", "token_invalid",     "value_too_short", "value_too_weak"};
inline constexpr std::string_view kCodeVerifyFallback = kCodeErrors[6];
// The display texts 1 to 12.
inline constexpr std::string_view kCodeTexts[12] = {
    "Too many attempts. Please wait a moment and try again.",
    "No account uses that identifier.",
    "That identifier is not valid.",
    "That code is not right.",
    "That code has expired. Please ask for a new one.",
    "That code was already used.",
    "The code could not be checked.",
    "Something went wrong. Please try again.",
    "The code is no longer valid. Please start again.",
    "Your verification has expired. Please start again.",
    "The new value is too short.",
    "The new value is too weak."};

}  // namespace mossgrove::match_texts
