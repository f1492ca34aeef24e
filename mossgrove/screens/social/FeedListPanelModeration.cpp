// The social panel's moderation dialog: removing a public message, with or without a penalty for its author.
// The dialog is offered to moderators only; the server checks the right to moderate on every request.
#include <charconv>
#include <utility>

#include "api/ApiService.h"
#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "screens/ScreensTexts.h"
#include "screens/social/FeedListPanel.h"
#include "screens/social/SocialRows.h"

namespace mossgrove {

namespace texts = screens_texts;
using engine::Log;
using social_rows::Child;

namespace {

// An option counts as picked when its mark child is switched on. activeSelf reads the mark's own
// switch, whatever its parents show; a null option or a missing mark counts as not picked.
bool MarkShown(engine::Transform* option) {
    engine::Transform* mark = option ? option->Find(texts::kModerationMark) : nullptr;
    return mark && mark->gameObject()->activeSelf();
}

// The whole text must be one number that fits an int: "15" gives 15, while "15d", " 15", an empty
// text or a value too large gives 0. Nothing is thrown.
int ParseAmount(std::string_view text) {
    int amount = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    return error == std::errc() && end == text.data() + text.size() ? amount : 0;
}

}  // namespace

// First step of the dialog: the message is kept in selectedMessage, from which
// ModerateSelectedMessage and SubmitPenalty later read it. The pages are set explicitly because
// the dialog may have been closed on its second page.
void FeedListPanel::SelectMessageForModeration(const PublicChatMessage& message) {
    selectedMessage = message;
    if (engine::GameObject* dialog = moderationDialog.Get()) {
        dialog->SetActive(true);
        social_rows::SetChildShown(dialog, texts::kModerationFirstPage, true);
        social_rows::SetChildShown(dialog, texts::kModerationSecondPage, false);
    }
    Log::Info(FormatText(texts::kModerationSelected, {engine::ToJson(message).dump()}), this);
}

// Acts on the marked option, identified by child order: the first removes the message right away,
// the second leads to the penalty page. The order of these children in the dialog must therefore
// stay as it is.
void FeedListPanel::ModerateSelectedMessage() {
    engine::GameObject* dialog = moderationDialog.Get();
    engine::Transform* options = dialog ? dialog->transform()->Find(texts::kModerationOptions) : nullptr;
    if (!options || options->childCount() < 2) return;
    if (MarkShown(options->GetChild(0))) {
        if (!selectedMessage) return;
        // Removal alone carries no penalty details and a false flag; SubmitPenalty sends details
        // and true.
        SendModeration(ModerationRequest{selectedMessage->messageId, std::nullopt, false});
        dialog->SetActive(false);
        return;
    }
    // With neither option marked the dialog stays open as it is.
    if (!MarkShown(options->GetChild(1))) return;
    if (!selectedMessage) {
        Log::Warning(texts::kModerationNoMessage, this);
        return;
    }
    // Only the page changes here; nothing is sent until SubmitPenalty runs.
    social_rows::SetChildShown(dialog, texts::kModerationFirstPage, false);
    social_rows::SetPlainChildText(dialog, texts::kModerationName, selectedMessage->authorName);
    social_rows::SetChildShown(dialog, texts::kModerationSecondPage, true);
}

// Reads the second page and sends the removal together with the penalty. Once the dialog is found
// it gets closed at the end, whether or not a request went out.
void FeedListPanel::SubmitPenalty() {
    engine::GameObject* dialog = moderationDialog.Get();
    if (!dialog) return;
    auto* type = Child<engine::TMP_Dropdown>(dialog, texts::kModerationType);
    auto* reason = Child<engine::TMP_Dropdown>(dialog, texts::kModerationReason);
    auto* amountField = Child<engine::TMP_InputField>(dialog, texts::kModerationAmount);
    if (!selectedMessage) {
        Log::Warning(texts::kModerationNoMessage, this);
    } else if (social_rows::ChildObject(dialog, texts::kModerationSecondPage) && type && reason && amountField) {
        PenaltyDetails details;
        details.userId = selectedMessage->authorId;
        details.amount = ParseAmount(amountField->text());
        // The type is chosen by its position in the dropdown, so the dropdown's options must keep
        // the same order as these cases.
        switch (type->value()) {
            case 0:
                details.penaltyType = texts::kPenaltyTypeA;
                break;
            case 1:
                details.penaltyType = texts::kPenaltyTypeB;
                break;
            case 2:
                details.penaltyType = texts::kPenaltyTypeC;
                break;
            default:
                Log::Warning(FormatText(texts::kModerationBadType, {std::to_string(type->value())}), this);
                break;
        }
        const auto& choices = reason->options();
        const int chosen = reason->value();
        // The index is checked against the options before use: with 4 options 3 is taken, while -1
        // or 4 leaves the reason at its default.
        if (chosen >= 0 && static_cast<std::size_t>(chosen) < choices.size()) details.reason = choices[chosen].text;
        SendModeration(ModerationRequest{selectedMessage->messageId, std::move(details), true});
    }
    dialog->SetActive(false);
}

// Sends the request and shows the message removed at once; the row shows it again when the request fails.
void FeedListPanel::SendModeration(const ModerationRequest& request) {
    // The panel's own service comes first, the shared one is the fallback. With neither, the
    // method leaves before the row is touched, so no message looks removed without a request.
    ApiService* api = apiService.Get();
    if (!api) api = ApiService::Instance();
    if (!api) return;
    // Holds what the removal notice overwrites on the label, so a failure can put back all three.
    struct Shown {
        std::string text;
        engine::Color colour;
        engine::FontStyles style;
    };
    engine::Ref<engine::TextMeshProUGUI> label;
    std::optional<Shown> before;
    // The message may have no live row. The request still goes out, and label and before stay
    // empty, which the callback checks.
    if (engine::GameObject* row = LiveRow(publicMessageRows, request.messageId)) {
        if (auto* text = Child<engine::TextMeshProUGUI>(row, texts::kChatRowText)) {
            label = text;
            // Must be taken before the next two lines, which replace the text and its look.
            before = Shown{text->text(), text->color(), text->fontStyle()};
            text->SetText(std::string(texts::kModerationRemovedNotice));
            social_rows::ShowRemoved(text);
        }
    }
    engine::Ref<FeedListPanel> self(this);
    // The callback runs after this method has returned, so the id, the label Ref and the earlier
    // look are captured by value. A refill may have destroyed the row by then, hence the test of
    // label.
    api->SendWithReplyCallback(request, [self, label, before, id = request.messageId] {
        Log::Warning(FormatText(texts::kModerationFailed, {std::to_string(id)}), self.Get());
        if (!label || !before) return;
        label->SetText(before->text);
        label->SetColor(before->colour);
        label->SetFontStyle(before->style);
    });
}

}  // namespace mossgrove
