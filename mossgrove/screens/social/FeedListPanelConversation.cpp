// The social panel's private conversations: opening one from a friend row, its history, live private
// messages with the friends' unread markers, and the player's own messages sent on the socket.
#include <algorithm>
#include <utility>

#include "api/ApiReplyLog.h"
#include "api/ApiService.h"
#include "api/forms/FormText.h"
#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/runtime/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "online/SocketManager.h"
#include "screens/ScreensTexts.h"
#include "screens/social/FeedListPanel.h"
#include "screens/social/FriendRowData.h"
#include "screens/social/SocialRows.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/images/RemoteImageView.h"

namespace mossgrove {

namespace texts = screens_texts;
using engine::Log;
using social_rows::Child;

namespace {

// What a bubble shows, gathered from either message record. The text members are views that own
// nothing, so the message they point into must outlive the BuildBubble call. Callers fill it by
// position, so reordering the members means changing both callers; level and badgeValue are both
// int and would swap unnoticed.
struct BubbleLook {
    std::string_view text;
    std::string_view picture;
    int level = 0;
    int badgeValue = 0;
    std::string_view time;
    std::string_view sender;
};

// Shared by history and live messages. Without a prefab or a container nothing is created, and a
// prefab lacking the picture child still gets its texts.
void BuildBubble(FeedListPanel& panel, const BubbleLook& look, bool append) {
    if (!panel.messageBubblePrefab || !panel.conversationContainer) return;
    engine::GameObject* bubble = engine::Instantiate(panel.messageBubblePrefab.Get());
    social_rows::SetPlainChildText(bubble, texts::kBubbleText, look.text);
    if (auto* picture = Child<RemoteImageView>(bubble, texts::kBubblePicture))
        picture->LoadWithOptions(look.picture, look.level, panel.imageCache.Get(), look.badgeValue);
    social_rows::SetPlainChildText(bubble, texts::kBubbleTime, look.time);
    social_rows::SetPlainChildText(bubble, texts::kBubbleSender, look.sender);
    bubble->transform()->SetParent(panel.conversationContainer.Get(), false);
    // The index counts within the parent, so this has to follow SetParent. With bubbles A and B
    // present, a new C gives A B C when appending and C A B otherwise.
    if (!append) bubble->transform()->SetSiblingIndex(0);
}

}  // namespace

// The partner id is stored before the conversation opens because the reply is compared with it.
// OpenConversation does not set it itself, so another caller has to do so first or the reply is
// dropped as stale.
void FeedListPanel::OnFriendRowClicked(engine::GameObject* row) {
    auto* data = row ? row->GetComponent<FriendRowData>() : nullptr;
    if (!data) return;
    conversationPartnerId = data->playerId;
    Log::Info(FormatText(texts::kConversationOpening, {std::to_string(data->playerId)}), this);
    OpenConversation(data->playerId, data->playerName);
    social_rows::SetChildShown(row, texts::kFriendUnread, false);
}

void FeedListPanel::OpenConversation(int partnerId, const std::string& partnerName) {
    ShowConversationView(partnerName);
    // The previous partner's bubbles go at once, not when the reply arrives, so they do not stand
    // under the new name while loading.
    if (conversationContainer) ThemeCatalog::DestroyChildren(conversationContainer.Get());
    LoadConversation(partnerId, 0, true);
}

// Uses the panel's own web client when set, otherwise the shared instance; with neither, nothing
// is requested.
void FeedListPanel::LoadConversation(int partnerId, int page, bool clear) {
    ApiService* api = apiService.Get();
    if (!api) api = ApiService::Instance();
    if (!api) return;
    std::string path = FormatText(texts::kConversationPath, {std::to_string(partnerId), std::to_string(page)});
    // Stopped before the activity check, so the earlier load ends even when the panel is inactive
    // and no new one can start.
    StopCoroutine(conversationLoad_);
    engine::Ref<FeedListPanel> self(this);
    if (!isActiveAndEnabled()) return;
    conversationLoad_ = StartCoroutine(api->SendGet<ConversationReply>(
        std::move(path),
        [self, partnerId, clear](const ConversationReply& reply) {
            FeedListPanel* me = self.Get();
            if (!me) return;
            // Guards against a change of partner during the request: if 12 was asked for and 15 is
            // open by now, the reply for 12 is logged and dropped.
            if (me->conversationPartnerId != partnerId) {
                Log::Info(FormatText(texts::kConversationStale, {std::to_string(partnerId)}), me);
                return;
            }
            me->OnConversationReply(reply, clear);
        },
        [self](const std::string& error) {
            Log::Error(FormatText(texts::kConversationFailed, {error}), self.Get());
        }));
}

// A refused reply or one without a message list leaves the bubbles as they are, since the clearing
// comes after that check.
void FeedListPanel::OnConversationReply(const ConversationReply& reply, bool clear) {
    Log::Info(FormatText(texts::kConversationReply, {JsonForLog(engine::ToJson(reply), true)}), this);
    if (!reply.succeeded || !reply.messages) {
        Log::Warning(texts::kConversationNoMessages, this);
        return;
    }
    // Clears again because ApplyEntryUpdate may have added live bubbles since the opening; one
    // that is also in this page would otherwise show twice.
    if (clear && conversationContainer) ThemeCatalog::DestroyChildren(conversationContainer.Get());
    // The clear flag doubles as append: a fresh page is added in the reply's order.
    for (const ConversationMessage& message : *reply.messages) CreateHistoryBubble(message, clear);
    // The layout is rebuilt now so that the container's size counts the new bubbles before the
    // scroll. The cast is needed because the field is a plain Transform and the rebuilder takes a
    // RectTransform.
    if (conversationContainer)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(conversationContainer.Get()))
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    StartScrollConversation();
}

