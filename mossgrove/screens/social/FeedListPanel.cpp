/*
 * Registers the social panel and the friend row's data component with the engine, and holds the
 * panel's lifecycle and two lookup helpers used by its other methods. Awake claims the singleton
 * slot that Instance reads, Start connects the two text inputs to their handlers, and OnDestroy
 * stops a slide still running. The row and id helpers let event handlers turn away unusable ids
 * and rows that are already going away.
 */
#include "screens/social/FeedListPanel.h"

#include "api/ApiService.h"
#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "screens/ScreensTexts.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "screens/social/FriendRowData.h"
#include "ui/images/RemoteImageCache.h"

namespace mossgrove {

// Registers the id and name a friend row carries. OnFriendRowClicked reads both from the clicked
// row to open the right conversation, so a row without this component does not react to a click.
void FriendRowData::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("playerId", &FriendRowData::playerId).Field("playerName", &FriendRowData::playerName);
}

TERNWICK_COMPONENT(FriendRowData)

void FeedListPanel::Reflect(engine::TypeBuilder& type) {
    using P = FeedListPanel;
    // The base class registers its own members first, then the panel adds its own. Working state
    // such as friendRows, pendingRequests, conversationPartnerId and selectedMessage is not
    // registered.
    engine::MonoBehaviour::Reflect(type);
    // The quoted names are separate from the C++ identifiers: renaming a member in code leaves its
    // registered name as it was until the string is changed too.
    type.Field("apiService", &P::apiService).Field("imageCache", &P::imageCache);
    // Views
    type.Field("slidePanel", &P::slidePanel)
        .Field("panelRoot", &P::panelRoot)
        .Field("closedStateObject", &P::closedStateObject)
        .Field("openStateObject", &P::openStateObject)
        .Field("publicChatView", &P::publicChatView)
        .Field("requestIndicatorB", &P::requestIndicatorB)
        .Field("homeView", &P::homeView)
        .Field("secondView", &P::secondView)
        .Field("thirdView", &P::thirdView)
        .Field("conversationView", &P::conversationView)
        .Field("headerBar", &P::headerBar)
        .Field("requestIndicatorA", &P::requestIndicatorA)
        .Field("titleLabel", &P::titleLabel)
        .Field("shownFromLevelFive", &P::shownFromLevelFive)
        .Field("shownBelowLevelFive", &P::shownBelowLevelFive)
        .Field("slideDuration", &P::slideDuration)
        .Field("isOpen", &P::isOpen)
        .Field("openX", &P::openX)
        .Field("referenceScale", &P::referenceScale)
        .Field("closeNudgeX", &P::closeNudgeX)
        .Field("closedX", &P::closedX);
    // The methods registered in this function take no arguments. ToggleViews, which has a
    // parameter, is not among them.
    type.Method("TogglePanel", &P::TogglePanel)
        .Method("OpenPanel", &P::OpenPanel)
        .Method("ClosePanelScaled", &P::ClosePanelScaled)
        .Method("ShowHomeView", &P::ShowHomeView)
        .Method("ShowSecondView", &P::ShowSecondView)
        .Method("ShowThirdView", &P::ShowThirdView)
        .Method("ShowPublicChatView", &P::ShowPublicChatView)
        .Method("ShowChatOrHome", &P::ShowChatOrHome);
    // Friends
    type.Field("friendRowPrefab", &P::friendRowPrefab)
        .Field("friendsContainer", &P::friendsContainer)
        .Field("friendFilterInput", &P::friendFilterInput);
    type.Method("FilterFriends", &P::FilterFriends)
        .Method("ClearFriendRows", &P::ClearFriendRows)
        .Method("SendRelationRequest", &P::SendRelationRequest);
    // Requests
    type.Field("requestItemPrefab", &P::requestItemPrefab).Field("requestsContainer", &P::requestsContainer);
    // Search
    type.Field("searchRowPrefab", &P::searchRowPrefab)
        .Field("searchResultsContainer", &P::searchResultsContainer)
        .Field("searchInput", &P::searchInput);
    type.Method("SearchPlayers", &P::SearchPlayers);
    // Public chat
    type.Field("publicChatContainer", &P::publicChatContainer)
        .Field("publicMessagePrefab", &P::publicMessagePrefab)
        .Field("publicChatScroll", &P::publicChatScroll)
        .Field("publicMessageInput", &P::publicMessageInput)
        .Field("ownMessageColour", &P::ownMessageColour)
        .Field("otherMessageColour", &P::otherMessageColour);
    type.Method("SendPublicMessage", &P::SendPublicMessage);
    // Conversation
    type.Field("messageBubblePrefab", &P::messageBubblePrefab)
        .Field("conversationContainer", &P::conversationContainer)
        .Field("conversationScroll", &P::conversationScroll)
        .Field("privateMessageInput", &P::privateMessageInput);
    type.Method("SendPrivateMessage", &P::SendPrivateMessage);
    // Moderation
    type.Field("moderationDialog", &P::moderationDialog);
    type.Method("ModerateSelectedMessage", &P::ModerateSelectedMessage).Method("SubmitPenalty", &P::SubmitPenalty);
}

FeedListPanel* FeedListPanel::Instance() {
    return Singleton<FeedListPanel>::Get();
}

void FeedListPanel::SetInstance(FeedListPanel* panel) {
    Singleton<FeedListPanel>::Set(panel);
}

// With SceneKeepFirst a second copy in the scene does not take the slot from the first.
void FeedListPanel::Awake() {
    Singleton<FeedListPanel>::Claim(this, WakeRule::SceneKeepFirst);
}

void FeedListPanel::Start() {
    // The listeners are stored in the input fields, which may outlive the panel. They capture this
    // reference instead of a bare pointer and test it on each call, so a text change after the
    // panel is gone does nothing.
    engine::Ref<FeedListPanel> self(this);
    if (friendFilterInput)
        friendFilterInput->onValueChanged.AddListener([self](const std::string& text) {
            if (self) self->OnFriendFilterChanged(text);
        });
    // Tested apart from the filter input, so a scene with just one of the two fields still gets
    // that one connected.
    if (searchInput)
        searchInput->onValueChanged.AddListener([self](const std::string& text) {
            if (self) self->OnSearchTextChanged(text);
        });
}

// A tween still running would otherwise go on after its panel is destroyed; the check skips the
// kill when no slide is in progress.
void FeedListPanel::OnDestroy() {
    if (slideTween_.IsActive()) slideTween_.Kill();
}

// Gives the row kept under this id, or null when the id is unknown, the reference is empty or the
// object is being destroyed. The map is left unchanged, so a key can be present while this returns
// null; callers must test the result.
engine::GameObject* FeedListPanel::LiveRow(const std::map<int, engine::Ref<engine::GameObject>>& rows, int id) const {
    auto found = rows.find(id);
    if (found == rows.end()) return nullptr;
    engine::GameObject* row = found->second.Get();
    // The && binds tighter than the ?:, so both tests together choose between the row and null.
    return row && !row->IsDestroying() ? row : nullptr;
}

// Ids 1 and up pass silently, while 0 or -3 gives a warning and false. The caller has to stop on
// false, as ApplyEntryUpdate does for a message's sender and receiver.
bool FeedListPanel::HasId(int id, std::string_view what) const {
    if (id > 0) return true;
    engine::Log::Warning(FormatText(screens_texts::kSocialNoId, {what}), this);
    return false;
}

TERNWICK_COMPONENT(FeedListPanel)

}  // namespace mossgrove
