#include "api/forms/SignUpForm.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <utility>

#include "api/ApiReplyLog.h"
#include "api/ApiService.h"
#include "api/ApiTexts.h"
#include "api/forms/FormRecords.h"
#include "api/forms/FormText.h"
#include "core/CoreTexts.h"
#include "core/LoadingOverlay.h"
#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/json/JsonRecord.h"
#include "engine/net/WebForm.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "match/ServerRecordListView.h"
#include "online/controller/OnlineGameController.h"
#include "ui/effects/UiEffects.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/images/RemoteImageView.h"

namespace mossgrove {

using engine::Log;
namespace texts = api_texts;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kFieldCount = 3;

// The picture's bytes, read up to one byte past the cap so that a file growing under us cannot pass it.
struct PictureRead {
    enum class Outcome { Missing, Read, TooLarge, Unreadable } outcome = Outcome::Missing;
    std::vector<std::uint8_t> bytes;
};

PictureRead ReadPicture(const std::string& path) {
    PictureRead read;
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return read;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        read.outcome = PictureRead::Outcome::Unreadable;
        return read;
    }
    read.bytes.resize(texts::kSignUpMaxPictureBytes + 1);
    in.read(reinterpret_cast<char*>(read.bytes.data()), static_cast<std::streamsize>(read.bytes.size()));
    if (in.bad()) {
        read.outcome = PictureRead::Outcome::Unreadable;
        read.bytes.clear();
        return read;
    }
    read.bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (read.bytes.size() > texts::kSignUpMaxPictureBytes) {
        read.outcome = PictureRead::Outcome::TooLarge;
        read.bytes.clear();
        return read;
    }
    read.outcome = PictureRead::Outcome::Read;
    return read;
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view end) {
    if (text.size() < end.size()) return false;
    return forms::EqualIgnoringCase(text.substr(text.size() - end.size()), end);
}

std::string_view FirstFragmentMessage(std::string_view text, const auto& table) {
    const std::string lower = forms::Lower(text);
    for (const auto& entry : table)
        if (lower.find(entry.match) != std::string::npos) return entry.shown;
    return text;
}

}  // namespace

SignUpForm::SignUpForm()
    : normalColour(219.0f / 255.0f, 219.0f / 255.0f, 219.0f / 255.0f, 1.0f), focusColour(1.0f, 1.0f, 1.0f, 1.0f) {
    for (const auto& pair : core_texts::kRegionPairs) allowedOptionKeys.push_back(forms::Lower(pair.key));
}

void SignUpForm::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("nameInput", &SignUpForm::nameInput)
        .Field("secondInput", &SignUpForm::secondInput)
        .Field("optionDropdown", &SignUpForm::optionDropdown)
        .Field("submitButton", &SignUpForm::submitButton)
        .Field("errorText", &SignUpForm::errorText)
        .Field("apiService", &SignUpForm::apiService)
        .Field("picturePath", &SignUpForm::picturePath)
        .Field("allowedOptionKeys", &SignUpForm::allowedOptionKeys)
        .Field("onlineController", &SignUpForm::onlineController)
        .Field("fieldFrames", &SignUpForm::fieldFrames)
        .Field("fieldBackgrounds", &SignUpForm::fieldBackgrounds)
        .Field("fieldMarkers", &SignUpForm::fieldMarkers)
        .Field("panel", &SignUpForm::panel)
        .Field("loadingOverlay", &SignUpForm::loadingOverlay)
        .Field("normalColour", &SignUpForm::normalColour)
        .Field("focusColour", &SignUpForm::focusColour)
        .Method("Submit", &SignUpForm::Submit)
        .Method("OpenPanel", &SignUpForm::OpenPanel)
        .Method("HidePanel", &SignUpForm::HidePanel)
        .Method("FocusFirstField", &SignUpForm::FocusFirstField)
        .Method("FocusSecondField", &SignUpForm::FocusSecondField)
        .Method("FocusThirdField", &SignUpForm::FocusThirdField);
}

void SignUpForm::Start() {
    if (submitButton) {
        engine::Ref<SignUpForm> self(this);
        submitButton->onClick.AddListener([self] {
            if (SignUpForm* form = self.Get()) form->Submit();
        });
    }
    SetErrorShown(false);
}

// ---- Submit ----

