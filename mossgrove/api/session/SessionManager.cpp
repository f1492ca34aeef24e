#include "api/session/SessionManager.h"

#include "api/ApiService.h"
#include "api/ApiTexts.h"
#include "core/LoadingOverlay.h"
#include "core/PlayerStore.h"
#include "core/Singleton.h"
#include "online/controller/OnlineGameController.h"
#include "screens/shop/ItemShopPanel.h"
#include "screens/LeaderboardList.h"
#include "screens/TabScreenController.h"
#include "screens/textrequest/NoticeLogger.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/SocketManager.h"
#include "ui/popups/OfflineRetryView.h"

namespace mossgrove {

namespace texts = session_texts;

void SessionManager::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("welcomePanel", &SessionManager::welcomePanel)
        .Field("progressText", &SessionManager::progressText)
        .Field("startPanel", &SessionManager::startPanel)
        .Field("homePanel", &SessionManager::homePanel)
        .Field("loadingPanel", &SessionManager::loadingPanel)
        .Field("signInPanel", &SessionManager::signInPanel)
        .Field("formPanelB", &SessionManager::formPanelB)
        .Field("formPanelA", &SessionManager::formPanelA)
        .Field("formPanelAParts", &SessionManager::formPanelAParts)
        .Field("updatePanel", &SessionManager::updatePanel)
        .Field("connectionErrorPanel", &SessionManager::connectionErrorPanel)
        .Field("noticePopup", &SessionManager::noticePopup)
        .Field("loadingOverlay", &SessionManager::loadingOverlay)
        .Field("signedOutPanel", &SessionManager::signedOutPanel)
        .Field("firstInput", &SessionManager::firstInput)
        .Field("secondInput", &SessionManager::secondInput)
        .Field("signInButton", &SessionManager::signInButton)
        .Field("signInButtonGraphic", &SessionManager::signInButtonGraphic)
        .Field("signInSpinner", &SessionManager::signInSpinner)
        .Field("statusLabel", &SessionManager::statusLabel)
        .Field("socketManager", &SessionManager::socketManager)
        .Field("entryDecor", &SessionManager::entryDecor)
        .Field("apiService", &SessionManager::apiService)
        .Field("versionText", &SessionManager::versionText)
        .Field("onlineController", &SessionManager::onlineController)
        .Field("leaderboard", &SessionManager::leaderboard)
        .Field("itemShop", &SessionManager::itemShop)
        .Field("tabScreen", &SessionManager::tabScreen)
        .Field("noticeLogger", &SessionManager::noticeLogger)
        .Field("offlineRetryView", &SessionManager::offlineRetryView)
        .Field("probeAddress", &SessionManager::probeAddress)
        .Method("OnSignInClicked", &SessionManager::OnSignInClicked)
        .Method("CheckReachability", &SessionManager::CheckReachability)
        .Method("SignOut", &SessionManager::SignOut)
        .Method("ClearAndReloadScene", &SessionManager::ClearAndReloadScene)
        .Method("QuitGame", &SessionManager::QuitGame)
        .Method("OpenStorePage", &SessionManager::OpenStorePage)
        .Method("OpenFormPanelA", &SessionManager::OpenFormPanelA)
        .Method("OpenFormPanelB", &SessionManager::OpenFormPanelB);
}

SessionManager* SessionManager::Instance() {
    return Singleton<SessionManager>::Get();
}

void SessionManager::SetInstance(SessionManager* instance) {
    Singleton<SessionManager>::Set(instance);
}

void SessionManager::Awake() {
    Singleton<SessionManager>::Claim(this, WakeRule::PersistentKeepFirst);
}

void SessionManager::Start() {
    if (Instance() != this) return;  // a later copy, on its way out
    engine::Log::Info(texts::kStarting);
    PlayerStore::LogStoredState(texts::kStoredStateLabel);
    signInBusy_ = false;
    StartCoroutine(DelayedSignInRoutine());
}

void SessionManager::SetStatusText(std::string_view text) {
    statusText_ = text;
    if (engine::TextMeshProUGUI* label = statusLabel.Get()) label->SetText(statusText_);
}

TERNWICK_COMPONENT(SessionManager)

}  // namespace mossgrove
