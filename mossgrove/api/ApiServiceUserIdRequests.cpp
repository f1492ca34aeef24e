// The user-id requests: one player id in one field of UserIdBody, a reply that is checked, shown when refused,
// and announced on the socket when accepted.
#include <algorithm>
#include <functional>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "api/ApiReplyLog.h"
#include "api/ApiRequestBodies.h"
#include "api/ApiRequestFamily.h"
#include "api/ApiService.h"
#include "api/ApiTexts.h"
#include "core/TextFormat.h"
#include "engine/json/JsonRecord.h"
#include "engine/runtime/Log.h"
#include "online/SocketManager.h"
#include "core/PlayerStore.h"
#include "screens/social/FeedListPanel.h"
#include "screens/social/SocialRecords.h"
#include "screens/PlayerListView.h"
#include "ui/effects/UiEffects.h"
#include "ui/records/PlayerSummary.h"

namespace mossgrove {

namespace texts = api_texts;
using engine::Log;

namespace {

enum class IdField { First, Second, Third };

struct Endpoint {
    std::string_view path;
    IdField field;
    std::string_view noId;
    std::string_view failed;
    std::string_view done;
    std::string_view event;
    bool addsToFeed;
};

constexpr Endpoint kEndpointA{texts::kUserIdPathA, IdField::Third,  texts::kUserIdNoIdA, texts::kUserIdFailedA,
                              texts::kUserIdDoneA, texts::kEvtUserIdA, true};
constexpr Endpoint kEndpointB{texts::kUserIdPathB, IdField::First,  texts::kUserIdNoIdB, texts::kUserIdFailedB,
                              texts::kUserIdDoneB, texts::kEvtUserIdB, false};
constexpr Endpoint kEndpointC{texts::kUserIdPathC, IdField::Second, texts::kUserIdNoIdC, texts::kUserIdFailedC,
                              texts::kUserIdDoneC, texts::kEvtUserIdC, false};
constexpr Endpoint kEndpointD{texts::kUserIdPathD, IdField::First,  texts::kUserIdNoIdD, texts::kUserIdFailedD,
                              texts::kUserIdDoneD, texts::kEvtUserIdD, false};

UserIdBody BodyFor(const Endpoint& endpoint, int userId) {
    UserIdBody body;
    switch (endpoint.field) {
        case IdField::First:
            body.firstId = userId;
            break;
        case IdField::Second:
            body.secondId = userId;
            break;
        case IdField::Third:
            body.thirdId = userId;
            break;
    }
    return body;
}

// The accepted player gets a friend row and joins the friends list once; the panel shows the first friends.
void AddToFriends(const engine::Json& user) {
    PlayerEntry entry;
    if (!user.is_object()) return Log::Warning(texts::kUserIdNoPlayer);
    if (auto read = engine::FromJson(user, entry); !read.ok()) Log::Warning(read.ErrorText());
    FeedListPanel* feed = FeedListPanel::Instance();
    if (feed) feed->CreateRow(entry);
    auto& friends = PlayerStore::playerList;
    if (std::none_of(friends.begin(), friends.end(),
                     [&entry](const PlayerSummary& s) { return s.playerId == entry.playerId; }))
        friends.push_back(SummaryOf(entry));
    const auto shown = static_cast<std::ptrdiff_t>(std::min(friends.size(), texts::kFeedSummaryLimit));
    if (feed) feed->Rebuild(std::vector<PlayerSummary>(friends.begin(), friends.begin() + shown));
}

void OnUserIdReply(const Endpoint& endpoint, int userId, const UserIdReply& reply,
                   const std::function<void()>& onFailed) {
    Log::Info(JsonForLog(engine::ToJson(reply), true));
    if (reply.status != texts::kUserIdSuccessStatus || reply.error) {
        if (UiEffects* effects = UiEffects::Instance()) effects->ShowToast(reply.message, true, 5);
        Log::Warning(FormatText(texts::kUserIdRefused, {reply.message}));
        if (onFailed) onFailed();
        return;
    }
    Log::Info(FormatText(endpoint.done, {std::to_string(userId)}));
    if (SocketManager* socket = SocketManager::Instance()) socket->Emit(endpoint.event, userId);
    if (endpoint.addsToFeed) AddToFriends(reply.user);
}

void Send(ApiService& api, const Endpoint& endpoint, int userId, std::function<void()> onFailed = {}) {
    if (userId == 0) {
        Log::Warning(endpoint.noId);
        if (onFailed) onFailed();
        return;
    }
    api.StartCoroutine(api.SendJson<UserIdReply>(
        std::string(endpoint.path), BodyFor(endpoint, userId),
        [&endpoint, userId, onFailed](const UserIdReply& reply) { OnUserIdReply(endpoint, userId, reply, onFailed); },
        api_family::LoggedError(endpoint.failed, [onFailed](const std::string&) {
            if (onFailed) onFailed();
        })));
}

// The id of the list entry that `item` shows; none (after a warning) when there is no such entry.
std::optional<int> UserIdOfItem(const ApiService& api, engine::GameObject* item) {
    PlayerListView* list = api.listView.Get();
    if (!item || !list) {
        Log::Warning(texts::kUserIdNoItem);
        return std::nullopt;
    }
    auto entry = std::find_if(list->entries.begin(), list->entries.end(),
                              [item](const PlayerListView::Entry& e) { return e.view.Get() == item; });
    if (entry == list->entries.end()) {
        Log::Warning(texts::kUserIdItemNotListed);
        return std::nullopt;
    }
    return entry->userId;
}

}  // namespace

void ApiService::UserIdRequestA(int userId) { Send(*this, kEndpointA, userId); }
void ApiService::UserIdRequestB(int userId) { Send(*this, kEndpointB, userId); }
void ApiService::UserIdRequestC(int userId) { Send(*this, kEndpointC, userId); }
void ApiService::UserIdRequestD(int userId) { Send(*this, kEndpointD, userId); }
void ApiService::UserIdRequestA(int userId, std::function<void()> onFailed) {
    Send(*this, kEndpointA, userId, std::move(onFailed));
}
void ApiService::UserIdRequestB(int userId, std::function<void()> onFailed) {
    Send(*this, kEndpointB, userId, std::move(onFailed));
}
void ApiService::UserIdRequestC(int userId, std::function<void()> onFailed) {
    Send(*this, kEndpointC, userId, std::move(onFailed));
}
void ApiService::UserIdRequestD(int userId, std::function<void()> onFailed) {
    Send(*this, kEndpointD, userId, std::move(onFailed));
}

void ApiService::UserIdRequestAForItem(engine::GameObject* item) {
    if (std::optional<int> id = UserIdOfItem(*this, item)) Send(*this, kEndpointA, *id);
}

void ApiService::UserIdRequestBForItem(engine::GameObject* item) {
    if (std::optional<int> id = UserIdOfItem(*this, item)) Send(*this, kEndpointB, *id);
}

void ApiService::UserIdRequestDForItem(engine::GameObject* item) {
    if (std::optional<int> id = UserIdOfItem(*this, item)) Send(*this, kEndpointD, *id);
}

void ApiService::SendWithReplyCallback(SuccessCallback<ReplyCallbackReply> onReply, const ReplyCallbackBody& body) {
    StartCoroutine(SendJson<ReplyCallbackReply>(std::string(texts::kReplyCallbackPath), body, std::move(onReply),
                                                api_family::LoggedError(texts::kReplyCallbackFailed, {})));
}

void ApiService::SendWithReplyCallback(const ModerationRequest& request, std::function<void()> onFailed) {
    const bool withPenalty = request.withPenalty;
    StartCoroutine(SendJson<ReplyCallbackReply>(
        std::string(texts::kReplyCallbackPath), request,
        [withPenalty, onFailed](const ReplyCallbackReply& reply) {
            if (!reply.success) {
                Log::Warning(FormatText(texts::kModerationRefused, {reply.message}));
                if (onFailed) onFailed();
                return;
            }
            if (UiEffects* effects = UiEffects::Instance())
                effects->ShowToast(withPenalty ? texts::kModerationPenaltyDone : texts::kModerationRemovalDone,
                                   false, 5);
        },
        api_family::LoggedError(texts::kReplyCallbackFailed, [onFailed](const std::string&) {
            if (onFailed) onFailed();
        })));
}

}  // namespace mossgrove
