// The social panel's player search: the escaped query, the result rows and their friend-request buttons.
#include <utility>

#include "api/ApiReplyLog.h"
#include "api/ApiService.h"
#include "api/forms/FormText.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/net/Url.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "match/MatchTexts.h"
#include "match/ModeSwitchView.h"
#include "screens/ScreensTexts.h"
#include "screens/social/FeedListPanel.h"
#include "screens/social/SocialRows.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/images/RemoteImageView.h"

namespace mossgrove {

namespace texts = screens_texts;
using engine::Log;
using social_rows::Child;

namespace {

// Which of a search row's two buttons shows: send while no request of the local player is pending.
void ShowRequestPending(engine::GameObject* row, bool pending) {
    // Search rows reuse the child names of the request items: the accept name holds the send
    // button, the decline name the cancel button.
    social_rows::SetChildShown(row, texts::kRequestAccept, !pending);
    social_rows::SetChildShown(row, texts::kRequestDecline, pending);
}

using RequestChange = void (ApiService::*)(int, std::function<void()>);

// Shared by sending and cancelling; pending is the state the row should have once the request
// succeeds. The buttons switch at once and switch back on failure: sending shows cancel, and a
// failed send shows the send button again.
void ChangeRequest(FeedListPanel& panel, int playerId, bool pending, std::string_view logFormat,
                   RequestChange request) {
    Log::Info(FormatText(logFormat, {std::to_string(playerId)}), &panel);
    auto found = panel.searchRows.find(playerId);
    // The row itself is remembered, not looked up again by id in the callback. A newer search may
    // have built another row for this player from fresher data, and a late failure must not change
    // that one.
    engine::Ref<engine::GameObject> row = found != panel.searchRows.end() ? found->second : nullptr;
    if (row) ShowRequestPending(row.Get(), pending);
    ApiService* api = panel.apiService.Get();
    if (!api) api = ApiService::Instance();
    if (!api) return;
    engine::Ref<FeedListPanel> self(&panel);
    (api->*request)(playerId, [self, row, pending, playerId] {
        Log::Warning(FormatText(texts::kSearchRequestFailed, {std::to_string(playerId)}), self.Get());
        if (row) ShowRequestPending(row.Get(), !pending);
    });
}

}  // namespace

// Starts a search from the typed text; the rows are drawn later, in OnSearchReply. The old results
// stay visible until an answer arrives, and a failed request leaves them there.
void FeedListPanel::SearchPlayers() {
    const std::string text(forms::Trimmed(searchInput ? searchInput->text() : std::string()));
    if (text.empty()) {
        Log::Warning(texts::kSearchEmpty, this);
        return;
    }
    ApiService* api = apiService.Get();
    if (!api) api = ApiService::Instance();
    if (!api) return;
    // The text is the player's own typing: escaped, it stays one query value.
    std::string path = std::string(texts::kSearchPath) + engine::EscapeUrl(text);
    StopCoroutine(search_);  // an older answer must not replace this one's rows
    engine::Ref<FeedListPanel> self(this);
    // The handle is kept so that the next search can stop this one. The routine runs on the panel,
    // so RestartRefresh ends it as well.
    search_ = StartCoroutine(api->SendGet<SearchReply>(
        std::move(path),
        [self](const SearchReply& reply) {
            if (self) self->OnSearchReply(reply);
        },
        [self](const std::string& error) { Log::Error(FormatText(texts::kSearchFailed, {error}), self.Get()); }));
}

// The old rows are cleared before the reply is judged, so an unsuccessful reply or one without a
// player list leaves the results empty.
void FeedListPanel::OnSearchReply(const SearchReply& reply) {
    Log::Info(FormatText(texts::kSearchReply, {JsonForLog(engine::ToJson(reply), true)}), this);
    if (searchResultsContainer) ThemeCatalog::DestroyChildren(searchResultsContainer.Get());
    // Cleared along with the container, as the same players may come back in the new results and
    // need fresh slots.
    searchRows.clear();
    if (!reply.succeeded || !reply.players) {
        Log::Warning(texts::kSearchNoPlayers, this);
        return;
    }
    for (const PlayerEntry& entry : *reply.players) CreateSearchResultRow(entry);
}

// Emptying the field removes the results; any other typing waits for SearchPlayers. The map keeps
// its entries, whose Refs are tested before use.
void FeedListPanel::OnSearchTextChanged(const std::string& text) {
    if (text.empty() && searchResultsContainer) ThemeCatalog::DestroyChildren(searchResultsContainer.Get());
}

void FeedListPanel::CreateSearchResultRow(const PlayerEntry& entry) {
    // Existing friends are left out of the results, while an entry that names no relation still
    // gets a row.
    if (!entry.relation.empty() && entry.relation == match_texts::kRelationFriends) return;
    if (!searchRowPrefab || !searchResultsContainer) return;
    engine::GameObject* row = engine::Instantiate(searchRowPrefab.Get(), searchResultsContainer.Get());
    auto& kept = searchRows[entry.playerId];
    if (engine::GameObject* old = kept.Get(); old && old != row) engine::Object::Destroy(old);  // one per player
    kept = row;
    if (auto* picture = Child<RemoteImageView>(row, texts::kSocialPicture))
        picture->LoadWithOptions(entry.pictureUrl, entry.level, imageCache.Get(), entry.badgeValue);
    social_rows::SetPlainChildText(row, texts::kSocialName, entry.name);
    auto* send = Child<engine::Button>(row, texts::kRequestAccept);
    auto* cancel = Child<engine::Button>(row, texts::kRequestDecline);
    const int id = entry.playerId;
    // The two buttons work as a pair, one replacing the other, so if either is missing neither
    // gets a listener.
    if (send && cancel) {
        engine::Ref<FeedListPanel> self(this);
        send->onClick.AddListener([self, id] {
            if (self) self->SendFriendRequest(id);
        });
        cancel->onClick.AddListener([self, id] {
            if (self) self->CancelFriendRequest(id);
        });
        // A request sent earlier opens the row with the cancel button; any other relation opens it
        // with the send button.
        ShowRequestPending(row, entry.relation == match_texts::kRelationSent);
    }
    if (auto* button = row->GetComponent<engine::Button>())
        button->onClick.AddListener([id] {
            if (ModeSwitchView* card = ModeSwitchView::Instance()) card->OpenPopup(id);
        });
}

// Sending and cancelling are mirror images: they pass opposite pending values to ChangeRequest,
// each with its own service method.
void FeedListPanel::SendFriendRequest(int playerId) {
    ChangeRequest(*this, playerId, true, texts::kSearchSending, &ApiService::UserIdRequestD);
}

void FeedListPanel::CancelFriendRequest(int playerId) {
    ChangeRequest(*this, playerId, false, texts::kSearchCancelling, &ApiService::UserIdRequestB);
}

}  // namespace mossgrove
