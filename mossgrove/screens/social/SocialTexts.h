/*
 * Holds the constants of the social panel: titles, names of child objects, log lines, request
 * paths and event names. The child names are lookup keys, so each has to match an object in the
 * scene or the row template. A "{}" marks a place for a value, and the values have to be passed in
 * the order of the marks. Some names are defined through others, so one change can reach several
 * kinds of row.
 */
#pragma once
// Fixed texts of the social panel (friends, requests, search, public chat, conversations, moderation).
#include <cstddef>
#include <string_view>

namespace mossgrove::screens_texts {

// ---- Social panel: views ----
inline constexpr std::string_view kSocialHomeTitle = "Friends";
// ShowSecondView, ShowThirdView and ShowPublicChatView write these three to the title label. The
// conversation view has no constant here, because its title is the partner's name.
inline constexpr std::string_view kSocialSecondTitle = "Friend requests";
inline constexpr std::string_view kSocialThirdTitle = "Find players";
inline constexpr std::string_view kSocialPublicChatTitle = "Public chat";
// The two children of the header bar.
inline constexpr std::string_view kSocialHeaderChildA = "Back";
// SetChildShown looks this up under the header bar. If no child has the name, nothing changes and
// nothing is logged, so a rename has to be made in the scene too.
inline constexpr std::string_view kSocialHeaderChildB = "ChatButton";
// The child of the sliding panel hidden once the panel is closed.
inline constexpr std::string_view kSocialCloseChild = "Overlay";
// At this level and above the social panel offers its full views.
inline constexpr int kSocialLevelGate = 5;

// ---- Social panel: friends ----
inline constexpr std::size_t kFriendListLength = 20;
// Children of a friend row, a request item and a search row (one name per role).
inline constexpr std::string_view kSocialPicture = "Picture";
// kChatRowName takes its value from this one, so a new name here also applies to public chat rows.
inline constexpr std::string_view kSocialName = "Name";
inline constexpr std::string_view kFriendUnread = "Unread";
inline constexpr std::string_view kFriendOpenConversation = "Open";
inline constexpr std::string_view kFriendStatus = "Status";
// One name serves two kinds of row, so a rename has to be made in both the request item and the
// search row.
inline constexpr std::string_view kRequestAccept = "Accept";  // also a search row's send-request button
inline constexpr std::string_view kRequestDecline = "Decline";  // also a search row's cancel-request button
// The marker under each received-requests marker holder.
inline constexpr std::string_view kRequestMarker = "Marker";
// Presence status texts: 1, 2, and 0 (or any other value).
inline constexpr std::string_view kStatusOnline = "online";
inline constexpr std::string_view kStatusPlaying = "in a match";
// PlayerEntry::status starts at 0, so an entry that came without a readable status falls under
// this text.
inline constexpr std::string_view kStatusOffline = "offline";
inline constexpr std::string_view kSocialNoId = "{}: no player or message id; left out";
inline constexpr std::string_view kFriendFilterEmpty = "friend filter: no text";
// The quotes show where the typed text begins and ends: a filter of "an" gives: no friend matches
// 'an'.
inline constexpr std::string_view kFriendFilterNoMatch = "friend filter: no friend matches '{}'";
// A full sentence without a place for a value, unlike the two lines after it, which take a player.
inline constexpr std::string_view kFriendshipEndFailed = "The friendship could not be ended. Try again later.";
inline constexpr std::string_view kFriendshipEndRefused = "the server kept the friendship with player {}";
inline constexpr std::string_view kFriendshipEnding = "ending the friendship with player {}";

// ---- Social panel: requests ----
inline constexpr std::string_view kRequestAccepting = "accepting the friend request of player {}";
inline constexpr std::string_view kRequestRejecting = "declining the friend request of player {}";
// The wording says the request is back on screen, so it is true only where the row has been shown
// again.
inline constexpr std::string_view kRequestAnswerFailed = "the answer to player {} failed; the request is shown again";
inline constexpr std::string_view kRequestMarkerMissing = "no requests marker under {}";
// Takes two values: the first stands before the colon and says what was being read, the second
// gives the detail.
inline constexpr std::string_view kRequestUnreadable = "{}: the payload is not a player entry: {}";
inline constexpr std::string_view kRequestAddEvent = "request received";
inline constexpr std::string_view kPresenceEvent = "presence";
inline constexpr std::string_view kNewFriendEvent = "new friend";
inline constexpr std::string_view kPublicChatEvent = "public message";
inline constexpr std::string_view kPrivateMessageEvent = "private message";
inline constexpr std::string_view kRequestRemoveEvent = "request withdrawn";

// ---- Social panel: search ----
inline constexpr std::string_view kSearchPath = "players/search?query=";
inline constexpr std::string_view kSearchEmpty = "player search: no text";
inline constexpr std::string_view kSearchReply = "player search reply: {}";
// Fits a SearchReply whose `players` is empty as an optional, which differs from a list with no
// entries.
inline constexpr std::string_view kSearchNoPlayers = "player search: the reply holds no players";
inline constexpr std::string_view kSearchFailed = "player search failed: {}";
inline constexpr std::string_view kSearchSending = "sending a friend request to player {}";
inline constexpr std::string_view kSearchCancelling = "withdrawing the friend request to player {}";
inline constexpr std::string_view kSearchRequestFailed = "the friend request change for player {} failed";

// ---- Social panel: public chat ----
inline constexpr std::string_view kFeedRefreshRestart = "refresh restarted";
inline constexpr std::string_view kFeedChatNoParts = "no public chat container or row template; nothing drawn";
inline constexpr std::string_view kPublicChatScrolled = "public chat scrolled to the newest message";
inline constexpr std::string_view kChatEmptyText = "nothing typed; nothing sent";
inline constexpr std::string_view kPublicChatSending = "public message: {}";
// An identifier, not a text for people, so it must stay as it is when the wording around it is
// changed or translated.
inline constexpr std::string_view kEvtPublicChatSend = "public_chat_send";
// The children of a public chat row.
inline constexpr std::string_view kChatRowBackground = "Background";
inline constexpr std::string_view kChatRowText = "Text";
// Follows kSocialPicture, as kBubblePicture does: friend rows, chat rows and bubbles share one
// name for the picture child.
inline constexpr std::string_view kChatRowPicture = kSocialPicture;
inline constexpr std::string_view kChatRowAuthorButton = "Author";
inline constexpr std::string_view kChatRowTime = "Time";
inline constexpr std::string_view kChatRowName = kSocialName;
inline constexpr std::string_view kChatRowModeration = "Moderation";
// A path of two steps, the button inside the child named by kChatRowModeration. The first part is
// written out again, so renaming that child means changing both constants.
inline constexpr std::string_view kChatRowModerationButton = "Moderation/Button";
// The author's name, then the name suffix: "Ann (Lv 4)".
inline constexpr std::string_view kChatRowNameLead = " (";
// Closes the bracket that kChatRowNameLead opens; the two have to be used as a pair around the
// suffix.
inline constexpr std::string_view kChatRowNameTail = ")";

// ---- Social panel: conversations ----
inline constexpr std::string_view kConversationPath = "chat/conversation/{}/{}";
inline constexpr std::string_view kConversationOpening = "opening the conversation with player {}";
inline constexpr std::string_view kConversationReply = "conversation reply: {}";
// Fits a ConversationReply whose `messages` was not filled, as opposed to a conversation with no
// messages yet.
inline constexpr std::string_view kConversationNoMessages = "conversation: the reply holds no messages";
inline constexpr std::string_view kConversationFailed = "conversation request failed: {}";
// The value is the player the reply belongs to, not the one now open: a reply for player 7 that
// comes while 9 is open names 7.
inline constexpr std::string_view kConversationStale = "conversation reply for player {} dropped: another is open";
inline constexpr std::string_view kFeedConversationScrolled = "conversation scrolled to the newest message";
inline constexpr std::string_view kPrivateMessageShown = "private message shown in the open conversation";
inline constexpr std::string_view kPrivateMessageMarked = "private message marked on the friend row";
inline constexpr std::string_view kPrivateMessageUnreadable = "private message: the payload does not read: {}";
// The message text comes first and the player second; swapped values would still give a line, but
// a misleading one.
inline constexpr std::string_view kPrivateMessageSending = "private message '{}' to player {}";
inline constexpr std::string_view kEvtPrivateMessageSend = "private_message_send";
// The children of a conversation bubble.
inline constexpr std::string_view kBubbleText = kChatRowText;
inline constexpr std::string_view kBubblePicture = kSocialPicture;
// Equal to kChatRowTime but written separately, so a change to one does not carry over to the
// other.
inline constexpr std::string_view kBubbleTime = "Time";
inline constexpr std::string_view kBubbleSender = "Sender";

// ---- Social panel: moderation ----
inline constexpr std::string_view kModerationOptions = "Options";
inline constexpr std::string_view kModerationMark = "Mark";
inline constexpr std::string_view kModerationFirstPage = "FirstPage";
inline constexpr std::string_view kModerationSecondPage = "SecondPage";
// This and the next three lie inside the second page. Renaming the child in kModerationSecondPage
// breaks all four paths unless they are changed with it.
inline constexpr std::string_view kModerationName = "SecondPage/Name";
inline constexpr std::string_view kModerationType = "SecondPage/Type";
inline constexpr std::string_view kModerationReason = "SecondPage/Reason";
inline constexpr std::string_view kModerationAmount = "SecondPage/Amount";
inline constexpr std::string_view kModerationRemovedNotice = "This message was removed by a moderator.";
inline constexpr std::string_view kPenaltyTypeA = "mute";
inline constexpr std::string_view kPenaltyTypeB = "ban";
// These three words fit PenaltyDetails::penaltyType, which is a string; a new kind of penalty
// needs its own word here.
inline constexpr std::string_view kPenaltyTypeC = "warning";
inline constexpr std::string_view kModerationSelected = "message chosen for moderation: {}";
inline constexpr std::string_view kModerationBadType = "moderation: no penalty type for value {}";
inline constexpr std::string_view kModerationNoMessage = "moderation: no message chosen";
// As with a failed request answer, the line is true only where the message has been shown again.
inline constexpr std::string_view kModerationFailed = "moderation of message {} failed; the message is shown again";

}  // namespace mossgrove::screens_texts
