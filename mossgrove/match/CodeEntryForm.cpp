/*
 * Drives a form of three steps: an identifier is sent, a code is verified, and a final value is
 * submitted. Each step disables its button, posts through Send, and gets the button back in its
 * reply or error handler; success shows the next step and a refusal stays with a message. The
 * steps are tied together by pendingIdentifier_, which goes out with the code, and
 * verificationToken_, which the code's reply supplies for the final request. Typed or pasted
 * digits are spread over the code boxes by a separate routine that runs at the end of the frame.
 */
#include "match/CodeEntryForm.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "api/ApiService.h"
#include "api/forms/FormText.h"
#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/text/Invariant.h"
#include "match/MatchTexts.h"
#include "ui/effects/PanelTransitions.h"
#include "ui/effects/UiEffects.h"

namespace mossgrove {

namespace texts = match_texts;
using engine::Ref;

namespace {

// The order matters: DisplayText uses the numeric value as the column of kCodeTable.
enum class Step { Identifier, Code, Final };

// The display text (1-based number) of each error code a to j in the identifier, code and final steps;
// 0: the identifier step does not map it. A code outside the table shows text 8 in the code and final steps.
// clang-format off
constexpr int kCodeTable[10][3] = {
    {1, 1, 1}, {2, 8, 8}, {3, 8, 8}, {0, 4, 9}, {0, 5, 8},
    {0, 6, 8}, {0, 7, 8}, {0, 8, 10}, {0, 8, 11}, {0, 8, 12},
};
// clang-format on
constexpr int kGeneralText = 8;

// The fourth code, in row 3, shows nothing in the identifier step, text 4 in the code step and
// text 9 in the final step. An empty result tells the caller to leave its label alone.
std::optional<std::string_view> DisplayText(Step step, const std::string& code) {
    const auto column = static_cast<std::size_t>(step);
    for (std::size_t row = 0; row < 10; ++row) {
        if (code != texts::kCodeErrors[row]) continue;
        const int text = kCodeTable[row][column];
        if (text == 0) return std::nullopt;
        // The table counts texts from 1 so that 0 can mean unmapped, hence the subtraction.
        return texts::kCodeTexts[text - 1];
    }
    if (step == Step::Identifier) return std::nullopt;
    return texts::kCodeTexts[kGeneralText - 1];
}

// The text split into its UTF-8 characters; a broken sequence counts as one character of its own.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the first byte give the length: 0x41 gives 1, 0xD9 gives 2, 0xE2 gives
        // 3 and 0xF0 gives 4. A stray continuation byte such as 0xA5 gives 1.
        std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 1;
        // A sequence cut off by the end of the text is taken byte by byte, so each piece has
        // exactly the length that CodePoint will go by.
        if (i + length > text.size()) length = 1;
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

// Expects one item from Characters, which is 1 to 4 bytes long; an empty string must not be
// passed. The bytes 0xD9 0xA5 give 0x19 shifted left by 6, plus 0x25, which is 0x665.
char32_t CodePoint(const std::string& character) {
    const auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(character[i])); };
    switch (character.size()) {
        case 1: return byte(0);
        case 2: return (byte(0) & 0x1F) << 6 | (byte(1) & 0x3F);
        case 3: return (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
        default: return (byte(0) & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 | (byte(3) & 0x3F);
    }
}

void SetInteractable(const Ref<engine::Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}
void SetLabel(const Ref<engine::TextMeshProUGUI>& label, std::string_view text) {
    if (label) label->SetText(std::string(text));
}
// The form is held through a Ref and tested at click time, since the button may outlive it. A
// missing button is skipped, so a partly filled form still starts.
void AddClick(const Ref<engine::Button>& button, Ref<CodeEntryForm> form, void (CodeEntryForm::*handler)()) {
    if (!button) return;
    button->onClick.AddListener([form, handler] {
        if (form) (form.Get()->*handler)();
    });
}

// A refused reply: one warning with its code (or the step's fallback) and the step's text for the code.
void ShowRefusal(CodeEntryForm& form, Step step, const std::string& code, const Ref<engine::TextMeshProUGUI>& label) {
    // The fallback goes to the log only; the label text is looked up with the code as it came.
    const std::string_view fallback =
        step == Step::Identifier ? texts::kCodeIdentifierFallback : texts::kCodeVerifyFallback;
    engine::Log::Warning(FormatText(texts::kCodeRefused, {code.empty() ? std::string(fallback) : code}), &form);
    if (std::optional<std::string_view> text = DisplayText(step, code)) SetLabel(label, *text);
}

}  // namespace

// The identifier, the token and the typing routine are left out, as they are state of a running
// form. Close is registered by name because Start wires no button to it.
void CodeEntryForm::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("identifierInput", &CodeEntryForm::identifierInput)
        .Field("sendIdentifierButton", &CodeEntryForm::sendIdentifierButton)
        .Field("codeBoxes", &CodeEntryForm::codeBoxes)
        .Field("verifyCodeButton", &CodeEntryForm::verifyCodeButton)
        .Field("backToIdentifierButton", &CodeEntryForm::backToIdentifierButton)
        .Field("finalValueInput", &CodeEntryForm::finalValueInput)
        .Field("submitFinalButton", &CodeEntryForm::submitFinalButton)
        .Field("backToCodeButton", &CodeEntryForm::backToCodeButton)
        .Field("identifierStep", &CodeEntryForm::identifierStep)
        .Field("codeStep", &CodeEntryForm::codeStep)
        .Field("finalStep", &CodeEntryForm::finalStep)
        .Field("api", &CodeEntryForm::api)
        .Field("closeFromPanel", &CodeEntryForm::closeFromPanel)
        .Field("closeToPanel", &CodeEntryForm::closeToPanel)
        .Field("identifierMessage", &CodeEntryForm::identifierMessage)
        .Field("codeMessage", &CodeEntryForm::codeMessage)
        .Field("finalMessage", &CodeEntryForm::finalMessage)
        .Method("Close", &CodeEntryForm::Close);
}

