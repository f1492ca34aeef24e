// The home loading after every sign-in: the user data and the screens it fills, the socket connection with its
// watch, the four lists, the server events, player-ready once connected, and the slide to the home panel.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "api/ApiReplyLog.h"
#include "api/ApiService.h"
#include "api/ApiTexts.h"
#include "api/session/SessionManager.h"
#include "api/session/SessionRecords.h"
#include "core/AssetRegistry.h"
#include "core/CoreTexts.h"
#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/SocketManager.h"
#include "online/controller/OnlineGameController.h"
#include "screens/CategoryTabsPanel.h"
#include "screens/social/FeedListPanel.h"
#include "screens/shop/ItemShopPanel.h"
#include "screens/LeaderboardList.h"
#include "screens/PlayerStatsPanel.h"
#include "screens/group/RecordListScreen.h"
#include "screens/TabScreenController.h"
#include "screens/UpgradeSlotsView.h"
#include "ui/collection/CollectionGrid.h"
#include "ui/effects/PanelTransitions.h"
#include "ui/lists/ItemSpawner.h"
#include "ui/popups/NoticePanel.h"
#include "ui/rows/StateIconRow.h"
#include "ui/timers/CountdownLabel.h"

namespace mossgrove {

namespace texts = session_texts;
using engine::Log;
using engine::Ref;

// What one home loading and its request callbacks share. `done`: the current step's request answered and
// its reply was applied. `ended`: the loading is over before the home panel (a failure, a reset, or a newer
// loading); every step checks it after each wait.
struct SessionManager::HomeLoading {
    bool done = false;
    bool ended = false;
};

namespace {

// Counts a live home loading routine for as long as its frame exists (stopped routines included).
class RunningCount {
public:
    explicit RunningCount(std::shared_ptr<int> count) : count_(std::move(count)) { ++*count_; }
    RunningCount(const RunningCount&) = delete;
    RunningCount& operator=(const RunningCount&) = delete;
    ~RunningCount() { --*count_; }

private:
    std::shared_ptr<int> count_;
};

void SetActive(const Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

std::string_view Presence(const std::string& token) {
    return token.empty() ? core_texts::kTokenMissing : core_texts::kTokenPresent;
}

std::string SecondsText(float seconds) {
    std::ostringstream text;
    text << seconds;
    return text.str();
}

}  // namespace

void SessionManager::EndHomeLoading() {
    if (loading_) loading_->ended = true;
}

engine::Routine SessionManager::EnterHomeRoutine(std::string playerIdText) {
    Log::Info(FormatText(texts::kHomeHandOver, {playerIdText}));
    ++homeLoadingStarts_;
    lastHomePlayerId_ = playerIdText;
    EndHomeLoading();  // a newer sign-in takes over from a loading still under way
    auto loading = std::make_shared<HomeLoading>();
    loading_ = loading;
    RunningCount running(loadingsRunning_);

    SetActive(welcomePanel, false);
    SetActive(homePanel, false);
    engine::Routine slideIn = PanelTransitions::CreateRoutine(startPanel, loadingPanel, 0.3f, 3.0f);
    co_await std::move(slideIn);
    if (loading->ended) co_return;

    Log::Info(FormatText(texts::kHomeLoadingFor, {playerIdText}));
    SetActive(loadingPanel, true);
    engine::Routine load = LoadUserDataRoutine(playerIdText);
    co_await std::move(load);
    if (loading->ended || !loading->done) {
        Log::Info(texts::kHomeLoadingEnded);
        co_return;
    }

    if (ItemShopPanel* shop = itemShop.Get()) shop->SelectEquippedItem();
    SetActive(entryDecor, false);
    engine::Routine slideOut = PanelTransitions::CreateRoutine(loadingPanel, homePanel, 0.3f, 3.0f);
    co_await std::move(slideOut);
}

engine::Routine SessionManager::LoadUserDataRoutine(std::string playerIdText) {
    if (!loading_ || loading_->ended) loading_ = std::make_shared<HomeLoading>();
    std::shared_ptr<HomeLoading> loading = loading_;
    const Ref<SessionManager> self(this);
    auto setProgress = [this](std::string_view text) {
        if (engine::TextMeshProUGUI* label = progressText.Get()) label->SetText(std::string(text));
    };
    // The failure callback of a step: one error, the session reset (which ends this loading).
    auto failure = [self, loading](std::string_view prefix) {
        return [self, loading, prefix](const std::string& error) {
            if (!self || loading->ended) return;
            Log::Error(FormatText(prefix, {error}));
            self->ResetSession();
        };
    };
    auto proceed = [loading] { return loading->done && !loading->ended; };

    Log::Info(FormatText(texts::kLoadingUserDataFor, {playerIdText}));
    setProgress(texts::kProgressUserData);
    ApiService* api = apiService.Get();
    if (!api) {
        failure(texts::kUserDataFailed)(std::string(api_texts::kNoClient));
        co_return;
    }
    loading->done = false;
    {
        engine::Routine request = api->SendGet<UserDataReply>(
            std::string(texts::kUserDataPath),
            [self, loading](const UserDataReply& reply) {
                if (self && !loading->ended && self->ApplyUserData(reply)) loading->done = true;
            },
            failure(texts::kUserDataFailed));
        co_await std::move(request);
    }
    if (!proceed()) co_return;

    // The socket. A connection that cannot even start skips the lists; the home panel still comes.
    if (!socketManager) socketManager = SocketManager::Instance();
    SocketManager* socket = socketManager.Get();
    engine::Task<bool> connect = socket ? socket->Connect() : engine::Task<bool>::FromError(std::string(texts::kNoSocketManager));
    if (connect.IsFaulted() || (connect.IsCompletedSuccessfully() && !connect.Result())) {
        Log::Error(FormatText(texts::kSocketFailed,
                              {connect.IsFaulted() ? connect.Error() : std::string(texts::kConnectNotConnected)}));
        setProgress(texts::kProgressConnectionFailed);
        co_return;
    }
    StartCoroutine(WaitForConnectRoutine(connect, texts::kConnectWatchSeconds));
    Log::Info(texts::kSocketStarted);

    setProgress(texts::kProgressPlayerList);
    loading->done = false;
    {
        engine::Routine request = api->PlayerListQueryRoutine(
            [self, loading](const std::vector<PlayerSummary>& list) {
                if (!self || loading->ended) return;
                PlayerStore::playerList = list;
                if (LeaderboardList* board = self->leaderboard.Get())
                    board->keptEntries = InPresenceOrder(list, texts::kFeedListLength);
                loading->done = true;
            },
            failure(texts::kPlayerListFailed));
        co_await std::move(request);
    }
    if (!proceed()) co_return;

    loading->done = false;
    {
        engine::Routine request = api->AuthorizedQueryRoutine(
            [loading](const AuthorizedQueryReply& reply) {
                if (loading->ended) return;
                if (FeedListPanel* feed = FeedListPanel::Instance()) {
                    feed->pendingRequests = ReadRecords<PlayerEntry>(reply.entries);
                    for (const PlayerEntry& entry : feed->pendingRequests) feed->CreateItem(entry);
                    if (!feed->pendingRequests.empty()) feed->SetRequestBadges(true);
                }
                loading->done = true;
            },
            failure(texts::kFeedFailed));
        co_await std::move(request);
    }
    if (!proceed()) co_return;

    setProgress(texts::kProgressFeedRefresh);
    loading->done = false;
    {
        engine::Routine request = api->FeedRefreshRoutine(
            FeedListPanel::Instance(), [loading](const FeedRefreshReply&) { loading->done = true; },
            failure(texts::kFeedRefreshFailed));
        co_await std::move(request);
    }
    if (!proceed()) co_return;

    setProgress(texts::kProgressTabScreen);
    loading->done = false;
    {
        engine::Routine request = api->TabScreenRoutine(
            tabScreen, [loading](const TabScreenReply&) { loading->done = true; }, failure(texts::kTabScreenFailed));
        co_await std::move(request);
    }
    if (!proceed()) co_return;

    setProgress(texts::kProgressSharedList);
    loading->done = false;
    {
        engine::Routine request = api->SharedListRoutine(
            [loading](const SharedListReply& reply) {
                if (loading->ended) return;
                if (RecordListScreen* screen = RecordListScreen::Instance()) screen->ApplyHomeLoadingReply(reply);
                loading->done = true;
            },
            failure(texts::kSharedListFailed));
        co_await std::move(request);
    }
    if (!proceed()) co_return;

    if (OnlineGameController* controller = onlineController.Get())
        controller->RegisterSocketEvents();
    else if (socket)
        OnlineGameController::SubscribeSocketEvents(*socket);
    StartCoroutine(LobbyReadyRoutine(connect));

    if (!PlayerStore::playerList.empty())
        if (FeedListPanel* feed = FeedListPanel::Instance())
            feed->Rebuild(InPresenceOrder(PlayerStore::playerList, texts::kFeedListLength));
    Log::Info(texts::kHomeLoadingDone);
}

engine::Routine SessionManager::WaitForConnectRoutine(engine::Task<bool> task, float seconds) {
    float elapsed = 0;
    while (!task.IsCompleted() && elapsed < seconds) {
        elapsed += engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
    if (!task.IsCompleted()) {
        Log::Warning(FormatText(texts::kConnectNotInTime, {SecondsText(seconds)}));
        co_return;
    }
    Log::Info(texts::kConnectFinished);
    if (task.IsFaulted()) Log::Error(FormatText(texts::kConnectRefused, {task.Error()}));
}

engine::Routine SessionManager::LobbyReadyRoutine(engine::Task<bool> task) {
    const std::shared_ptr<HomeLoading> loading = loading_;
    auto over = [loading] { return loading && loading->ended; };
    // Player-ready only reaches a connected server: wait for the connection, within the same watch.
    float elapsed = 0;
    while (!task.IsCompleted() && elapsed < texts::kConnectWatchSeconds && !over()) {
        elapsed += engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
    if (over()) co_return;
    SocketManager* socket = socketManager.Get();
    if (!task.IsCompletedSuccessfully() || !task.Result() || !socket || !socket->IsConnected()) {
        Log::Warning(texts::kPlayerReadyNotSent);
        co_return;
    }
    socket->Emit(texts::kEvtPlayerReady, engine::Json::object());
    Log::Info(texts::kPlayerReadySent);

    co_await engine::WaitForSeconds{texts::kLobbyReadyDelaySeconds};
    if (over()) co_return;
    OnlineGameController* controller = onlineController.Get();
    if (controller && controller->homePanel && controller->homePanel->activeInHierarchy()) {
        Log::Info(texts::kLobbyShown);
        co_return;
    }
    socket = socketManager.Get();
    if (!socket || !socket->IsConnected()) {
        Log::Warning(texts::kPlayerReadyNotSent);
        co_return;
    }
    Log::Info(texts::kLobbyReadySent);
    socket->Emit(texts::kEvtLobbyReady, engine::Json::object());
}

bool SessionManager::ApplyUserData(const UserDataReply& reply) {
    Log::Info(FormatText(texts::kUserDataReceived, {JsonForLog(engine::ToJson(reply), true)}));
    if (!reply.success || !reply.user) {
        Log::Error(texts::kUserDataUnusable);
        ResetSession();
        return false;
    }
    const SignInUser& user = *reply.user;
    if (ItemSpawner* spawner = ItemSpawner::Instance()) spawner->ShowOrHideForRecord(reply.signInCount);
    if (UpgradeSlotsView* slots = UpgradeSlotsView::Instance()) {
        slots->data = reply.upgradeSlots;
        slots->RefreshAll();
    }
    Log::Info(texts::kUserDataApplying);
    Log::Info(FormatText(texts::kUserDataSummary, {std::to_string(user.playerId), user.playerName,
                                                   std::to_string(user.level), user.pictureRef, user.profileText}));

    std::string access = PlayerStore::ReadStoredToken(PlayerStore::Token::Access);
    std::string refresh = PlayerStore::ReadStoredToken(PlayerStore::Token::Refresh);
    Log::Info(FormatText(texts::kUserDataTokens, {Presence(access), Presence(refresh)}));
    if (refresh.empty() && !access.empty()) {
        Log::Warning(texts::kRefreshTokenMissing);
        if (!PlayerStore::refreshToken.empty()) {
            Log::Info(texts::kRefreshTokenFromMemory);
            refresh = PlayerStore::refreshToken;
            PlayerStore::WriteStoredToken(PlayerStore::Token::Refresh, refresh);
            engine::PlayerPrefs::Save();
        } else {
            Log::Warning(texts::kRefreshTokenNotInMemory);
            PlayerStore::RestoreTokensFromBackup();
            refresh = PlayerStore::ReadStoredToken(PlayerStore::Token::Refresh);
            if (!refresh.empty()) Log::Info(texts::kRefreshTokenFromBackup);
        }
    }
    if (refresh.empty()) {
        Log::Error(texts::kRefreshTokenNowhere);
        ResetSession();
        return false;
    }

    SignInUser named = user;
    if (named.playerName.empty()) named.playerName = texts::kDefaultPlayerName;
    if (named.pictureRef.empty()) named.pictureRef = core_texts::kDefaultPictureRef;
    if (named.profileText.empty()) named.profileText = core_texts::kDefaultProfileText;
    std::shared_ptr<UserDataRecord> record =
        UserRecordFrom(named, std::move(access), std::move(refresh), reply.prices, reply.items);

    if (NoticePanel* notice = NoticePanel::Instance()) notice->ShowNotice(reply.notice ? &*reply.notice : nullptr);
    if (reply.notice && reply.notice->Kind == texts::kNoticeStopKind) {
        Log::Error(FormatText(texts::kUserDataStopNotice, {reply.notice->PrimaryText}));
        ResetSession();
        return false;
    }

    OnlineGameController::ShowNumberMessage(user.extraValue3);
    PlayerStore::SetProfile(record);
    if (OnlineGameController* controller = onlineController.Get()) controller->UpdateProfilePanel(*record);
    if (CountdownLabel* countdown = CountdownLabel::Instance(); countdown && !reply.countdown.is_null())
        countdown->StartCountdown(reply.countdown);
    // The entry's first member is the service's word on the sign-up form's row.
    engine::Json visibility = engine::Json::object();
    if (reply.rowVisibility.is_object() && !reply.rowVisibility.empty())
        visibility[std::string(texts::kRowVisibilityKey)] = reply.rowVisibility.begin().value();
    if (OnlineGameController* controller = onlineController.Get()) controller->ApplyRowVisibility(visibility);
    if (CollectionGrid* grid = CollectionGrid::Instance()) {
        grid->SetOwnedItems(reply.collection);
        grid->RebuildFromList(grid->ownedItems);
        grid->ApplySlotRecord(&reply.collectionSlots);
    }
    if (AssetRegistry* registry = AssetRegistry::Instance()) {
        std::vector<RegistryEntry> rows = reply.assetRows;
        registry->RebuildRows(rows);
    }
    if (StateIconRow* icons = StateIconRow::Instance()) icons->SetStates(reply.stateIcons);
    if (PlayerStatsPanel* stats = PlayerStatsPanel::Instance()) stats->ApplyStats(reply.stats);
    if (CategoryTabsPanel* tabs = CategoryTabsPanel::Instance()) tabs->SetItems(reply.categoryItems);
    if (!reply.itemsRecord.pictureEntries.empty()) {
        for (const PictureEntry& item : reply.itemsRecord.pictureEntries)
            Log::Info(FormatText(texts::kUserDataItem,
                                 {item.name, std::to_string(item.id), std::to_string(item.value)}));
        engine::Json keys = engine::Json::array();
        for (const KeyEntry& key : reply.itemsRecord.keyEntries) keys.push_back(engine::ToJson(key));
        Log::Info(FormatText(texts::kUserDataItemKeys, {JsonForLog(keys, true)}));
        if (ItemSpawner* spawner = ItemSpawner::Instance()) spawner->FillItems(reply.itemsRecord);
    }
    return true;
}

}  // namespace mossgrove