void SignUpForm::Submit() {
    Entries entries;
    if (nameInput) entries.name = forms::Trimmed(nameInput->text());
    if (secondInput) entries.second = forms::Trimmed(secondInput->text());
    entries.optionText = forms::SelectedOptionText(optionDropdown.Get());
    Log::Info(FormatText(texts::kSignUpOptionRead, {entries.optionText}), this);
    entries.optionKey = ThemeCatalog::MapDisplayTextToKey(entries.optionText).value_or(std::string());
    Log::Info(FormatText(texts::kSignUpOptionKey, {entries.optionKey}), this);
    if (!Check(entries)) return;

    engine::WebForm form;
    if (!entries.name.empty())
        form.AddField(std::string(session_texts::kFormSignIn.firstField), entries.name);
    if (!entries.second.empty())
        form.AddField(std::string(session_texts::kFormSignIn.secondField), entries.second);
    form.AddField(std::string(texts::kSignUpOptionField), entries.optionKey);
    if (!AttachPicture(form)) return;

    ApiService* service = apiService ? apiService.Get() : ApiService::Instance();
    if (!service || !service->isActiveAndEnabled()) {
        Log::Error(texts::kSignUpNoService, this);
        return;
    }
    // The password stays only in the request; once it has ended the entry is emptied as well.
    entries.second.clear();
    engine::Ref<SignUpForm> self(this);
    service->StartCoroutine(ApiService::PostForm<ProfileFormReply>(
        std::string(texts::kSignUpPath), std::move(form),
        [self, entries](const ProfileFormReply& reply) {
            if (SignUpForm* live = self.Get()) live->OnReply(entries, reply);
        },
        [self](const std::string& error) {
            SignUpForm* live = self.Get();
            Log::Error(FormatText(texts::kSignUpPostFailed, {error}), live);
            if (live) live->ForgetSecond();
        }));
}

bool SignUpForm::Check(const Entries& entries) {
    std::vector<std::string> errors;
    if (!entries.name.empty() && forms::CharacterCount(entries.name) < texts::kSignUpMinNameLength)
        errors.emplace_back(texts::kSignUpNameTooShort);
    if (!entries.second.empty() && forms::CharacterCount(entries.second) < texts::kSignUpMinSecondLength)
        errors.emplace_back(texts::kSignUpSecondTooShort);
    if (entries.optionKey.empty()) {
        errors.emplace_back(texts::kSignUpOptionMissing);
    } else if (std::none_of(allowedOptionKeys.begin(), allowedOptionKeys.end(), [&](const std::string& key) {
                   return forms::EqualIgnoringCase(key, entries.optionKey);
               })) {
        errors.emplace_back(texts::kSignUpOptionNotAllowed);
    }
    if (errors.empty()) return true;
    ShowErrors(errors);
    return false;
}

bool SignUpForm::AttachPicture(engine::WebForm& form) {
    if (picturePath.empty()) return true;
    PictureRead read = ReadPicture(picturePath);
    switch (read.outcome) {
        case PictureRead::Outcome::Missing:
            Log::Warning(FormatText(texts::kSignUpPictureMissing, {picturePath}), this);
            return true;
        case PictureRead::Outcome::TooLarge:
            Log::Warning(FormatText(texts::kSignUpPictureRefused, {picturePath, texts::kSignUpPictureTooLarge}),
                         this);
            ShowErrors({std::string(texts::kSignUpPictureTooLarge)});
            return false;
        case PictureRead::Outcome::Unreadable:
            Log::Warning(FormatText(texts::kSignUpPictureRefused, {picturePath, texts::kSignUpPictureUnreadable}),
                         this);
            ShowErrors({std::string(texts::kSignUpPictureUnreadable)});
            return false;
        case PictureRead::Outcome::Read:
            break;
    }
    const bool png = EndsWithIgnoringCase(picturePath, texts::kSignUpPngExtension);
    form.AddBinaryData(std::string(texts::kSignUpPictureField), std::move(read.bytes),
                       fs::path(picturePath).filename().string(),
                       std::string(png ? texts::kSignUpPngType : texts::kSignUpOtherPictureType));
    Log::Info(FormatText(texts::kSignUpPictureAttached, {picturePath}), this);
    return true;
}