void CodeEntryForm::Start() {
    Ref<CodeEntryForm> self(this);
    AddClick(sendIdentifierButton, self, &CodeEntryForm::SendIdentifier);
    AddClick(verifyCodeButton, self, &CodeEntryForm::VerifyCode);
    AddClick(backToIdentifierButton, self, &CodeEntryForm::BackToIdentifier);
    AddClick(submitFinalButton, self, &CodeEntryForm::SubmitFinalValue);
    AddClick(backToCodeButton, self, &CodeEntryForm::BackToCode);
    ShowStep(identifierStep.Get());
    // The step buttons are already wired and the first step is shown, so a wrong number of boxes
    // costs only the spreading of digits.
    if (codeBoxes.size() != kCodeLength) {
        engine::Log::Error(texts::kCodeBoxesBad, this);
        return;
    }
    for (int i = 0; i < kCodeLength; ++i) {
        engine::TMP_InputField* box = codeBoxes[static_cast<std::size_t>(i)].Get();
        // A missing box is skipped, but the others keep their own index, which is their position
        // in the code.
        if (!box) continue;
        box->SetCharacterLimit(0);  // several digits may arrive in one box
        box->onValueChanged.AddListener([self, i](const std::string& text) {
            if (self) self->OnBoxChanged(i, text);
        });
    }
}

// Hides all steps before showing one, so two are never visible together. A null step leaves all of
// them hidden.
void CodeEntryForm::ShowStep(engine::GameObject* step) {
    for (const Ref<engine::GameObject>& each : {identifierStep, codeStep, finalStep})
        if (each) each->SetActive(false);
    if (step) step->SetActive(true);
}

void CodeEntryForm::BackToIdentifier() {
    // Going back this far drops the token as well, because it was obtained for the identifier
    // being given up.
    pendingIdentifier_.clear();
    verificationToken_.clear();
    ShowStep(identifierStep.Get());
}

void CodeEntryForm::BackToCode() {
    // The identifier is kept, since VerifyCode sends it again with the next code.
    verificationToken_.clear();
    ShowStep(codeStep.Get());
}

