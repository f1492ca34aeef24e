// The sign-in forms: the button's checks and busy state, and the exchange the two sign-in routines share.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "api/ApiReplyLog.h"
#include "api/ApiService.h"
#include "api/ApiTexts.h"
#include "api/session/SessionManager.h"
#include "api/session/SessionRecords.h"
#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRecord.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "engine/runtime/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"

namespace mossgrove {

namespace texts = session_texts;
using engine::Log;

namespace {

// Overwrites a secret before its memory is given back.
void Wipe(std::string& secret) {
    std::fill(secret.begin(), secret.end(), '\0');
    secret.clear();
}

bool ReadSignInReply(std::string_view text, SignInReply& reply, std::string& error) {
    engine::ParseResult parsed = engine::TryParse(text);
    if (!parsed.ok() || !parsed.value.is_object()) {
        error = parsed.ok() ? std::string("not a JSON object") : parsed.error;
        return false;
    }
    engine::FromJson(parsed.value, reply);
    return true;
}

}  // namespace

void SessionManager::OnSignInClicked() {
    if (signInBusy_) return;
    std::string first = firstInput ? firstInput->text() : std::string();
    std::string second = secondInput ? secondInput->text() : std::string();
    if (first.empty() || second.empty()) {
        SetStatusText(texts::kMissingInput);
        Wipe(second);
        return;
    }
    SetStatusText({});
    signInBusy_ = true;
    if (signInButton) signInButton->SetInteractable(false);
    if (signInButtonGraphic) signInButtonGraphic->SetEnabled(false);
    if (signInSpinner) signInSpinner->SetActive(true);
    // The password leaves the field with the request: it is not kept for a second try.
    if (secondInput) secondInput->SetTextWithoutNotify({});
    StartCoroutine(FormSignInRoutine(std::move(first), std::move(second)));
}

engine::Routine SessionManager::FormSignInRoutine(std::string first, std::string second) {
    return SignInExchange(texts::kFormSignIn, std::move(first), std::move(second), true);
}

engine::Routine SessionManager::CredentialSignInRoutine(std::string first, std::string second) {
    return SignInExchange(texts::kCredentialSignIn, std::move(first), std::move(second), false);
}

void SessionManager::EndFormBusy() {
    signInBusy_ = false;
    if (signInButton) signInButton->SetInteractable(true);
    if (signInButtonGraphic) signInButtonGraphic->SetEnabled(true);
    if (signInSpinner) signInSpinner->SetActive(false);
}

engine::Routine SessionManager::SignInExchange(const texts::SignInForm& form, std::string first,
                                               std::string second, bool fromForm) {
    std::string url = ApiService::BuildUrl(form.path);
    Log::Info(FormatText(texts::kSignInStart, {url}));
    engine::WebRequest request = [&] {
        engine::WebForm fields;
        fields.AddField(std::string(form.firstField), first);
        fields.AddField(std::string(form.secondField), second);
        return engine::WebRequest::Post(url, fields);
    }();
    Wipe(second);
    request.SetRequestHeader(texts::kSignInHeader, texts::kSignInHeaderValue);
    // A sign-in that hangs must not keep the form locked.
    request.SetTimeout(ApiService::timeouts().form);
    engine::WebRequestAsyncOperation sending = request.SendWebRequest();
    co_await sending;

    std::string text = request.Text();
    Log::Info(FormatText(texts::kSignInCode, {std::to_string(request.ResponseCode())}));
    Log::Info(FormatText(texts::kSignInReply, {ReplyForLog(text)}));
    Log::Info(FormatText(texts::kSignInError, {request.Error()}));
    if (fromForm) {
        co_await engine::WaitForSeconds{2};
        EndFormBusy();
    }
    if (request.Result() != engine::WebRequestResult::Success) {
        Log::Error(FormatText(texts::kSignInFailedLog, {request.Error(), ReplyForLog(text)}));
        SetStatusText(FormatText(form.failed, {request.Error()}));
        co_return;
    }

    SignInReply reply;
    std::string error;
    if (!ReadSignInReply(text, reply, error)) {
        Log::Error(FormatText(texts::kSignInUnreadable, {error}));
        SetStatusText(form.refused);
        co_return;
    }
    if (fromForm)
        Log::Info(FormatText(texts::kSignInResult,
                             {reply.result, reply.user ? texts::kUserPresent : texts::kUserMissing}));
    if (!reply.user || reply.result != texts::kSuccessWord) {
        SetStatusText(form.refused);
        co_return;
    }
    PlayerStore::SetProfile(UserRecordFrom(*reply.user, reply.accessToken, reply.refreshToken));
    Wipe(reply.accessToken);
    Wipe(reply.refreshToken);
    if (ApiService* api = apiService.Get()) api->ResetRefreshState();
    Log::Info(texts::kSignInStored);
    SetStatusText(texts::kSignedIn);
    StartCoroutine(EnterHomeRoutine(std::to_string(PlayerStore::playerId)));
    if (signInPanel) signInPanel->SetActive(false);
}

}  // namespace mossgrove
