// The start-up: the delay, the saved sign-in, the service status, the version check and the hand-over to the
// home loading.
#include <memory>
#include <string>
#include <utility>

#include "api/ApiService.h"
#include "api/ApiTexts.h"
#include "api/session/SessionManager.h"
#include "api/session/SessionRecords.h"
#include "core/LoadingOverlay.h"
#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Log.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "ui/effects/UiEffects.h"

namespace mossgrove {

namespace texts = session_texts;
using engine::Log;
using engine::Ref;

engine::Routine SessionManager::DelayedSignInRoutine() {
    co_await engine::WaitForSeconds{2};
    StartCoroutine(SavedSignInRoutine());
}

engine::Routine SessionManager::SavedSignInRoutine() {
    Log::Info(texts::kSavedSignIn);
    PlayerStore::LoadProfile();
    PlayerStore::RestoreTokensFromBackup();
    PlayerStore::HasBothTokens();
    PlayerStore::SyncTokens();
    PlayerStore::EnsureRefreshToken();
    if (!PlayerStore::TryRestoreSession() && PlayerStore::HasSavedLogin()) {
        Log::Warning(texts::kSavedLoginIncomplete);
        if (PlayerStore::ValidateSession()) Log::Info(texts::kSavedLoginValid);
    }
    if (!PlayerStore::TryRestoreSession()) {
        ResetSession();
        co_return;
    }

    Log::Info(FormatText(texts::kSignedInAs, {PlayerStore::playerName}));
    if (engine::TextMeshProUGUI* progress = progressText.Get()) progress->SetText(std::string(texts::kCheckingService));
    // Every player sees the service's notice: no account is exempt on the client.
    auto state = std::make_shared<ServiceState>(ServiceState::Unreachable);
    engine::Routine status = CreateSessionReadyRoutine([state](ServiceState found) { *state = found; });
    co_await std::move(status);
    if (*state != ServiceState::Open) {
        Log::Warning(*state == ServiceState::Notice ? texts::kServiceNotice : texts::kServiceUnreachable);
        co_return;
    }

    auto accepted = std::make_shared<bool>(false);
    engine::Routine version = CheckVersionRoutine([accepted](bool ok) { *accepted = ok; });
    co_await std::move(version);
    if (!*accepted) {
        Log::Warning(texts::kVersionNotAccepted);
        co_return;
    }

    if (ApiService* api = apiService.Get()) api->ResetRefreshState();
    engine::Routine home = EnterHomeRoutine(std::to_string(PlayerStore::playerId));
    co_await std::move(home);
    if (signInPanel) signInPanel->SetActive(false);
}

engine::Routine SessionManager::CreateSessionReadyRoutine(std::function<void(ServiceState)> onDone) {
    ApiService* api = apiService.Get();
    auto found = std::make_shared<ServiceState>(ServiceState::Unreachable);
    if (api) {
        engine::Routine request = api->SendGet<ServiceStatusReply>(
            std::string(texts::kStatusPath),
            [found](const ServiceStatusReply& reply) {
                *found = reply.status == texts::kStatusNotice ? ServiceState::Notice : ServiceState::Open;
            },
            [](const std::string& error) { Log::Error(FormatText(texts::kStatusFailed, {error})); });
        co_await std::move(request);
    } else {
        Log::Error(FormatText(texts::kStatusFailed, {api_texts::kNoClient}));
    }
    if (*found == ServiceState::Notice) OpenPopupPanel();
    if (*found == ServiceState::Unreachable) OpenConnectionErrorPanel();
    if (onDone) onDone(*found);
}

engine::Routine SessionManager::CheckVersionRoutine(std::function<void(bool)> onDone) {
    VersionCheckRequest request{std::string(engine::PlatformName(engine::Application::platform())),
                                engine::Application::version()};
    Log::Info(FormatText(texts::kVersionPlatform, {request.platform}));
    Log::Info(FormatText(texts::kVersionNumber, {request.version}));
    if (engine::TextMeshProUGUI* label = versionText.Get())
        label->SetText(FormatText(texts::kVersionLabel, {request.version}));

    enum class Outcome { Accepted, UpdateRequired, Failed };
    auto outcome = std::make_shared<Outcome>(Outcome::Failed);
    if (ApiService* api = apiService.Get()) {
        engine::Routine send = api->SendJson<VersionCheckReply>(
            std::string(texts::kVersionPath), request,
            [outcome](const VersionCheckReply& reply) {
                *outcome = reply.isCurrent || !reply.updateRequired ? Outcome::Accepted : Outcome::UpdateRequired;
            },
            [](const std::string& error) { Log::Error(FormatText(texts::kVersionFailed, {error})); });
        co_await std::move(send);
    } else {
        Log::Error(FormatText(texts::kVersionFailed, {api_texts::kNoClient}));
    }
    if (*outcome == Outcome::UpdateRequired) OpenUpdatePanel();
    if (*outcome == Outcome::Failed) OpenConnectionErrorPanel();
    if (onDone) onDone(*outcome == Outcome::Accepted);
}

void SessionManager::OpenPopup(engine::GameObject* popup) {
    if (LoadingOverlay* overlay = loadingOverlay.Get()) overlay->Show(this);
    if (!popup) return;
    popup->SetActive(true);
    UiEffects::AnimateScale(popup->transform(), 0.6f);
}

}  // namespace mossgrove
