// The social panel's friends list: rows by player id in presence order, presence events, new friends, the
// name filter and the end of a friendship from the player card.
#include <algorithm>
#include <utility>

#include "api/ApiService.h"
#include "api/forms/FormText.h"
#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "match/MatchTexts.h"
#include "match/ModeSwitchView.h"
#include "screens/LeaderboardList.h"
#include "screens/ScreensTexts.h"
#include "screens/social/FeedListPanel.h"
#include "screens/social/FriendRowData.h"
#include "screens/social/SocialRows.h"
#include "ui/effects/UiEffects.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/images/RemoteImageView.h"
#include "ui/lists/ItemListBuilder.h"

namespace mossgrove {

namespace texts = screens_texts;
using engine::Log;
using social_rows::Child;

namespace {

// The fields a friend row shows, from a summary or a player entry.
struct FriendLook {
    int playerId = 0;
    std::string name;
    std::string picture;
    int level = 0;
    int badgeValue = 0;
    // Comes from a summary's rank or an entry's status. ApplyStatus reads 1 as online, 2 as
    // playing and anything else, this default of 0 included, as offline.
    int status = 0;
    bool unread = false;
};

// Copies friends in stored order, not presence order. The min keeps the end iterator inside the
// list: a count of 50 with 3 friends copies 3, and no friends gives an empty result.
std::vector<PlayerSummary> FirstFriends(std::size_t count) {
    const std::vector<PlayerSummary>& friends = PlayerStore::playerList;
    return {friends.begin(), friends.begin() + static_cast<std::ptrdiff_t>(std::min(count, friends.size()))};
}

// The pointer leads into the stored list itself, so writing through it changes the friend for the
// whole game. It holds only until playerList next grows or loses an element, so use it at once and
// do not keep it.
PlayerSummary* FindFriend(int playerId) {
    auto& friends = PlayerStore::playerList;
    auto found = std::find_if(friends.begin(), friends.end(),
                              [playerId](const PlayerSummary& s) { return s.playerId == playerId; });
    return found == friends.end() ? nullptr : &*found;
}

// Text and colour are set together in each case because a live row is relabelled in place: a
// friend going from playing to offline must not keep the blue. Callers pass the result of their
// child lookup straight in, so a null label is accepted and ignored.
void ApplyStatus(engine::TextMeshProUGUI* label, int status) {
    if (!label) return;
    switch (status) {
        case 1:
            label->SetText(std::string(texts::kStatusOnline));
            label->SetColor(engine::Color(0, 0.6f, 0, 1));
            break;
        case 2:
            label->SetText(std::string(texts::kStatusPlaying));
            label->SetColor(engine::Color(0, 0.6f, 1, 1));
            break;
        default:
            label->SetText(std::string(texts::kStatusOffline));
            label->SetColor(engine::Color(0.3f, 0.3f, 0.3f, 1));
            break;
    }
}

// The card is looked up at the click, not when the row is built, so a row can exist before the
// card does.
void OpenCard(int playerId) {
    if (ModeSwitchView* card = ModeSwitchView::Instance()) card->OpenPopup(playerId);
}

}  // namespace

// Shared by CreateFriendRow and CreateRow: one row under friendsContainer, kept under the player's id. A row
// already kept for that id is replaced, so one friend never shows twice.
static engine::GameObject* BuildFriendRow(FeedListPanel& panel, const FriendLook& look, bool cardOnRoot) {
    // Leaving before the map is touched means a panel without its prefab or container gets no
    // empty entry in friendRows.
    if (!panel.friendRowPrefab || !panel.friendsContainer) return nullptr;
    engine::GameObject* row = engine::Instantiate(panel.friendRowPrefab.Get(), panel.friendsContainer.Get());
    // The lookup adds an empty entry for a new id. Holding it by reference lets the old row be
    // destroyed and the new one stored in the same slot.
    auto& kept = panel.friendRows[look.playerId];
    if (engine::GameObject* old = kept.Get(); old && old != row) engine::Object::Destroy(old);
    kept = row;
    // The conversation listener below passes on only the row object, so this component is where
    // the row itself carries its player's id and name.
    if (auto* data = row->GetComponent<FriendRowData>()) {
        data->playerId = look.playerId;
        data->playerName = look.name;
    }
    if (auto* picture = Child<RemoteImageView>(row, texts::kSocialPicture))
        picture->LoadWithOptions(look.picture, look.level, panel.imageCache.Get(), look.badgeValue);
    social_rows::SetPlainChildText(row, texts::kSocialName, look.name);
    social_rows::SetChildShown(row, texts::kFriendUnread, look.unread);
    if (auto* open = Child<engine::Button>(row, texts::kFriendOpenConversation)) {
        // The listener can outlive both the panel and the row, so it holds Refs and tests them at
        // the click instead of keeping raw pointers.
        engine::Ref<FeedListPanel> self(&panel);
        engine::Ref<engine::GameObject> rowRef(row);
        open->onClick.AddListener([self, rowRef] {
            if (self && rowRef) self->OnFriendRowClicked(rowRef.Get());
        });
    }
    // Rows made from a summary also open the player card when the row itself is clicked; rows made
    // from a player entry do not.
    if (cardOnRoot)
        if (auto* button = row->GetComponent<engine::Button>())
            button->onClick.AddListener([id = look.playerId] { OpenCard(id); });
    ApplyStatus(Child<engine::TextMeshProUGUI>(row, texts::kFriendStatus), look.status);
    return row;
}

// Replaces the shown friends and the item builder's entries with the given list. That list may be
// a part of the friends, such as filter matches, and playerList itself is not changed. An empty
// list leaves no rows.
void FeedListPanel::Rebuild(const std::vector<PlayerSummary>& summaries) {
    const std::vector<PlayerSummary> list = summaries;  // the caller may pass the friends list itself
    if (friendsContainer) ThemeCatalog::DestroyChildren(friendsContainer.Get());
    // The map is emptied along with the container, so BuildFriendRow starts from fresh slots and
    // does not find rows that were just destroyed.
    friendRows.clear();
    for (const PlayerSummary& summary : list) CreateFriendRow(summary);
    // The builder is given the same people in the order of the list passed in; the presence order
    // set below affects only the rows.
    if (ItemListBuilder* builder = ItemListBuilder::Instance()) {
        std::vector<UserEntry> users;
        users.reserve(list.size());
        for (const PlayerSummary& s : list)
            users.push_back(UserEntry{s.playerId, s.playerName, s.level, s.pictureRef, s.badgeValue});
        builder->ClearAndRefill(&users);
    }
    SortFriendRows();
}

// A summary holds the presence status in rank, and any unread message turns the mark on: rank 2
// with unreadCount 3 gives a playing row with the mark. The braces fill FriendLook by position, so
// a change to the order of its fields must be made here and in CreateRow too.
void FeedListPanel::CreateFriendRow(const PlayerSummary& summary) {
    BuildFriendRow(*this,
                   {summary.playerId, summary.playerName, summary.pictureRef, summary.level, summary.badgeValue,
                    summary.rank, summary.unreadCount > 0},
                   true);
}

// A player entry brings no unread count, so the mark starts hidden.
void FeedListPanel::CreateRow(const PlayerEntry& entry) {
    BuildFriendRow(*this, {entry.playerId, entry.name, entry.pictureUrl, entry.level, entry.badgeValue, entry.status,
                           false},
                   false);
}

// Moves existing rows and creates none. Positions come from the full friends list, so friends
// without a live row are passed over: with A, B, C in order and rows for A and C only, A gets
// index 0 and C gets 2.
void FeedListPanel::SortFriendRows() {
    if (PlayerStore::playerList.empty()) return;
    const std::vector<PlayerSummary> sorted = InPresenceOrder(PlayerStore::playerList, PlayerStore::playerList.size());
    for (std::size_t i = 0; i < sorted.size(); ++i)
        if (engine::GameObject* row = LiveRow(friendRows, sorted[i].playerId))
            row->transform()->SetSiblingIndex(static_cast<int>(i));
}

// Handles a presence event by updating the stored friend first, then the row, then the order. For
// a friend already stored only the status changes; the name and picture stay as they were.
void FeedListPanel::HighlightEntry(const PlayerSummary& summary, int status) {
    if (!HasId(summary.playerId, texts::kPresenceEvent)) return;
    if (PlayerSummary* known = FindFriend(summary.playerId)) {
        known->rank = status;
    } else {
        PlayerSummary added;
        added.playerId = summary.playerId;
        added.playerName = summary.playerName;
        added.pictureRef = summary.pictureRef;
        added.date = summary.date;
        // The status argument is the one stored, not the rank that came with the summary, just as
        // for a friend already known.
        added.rank = status;
        PlayerStore::playerList.push_back(std::move(added));
    }
    // A row destroyed by the filter counts as none: the friend gets a row again.
    if (engine::GameObject* row = LiveRow(friendRows, summary.playerId))
        SetStatusLabel(row, status);
    else
        CreateFriendRow(summary);
    // Runs last because the order is worked out from playerList, which must already hold the new
    // status.
    SortFriendRows();
}

// Changes only the label. Storing the status and sorting the rows is left to the caller, as
// HighlightEntry does.
void FeedListPanel::SetStatusLabel(engine::GameObject* row, int status) {
    ApplyStatus(Child<engine::TextMeshProUGUI>(row, texts::kFriendStatus), status);
}

// Turns a player into a friend on screen: the search result goes, a friend row appears and the
// friend is stored.
void FeedListPanel::RemoveItem(const PlayerSummary& summary) {
    if (!HasId(summary.playerId, texts::kNewFriendEvent)) return;
    if (engine::GameObject* found = LiveRow(searchRows, summary.playerId)) engine::Object::Destroy(found);
    CreateFriendRow(summary);
    // A repeated event for the same player replaces the row through BuildFriendRow, and this check
    // keeps the stored list free of a second entry.
    if (!FindFriend(summary.playerId)) PlayerStore::playerList.push_back(summary);
    SortFriendRows();
}

// The rows go before the query is read, so a blank query or one without a match leaves the list
// empty. friendRows still holds entries for the destroyed rows, which is why other methods look
// rows up with LiveRow.
void FeedListPanel::FilterFriends() {
    if (friendsContainer) ThemeCatalog::DestroyChildren(friendsContainer.Get());
    // Both sides are compared in lower case and the match may lie anywhere in the name: " AnN "
    // becomes "ann" and finds "Joanna".
    const std::string query = forms::Lower(forms::Trimmed(friendFilterInput ? friendFilterInput->text() : std::string()));
    if (query.empty()) {
        Log::Info(texts::kFriendFilterEmpty, this);
        return;
    }
    std::vector<PlayerSummary> matches;
    for (const PlayerSummary& summary : PlayerStore::playerList) {
        // Matches are taken in stored order and cut off at the list length; presence order is
        // applied only afterwards, in Rebuild.
        if (matches.size() >= texts::kFriendListLength) break;
        if (!summary.playerName.empty() && forms::Lower(summary.playerName).find(query) != std::string::npos)
            matches.push_back(summary);
    }
    if (matches.empty()) {
        Log::Info(FormatText(texts::kFriendFilterNoMatch, {query}), this);
        return;
    }
    Rebuild(matches);
}

// Only an emptied field acts here and brings the unfiltered list back. Other typing changes
// nothing until FilterFriends runs.
void FeedListPanel::OnFriendFilterChanged(const std::string& text) {
    if (text.empty()) Rebuild(FirstFriends(texts::kFriendListLength));
}

// Walks from the last child to the first, so removing one cannot shift the index of a child still
// to be visited.
void FeedListPanel::ClearFriendRows() {
    if (!friendsContainer) return;
    for (int i = friendsContainer->childCount() - 1; i >= 0; --i)
        engine::Object::Destroy(friendsContainer->GetChild(i)->gameObject());
}

// Ends the friendship with the player on the open card. The card changes at once; the stored lists
// and the rows change only after the server agrees, and a refusal or a failed request puts the
// card back.
void FeedListPanel::SendRelationRequest() {
    ModeSwitchView* card = ModeSwitchView::Instance();
    if (!card) return;
    const int id = card->shownPlayerId;
    if (id == -1) return;
    card->ApplyState(match_texts::kRelationNone, id);
    ApiService* api = ApiService::Instance();
    if (!api) return;
    Log::Info(FormatText(texts::kFriendshipEnding, {std::to_string(id)}), this);
    // Back to the friendship on the card while it still shows this player.
    const auto restoreCard = [id] {
        // If the card has moved from player 7 to player 8 before the answer for 7 arrives, the
        // card of 8 is left alone.
        if (ModeSwitchView* shown = ModeSwitchView::Instance(); shown && shown->shownPlayerId == id)
            shown->ApplyState(match_texts::kRelationFriends, id);
    };
    // On the client: a chat refill, which stops the panel's routines, must not drop the answer.
    engine::Ref<FeedListPanel> self(this);
    api->StartCoroutine(api->FeedListRoutine(
        id,
        [self, id, restoreCard](const FeedListReply& reply) {
            // A reply can arrive and still refuse the change; that ends here, while a request that
            // failed altogether goes to the second callback.
            if (!reply.success) {
                Log::Warning(FormatText(texts::kFriendshipEndRefused, {std::to_string(id)}), self.Get());
                restoreCard();
                return;
            }
            const auto sameId = [id](const PlayerSummary& s) { return s.playerId == id; };
            // The stored friend must go before Rebuild, which is fed from this list. The
            // leaderboard keeps its own entries, so they are cleaned separately. Both happen even
            // if the panel is gone; only the redraw needs it.
            std::erase_if(PlayerStore::playerList, sameId);
            if (LeaderboardList* board = LeaderboardList::Instance()) std::erase_if(board->keptEntries, sameId);
            if (self) self->Rebuild(FirstFriends(texts::kFriendListLength));
        },
        [restoreCard](const std::string&) {
            if (UiEffects* effects = UiEffects::Instance())
                effects->ShowToast(std::string(texts::kFriendshipEndFailed), true, 5);
            restoreCard();
        }));
}

}  // namespace mossgrove
