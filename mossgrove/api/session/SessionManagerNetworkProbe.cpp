// The network probe behind the entry panels' retry control.
#include <string>

#include "api/session/SessionManager.h"
#include "api/session/SessionTexts.h"
#include "core/ServerAddress.h"
#include "core/TextFormat.h"
#include "engine/net/WebRequest.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Log.h"
#include "ui/popups/OfflineRetryView.h"

namespace mossgrove {

namespace texts = session_texts;
using engine::Log;

namespace {
// A probe that hangs would leave the checking text up for good.
constexpr int kProbeTimeoutSeconds = 10;
}  // namespace

std::string_view SessionManager::ProbeAddress() const {
    return probeAddress.empty() ? texts::kProbeAddress : std::string_view(probeAddress);
}

void SessionManager::CheckReachability() {
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        SetStatusText(texts::kNoNetwork);
        if (welcomePanel) welcomePanel->SetActive(true);
        if (loadingPanel) loadingPanel->SetActive(false);
        if (OfflineRetryView* view = offlineRetryView.Get()) view->StartCoroutine(view->RetryRoutine());
        return;
    }
    SetStatusText(texts::kSignedIn);
    StartCoroutine(NetworkProbeRoutine());
}

engine::Routine SessionManager::NetworkProbeRoutine() {
    const std::string address(ProbeAddress());
    std::string error;
    if (!IsAllowedServerAddress(address)) {
        error = FormatText(texts::kProbeInsecure, {address});
    } else {
        engine::WebRequest request = engine::WebRequest::Get(address);
        request.SetTimeout(kProbeTimeoutSeconds);
        co_await request.SendWebRequest();
        if (request.Result() == engine::WebRequestResult::Success) {
            Log::Info(texts::kProbeReached, this);
            SetStatusText(texts::kNetworkReady);
            co_return;
        }
        error = request.Error();
    }
    Log::Error(FormatText(texts::kProbeFailedLog, {error}), this);
    SetStatusText(FormatText(texts::kProbeFailedStatus, {error}));
}

}  // namespace mossgrove
