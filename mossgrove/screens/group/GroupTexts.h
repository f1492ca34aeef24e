/*
 * Supplies the fixed strings that group-screen code compares, sends, looks objects up by, shows
 * and logs. Reply codes, role and status texts and child object names must match their
 * counterparts outside this code letter for letter, and the compiler does not check that they do.
 * Toasts, button texts and log lines can be reworded as long as their {} placeholders keep count
 * and order, because the values are handed over by position. There is no shared state and no order
 * of calls: each constant is a compile-time view of a literal, which needs no set-up and lives for
 * the whole run.
 */
#pragma once
// Fixed texts of the group screen: the web service's reply codes, the toasts they map to, the role, join-type,
// invitation-mode and message-kind texts, and log texts. A code is one word of the service's vocabulary; the
// same code may map to different toasts in different replies (see RecordListScreenErrors.cpp).
#include <string_view>

namespace mossgrove::screens_texts {

// ---- Reply codes ----

inline constexpr std::string_view kGroupCode01 = "group_01";
// The number in the name repeats the number in the text, so kGroupCode02 is "group_02", with a
// leading zero below ten. String views compare by length and characters, so "group_2" or
// "Group_02" would not match.
inline constexpr std::string_view kGroupCode02 = "group_02";
inline constexpr std::string_view kGroupCode03 = "group_03";
inline constexpr std::string_view kGroupCode04 = "group_04";
inline constexpr std::string_view kGroupCode05 = "group_05";
inline constexpr std::string_view kGroupCode06 = "group_06";
inline constexpr std::string_view kGroupCode07 = "group_07";
inline constexpr std::string_view kGroupCode08 = "group_08";
inline constexpr std::string_view kGroupCode09 = "group_09";
inline constexpr std::string_view kGroupCode10 = "group_10";
inline constexpr std::string_view kGroupCode11 = "group_11";
inline constexpr std::string_view kGroupCode12 = "group_12";
inline constexpr std::string_view kGroupCode13 = "group_13";
inline constexpr std::string_view kGroupCode14 = "group_14";
inline constexpr std::string_view kGroupCode15 = "group_15";
inline constexpr std::string_view kGroupCode16 = "group_16";
inline constexpr std::string_view kGroupCode17 = "group_17";
// Code numbers are not toast numbers: there are 61 codes and 81 toasts, so kGroupCode18 does not
// by itself lead to kGroupMessage18. The pairing is made where a reply is handled, and has to be
// looked up there.
inline constexpr std::string_view kGroupCode18 = "group_18";
inline constexpr std::string_view kGroupCode19 = "group_19";
inline constexpr std::string_view kGroupCode20 = "group_20";
inline constexpr std::string_view kGroupCode21 = "group_21";
inline constexpr std::string_view kGroupCode22 = "group_22";
inline constexpr std::string_view kGroupCode23 = "group_23";
inline constexpr std::string_view kGroupCode24 = "group_24";
inline constexpr std::string_view kGroupCode25 = "group_25";
inline constexpr std::string_view kGroupCode26 = "group_26";
inline constexpr std::string_view kGroupCode27 = "group_27";
inline constexpr std::string_view kGroupCode28 = "group_28";
inline constexpr std::string_view kGroupCode29 = "group_29";
inline constexpr std::string_view kGroupCode30 = "group_30";
inline constexpr std::string_view kGroupCode31 = "group_31";
inline constexpr std::string_view kGroupCode32 = "group_32";
inline constexpr std::string_view kGroupCode33 = "group_33";
inline constexpr std::string_view kGroupCode34 = "group_34";
inline constexpr std::string_view kGroupCode35 = "group_35";
inline constexpr std::string_view kGroupCode36 = "group_36";
inline constexpr std::string_view kGroupCode37 = "group_37";
inline constexpr std::string_view kGroupCode38 = "group_38";
inline constexpr std::string_view kGroupCode39 = "group_39";
inline constexpr std::string_view kGroupCode40 = "group_40";
inline constexpr std::string_view kGroupCode41 = "group_41";
inline constexpr std::string_view kGroupCode42 = "group_42";
inline constexpr std::string_view kGroupCode43 = "group_43";
inline constexpr std::string_view kGroupCode44 = "group_44";
inline constexpr std::string_view kGroupCode45 = "group_45";
inline constexpr std::string_view kGroupCode46 = "group_46";
inline constexpr std::string_view kGroupCode47 = "group_47";
inline constexpr std::string_view kGroupCode48 = "group_48";
inline constexpr std::string_view kGroupCode49 = "group_49";
inline constexpr std::string_view kGroupCode50 = "group_50";
inline constexpr std::string_view kGroupCode51 = "group_51";
inline constexpr std::string_view kGroupCode52 = "group_52";
inline constexpr std::string_view kGroupCode53 = "group_53";
inline constexpr std::string_view kGroupCode54 = "group_54";
inline constexpr std::string_view kGroupCode55 = "group_55";
inline constexpr std::string_view kGroupCode56 = "group_56";
inline constexpr std::string_view kGroupCode57 = "group_57";
inline constexpr std::string_view kGroupCode58 = "group_58";
inline constexpr std::string_view kGroupCode59 = "group_59";
inline constexpr std::string_view kGroupCode60 = "group_60";
// Highest code of the run. A reply text outside 01 to 61 equals none of these constants, and a
// toast with a trailing {} can still show such a code as it came.
inline constexpr std::string_view kGroupCode61 = "group_61";

// ---- Toasts of the reply codes and of the screen (the five ending in ": " are followed by the code) ----

inline constexpr std::string_view kGroupMessage01 = "That group name is already taken";
inline constexpr std::string_view kGroupMessage02 = "The group name is too short";
// The length toasts name no limit, so a change of the allowed lengths leaves these texts true.
inline constexpr std::string_view kGroupMessage03 = "The group name is too long";
inline constexpr std::string_view kGroupMessage04 = "The group name contains words that are not allowed";
inline constexpr std::string_view kGroupMessage05 = "The description is too long";
inline constexpr std::string_view kGroupMessage06 = "The description contains words that are not allowed";
inline constexpr std::string_view kGroupMessage07 = "You are already a member of a group";
inline constexpr std::string_view kGroupMessage08 = "Your balance is too low to found a group";
inline constexpr std::string_view kGroupMessage09 = "The chosen option is not available";
inline constexpr std::string_view kGroupMessage10 = "You cannot found a group at your level yet";
inline constexpr std::string_view kGroupMessage11 = "You founded a group too recently";
inline constexpr std::string_view kGroupMessage12 = "The join type is not valid";
inline constexpr std::string_view kGroupMessage13 = "The group name may not be empty";
inline constexpr std::string_view kGroupMessage14 = "The option text is too long";
inline constexpr std::string_view kGroupMessage15 = "The group could not be created: {}";
// The {} at the end takes the reply code when the text is formatted; shown unformatted, the toast
// would display the two braces. For example, the code "group_07" gives "The group could not be
// created: group_07".
inline constexpr std::string_view kGroupMessage16 = "Your group was disbanded";
inline constexpr std::string_view kGroupMessage17 = "You are no longer a member of this group";
inline constexpr std::string_view kGroupMessage18 = "Only the leader may edit the group";
inline constexpr std::string_view kGroupMessage19 = "The group could not be saved: {}";
inline constexpr std::string_view kGroupMessage20 = "You already belong to a group";
inline constexpr std::string_view kGroupMessage21 = "That group no longer exists";
inline constexpr std::string_view kGroupMessage22 = "That group is full";
inline constexpr std::string_view kGroupMessage23 = "Your level is too low for that group";
inline constexpr std::string_view kGroupMessage24 = "That group accepts no new members";
inline constexpr std::string_view kGroupMessage25 = "Please wait a while before trying again";
inline constexpr std::string_view kGroupMessage26 = "Joining the group failed";
inline constexpr std::string_view kGroupMessage27 = "You left your group; its leadership passed on";
inline constexpr std::string_view kGroupMessage28 = "The leader must pass on the leadership before leaving";
inline constexpr std::string_view kGroupMessage29 = "You cannot leave during a group event";
inline constexpr std::string_view kGroupMessage30 = "You are not in a group";
inline constexpr std::string_view kGroupMessage31 = "You left a group too recently";
inline constexpr std::string_view kGroupMessage32 = "Only officers may see the join requests";
inline constexpr std::string_view kGroupMessage33 = "The request failed: {}";
inline constexpr std::string_view kGroupMessage34 = "Your role may not see the join requests";
inline constexpr std::string_view kGroupMessage35 = "Only officers may see the join requests of this group";
inline constexpr std::string_view kGroupMessage36 = "The join requests could not be loaded: {}";
inline constexpr std::string_view kGroupMessage37 = "That join request is no longer open";
inline constexpr std::string_view kGroupMessage38 = "The player already joined another group";
inline constexpr std::string_view kGroupMessage39 = "The group has no free places";
inline constexpr std::string_view kGroupMessage40 = "You may not decide on join requests";
inline constexpr std::string_view kGroupMessage41 = "That player left the game";
inline constexpr std::string_view kGroupMessage42 = "The join request has expired";
inline constexpr std::string_view kGroupMessage43 = "That member is no longer in the group";
inline constexpr std::string_view kGroupMessage44 = "You cannot change your own role";
inline constexpr std::string_view kGroupMessage45 = "You may only change the roles of lower members";
inline constexpr std::string_view kGroupMessage46 = "That role is already full";
inline constexpr std::string_view kGroupMessage47 = "That member already holds this role";
inline constexpr std::string_view kGroupMessage48 = "The role is not valid";
inline constexpr std::string_view kGroupMessage49 = "A group needs one leader";
inline constexpr std::string_view kGroupMessage50 = "You cannot remove the leader";
inline constexpr std::string_view kGroupMessage51 = "You may not change roles in this group";
inline constexpr std::string_view kGroupMessage52 = "That player is already in a group";
inline constexpr std::string_view kGroupMessage53 = "That member was removed already";
inline constexpr std::string_view kGroupMessage54 = "Only the leader may pass on the leadership";
inline constexpr std::string_view kGroupMessage55 = "The new leader must have been a member for a while";
inline constexpr std::string_view kGroupMessage56 = "Roles cannot change during a group event";
inline constexpr std::string_view kGroupMessage57 = "Too many role changes today";
inline constexpr std::string_view kGroupMessage58 = "The member action is not allowed";
inline constexpr std::string_view kGroupMessage59 = "The reward was already claimed";
inline constexpr std::string_view kGroupMessage60 = "The goal is not reached yet";
inline constexpr std::string_view kGroupMessage61 = "You joined after this goal started";
inline constexpr std::string_view kGroupMessage62 = "The season has ended";
inline constexpr std::string_view kGroupMessage63 = "The reward could not be claimed: {}";
// Last of the five toasts with a placeholder (15, 19, 33, 36 and 63). The other toasts are
// complete as they stand, and a value passed along with one of them would have no place to go.
inline constexpr std::string_view kGroupMessage64 = "That player has switched off invitations";
inline constexpr std::string_view kGroupMessage65 = "That player was invited already";
inline constexpr std::string_view kGroupMessage66 = "The group cannot invite more players";
inline constexpr std::string_view kGroupMessage67 = "Only officers may invite players";
inline constexpr std::string_view kGroupMessage68 = "Please wait a while before inviting again";
inline constexpr std::string_view kGroupMessage69 = "That player cannot be invited";
inline constexpr std::string_view kGroupMessage70 = "Choose a group first";
inline constexpr std::string_view kGroupMessage71 = "Turn on at least one search filter";
// This is the text for the player; kGroupSearchNoFilter is the log line for the same condition.
// Both say that one filter is enough, so a change of that minimum has to touch both.
inline constexpr std::string_view kGroupMessage72 = "The group was saved";
inline constexpr std::string_view kGroupMessage73 = "Group not found";
inline constexpr std::string_view kGroupMessage74 = "No description";
inline constexpr std::string_view kGroupMessage75 = "The group's details could not be loaded";
inline constexpr std::string_view kGroupMessage76 = "The member is now a recruit";
// Toasts 76 to 80 run from the lowest role up, the reverse of the rank order, so the toast for a
// rank is number 80 minus the rank. Rank 4, the recruit, gives 76, and rank 0, the leader, gives
// 80.
inline constexpr std::string_view kGroupMessage77 = "The member is now a veteran";
inline constexpr std::string_view kGroupMessage78 = "The member is now an elder";
inline constexpr std::string_view kGroupMessage79 = "The member is now an officer";
inline constexpr std::string_view kGroupMessage80 = "The member is now the leader";
inline constexpr std::string_view kGroupMessage81 = "The member was removed from the group";

// ---- Roles, join types, invitation modes, message kinds ----

// The five roles, from the top (rank 0) down; any other role text ranks after them. Each is one letter and
// the number of its entry in the member panel's role dropdown, which lists the roles from the lowest up.
inline constexpr std::string_view kRoleLeader = "r5";
// The digit yields both other numberings: the rank is 5 minus the digit, and the zero-based
// dropdown entry is the digit minus 1. For "r4" that is rank 1 and entry 3, which is "Officer" in
// kRoleDisplayTexts.
inline constexpr std::string_view kRoleOfficer = "r4";
inline constexpr std::string_view kRoleElder = "r3";
inline constexpr std::string_view kRoleVeteran = "r2";
// Lowest of the five: digit 1, so rank 4 and dropdown entry 0. A text such as "r0" or "r6" equals
// none of the five constants and needs a path of its own, since its digit would give an index
// outside the five display texts.
inline constexpr std::string_view kRoleRecruit = "r1";
inline constexpr std::string_view kJoinOpen = "open";
inline constexpr std::string_view kJoinOnRequest = "request";
// There are three join types but only two button texts that offer joining: "open" goes with "Join"
// and "request" with "Ask to join". A closed group has no such text of its own.
inline constexpr std::string_view kJoinClosed = "closed";
// The player card's two invitation modes: invited, and not invited.
inline constexpr std::string_view kInviteModeInvited = "invited";
// Compare this mode as a whole text. It ends in "invited", so a search for that substring would
// take both modes for the same one.
inline constexpr std::string_view kInviteModeNotInvited = "not_invited";
// Spelled the same as kGroupChatTextField, but this is the kind of a message while the other is
// the name of a field. Keep the two constants apart, since either spelling may change without the
// other.
inline constexpr std::string_view kMessageKindPlain = "text";
inline constexpr std::string_view kMessageKindNotice = "notice";
inline constexpr std::string_view kGroupChatEvent = "group_chat";
inline constexpr std::string_view kGroupChatTextField = "text";
inline constexpr std::string_view kDefaultOptionText = "none";
// The chat input's empty value; a message that trims to it is not sent.
inline constexpr std::string_view kEmptyChatText = "";
inline constexpr std::string_view kJoinPendingButton = "Requested";
inline constexpr std::string_view kJoinButtonOpen = "Join";
inline constexpr std::string_view kJoinButtonOnRequest = "Ask to join";

// ---- Logs of the panels and replies ----

inline constexpr std::string_view kGroupStart = "starting with own group id {}";
inline constexpr std::string_view kGroupShowOwnPanel = "showing the own-group panel";
inline constexpr std::string_view kGroupShowNoGroupPanel = "showing the group browser";
inline constexpr std::string_view kGroupOpenCreate = "opening the create form";
inline constexpr std::string_view kGroupCloseCreate = "closing the create form";
inline constexpr std::string_view kGroupNone = "the player has no group";
inline constexpr std::string_view kGroupOwnLoaded = "own group {} loaded";
inline constexpr std::string_view kGroupReplyWithoutGroup =
    "the own-group reply failed and carries no group ({}); the screen keeps its state";
// This line is for a reply that arrived but could not be read, kGroupOwnFailed is for a load that
// failed, and kGroupReplyWithoutGroup is for a failed reply with no group in it. Keeping the three
// apart shows in the log how far the load came.
inline constexpr std::string_view kGroupReplyUnreadable = "the own-group reply could not be read: {}";
inline constexpr std::string_view kGroupOwnFailed = "loading the own group failed: {}";
// Takes five values in the order of the labels: name, description, option, value, join type. They
// are matched by position, so a swapped pair would still format and simply be logged under the
// wrong labels.
inline constexpr std::string_view kGroupCreateSending =
    "creating group name={} description={} option={} value={} join={}";
inline constexpr std::string_view kGroupCreated = "group created; reloading the own group";
inline constexpr std::string_view kGroupCreateFailed = "creating the group failed: {}";
// Meant for the case where creating worked but the load after it did not, so the group exists
// although the screen has no fresh data for it. A failed creation has its own line,
// kGroupCreateFailed.
inline constexpr std::string_view kGroupReloadAfterCreateFailed = "reloading the group after creating it failed: {}";
inline constexpr std::string_view kGroupEditFailed = "saving the group failed: {}";
inline constexpr std::string_view kGroupJoined = "joined the group";
inline constexpr std::string_view kGroupJoinRefused = "joining was refused with code {}";
inline constexpr std::string_view kGroupJoinFailed = "joining the group failed: {}";
inline constexpr std::string_view kGroupLeaveFailed = "leaving the group failed: {}";
inline constexpr std::string_view kGroupInviteFailed = "the invitation request failed: {}";
inline constexpr std::string_view kGroupChatSending = "sending group chat: {}";
inline constexpr std::string_view kGroupNoSocket = "no socket manager to send the group chat";
inline constexpr std::string_view kGroupNoApi = "no web API client for the group request";
inline constexpr std::string_view kGroupRefreshMembers = "reloading the members, sort mode {}";
inline constexpr std::string_view kGroupMembersFailed = "loading the members failed: {}";
inline constexpr std::string_view kGroupRequestsFailed = "loading the join requests failed: {}";
inline constexpr std::string_view kGroupXpLine = "{} / {}";
// The same pattern as kGroupXpLine and kGroupCountLine, held per use so that one line can get a
// new layout alone. The amount reached comes first and the bound second: 12 members of 30 places
// reads "12 / 30".
inline constexpr std::string_view kGroupMemberCountLine = "{} / {}";
// Four values: the bar's fill, the amount gained within the level, the amount the level takes, and
// the level's number. With 50 of 200 gained in level 3, a fill given as a fraction reads
// "experience bar 0.25 (50 of 200 into level 3)".
inline constexpr std::string_view kGroupXpFill = "experience bar {} ({} of {} into level {})";
inline constexpr std::string_view kGroupBrowserEmpty = "no groups to browse";
inline constexpr std::string_view kGroupFeedUnknownKind = "a feed message of unknown kind {} is left out";


// ---- Progress and reward claim ----

inline constexpr std::string_view kGroupCountLine = "{} / {}";
// The progress status of a reward already claimed.
inline constexpr std::string_view kGroupRewardClaimed = "claimed";
inline constexpr std::string_view kGroupClaimButton = "Claim";
// A button text, not a state: it starts with a capital, while the status kGroupRewardClaimed is
// "claimed". String view comparison is case-sensitive, so testing a status against this text would
// miss a claimed reward.
inline constexpr std::string_view kGroupClaimedButton = "Claimed";
// The two task statuses: the first list holds the tasks still open, the second those done.
inline constexpr std::string_view kTaskStatusFirst = "open";
inline constexpr std::string_view kTaskStatusSecond = "done";
inline constexpr std::string_view kGroupClaimStatus = "the group goal is reached; reward status {}";
inline constexpr std::string_view kGroupClaimFailed = "claiming the group reward failed: {}";
inline constexpr std::string_view kGroupClaimUnknownCounter = "a group reward for {} credits no counter";
inline constexpr std::string_view kGroupClaimed = "the group reward was claimed";
inline constexpr std::string_view kGroupHomeNoGroup = "the home loading's own-group reply carries no group ({})";


// ---- Search, details and member actions ----

// Where shown details come from; the browser's is also the list kind the group search sends.
inline constexpr std::string_view kGroupSourceBrowser = "browse";
inline constexpr std::string_view kGroupSourceRankingFirst = "ranking";
inline constexpr std::string_view kGroupSourceRankingSecond = "ranking-alt";
// Not the same word as the source text "ranking": the browser's one string serves both as source
// and as list kind, but the rankings need a separate kind. Sending kGroupSourceRankingFirst as the
// kind would put a different word in the request.
inline constexpr std::string_view kGroupRankingListKind = "rank";
// The child every selectable row shows while it is the selected one.
inline constexpr std::string_view kRowSelectionMarker = "Selected";
// The role dropdown's display texts, from rank 4 (its first entry) up to rank 0.
inline constexpr std::string_view kRoleDisplayTexts[5] = {"Recruit", "Veteran", "Elder", "Officer", "Leader"};
// The member actions: a role change, and removing the member from the group.
inline constexpr std::string_view kMemberActionRole = "role";
inline constexpr std::string_view kMemberActionRemove = "remove";
// The confirmation panel's two groups and their texts, by child name.
inline constexpr std::string_view kRoleChangeGroup = "ChangeRole";
// The text's name begins with the name of its group, here and in the remove pair below. A lookup
// must therefore compare whole names, since a prefix match on "ChangeRole" would accept both
// objects.
inline constexpr std::string_view kRoleChangeText = "ChangeRoleText";
inline constexpr std::string_view kRemoveMemberGroup = "RemoveMember";
inline constexpr std::string_view kRemoveMemberText = "RemoveMemberText";
// The member's name goes first and the role second, matched by position. The sentence is for
// reading, so a display text fits the second place and a role code does not: "Make Robin Elder?"
// against "Make Robin r3?".
inline constexpr std::string_view kRoleChangeSentence = "Make {} {}?";
inline constexpr std::string_view kRemoveMemberSentence = "Remove {} from the group?";
// The accept button of a join request's feed row, by object name.
inline constexpr std::string_view kFeedAcceptButton = "Accept";
inline constexpr std::string_view kDecisionRefused = "The decision was refused";
inline constexpr std::string_view kGroupSearchNoFilter = "a group search needs at least one filter mark";
inline constexpr std::string_view kGroupSearching = "searching groups for '{}'";
inline constexpr std::string_view kGroupRankingSearching = "searching ranking {} for '{}'";
inline constexpr std::string_view kGroupSearchFailed = "the group search failed: {}";
// States an effect as well as a cause: on a refusal the rows already listed are kept. If the
// search ever clears them instead, this text has to change too.
inline constexpr std::string_view kGroupSearchRefused = "the group search was refused ({}); the list stays";
inline constexpr std::string_view kGroupRankingFailed = "the group ranking failed: {}";
inline constexpr std::string_view kGroupDetailsShowing = "showing the details of group {}";
inline constexpr std::string_view kGroupDetailsOtherSource = "details from the second ranking";
inline constexpr std::string_view kGroupDetailsMissing = "group {} is not among the listed groups";
inline constexpr std::string_view kGroupDetailsFailed = "the group's details could not be loaded: {}";
inline constexpr std::string_view kGroupDetailsNoError = "no error text";
inline constexpr std::string_view kGroupRankingEmpty = "no groups to rank";
inline constexpr std::string_view kGroupRankingRow = "ranking row of group {}, own group {}";
inline constexpr std::string_view kGroupSelectRequest = "selecting join request {}";
inline constexpr std::string_view kGroupRequestRows = "{} join request rows";
inline constexpr std::string_view kGroupSelectMember = "selecting member {}";
inline constexpr std::string_view kGroupActionsOf = "actions of {}";
// Takes the member first and the raw role text second. Such a role has no entry among the five
// display texts, so there is no index to pick; falling back to entry 0 would present the member as
// a recruit.
inline constexpr std::string_view kGroupRoleUnreadable = "member {} has a role outside the five ({}); the role stays unpicked";
inline constexpr std::string_view kGroupRolePicked = "role dropdown at {}";
inline constexpr std::string_view kGroupRoleConfirm = "confirming role {}";
inline constexpr std::string_view kGroupDecided = "join request decided: {}";
inline constexpr std::string_view kGroupDecisionFailed = "the join request decision failed: {}";
inline constexpr std::string_view kGroupRequestAccepted = "join request accepted; reloading the members";
inline constexpr std::string_view kGroupRequestRejected = "join request {} rejected; feed rows {} then {}";
// Worded for both member actions, a role change and a removal, although the constant's name speaks
// of roles alone. The text also promises a reload of the group, so it fits only where one follows.
inline constexpr std::string_view kGroupRoleChanged = "member action done; reloading the group";
inline constexpr std::string_view kGroupRoleChangeFailed = "the member action failed: {}";

}  // namespace mossgrove::screens_texts
