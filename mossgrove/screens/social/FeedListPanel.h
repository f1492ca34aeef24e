#pragma once
// The lobby's social panel: a side panel that slides in and holds the friends list, the friend requests the
// player received, a player search, the public chat and the private conversations with friends.
//
//   FeedListPanel::Instance()->Rebuild(InPresenceOrder(PlayerStore::playerList, 20));   // after sign-in
//   panel->HighlightEntry(summary, 1);   // a friend's presence event
//
// Rules:
// - The friends list is PlayerStore::playerList; rows follow its presence order (InPresenceOrder) and are
//   kept by player id. A friend already listed is never listed twice: a new-friend event or an accepted
//   request for a known player replaces that player's row.
// - Names, chat texts and conversation texts are other players' text: their labels show plain text, never
//   markup. Typed texts leave only through the JSON writer; the search text is escaped into the query.
// - Removals the panel makes before the server answered (an accepted or declined request, a changed friend
//   request, an ended friendship on the card, a moderated message) are put back when the request fails.
// - A new search stops the one still running, and opening a conversation stops the loading of the one before;
//   a reply for a conversation no longer open is dropped.
// - Moderation is offered when PlayerStore::moderatorLevel > 0. That is the client's gating only: the server
//   decides whether the moderator may remove a message or give a penalty.
// - Payloads that do not read give one log line and change nothing (a request-received event still shows the
//   markers). A row template without one of its children skips that child's step.
// One per scene (the first copy to wake stays; it is not kept across scene loads). Main thread only.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tweener.h"
#include "screens/social/ConversationMessage.h"
#include "screens/social/PublicChatMessage.h"
#include "screens/social/SocialRecords.h"
#include "ui/records/PlayerSummary.h"

namespace engine {
class ScrollRect;
class TMP_InputField;
class TextMeshProUGUI;
}  // namespace engine

namespace mossgrove {

class ApiService;
class RemoteImageCache;

class FeedListPanel : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    // The first live copy of the scene; null when there is none.
    static FeedListPanel* Instance();
    static void SetInstance(FeedListPanel* panel);

    engine::Ref<ApiService> apiService;       // the web client of the panel's requests
    engine::Ref<RemoteImageCache> imageCache;  // passed to every picture load of the panel

    // ---- Views (FeedListPanelViews.cpp) ----

    // Slides the panel in when closed, out when open, and flips isOpen.
    void TogglePanel();
    // Slide in / slide out; isOpen stays as it is. A slide stops the one running.
    void OpenPanel();
    void ClosePanelScaled();
    void ShowHomeView();
    void ShowSecondView();
    void ShowThirdView();
    void ShowPublicChatView();
    // The public chat when no view but home is up, otherwise home.
    void ShowChatOrHome();
    // The level gate: the full views from level 5 on. The argument is not read (the level decides).
    void ToggleViews(bool ignored = false);

    engine::Ref<engine::RectTransform> slidePanel;
    engine::Ref<engine::GameObject> panelRoot;
    engine::Ref<engine::GameObject> closedStateObject;
    engine::Ref<engine::GameObject> openStateObject;
    engine::Ref<engine::GameObject> publicChatView;
    engine::Ref<engine::GameObject> requestIndicatorB;
    engine::Ref<engine::GameObject> homeView;
    engine::Ref<engine::GameObject> secondView;
    engine::Ref<engine::GameObject> thirdView;
    engine::Ref<engine::GameObject> conversationView;
    engine::Ref<engine::GameObject> headerBar;
    engine::Ref<engine::GameObject> requestIndicatorA;
    engine::Ref<engine::TextMeshProUGUI> titleLabel;
    engine::Ref<engine::GameObject> shownFromLevelFive;
    engine::Ref<engine::GameObject> shownBelowLevelFive;
    float slideDuration = 0.3f;
    bool isOpen = false;
    float openX = -585.02f;
    float referenceScale = 1.0f;
    float closeNudgeX = -595.0f;
    float closedX = 11.0f;

    // ---- Friends (FeedListPanelFriends.cpp) ----

    // Replaces every friend row by one row per summary, in order, then orders them.
    void Rebuild(const std::vector<PlayerSummary>& summaries);
    void CreateFriendRow(const PlayerSummary& summary);
    // A friend row from a player entry (the accept reply): no unread marker, no card on the root button.
    void CreateRow(const PlayerEntry& entry);
    // Puts the rows in the friends list's presence order.
    void SortFriendRows();
    // A friend's presence status: kept in the friends list (a player not yet listed is added) and shown.
    void HighlightEntry(const PlayerSummary& summary, int status);
    void SetStatusLabel(engine::GameObject* row, int status);
    // A new friend (the server's event): listed once, with one row.
    void RemoveItem(const PlayerSummary& summary);
    // The first 20 friends whose name holds the filter text (ASCII case ignored).
    void FilterFriends();
    void OnFriendFilterChanged(const std::string& text);
    void ClearFriendRows();
    // The player card's end-friendship button: the card shows no relation at once; the friend leaves the list
    // when the server confirms, and the card shows the friendship again when it does not.
    void SendRelationRequest();

    engine::Ref<engine::GameObject> friendRowPrefab;
    engine::Ref<engine::Transform> friendsContainer;
    engine::Ref<engine::TMP_InputField> friendFilterInput;
    std::map<int, engine::Ref<engine::GameObject>> friendRows;

    // ---- Requests (FeedListPanelRequests.cpp) ----

