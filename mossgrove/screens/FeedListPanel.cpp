/*
 * Registers the feed panel's fields, claims its place as the shared instance and keeps simple
 * records of what callers ask of it. Reload requests and rows are counted and player lists are
 * stored, and the getters in the class hand these back, so these calls draw nothing.
 * SendRelationRequest goes further: it takes the player from the card, changes the card at once
 * and then starts a request on ApiService.
 */
#include "screens/FeedListPanel.h"

#include "api/ApiService.h"
#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "match/MatchTexts.h"
#include "match/ModeSwitchView.h"
#include "screens/ScreensTexts.h"
#include "ui/images/RemoteImageCache.h"

namespace mossgrove {

void FeedListPanel::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("isOpen", &FeedListPanel::isOpen);
    type.Field("openStateObject", &FeedListPanel::openStateObject);
    type.Field("closedStateObject", &FeedListPanel::closedStateObject);
    type.Field("shownWithEntries", &FeedListPanel::shownWithEntries);
    // Public chat
    type.Field("publicChatContainer", &FeedListPanel::publicChatContainer)
        .Field("publicMessagePrefab", &FeedListPanel::publicMessagePrefab)
        .Field("publicChatScroll", &FeedListPanel::publicChatScroll)
        .Field("conversationScroll", &FeedListPanel::conversationScroll)
        .Field("moderationDialog", &FeedListPanel::moderationDialog)
        .Field("imageCache", &FeedListPanel::imageCache)
        .Field("ownMessageColour", &FeedListPanel::ownMessageColour)
        .Field("otherMessageColour", &FeedListPanel::otherMessageColour);
    type.Method("SendRelationRequest", &FeedListPanel::SendRelationRequest);
}

FeedListPanel* FeedListPanel::Instance() {
    return Singleton<FeedListPanel>::Get();
}

void FeedListPanel::Awake() {
    Singleton<FeedListPanel>::Claim(this, WakeRule::SceneKeepFirst);
}

void FeedListPanel::ClosePanelScaled() {
    if (openStateObject) openStateObject->SetActive(false);
    if (closedStateObject) closedStateObject->SetActive(true);
}

void FeedListPanel::StartRoutines(bool reload) {
    if (!reload) return;
    ++reloadRequests_;
    engine::Log::Info(screens_texts::kFeedReload, this);
}

void FeedListPanel::CreateRow(const engine::Json&) {
    ++rowsCreated_;
}

// Replaces the stored list, while CreateItem appends to its own: two calls here leave the second
// list, two calls there leave both entries.
void FeedListPanel::Rebuild(const std::vector<PlayerSummary>& list) {
    shown_ = list;
}

void FeedListPanel::CreateItem(const PlayerSummary& entry) {
    createdItems_.push_back(entry);
}

TERNWICK_COMPONENT(FeedListPanel)

void FeedListPanel::SendRelationRequest() {
    ModeSwitchView* card = ModeSwitchView::Instance();
    ApiService* api = ApiService::Instance();
    // Both objects are needed before anything changes; otherwise the card could show no relation
    // with no request started.
    if (!card || !api) return;
    // Read once into a local, so the card, the log line and the request all use the same id.
    const int playerId = card->shownPlayerId;
    card->ApplyState(match_texts::kRelationNone, playerId);
    engine::Log::Info(FormatText(screens_texts::kRelationEnded, {std::to_string(playerId)}), this);
    // Runs on the ApiService object, so the StopAllCoroutines in RestartRefresh, which acts on
    // this panel, does not end it.
    api->StartCoroutine(api->FeedListRoutine(playerId, [](const FeedListReply&) {}, [](const std::string&) {}));
}

}  // namespace mossgrove
