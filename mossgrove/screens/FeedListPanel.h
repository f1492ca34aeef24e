#pragma once
// The feed list of the lobby's feed popup (the social panel). Here: its instance, the open flag of its side
// panel, closing that panel, the reload request (counted and logged), the friend rows' callers, and the public
// chat's refill and the conversation's scroll. Friends, requests, search and the conversation itself are still
// to come with the rest of the social panel.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"
#include "screens/PublicChatMessage.h"
#include "ui/records/PlayerSummary.h"

namespace engine {
class ScrollRect;
}

namespace mossgrove {

class RemoteImageCache;

class FeedListPanel : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    // The first live copy of the scene; null when there is none.
    static FeedListPanel* Instance();

    // Shows the closed state object in place of the open one. Leaves isOpen as it is.
    void ClosePanelScaled();
    // reload: the list is to be loaded again from its start; otherwise only a next page, which needs the
    // list itself and does nothing yet.
    void StartRoutines(bool reload);
    int reloadRequests() const { return reloadRequests_; }

    // Friend rows, a stand-in until the social panel's friends list builds real rows: a row is counted, a
    // rebuild keeps the list it was given.
    void CreateRow(const engine::Json& user);
    void Rebuild(const std::vector<PlayerSummary>& list);
    // One feed item for the entry; least form until the feed builds items: the entry is kept.
    void CreateItem(const PlayerSummary& entry);
    const std::vector<PlayerSummary>& createdItems() const { return createdItems_; }
    int rowsCreated() const { return rowsCreated_; }

    // The server's feed entries and records, in their least form until the feed builds its entries: each keeps
    // the payload it was given and changes nothing on screen.
    void ApplyEntryUpdate(const engine::Json& entry) { lastEntry = entry; }
    void AddEntry(const engine::Json& entry) { lastEntry = entry; }
    void RemoveEntry(const engine::Json& entry) { lastEntry = entry; }
    void HighlightEntry(const engine::Json& record, int mode) {
        lastEntry = record;
        highlightMode = mode;
    }
    void RemoveItem(const engine::Json& record) { lastEntry = record; }
    void ShowDetails(const engine::Json& record) { lastEntry = record; }
    engine::Json lastEntry;
    int highlightMode = -1;
    const std::vector<PlayerSummary>& shownSummaries() const { return shown_; }

    // ---- Public chat (FeedListPanelPublicChat.cpp) ----

    // Called once publicMessages (or currentKey) was replaced: stops every routine of the panel, logs, and
    // draws the whole public chat again.
    void RestartRefresh();
    int refreshRestarts() const { return refreshRestarts_; }
    // Destroys the chat's rows, then draws one row per message of publicMessages in order, ten a frame. A
    // removed message shows grey and in italics, without its moderation button. Rows are kept in
    // publicMessageRows by message id (an earlier row of that id is replaced).
    engine::Routine RefillPublicChatRoutine();
    // Three ends of frame, one line, then the conversation's vertical position 0 (the newest bubble in view).
    engine::Routine ScrollConversationRoutine();
    // Keeps the message and opens the moderation dialog; the dialog's pages and request come with the social
    // panel's moderation.
    void SelectMessageForModeration(const PublicChatMessage& message);
    static constexpr int kRowsPerFrame = 10;

    engine::Ref<engine::Transform> publicChatContainer;
    engine::Ref<engine::GameObject> publicMessagePrefab;
    engine::Ref<engine::ScrollRect> publicChatScroll;
    engine::Ref<engine::ScrollRect> conversationScroll;
    engine::Ref<engine::GameObject> moderationDialog;
    engine::Ref<RemoteImageCache> imageCache;  // passed to every picture load of the panel
    engine::Color ownMessageColour{1, 1, 1, 1};
    engine::Color otherMessageColour{1, 1, 1, 1};
    std::vector<PublicChatMessage> publicMessages;
    std::map<int, engine::Ref<engine::GameObject>> publicMessageRows;
    std::optional<PublicChatMessage> selectedMessage;

    // The player card's end-friendship button: the card shows no relation, and the end-friendship request
    // goes out for the player on show. For now the reply is only logged; the social panel completes it.
    void SendRelationRequest();

    std::vector<PlayerSummary> summaries;  // the panel's players, at most 20
    std::string currentKey;

    // Shown exactly while the feed has entries.
    std::vector<engine::Ref<engine::GameObject>> shownWithEntries;

    bool isOpen = false;  // the side panel is open
    engine::Ref<engine::GameObject> openStateObject;
    engine::Ref<engine::GameObject> closedStateObject;

protected:
    void Awake() override;

private:
    int reloadRequests_ = 0;
    int rowsCreated_ = 0;
    int refreshRestarts_ = 0;
    std::vector<PlayerSummary> shown_;
    std::vector<PlayerSummary> createdItems_;
};

}  // namespace mossgrove