    // The request-received and request-withdrawn events (a player entry each).
    void AddEntry(const engine::Json& payload);
    void RemoveEntry(const engine::Json& payload);
    void CreateItem(const PlayerEntry& entry);
    // Answer a received request; the item comes back when the answer fails.
    void AcceptRequest(int playerId);
    void RejectRequest(int playerId);
    void SetRequestBadges(bool active);
    // Shows or hides the marker child of one holder (a warning naming the holder when it has none).
    void SetChildActive(engine::Transform* holder, bool active);

    engine::Ref<engine::GameObject> requestItemPrefab;
    engine::Ref<engine::Transform> requestsContainer;
    std::vector<PlayerEntry> pendingRequests;
    std::map<int, engine::Ref<engine::GameObject>> requestItems;

    // ---- Search (FeedListPanelSearch.cpp) ----

    void SearchPlayers();
    void OnSearchReply(const SearchReply& reply);
    void OnSearchTextChanged(const std::string& text);
    void CreateSearchResultRow(const PlayerEntry& entry);
    // A search row's buttons; the buttons switch back when the request fails.
    void SendFriendRequest(int playerId);
    void CancelFriendRequest(int playerId);

    engine::Ref<engine::GameObject> searchRowPrefab;
    engine::Ref<engine::Transform> searchResultsContainer;
    engine::Ref<engine::TMP_InputField> searchInput;
    std::map<int, engine::Ref<engine::GameObject>> searchRows;

    // ---- Public chat (FeedListPanelPublicChat.cpp) ----

    // A live message: appended and drawn; the view follows when the player is at the newest messages.
    void ShowDetails(const PublicChatMessage& message);
    // Stops every routine of the panel (pending requests too) and draws the whole public chat again.
    void RestartRefresh();
    // force: scroll to the newest message; otherwise only when the player is already there.
    void StartRoutines(bool force);
    void SendPublicMessage();
    void EmitPublicMessage(const std::string& text);
    // Destroys the chat's rows, then draws one row per message of publicMessages in order, ten a frame. A
    // removed message shows grey and in italics, without its moderation button. Rows are kept in
    // publicMessageRows by message id (an earlier row of that id is replaced).
    engine::Routine RefillPublicChatRoutine();
    // Two frames, one line, then the chat's vertical position 0 (the newest message in view).
    engine::Routine ScrollPublicChatRoutine();
    static constexpr int kRowsPerFrame = 10;

    engine::Ref<engine::Transform> publicChatContainer;
    engine::Ref<engine::GameObject> publicMessagePrefab;
    engine::Ref<engine::ScrollRect> publicChatScroll;
    engine::Ref<engine::TMP_InputField> publicMessageInput;
    engine::Color ownMessageColour{1, 1, 1, 1};
    engine::Color otherMessageColour{1, 1, 1, 1};
    std::vector<PublicChatMessage> publicMessages;
    std::map<int, engine::Ref<engine::GameObject>> publicMessageRows;

    // ---- Conversation (FeedListPanelConversation.cpp) ----

    void OnFriendRowClicked(engine::GameObject* row);
    void OpenConversation(int partnerId, const std::string& partnerName);
    // Loads one page of a conversation; a load still running for an earlier one is stopped.
    void LoadConversation(int partnerId, int page, bool clear);
    void OnConversationReply(const ConversationReply& reply, bool clear);
    void CreateHistoryBubble(const ConversationMessage& message, bool append);
    void CreateMessageBubble(const PrivateMessage& message, bool append);
    // The private-message event: a bubble in the open conversation, else the friend row's unread marker.
    void ApplyEntryUpdate(const engine::Json& payload);
    void StartScrollConversation();
    void SendPrivateMessage();
    void EmitPrivateMessage(int partnerId, const std::string& text);
    // Three ends of frame, one line, then the conversation's vertical position 0 (the newest bubble in view).
    engine::Routine ScrollConversationRoutine();

    engine::Ref<engine::GameObject> messageBubblePrefab;
    engine::Ref<engine::Transform> conversationContainer;
    engine::Ref<engine::ScrollRect> conversationScroll;
    engine::Ref<engine::TMP_InputField> privateMessageInput;
    int conversationPartnerId = 0;

    // ---- Moderation (FeedListPanelModeration.cpp) ----

    // Keeps the message and opens the dialog on its first page.
    void SelectMessageForModeration(const PublicChatMessage& message);
    // Option A removes the selected message (shown removed at once); option B opens the penalty page.
    void ModerateSelectedMessage();
    // Removes the selected message with the penalty of the second page.
    void SubmitPenalty();

    engine::Ref<engine::GameObject> moderationDialog;
    std::optional<PublicChatMessage> selectedMessage;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Slide(bool in);
    void ShowConversationView(const std::string& partnerName);
    // Starts a routine only while the panel is up (a routine cannot run on an inactive object).
    void StartWhileActive(engine::Routine routine);
    void SendModeration(const ModerationRequest& request);
    // False, after one warning naming `what`, for an id a server record cannot have (0 or below).
    bool HasId(int id, std::string_view what) const;
    engine::GameObject* LiveRow(const std::map<int, engine::Ref<engine::GameObject>>& rows, int id) const;

    engine::Tweener slideTween_;
    engine::Coroutine search_;
    engine::Coroutine conversationLoad_;
    bool refillPending_ = false;  // a refill asked for while the panel was hidden
};

}  // namespace mossgrove
