/*
 * Shows one server notice at a time and enables its confirmation button only while the right word
 * is typed. ShowNotice stores the notice, resets the input and button, then either hides
 * everything or fills one of two layouts and sets heading and detail from tables built in the
 * constructor. Start connects the input to OnConfirmInputChanged, which sets the button on every
 * edit. SendNoticeRequest runs separately as a coroutine, and its reply changes no panel state.
 */
#include "ui/popups/NoticePanel.h"

#include <iterator>
#include <utility>

#include "api/ApiService.h"
#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace texts = ui_texts;

namespace {

// The result is a view into the argument, so it must not outlive that text. For " CONFIRM\n" the
// first kept index is 1 and the last is 7, giving 7 - 1 + 1 = 7 characters. Text of white space
// alone gives an empty view.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Rich text is switched off before the text is set, so markup in a server text appears as plain
// characters. A label that is not wired is skipped.
void SetServerText(const engine::Ref<engine::TextMeshProUGUI>& label, const std::string& text) {
    if (!label) return;
    label->SetRichText(false);
    label->SetText(text);
}

}  // namespace

void NoticePanel::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("layoutObjects", &NoticePanel::layoutObjects);
    type.Field("panelRoot", &NoticePanel::panelRoot);
    type.Field("detailLabel", &NoticePanel::detailLabel);
    type.Field("headingLabel", &NoticePanel::headingLabel);
    type.Field("singleTextLabel", &NoticePanel::singleTextLabel);
    type.Field("primaryTextLabel", &NoticePanel::primaryTextLabel);
    type.Field("secondaryTextLabel", &NoticePanel::secondaryTextLabel);
    type.Field("confirmButton", &NoticePanel::confirmButton);
    type.Field("confirmInput", &NoticePanel::confirmInput);
    type.Method("SendNoticeRequest", &NoticePanel::SendNoticeRequest);
}

NoticePanel* NoticePanel::Instance() {
    return Singleton<NoticePanel>::Get();
}
void NoticePanel::SetInstance(NoticePanel* panel) {
    Singleton<NoticePanel>::Set(panel);
}

// The three arrays are matched by index, so their order must stay the same: index 1 pairs "update"
// with "New version available" and its own detail text.
NoticePanel::NoticePanel() {
    for (std::size_t i = 0; i < std::size(texts::kNoticeTextKinds); ++i) {
        headingTexts_.emplace(texts::kNoticeTextKinds[i], texts::kNoticeHeadings[i]);
        detailTexts_.emplace(texts::kNoticeTextKinds[i], texts::kNoticeDetails[i]);
    }
}

void NoticePanel::Awake() {
    Singleton<NoticePanel>::Claim(this, WakeRule::SceneKeepFirst);
}

void NoticePanel::Start() {
    WireConfirmInput();
}

void NoticePanel::WireConfirmInput() {
    if (confirmInput) {
        // The listener holds a Ref and tests it on each call, because the input may still raise
        // the event after this panel is gone.
        engine::Ref<NoticePanel> self = this;
        confirmInput->onValueChanged.AddListener([self](const std::string& text) {
            if (self) self->OnConfirmInputChanged(text);
        });
    }
    if (confirmButton) confirmButton->SetInteractable(false);
}

// Runs on every change, so editing a correct word disables the button again. " CONFIRM " enables
// it; "confirm" does not.
void NoticePanel::OnConfirmInputChanged(const std::string& text) {
    if (confirmButton) confirmButton->SetInteractable(Trimmed(text) == texts::kNoticeConfirmWord);
}

// The map's std::less<> comparator lets find take the view directly, without building a temporary
// string. Both branches are views, copied once into the result.
std::string NoticePanel::GetHeadingText(std::string_view kind) const {
    auto found = headingTexts_.find(kind);
    return std::string(found != headingTexts_.end() ? std::string_view(found->second)
                                                    : texts::kNoticeDefaultHeading);
}

std::string NoticePanel::GetDetailText(std::string_view kind) const {
    auto found = detailTexts_.find(kind);
    return std::string(found != detailTexts_.end() ? std::string_view(found->second)
                                                   : texts::kNoticeDefaultDetail);
}

// An index past the end or an empty slot is ignored, so a scene may wire fewer layouts than
// ShowNotice asks for.
void NoticePanel::ShowLayout(std::size_t index, bool shown) {
    if (index < layoutObjects.size() && layoutObjects[index]) layoutObjects[index]->SetActive(shown);
}

void NoticePanel::ShowNotice(const NoticeRecord* notice) {
    // A copy is kept, so currentNotice() stays valid after the caller's record is gone. Hidden and
    // suppressed notices are stored too; only null clears it.
    currentNotice_ = notice ? std::optional<NoticeRecord>(*notice) : std::nullopt;
    if (confirmInput) confirmInput->SetText("");
    // Disabled explicitly, so the reset does not depend on the input being wired or on SetText
    // raising the change event.
    if (confirmButton) confirmButton->SetInteractable(false);

    // The null test must come first, as the later tests read through the pointer.
    if (!notice || notice->Kind.empty() || notice->Suppressed || notice->Kind == texts::kNoticeHideKind) {
        for (std::size_t i = 0; i < layoutObjects.size(); ++i) ShowLayout(i, false);
        if (panelRoot) panelRoot->SetActive(false);
        return;
    }
    // Every visible kind other than "single" takes the two-text layout: "update" turns element 0
    // off and element 1 on.
    bool single = notice->Kind == texts::kNoticeSingleKind;
    ShowLayout(0, single);
    ShowLayout(1, !single);
    if (single) {
        SetServerText(singleTextLabel, notice->PrimaryText);
    } else {
        SetServerText(primaryTextLabel, notice->PrimaryText);
        SetServerText(secondaryTextLabel, notice->SecondaryText);
    }
    if (panelRoot) panelRoot->SetActive(true);
    ApplyKindTexts(*notice);
}

// Looks for the kind among those with their own texts. A kind outside that table, such as
// "single", matches nothing, and both labels keep the text they already had.
void NoticePanel::ApplyKindTexts(const NoticeRecord& notice) {
    for (std::string_view kind : texts::kNoticeTextKinds) {
        if (notice.Kind != kind) continue;
        if (detailLabel) detailLabel->SetText(GetDetailText(kind));
        if (headingLabel) headingLabel->SetText(GetHeadingText(kind));
        return;
    }
}

void NoticePanel::SendNoticeRequest() {
    auto* api = ApiService::Instance();
    if (!api) {
        engine::Log::Warning(texts::kNoticeNoApi, this);
        return;
    }
    // Nothing in the panel changes with the reply. The request logs its own failure; a refusal is logged
    // here, so that neither passes unseen.
    auto answered = [](const NoticeReply& reply) {
        if (!reply.success) engine::Log::Warning(FormatText(texts::kNoticeRefused, {reply.message}));
    };
    auto failed = [](const std::string&) {};
    StartCoroutine(api->NoticeRoutine(std::move(answered), std::move(failed)));
}

TERNWICK_COMPONENT(NoticePanel)

}  // namespace mossgrove
