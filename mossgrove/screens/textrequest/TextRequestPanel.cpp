/*
 * Runs a popup that sends one typed text to the web service and acts on the reply. Start connects
 * the buttons, and Submit checks the text and sends it in a coroutine. OnReply then either shows
 * why the text was refused or closes the popup and has the session cleared and the scene reloaded.
 * The popup stays open until a reply accepts the text, so a refused player can correct it.
 */
#include "screens/textrequest/TextRequestPanel.h"

#include <string>

#include "api/ApiService.h"
#include "api/forms/FormText.h"
#include "api/session/SessionManager.h"
#include "core/LoadingOverlay.h"
#include "core/TextFormat.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "screens/textrequest/TextRequestRecords.h"
#include "screens/textrequest/TextRequestTexts.h"
#include "ui/effects/UiEffects.h"

namespace mossgrove {

namespace texts = screens_texts;
using engine::Log;

namespace {

// Pairs a refusal code from the server with the message for the player.
struct Refusal {
    std::string_view code;
    std::string_view message;
};
constexpr Refusal kRefusals[] = {
    {texts::kTextRequestCodeTaken, texts::kTextRequestTakenMessage},
    {texts::kTextRequestCodeInvalid, texts::kTextRequestInvalidMessage},
    {texts::kTextRequestCodeLimit, texts::kTextRequestLimitMessage},
};

void ShowToast(std::string_view text, bool isError) {
    // Without a UiEffects instance the toast is dropped silently.
    if (UiEffects* effects = UiEffects::Instance()) effects->ShowToast(text, isError, UiEffects::kToastSeconds);
}

}  // namespace

void TextRequestPanel::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("panel", &TextRequestPanel::panel)
        .Field("inputField", &TextRequestPanel::inputField)
        .Field("submitButton", &TextRequestPanel::submitButton)
        .Field("closeButton", &TextRequestPanel::closeButton)
        .Field("overlay", &TextRequestPanel::overlay)
        .Field("sessionManager", &TextRequestPanel::sessionManager)
        .Field("api", &TextRequestPanel::api);
    // The button that opens the popup calls Open from the scene.
    type.Method("Open", &TextRequestPanel::Open).Method("Close", &TextRequestPanel::Close);
}

void TextRequestPanel::Start() {
    // The listeners hold a Ref and test it, so a click after the panel is gone does nothing.
    engine::Ref<TextRequestPanel> self = this;
    if (submitButton) submitButton->onClick.AddListener([self] {
        if (self) self->Submit();
    });
    if (closeButton) closeButton->onClick.AddListener([self] {
        if (self) self->Close();
    });
}

void TextRequestPanel::Open() {
    if (inputField) inputField->SetText("");
    if (!panel) return;
    // Close plays a scale-out on this same transform, so the size is set back to full before the
    // panel is shown again.
    panel->transform()->SetLocalScale(engine::Vector3::one());
    panel->SetActive(true);
    if (overlay) overlay->Show(panel.Get());
    UiEffects::AnimateScale(panel->transform(), kPopSeconds);
}

void TextRequestPanel::Close() {
    // The overlay is held under the panel, the key Open showed it with.
    if (overlay) overlay->Hide(panel.Get());
    if (panel) UiEffects::AnimateScaleOut(panel->transform(), kPopSeconds, {});
}

void TextRequestPanel::Submit() {
    // An unset input field counts as empty text and ends in the warning below, with nothing sent.
    const std::string text = forms::Trimmed(inputField ? inputField->text() : std::string());
    if (text.empty()) {
        Log::Warning(texts::kTextRequestEmpty, this);
        return;
    }
    // A service set on the component wins over the shared instance.
    ApiService* service = api ? api.Get() : ApiService::Instance();
    if (!service) {
        Log::Error(texts::kTextRequestNoApi, this);
        return;
    }
    Log::Info(texts::kTextRequestSending, this);
    engine::Ref<TextRequestPanel> self = this;
    StartCoroutine(service->SendJson<TextRequestReply>(
        std::string(texts::kTextRequestPath), TextRequest{text},
        [self](const TextRequestReply& reply) {
            if (self) self->OnReply(reply);
        },
        [](const std::string& error) { Log::Error(FormatText(texts::kTextRequestFailed, {error})); }));
}

void TextRequestPanel::OnReply(const TextRequestReply& reply) {
    if (!reply.success) {
        Log::Warning(FormatText(texts::kTextRequestRefused, {reply.code}), this);
        // The first matching code gives the toast. A code that is not in the table leaves just the
        // log line above, and the popup stays open.
        for (const Refusal& refusal : kRefusals)
            if (reply.code == refusal.code) return ShowToast(refusal.message, true);
        return;
    }
    Log::Info(texts::kTextRequestDone, this);
    // The popup closes and releases the overlay before the session manager is asked to reload the
    // scene.
    Close();
    ShowToast(FormatText(texts::kTextRequestAccepted, {reply.value}), false);
    if (sessionManager) sessionManager->ClearAndReloadScene();
}

TERNWICK_COMPONENT(TextRequestPanel)

}  // namespace mossgrove
