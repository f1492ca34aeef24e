// Session reset, sign-out, quitting, the store page and the panels of the entry screen.
#include <string>

#include "api/ApiService.h"
#include "api/ApiTexts.h"
#include "api/session/SessionManager.h"
#include "core/CoreTexts.h"
#include "core/PlayerStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Log.h"
#include "engine/serial/Resources.h"
#include "online/SocketManager.h"
#include "screens/textrequest/NoticeLogger.h"
#include "ui/effects/PanelTransitions.h"

namespace mossgrove {

namespace texts = session_texts;
using engine::Log;

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Anything of a session on disk: a player, a token or a token backup. A first run has none, and then there is
// nothing to clear (and the in-memory player state other screens set up is left alone).
bool HoldsStoredSession() {
    for (std::string_view key : {core_texts::kKeyPlayerId, core_texts::kKeyAccessToken, core_texts::kKeyRefreshToken,
                                 core_texts::kKeyAccessTokenBackup, core_texts::kKeyRefreshTokenBackup})
        if (engine::PlayerPrefs::HasKey(key)) return true;
    return false;
}

}  // namespace

void SessionManager::ResetSession() {
    Log::Info(texts::kResetting);  // also the normal first run: not a warning
    EndHomeLoading();
    // A client left running would go on reconnecting (and refreshing) behind the entry panels.
    if (SocketManager* socket = socketManager.Get()) socket->Disconnect();
    if (PlayerStore::HasSavedLogin()) {
        Log::Info(texts::kResetKeepsLogin);
    } else if (HoldsStoredSession()) {
        Log::Info(texts::kResetClears);
        PlayerStore::ClearSession();
    }
    SetStatusText({});
    SetActive(loadingPanel, false);
    SetActive(homePanel, false);
    if (!startPanel || !startPanel->activeInHierarchy()) {
        SetActive(welcomePanel, true);
        SetActive(signInPanel, true);
        SetActive(entryDecor, true);
        SetActive(startPanel, false);
    } else {
        SetActive(signInPanel, true);
        SetActive(entryDecor, true);
        StartCoroutine(PanelTransitions::CreateRoutine(startPanel, welcomePanel, 0.3f, 3.0f));
    }
    Log::Info(texts::kResetDone);
}

void SessionManager::SignOut() {
    SignOutFully(nullptr);
}

void SessionManager::ClearAndReloadScene() {
    SignOutFully(noticeLogger.Get());
}

void SessionManager::SignOutFully(NoticeLogger* notices) {
    EndHomeLoading();
    SetActive(welcomePanel, true);
    SetActive(signInPanel, true);
    if (SocketManager* socket = socketManager.Get()) socket->Disconnect();
    PlayerStore::ClearSession();
    if (notices) notices->LogSecondNotice();
    Log::Info(texts::kSignedOut);
    SetStatusText({});
    SetActive(loadingPanel, false);  // a sign-out during the home loading takes its panel down too
    SetActive(homePanel, false);
    SetActive(signedOutPanel, true);
    Log::Info(texts::kSignOutCleanup);
    engine::Resources::UnloadUnusedAssets();
}

void SessionManager::QuitGame() {
    engine::Application::Quit();
}

void SessionManager::OpenStorePage() {
    std::string address;
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::Android:
            address = std::string(texts::kStoreAndroidBase) + std::string(texts::kStoreAndroidApp);
            break;
        case engine::RuntimePlatform::WindowsPlayer:
            address = texts::kStoreWindows;
            break;
        default:
            break;
    }
    // Other platforms have no store page; an empty address is not handed to the browser.
    if (address.empty()) {
        Log::Warning(texts::kNoStorePage);
        return;
    }
    engine::Application::OpenURL(address);
}

void SessionManager::OpenUpdatePanel() {
    OpenPopup(updatePanel.Get());
}

void SessionManager::OpenConnectionErrorPanel() {
    OpenPopup(connectionErrorPanel.Get());
}

void SessionManager::OpenPopupPanel() {
    OpenPopup(noticePopup.Get());
}

void SessionManager::OpenFormPanelA() {
    Log::Info(texts::kOpeningForm);
    for (std::size_t i = 0; i < formPanelAParts.size(); ++i) SetActive(formPanelAParts[i], i == 0);
    StartCoroutine(PanelTransitions::CreateRoutine(signInPanel, formPanelA, 0.3f, 3.0f));
}

void SessionManager::OpenFormPanelB() {
    Log::Info(texts::kOpeningForm);
    StartCoroutine(PanelTransitions::CreateRoutine(signInPanel, formPanelB, 0.3f, 3.0f));
}

void SessionManager::RefreshAccessToken() {
    ApiService* api = apiService.Get();
    if (!api) return;
    StartCoroutine(api->UnauthorizedRoutine([](bool refreshed) {
        if (!refreshed) Log::Error(texts::kRefreshFailed);
    }));
}

engine::Routine SessionManager::ShowEntryPanelsRoutine() {
    Log::Info(texts::kShowingEntryPanels);
    SetActive(loadingPanel, false);
    SetActive(welcomePanel, true);
    SetActive(signInPanel, true);
    SetActive(entryDecor, true);
    SetActive(homePanel, false);
    co_await engine::NextFrame{};
}

}  // namespace mossgrove