void CodeEntryForm::OnBoxChanged(int index, const std::string& text) {
    // Emptying a box ends here, so deleting a digit does not move the focus or start a fill.
    if (text.empty() || index < 0 || index >= static_cast<int>(codeBoxes.size())) return;
    std::vector<std::string> digits;
    // Whole characters are tested, not bytes, because a decimal digit outside ASCII takes several
    // bytes. Typing 2 into a box that holds 1 arrives as "12" and becomes two digits, while "a4b2"
    // becomes 4 and 2.
    for (std::string& character : Characters(text))
        if (engine::IsDecimalDigit(CodePoint(character))) digits.push_back(std::move(character));
    if (digits.empty()) {
        // The box is cleared without a notification, so this handler is not entered again.
        if (engine::TMP_InputField* box = codeBoxes[static_cast<std::size_t>(index)].Get())
            box->SetTextWithoutNotify("");
        return;
    }
    // A fill that still waits for the end of its frame is dropped, so the latest change is the one
    // that counts.
    StopCoroutine(typingRoutine_);
    typingRoutine_ = StartCoroutine(FillBoxesRoutine(index, std::move(digits)));
}

engine::Routine CodeEntryForm::FillBoxesRoutine(int startIndex, std::vector<std::string> digits) {
    Ref<CodeEntryForm> self(this);
    co_await engine::WaitForEndOfFrame{};  // the field first finishes the keystroke that raised the change
    // The form may have been destroyed during the wait, so no member may be touched before this
    // test.
    if (!self) co_return;
    const int boxes = static_cast<int>(codeBoxes.size());
    // Digits beyond the last box are dropped. Boxes are written without a notification, as each
    // write would otherwise start another fill.
    for (std::size_t k = 0; k < digits.size() && startIndex + static_cast<int>(k) < boxes; ++k)
        if (engine::TMP_InputField* box = codeBoxes[static_cast<std::size_t>(startIndex) + k].Get())
            box->SetTextWithoutNotify(digits[k]);
    // The focus goes to the box after the last digit, or stays on the last box. With six boxes,
    // three digits entered at index 0 lead to index 3, and three entered at index 4 fill two boxes
    // and lead to index 5.
    const int last = std::min(startIndex + static_cast<int>(digits.size()), boxes - 1);
    if (engine::TMP_InputField* box = codeBoxes[static_cast<std::size_t>(last)].Get()) {
        box->Select();
        box->ActivateInputField();
    }
    typingRoutine_ = {};
}

// The reply type is deduced from the handler, so the handler passed in also decides how the answer
// is read.
template <typename Reply, typename Body>
void CodeEntryForm::Send(std::string_view path, const Body& body, void (CodeEntryForm::*onReply)(const Reply&),
                         void (CodeEntryForm::*onError)(const std::string&)) {
    // Reported through the step's own error handler, because that is what enables the button
    // again.
    if (!api) {
        (this->*onError)(std::string(texts::kCodeRequestFailed));
        return;
    }
    Ref<CodeEntryForm> self(this);
    StartCoroutine(api->SendJson<Reply>(
        std::string(path), body,
        [self, onReply](const Reply& reply) {
            if (self) (self.Get()->*onReply)(reply);
        },
        [self, onError](const std::string& error) {
            if (self) (self.Get()->*onError)(error);
        }));
}

void CodeEntryForm::SendIdentifier() {
    const std::string value = identifierInput ? forms::Trimmed(identifierInput->text()) : std::string();
    // Tested before the button is disabled, so this return has nothing to restore.
    if (value.empty()) {
        engine::Log::Warning(texts::kCodeEmptyIdentifier, this);
        return;
    }
    SetInteractable(sendIdentifierButton, false);
    // Remembered as it was sent: a later edit of the input field does not change what VerifyCode
    // sends.
    pendingIdentifier_ = value;
    Send(texts::kCodeIdentifierPath, IdentifierRequest{value}, &CodeEntryForm::OnIdentifierReply,
         &CodeEntryForm::OnIdentifierError);
}

void CodeEntryForm::VerifyCode() {
    SetInteractable(verifyCodeButton, false);
    std::string code;
    for (const Ref<engine::TMP_InputField>& box : codeBoxes) {
        // Characters are counted, not bytes, so a digit of several bytes still counts as one. Each
        // early return from here on has to enable the button again, because it was disabled first.
        if (!box || Characters(box->text()).size() != 1) {
            engine::Log::Warning(texts::kCodeBoxIncomplete, this);
            SetInteractable(verifyCodeButton, true);
            return;
        }
        code += box->text();
    }
    Send(texts::kCodeVerifyPath, CodeRequest{pendingIdentifier_, code}, &CodeEntryForm::OnCodeReply,
         &CodeEntryForm::OnCodeError);
}