void FeedListPanel::CreateHistoryBubble(const ConversationMessage& message, bool append) {
    BuildBubble(*this,
                {message.text, message.pictureUrl, message.level, message.badgeValue, message.timeText,
                 message.senderName},
                append);
}

// The live record nests picture, level, badge and name under its sender, while a history message
// carries them directly.
void FeedListPanel::CreateMessageBubble(const PrivateMessage& message, bool append) {
    BuildBubble(*this,
                {message.text, message.sender.pictureUrl, message.sender.level, message.sender.badgeValue,
                 message.timeText, message.sender.name},
                append);
}

// Handles messages in both directions. It draws a bubble or sets an unread marker, then updates
// the friend's date and the row order in either case.
void FeedListPanel::ApplyEntryUpdate(const engine::Json& payload) {
    PrivateMessage message;
    // The read runs first so that its error text is available to the warning; a payload that is
    // not an object is refused even if the read reports success.
    if (auto read = engine::FromJson(payload, message); !payload.is_object() || !read.ok()) {
        Log::Warning(FormatText(texts::kPrivateMessageUnreadable, {read.ErrorText()}), this);
        return;
    }
    if (!HasId(message.senderId, texts::kPrivateMessageEvent) || !HasId(message.receiverId, texts::kPrivateMessageEvent))
        return;
    const bool own = message.senderId == PlayerStore::playerId;
    // The partner is the other side of the message. For player 7, both 7 to 12 and 12 to 7 give
    // partner 12.
    const int partner = own ? message.receiverId : message.senderId;
    // The view must be up and show this very partner. A message for another friend, or one
    // arriving while another view is up, becomes a marker on the row.
    if (conversationView && conversationView->activeSelf() && partner == conversationPartnerId) {
        Log::Info(texts::kPrivateMessageShown, this);
        CreateMessageBubble(message, true);
        // Only the player's own message scrolls the view, so a friend's message does not move a
        // player who is reading further up.
        if (own) StartScrollConversation();
    } else {
        Log::Info(texts::kPrivateMessageMarked, this);
        if (engine::GameObject* row = LiveRow(friendRows, partner))
            social_rows::SetChildShown(row, texts::kFriendUnread, true);
    }
    // Taken by reference so that the new date lands in the stored list, and written before the
    // sort. A partner missing from the list is not added and causes no sort.
    auto& friends = PlayerStore::playerList;
    auto found = std::find_if(friends.begin(), friends.end(),
                              [partner](const PlayerSummary& s) { return s.playerId == partner; });
    if (found != friends.end()) {
        found->date = message.timeText;
        SortFriendRows();
    }
}

void FeedListPanel::StartScrollConversation() {
    StartWhileActive(ScrollConversationRoutine());
}

void FeedListPanel::SendPrivateMessage() {
    // A missing input counts as empty text and returns below, so the later SetText needs no null
    // check of its own.
    const std::string text = forms::Trimmed(privateMessageInput ? privateMessageInput->text() : std::string());
    if (text.empty()) {
        Log::Info(texts::kChatEmptyText, this);
        return;
    }
    // No bubble is drawn here. The player's own message appears when ApplyEntryUpdate receives it
    // with the player's id as sender.
    EmitPrivateMessage(conversationPartnerId, text);
    privateMessageInput->SetText({});
}

void FeedListPanel::EmitPrivateMessage(int partnerId, const std::string& text) {
    Log::Info(FormatText(texts::kPrivateMessageSending, {text, std::to_string(partnerId)}), this);
    if (SocketManager* socket = SocketManager::Instance())
        socket->Emit(texts::kEvtPrivateMessageSend, engine::ToJson(PrivateMessagePayload{partnerId, text}));
}

engine::Routine FeedListPanel::ScrollConversationRoutine() {
    for (int i = 0; i < 3; ++i) co_await engine::WaitForEndOfFrame{};
    Log::Info(texts::kFeedConversationScrolled, this);
    // Tested after the waits, since the scroll view may have gone in the meantime.
    if (conversationScroll) conversationScroll->SetVerticalNormalizedPosition(0);
}

}  // namespace mossgrove