void SignUpForm::OnReply(const Entries& entries, const ProfileFormReply& reply) {
    ForgetSecond();
    if (reply.success) {
        if (!entries.name.empty()) PlayerStore::playerName = entries.name;
        // The profile keeps the region by its key, as the user-data reply gives it.
        PlayerStore::profileText = entries.optionKey;
        if (!reply.profile.pictureAddress.empty()) {
            PlayerStore::pictureRef = reply.profile.pictureAddress;
            if (OnlineGameController* controller = onlineController.Get()) {
                if (RemoteImageView* view = controller->avatarViewA.Get())
                    view->Load(PlayerStore::pictureRef, controller->imageSource.Get());
            }
        }
        engine::PlayerPrefs::SetString(core_texts::kKeyPlayerName, PlayerStore::playerName);
        engine::PlayerPrefs::SetString(core_texts::kKeyProfileText, PlayerStore::profileText);
        engine::PlayerPrefs::SetString(core_texts::kKeyPictureRef, PlayerStore::pictureRef);
        engine::PlayerPrefs::Save();
        if (UiEffects* effects = UiEffects::Instance())
            effects->ShowToast(texts::kSignUpSaved, false, UiEffects::kToastSeconds);
        SetErrorShown(false);
    } else {
        Log::Warning(FormatText(texts::kSignUpRefused, {std::to_string(reply.errors.size())}), this);
        if (!reply.errors.empty()) {
            Log::Info(texts::kSignUpListingErrors, this);
            ShowErrors(std::vector<std::string>(reply.errors));
            std::string joined;
            for (const std::string& error : reply.errors) {
                if (!joined.empty()) joined += texts::kSignUpErrorSeparator;
                joined += error;
            }
            Log::Error(FormatText(texts::kSignUpErrorsJoined, {joined}), this);
        } else if (!reply.message.empty()) {
            ShowError(reply.message);
            Log::Error(FormatText(texts::kSignUpMessageError, {reply.message}), this);
        }
    }
    Log::Info(FormatText(texts::kSignUpReply, {JsonForLog(engine::ToJson(reply))}), this);
}

void SignUpForm::ForgetSecond() {
    if (secondInput) secondInput->SetTextWithoutNotify({});
}

// ---- Errors ----

void SignUpForm::ShowErrors(const std::vector<std::string>& errors) {
    if (errors.empty()) {
        SetErrorShown(false);
        Log::Warning(texts::kSignUpNoErrors, this);
        return;
    }
    std::string joined;
    for (const std::string& error : errors) {
        Log::Info(FormatText(texts::kSignUpError, {error}), this);
        if (!joined.empty()) joined += texts::kSignUpErrorSeparator;
        joined += FirstFragmentMessage(error, texts::kSignUpErrorFragments);
    }
    if (errorText) errorText->SetText(joined);
    SetErrorShown(true);
    Log::Warning(FormatText(texts::kSignUpShownErrors, {joined}), this);
}

void SignUpForm::ShowError(std::string_view text) {
    if (text.empty()) {
        SetErrorShown(false);
        return;
    }
    if (errorText) errorText->SetText(std::string(FirstFragmentMessage(text, texts::kSignUpMessageFragments)));
    SetErrorShown(true);
}

void SignUpForm::SetErrorShown(bool shown) {
    if (errorText) errorText->gameObject()->SetActive(shown);
}

// ---- Panel and entries ----

void SignUpForm::OpenPanel() {
    if (!panel) return;
    panel->transform()->SetLocalScale(engine::Vector3::zero());
    panel->SetActive(true);
    UiEffects::AnimateScale(panel->transform(), texts::kSignUpOpenSeconds);
    if (loadingOverlay) loadingOverlay->Show(this);
}

void SignUpForm::HidePanel() {
    if (panel) panel->SetActive(false);
    // The overlay backs the open panel; nothing else would ever release the form's hold on it.
    if (loadingOverlay) loadingOverlay->Hide(this);
}

void SignUpForm::Prefill(std::string_view name, std::string_view optionText) {
    if (nameInput) nameInput->SetText(std::string(name));
    if (!optionDropdown) return;
    const auto& options = optionDropdown->options();
    auto found = std::find_if(options.begin(), options.end(),
                              [&](const engine::TMP_Dropdown::OptionData& option) { return option.text == optionText; });
    if (found == options.end()) {
        Log::Warning(FormatText(texts::kSignUpNoOption, {optionText}), this);
        return;
    }
    // The profile's region, not a pick of the player's: the dropdown's pick handlers stay quiet.
    optionDropdown->SetValueWithoutNotify(static_cast<int>(found - options.begin()));
    optionDropdown->RefreshShownValue();
}

void SignUpForm::FocusFirstField() {
    Focus(0);
}

void SignUpForm::FocusSecondField() {
    Focus(1);
}

void SignUpForm::FocusThirdField() {
    Focus(2);
    if (ServerRecordListView* view = ServerRecordListView::Instance())
        view->HideRowAndEmit(texts::kSignUpHiddenRowKey);
}

void SignUpForm::Focus(std::size_t index) {
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const bool focused = i == index;
        if (i < fieldFrames.size() && fieldFrames[i]) {
            engine::RectTransform* frame = fieldFrames[i].Get();
            frame->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                             focused ? texts::kSignUpFocusedWidth : texts::kSignUpNormalWidth);
        }
        if (i < fieldBackgrounds.size() && fieldBackgrounds[i])
            fieldBackgrounds[i]->SetColor(focused ? focusColour : normalColour);
        if (i < fieldMarkers.size() && fieldMarkers[i]) fieldMarkers[i]->SetActive(focused);
    }
}

TERNWICK_COMPONENT(SignUpForm)

}  // namespace mossgrove