void CodeEntryForm::SubmitFinalValue() {
    SetInteractable(submitFinalButton, false);
    const std::string value = finalValueInput ? forms::Trimmed(finalValueInput->text()) : std::string();
    // Unlike an empty identifier, an empty final value is also explained on the form, and the
    // button must be enabled by hand because no request follows.
    if (value.empty()) {
        engine::Log::Warning(texts::kCodeEmptyFinal, this);
        SetLabel(finalMessage, texts::kCodeEmptyFinalText);
        SetInteractable(submitFinalButton, true);
        return;
    }
    Send(texts::kCodeFinalPath, FinalValueRequest{verificationToken_, value}, &CodeEntryForm::OnFinalReply,
         &CodeEntryForm::OnFinalError);
}

void CodeEntryForm::OnIdentifierReply(const IdentifierReply& reply) {
    SetInteractable(sendIdentifierButton, true);
    if (!reply.success) {
        ShowRefusal(*this, Step::Identifier, reply.message, identifierMessage);
        return;
    }
    // Digits from an earlier attempt are removed before the step is shown. The empty text may
    // reach OnBoxChanged, which ignores it.
    for (const Ref<engine::TMP_InputField>& box : codeBoxes)
        if (box) box->SetText("");
    SetLabel(codeMessage, "");
    ShowStep(codeStep.Get());
    SetLabel(identifierMessage, "");
}

void CodeEntryForm::OnCodeReply(const CodeReply& reply) {
    SetInteractable(verifyCodeButton, true);
    if (!reply.success) {
        ShowRefusal(*this, Step::Code, reply.message, codeMessage);
        return;
    }
    if (finalValueInput) finalValueInput->SetText("");
    SetLabel(finalMessage, "");
    // Stored before the final step appears, since SubmitFinalValue sends it along with the value.
    verificationToken_ = reply.token;
    ShowStep(finalStep.Get());
    SetLabel(codeMessage, "");
}

void CodeEntryForm::OnFinalReply(const FinalValueReply& reply) {
    SetInteractable(submitFinalButton, true);
    if (!reply.success) {
        ShowRefusal(*this, Step::Final, reply.message, finalMessage);
        return;
    }
    engine::Log::Info(texts::kCodeFinalDone, this);
    // The token has done its work; neither it nor the identifier outlives the form's flow.
    verificationToken_.clear();
    pendingIdentifier_.clear();
    if (UiEffects* effects = UiEffects::Instance())
        effects->ShowToast(texts::kCodeSuccessToast, false, UiEffects::kToastSeconds);
    // The form returns to its first step, ready for another run; it does not close itself.
    ShowStep(identifierStep.Get());
}

// The three error handlers deal with requests that brought no reply. They log and enable the
// button but change neither step nor message, so the same input can be sent again.
void CodeEntryForm::OnIdentifierError(const std::string& error) {
    engine::Log::Error(FormatText(texts::kCodeRequestFailed, {error}), this);
    SetInteractable(sendIdentifierButton, true);
}
void CodeEntryForm::OnCodeError(const std::string& error) {
    engine::Log::Error(FormatText(texts::kCodeRequestFailed, {error}), this);
    SetInteractable(verifyCodeButton, true);
}
void CodeEntryForm::OnFinalError(const std::string& error) {
    engine::Log::Error(FormatText(texts::kCodeRequestFailed, {error}), this);
    SetInteractable(submitFinalButton, true);
}

// Only starts the transition between the two panels; the step on display and the stored values
// stay as they are.
void CodeEntryForm::Close() {
    engine::Log::Info(texts::kCodeClosing, this);
    StartCoroutine(PanelTransitions::CreateRoutine(closeFromPanel, closeToPanel, kCloseSeconds, kCloseScale));
}

TERNWICK_COMPONENT(CodeEntryForm)

}  // namespace mossgrove
