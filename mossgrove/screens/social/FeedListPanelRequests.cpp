// The social panel's received friend requests: items by player id, the two markers, and the answers.
#include <algorithm>
#include <utility>

#include "api/ApiService.h"
#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Button.h"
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

// Gives an entry only when the payload is an object and all of it could be read; otherwise the
// reason is logged with the event's name and a half-filled entry is thrown away.
std::optional<PlayerEntry> ReadEntry(const FeedListPanel& panel, std::string_view event, const engine::Json& payload) {
    if (!payload.is_object()) {
        Log::Warning(FormatText(texts::kRequestUnreadable, {event, "not an object"}), &panel);
        return std::nullopt;
    }
    PlayerEntry entry;
    if (auto read = engine::FromJson(payload, entry); !read.ok()) {
        Log::Warning(FormatText(texts::kRequestUnreadable, {event, read.ErrorText()}), &panel);
        return std::nullopt;
    }
    return entry;
}

// A missing holder becomes null, which SetChildActive accepts, so the two markers work
// independently of each other.
engine::Transform* HolderOf(const engine::Ref<engine::GameObject>& holder) {
    return holder ? holder->transform() : nullptr;
}

using RequestAnswer = void (ApiService::*)(int, std::function<void()>);

// Takes the request off the screen at once; it comes back, item and markers, when the answer fails.
void Answer(FeedListPanel& panel, int playerId, std::string_view logFormat, RequestAnswer request) {
    Log::Info(FormatText(logFormat, {std::to_string(playerId)}), &panel);
    auto& pending = panel.pendingRequests;
    auto found = std::find_if(pending.begin(), pending.end(),
                              [playerId](const PlayerEntry& e) { return e.playerId == playerId; });
    // The entry is copied because found points into the list that is about to be erased from, and
    // the failure callback needs the data to rebuild the item.
    std::optional<PlayerEntry> answered;
    if (found != pending.end()) answered = *found;
    if (auto item = panel.requestItems.find(playerId); item != panel.requestItems.end() && item->second)
        engine::Object::Destroy(item->second.Get());
    // Removes all entries of this player, not just the one found: AddEntry appends without looking
    // for an earlier one.
    std::erase_if(pending, [playerId](const PlayerEntry& e) { return e.playerId == playerId; });
    // The markers go out only with the last request: with two pending, answering one leaves them
    // on.
    if (pending.empty()) panel.SetRequestBadges(false);

    ApiService* api = panel.apiService.Get();
    if (!api) api = ApiService::Instance();
    if (!api) return;
    engine::Ref<FeedListPanel> self(&panel);
    (api->*request)(playerId, [self, playerId, answered] {
        FeedListPanel* me = self.Get();
        // If the player had no pending entry when answering, there is no copy to restore from and
        // the screen stays as it is.
        if (!me || !answered) return;
        Log::Warning(FormatText(texts::kRequestAnswerFailed, {std::to_string(playerId)}), me);
        // This check prevents a second entry for the same player, and a newer item from being
        // replaced by the older copy.
        const bool listed = std::any_of(me->pendingRequests.begin(), me->pendingRequests.end(),
                                        [playerId](const PlayerEntry& e) { return e.playerId == playerId; });
        if (listed) return;  // the server sent the request again meanwhile
        me->CreateItem(*answered);
        // CreateItem builds only the visible item, so the list and the markers are brought back
        // separately, undoing all that was taken away above.
        me->pendingRequests.push_back(*answered);
        me->SetRequestBadges(true);
    });
}

}  // namespace

void FeedListPanel::AddEntry(const engine::Json& payload) {
    std::optional<PlayerEntry> entry = ReadEntry(*this, texts::kRequestAddEvent, payload);
    if (entry && HasId(entry->playerId, texts::kRequestAddEvent)) {
        CreateItem(*entry);
        // The entry is moved from, so this has to come after CreateItem has read it.
        pendingRequests.push_back(std::move(*entry));
    }
    SetRequestBadges(true);
}

// Used when a request disappears without an answer from this panel. Only the id is used, but the
// whole payload must be readable. An id with no item or entry changes nothing in the list.
void FeedListPanel::RemoveEntry(const engine::Json& payload) {
    std::optional<PlayerEntry> entry = ReadEntry(*this, texts::kRequestRemoveEvent, payload);
    if (!entry || !HasId(entry->playerId, texts::kRequestRemoveEvent)) return;
    const int id = entry->playerId;
    if (engine::GameObject* item = LiveRow(requestItems, id)) engine::Object::Destroy(item);
    std::erase_if(pendingRequests, [id](const PlayerEntry& e) { return e.playerId == id; });
    if (pendingRequests.empty()) SetRequestBadges(false);
}

// Builds the visible item only; pendingRequests and the markers are the caller's task. Calling it
// again for the same player replaces the earlier item.
void FeedListPanel::CreateItem(const PlayerEntry& entry) {
    if (!requestItemPrefab || !requestsContainer) return;
    engine::GameObject* item = engine::Instantiate(requestItemPrefab.Get(), requestsContainer.Get());
    auto& kept = requestItems[entry.playerId];
    if (engine::GameObject* old = kept.Get(); old && old != item) engine::Object::Destroy(old);  // one per player
    kept = item;
    if (auto* picture = Child<RemoteImageView>(item, texts::kSocialPicture))
        picture->LoadWithOptions(entry.pictureUrl, entry.level, imageCache.Get(), entry.badgeValue);
    social_rows::SetPlainChildText(item, texts::kSocialName, entry.name);
    engine::Ref<FeedListPanel> self(this);
    // The listeners get a copy of the id because entry is a reference that ends with the caller.
    const int id = entry.playerId;
    if (auto* accept = Child<engine::Button>(item, texts::kRequestAccept))
        accept->onClick.AddListener([self, id] {
            if (self) self->AcceptRequest(id);
        });
    if (auto* decline = Child<engine::Button>(item, texts::kRequestDecline))
        decline->onClick.AddListener([self, id] {
            if (self) self->RejectRequest(id);
        });
}

// Accepting and rejecting share Answer and differ only in the log text and in the service method
// handed over, so a change to the restore logic covers both.
void FeedListPanel::AcceptRequest(int playerId) {
    Answer(*this, playerId, texts::kRequestAccepting, &ApiService::UserIdRequestA);
}

void FeedListPanel::RejectRequest(int playerId) {
    Answer(*this, playerId, texts::kRequestRejecting, &ApiService::UserIdRequestC);
}

void FeedListPanel::SetRequestBadges(bool active) {
    SetChildActive(HolderOf(requestIndicatorB), active);
    SetChildActive(HolderOf(requestIndicatorA), active);
}

// Switches the marker child and leaves the holder itself as it is. A holder without a marker is
// logged by name and otherwise ignored.
void FeedListPanel::SetChildActive(engine::Transform* holder, bool active) {
    if (!holder) return;
    engine::Transform* marker = holder->Find(texts::kRequestMarker);
    if (!marker) {
        Log::Warning(FormatText(texts::kRequestMarkerMissing, {holder->gameObject()->GetName()}), this);
        return;
    }
    marker->gameObject()->SetActive(active);
}

}  // namespace mossgrove
