#include "api/forms/FeedbackForm.h"

#include <algorithm>
#include <utility>

#include "api/ApiService.h"
#include "api/ApiTexts.h"
#include "api/forms/FormRecords.h"
#include "api/forms/FormText.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/net/WebForm.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/text/Pattern.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "ui/effects/PanelTransitions.h"

namespace mossgrove {

using engine::Log;
namespace texts = api_texts;

namespace {

const engine::Pattern& NamePattern() {
    static const engine::Pattern pattern(texts::kFeedbackNamePattern);
    return pattern;
}

const engine::Pattern& PhonePattern() {
    static const engine::Pattern pattern(texts::kFeedbackPhonePattern);
    return pattern;
}

}  // namespace

void FeedbackForm::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("hostPanel", &FeedbackForm::hostPanel)
        .Field("formPanel", &FeedbackForm::formPanel)
        .Field("successPanel", &FeedbackForm::successPanel)
        .Field("busyMarker", &FeedbackForm::busyMarker)
        .Field("sendButton", &FeedbackForm::sendButton)
        .Field("busyBehaviour", &FeedbackForm::busyBehaviour)
        .Field("firstInput", &FeedbackForm::firstInput)
        .Field("secondInput", &FeedbackForm::secondInput)
        .Field("thirdInput", &FeedbackForm::thirdInput)
        .Field("optionDropdown", &FeedbackForm::optionDropdown)
        .Field("messageText", &FeedbackForm::messageText)
        .Field("apiService", &FeedbackForm::apiService)
        .Method("Open", &FeedbackForm::Open)
        .Method("Submit", &FeedbackForm::Submit)
        .Method("ClearBusy", &FeedbackForm::ClearBusy);
}

void FeedbackForm::Open() {
    Log::Info(texts::kFeedbackOpening, this);
    StartCoroutine(PanelTransitions::CreateRoutine(hostPanel, formPanel, texts::kFeedbackTransitionSeconds,
                                                   texts::kFeedbackTransitionKind));
}

std::string_view FeedbackForm::FirstProblem(const std::string& first, const std::string& second,
                                            const std::string& third, const std::string& optionKey) {
    if (first.empty() || second.empty() || third.empty() || optionKey.empty()) return texts::kFeedbackAllRequired;
    if (forms::CharacterCount(first) < texts::kFeedbackMinNameLength || !NamePattern().FullMatch(first))
        return texts::kFeedbackNameInvalid;
    const std::string lowerName = forms::Lower(first);
    if (std::any_of(std::begin(texts::kFeedbackForbiddenNames), std::end(texts::kFeedbackForbiddenNames),
                    [&](std::string_view word) { return lowerName.find(word) != std::string::npos; }))
        return texts::kFeedbackNameNotAllowed;
    if (forms::CharacterCount(third) < texts::kFeedbackMinPhoneLength || !PhonePattern().FullMatch(third))
        return texts::kFeedbackPhoneInvalid;
    const bool hasParts =
        std::all_of(std::begin(texts::kFeedbackEmailParts), std::end(texts::kFeedbackEmailParts),
                    [&](std::string_view part) { return second.find(part) != std::string::npos; });
    if (!hasParts || forms::CharacterCount(second) > texts::kFeedbackMaxEmailLength)
        return texts::kFeedbackEmailInvalid;
    return {};
}

std::string_view FeedbackForm::ShownReply(std::string_view serverMessage) {
    for (const auto& entry : texts::kFeedbackReplies)
        if (entry.match == serverMessage) return entry.shown;
    return texts::kFeedbackReplyDefault;
}

void FeedbackForm::Submit() {
    if (busy) return;
    const std::string first = firstInput ? forms::Trimmed(firstInput->text()) : std::string();
    const std::string second = secondInput ? forms::Trimmed(secondInput->text()) : std::string();
    const std::string third = thirdInput ? forms::Trimmed(thirdInput->text()) : std::string();
    const std::string optionText = forms::SelectedOptionText(optionDropdown.Get());
    const std::string optionKey = ThemeCatalog::MapDisplayTextToKey(optionText).value_or(std::string());

    if (std::string_view problem = FirstProblem(first, second, third, optionKey); !problem.empty()) {
        ShowMessage(problem);
        return;
    }
    ShowMessage({});
    SetBusy(true);
    Log::Info(FormatText(texts::kFeedbackSending, {optionKey}), this);
    Send(first, second, third, optionKey);
}

void FeedbackForm::Send(const std::string& first, const std::string& second, const std::string& third,
                        const std::string& optionKey) {
    engine::WebForm form;
    form.AddField(std::string(texts::kFeedbackNameField), first);
    form.AddField(std::string(texts::kFeedbackPhoneField), third);
    form.AddField(std::string(texts::kFeedbackEmailField), second);
    form.AddField(std::string(texts::kFeedbackRegionField), optionKey);
    if (!isActiveAndEnabled()) {
        Log::Error(texts::kFeedbackInactive, this);
        SetBusy(false);
        return;
    }
    SetBusy(true);
    engine::Ref<FeedbackForm> self(this);
    StartCoroutine(ApiService::PostForm<FeedbackReply>(
        std::string(texts::kFeedbackPath), std::move(form),
        [self](const FeedbackReply& reply) {
            if (FeedbackForm* live = self.Get()) live->OnReply(reply);
        },
        [self](const std::string& error) {
            if (FeedbackForm* live = self.Get()) live->OnError(error);
        }));
}

void FeedbackForm::OnReply(const FeedbackReply& reply) {
    SetBusy(false);
    if (reply.success) {
        Log::Info(texts::kFeedbackSent, this);
        StartCoroutine(PanelTransitions::CreateRoutine(hostPanel, successPanel, texts::kFeedbackTransitionSeconds,
                                                       texts::kFeedbackTransitionKind));
        return;
    }
    ShowMessage(ShownReply(reply.message));
    Log::Error(FormatText(texts::kFeedbackRefused, {reply.message}), this);
}

void FeedbackForm::OnError(const std::string& error) {
    SetBusy(false);
    Log::Error(FormatText(texts::kFeedbackError, {error}), this);
    ShowMessage(texts::kFeedbackFailed);
}

void FeedbackForm::OnDisable() {
    // Disabling stops the post's routine with it: no callback will come to free the form.
    SetBusy(false);
}

void FeedbackForm::SetBusy(bool on) {
    busy = on;
    if (sendButton) sendButton->SetInteractable(!on);
    if (busyBehaviour) busyBehaviour->SetEnabled(!on);
    if (busyMarker) busyMarker->SetActive(on);
}

void FeedbackForm::ShowMessage(std::string_view text) {
    if (messageText) messageText->SetText(std::string(text));
}

TERNWICK_COMPONENT(FeedbackForm)

}  // namespace mossgrove
