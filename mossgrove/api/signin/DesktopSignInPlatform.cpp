// The platform sign-in side of the desktop client: its configuration and the result handler.
#include <optional>
#include <string>

#include "api/ApiTexts.h"
#include "api/SignInException.h"
#include "api/session/SessionManager.h"
#include "api/signin/DesktopSignInClient.h"
#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "ui/effects/UiEffects.h"

namespace mossgrove {

namespace texts = signin_texts;

// Makes a new configuration object at each call. SetConfiguration compares pointers, so a second
// call counts as a different configuration even with equal contents.
void DesktopSignInClient::Configure() {
    auto configuration = std::make_shared<PlatformSignInConfiguration>();
    configuration->clientId = clientId;
    configuration->requestEmail = true;
    configuration->requestIdToken = true;
    // Stored before the try block, so configuration() returns the new object even when it is
    // refused.
    configuration_ = configuration;
    try {
        PlatformSignIn::SetConfiguration(std::move(configuration));
    } catch (const SignInException& refused) {
        engine::Log::Warning(FormatText(texts::kConfigureRefused, {refused.what()}), this);
    }
}

// DefaultInstance creates the instance if there is none, so after this call the configuration in
// use can no longer be exchanged for another.
void DesktopSignInClient::Disconnect() {
    PlatformSignIn::DefaultInstance().Release();
}

void DesktopSignInClient::OnPlatformSignInFinished(const engine::Task<PlatformSignInUser>& task) {
    if (task.IsFaulted()) {
        const std::string error = task.Error();
        // The task carries its error as text alone, so the status code has to be recovered from
        // that text; errors without one take the other branch.
        if (std::optional<int> code = SignInException::CodeOf(error)) {
            ShowStatus(FormatText(texts::kPlatformFailed,
                                  {PlatformSignInStatusName(*code), SignInException::MessageOf(error)}));
        } else {
            ShowStatus(FormatText(texts::kPlatformFailedOther, {error}));
        }
        return;
    }
    if (task.IsCanceled()) {
        // Cancelling is the player's own choice, so it gets a passing toast and leaves the status
        // text alone.
        if (UiEffects* effects = UiEffects::Instance()) effects->ShowToast(texts::kPlatformCancelled, false, 5);
        return;
    }
    // A task that has not finished yet passes both tests above and is ignored here, before Result
    // is read.
    if (!task.IsCompletedSuccessfully()) return;
    SessionManager* session = sessionManager.Get();
    if (!session) return engine::Log::Error(texts::kNoSessionManager, this);
    const PlatformSignInUser& user = task.Result();
    session->StartCoroutine(session->CredentialSignInRoutine(user.idToken, user.nonce));
}

}  // namespace mossgrove
