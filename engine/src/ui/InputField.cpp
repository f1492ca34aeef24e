/*
 * Implements an editable text field with a caret, a selection, input filtering and an optional
 * mask. Typed input runs through ProcessTextInput and ProcessKey into Insert or DeleteRange, while
 * whole values arrive by SetText; both routes end in ChangeText, which stores the text, clamps the
 * caret, refreshes the label and raises the change event. Positions count code points and not
 * bytes, so edits decode text_ to UTF-32 and encode it again. Being selected and being focused are
 * separate states: selecting starts an edit, but an edit can end while the field stays selected.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <string_view>

#include "engine/json/JsonFwd.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "ui/TextUnicode.h"

namespace engine {

namespace {

// Accented letters and the digits of other scripts fail this test.
bool IsAsciiAlphanumeric(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

bool Contains(const std::u32string& text, char32_t c) {
    return text.find(c) != std::u32string::npos;
}

// Integer and decimal: digits, one leading minus, and for decimals one separator; nothing goes in front of
// the minus.
char32_t ValidateNumber(const std::u32string& text, std::size_t pos, char32_t c, bool decimal) {
    // In these validators text does not contain c yet, pos is where it would go, and a result of 0
    // rejects it.
    if (pos == 0 && !text.empty() && text[0] == U'-') return 0;
    if (text::IsDigit(c)) return c;
    if (c == U'-' && pos == 0) return c;
    // Point and comma count as the same separator, so "1.5" accepts neither a second point nor a
    // comma.
    if (decimal && (c == U'.' || c == U',') && !Contains(text, U'.') && !Contains(text, U',')) return c;
    return 0;
}

// Names: letters, single spaces and one apostrophe; a word starts upper case, the rest is lower case.
char32_t ValidateName(const std::u32string& text, std::size_t pos, char32_t c) {
    // The neighbours on both sides of the insertion point; 0 stands for the start or end of the
    // text.
    const char32_t before = pos > 0 ? text[pos - 1] : 0;
    const char32_t after = pos < text.size() ? text[pos] : 0;
    if (text::IsLetter(c)) {
        // Only the new character is recased, so "mARY" typed in order becomes "Mary". After an
        // apostrophe either case is kept, so both "D'Arcy" and "D'arcy" can be entered.
        if (text::IsLower(c) && (pos == 0 || before == U' ')) return text::ToUpper(c);
        if (text::IsUpper(c) && pos > 0 && before != U' ' && before != U'\'') return text::ToLower(c);
        return c;
    }
    // Looks both ways, because the caret may stand in front of an existing space or apostrophe.
    const bool nextToSeparator = before == U' ' || before == U'\'' || after == U' ' || after == U'\'';
    if (c == U'\'' && !Contains(text, U'\'') && !nextToSeparator) return c;
    if (c == U' ' && !nextToSeparator) return c;
    return 0;
}

char32_t ValidateEmail(const std::u32string& text, std::size_t pos, char32_t c) {
    static constexpr std::u32string_view kSymbols = U"!#$%&'*+-/=?^_`{|}~";
    // Point and at sign are absent from kSymbols because they have rules of their own: one at sign
    // in the text, and no two points in a row.
    if (IsAsciiAlphanumeric(c) || kSymbols.find(c) != std::u32string_view::npos) return c;
    if (c == U'@' && !Contains(text, U'@')) return c;
    const char32_t before = pos > 0 ? text[pos - 1] : 0;
    const char32_t after = pos < text.size() ? text[pos] : 0;
    if (c == U'.' && before != U'.' && after != U'.') return c;
    return 0;
}

}  // namespace

void TMP_InputField::Reflect(TypeBuilder& type) {
    Selectable::Reflect(type);
    // The content type first: its setter fills in the other three, which a file may then override.
    type.Property("contentType", &TMP_InputField::contentType, &TMP_InputField::SetContentType)
        .Field("characterValidation", &TMP_InputField::characterValidation_)
        .Field("inputType", &TMP_InputField::inputType_)
        .Field("lineType", &TMP_InputField::lineType_)
        .Field("text", &TMP_InputField::text_)
        .Field("characterLimit", &TMP_InputField::characterLimit_)
        .Field("asteriskChar", &TMP_InputField::asteriskChar_)
        .Field("readOnly", &TMP_InputField::readOnly_)
        .Field("onFocusSelectAll", &TMP_InputField::onFocusSelectAll_)
        .Field("restoreOriginalTextOnEscape", &TMP_InputField::restoreOriginalTextOnEscape_)
        .Field("textComponent", &TMP_InputField::textComponent_)
        .Field("placeholder", &TMP_InputField::placeholder_)
        // Scene files wire the field's events to components, as buttons' clicks.
        .Field("onValueChanged", &TMP_InputField::onValueChanged)
        .Field("onEndEdit", &TMP_InputField::onEndEdit)
        .Field("onSelect", &TMP_InputField::onSelect)
        .Field("onDeselect", &TMP_InputField::onDeselect)
        .Field("onSubmit", &TMP_InputField::onSubmit);
}

void TMP_InputField::SetText(std::string value) {
    // The value passes the same filter as typed text, but readOnly_ is not consulted, so code can
    // still fill a read-only field.
    ChangeText(Prepare(std::move(value)), true);
}

void TMP_InputField::SetTextWithoutNotify(std::string value) {
    ChangeText(Prepare(std::move(value)), false);
}

std::string TMP_InputField::Prepare(std::string value) const {
    const bool validates = onValidateInput || characterValidation_ != CharacterValidation::None;
    // With no validation and the text within the limit, the value is returned as it came. A limit
    // of 0 means no limit.
    if (!validates && (characterLimit_ == 0 || text::CountCodePoints(value) <= std::size_t(characterLimit_)))
        return value;
    std::u32string built;
    for (char32_t c : text::DecodeUtf8(value)) {
        if (characterLimit_ > 0 && built.size() >= std::size_t(characterLimit_)) break;
        // Each character is judged against what was accepted so far, as if typed at the end: with
        // Integer validation "1a2-3" becomes "123". Rejected characters do not count towards the
        // limit.
        if (validates) c = Validate(built, static_cast<int>(built.size()), c);
        if (c != 0) built.push_back(c);
    }
    return text::EncodeUtf8(built);
}

void TMP_InputField::ChangeText(std::string value, bool notify) {
    // Setting the same text again raises no event and does not touch the label.
    if (value == text_) return;
    // The text is stored first because the length and the label are both derived from it. The
    // event comes last, so listeners find the text, caret and label already in step.
    text_ = std::move(value);
    const int length = Length();
    caret_ = std::min(caret_, length);
    anchor_ = std::min(anchor_, length);
    ForceLabelUpdate();
    if (notify) onValueChanged.Invoke(text_);
}

int TMP_InputField::Length() const {
    return static_cast<int>(text::CountCodePoints(text_));
}

void TMP_InputField::SetContentType(ContentType type) {
    contentType_ = type;
    auto set = [this](InputType input, CharacterValidation validation, bool singleLine) {
        inputType_ = input;
        characterValidation_ = validation;
        // Standard and Autocorrected pass false here and leave the line type as it was.
        if (singleLine) lineType_ = LineType::SingleLine;
    };
    switch (type) {
        case ContentType::Standard:
            set(InputType::Standard, CharacterValidation::None, false);
            break;
        case ContentType::Autocorrected:
            set(InputType::AutoCorrect, CharacterValidation::None, false);
            break;
        case ContentType::IntegerNumber:
            set(InputType::Standard, CharacterValidation::Integer, true);
            break;
        case ContentType::DecimalNumber:
            set(InputType::Standard, CharacterValidation::Decimal, true);
            break;
        case ContentType::Alphanumeric:
            set(InputType::Standard, CharacterValidation::Alphanumeric, true);
            break;
        case ContentType::Name:
            set(InputType::Standard, CharacterValidation::Name, true);
            break;
        case ContentType::EmailAddress:
            set(InputType::Standard, CharacterValidation::EmailAddress, true);
            break;
        case ContentType::Password:
            set(InputType::Password, CharacterValidation::None, true);
            break;
        case ContentType::Pin:
            set(InputType::Password, CharacterValidation::Digit, true);
            break;
        // Custom leaves the three settings as they stand.
        case ContentType::Custom:
            break;
    }
}

void TMP_InputField::SetCharacterValidation(CharacterValidation validation) {
    characterValidation_ = validation;
    // A setting chosen by hand no longer follows a preset. A later SetContentType call with
    // another preset overwrites it.
    contentType_ = ContentType::Custom;
}

void TMP_InputField::SetInputType(InputType type) {
    inputType_ = type;
    contentType_ = ContentType::Custom;
}

void TMP_InputField::SetLineType(LineType type) {
    lineType_ = type;
    // These two types do not prescribe a line type, so they survive the change; the others become
    // Custom.
    if (contentType_ != ContentType::Standard && contentType_ != ContentType::Autocorrected)
        contentType_ = ContentType::Custom;
}

char32_t TMP_InputField::Validate(const std::u32string& text, int position, char32_t c) const {
    const auto pos = static_cast<std::size_t>(position);
    // The callback replaces the built-in rules altogether. It receives the text as UTF-8, but the
    // position still counts code points.
    if (onValidateInput) return onValidateInput(text::EncodeUtf8(text), position, c);
    switch (characterValidation_) {
        case CharacterValidation::None:
            return c;
        case CharacterValidation::Digit:
            return text::IsDigit(c) ? c : 0;
        case CharacterValidation::Integer:
            return ValidateNumber(text, pos, c, false);
        case CharacterValidation::Decimal:
            return ValidateNumber(text, pos, c, true);
        case CharacterValidation::Alphanumeric:
            return IsAsciiAlphanumeric(c) ? c : 0;
        case CharacterValidation::Name:
            return ValidateName(text, pos, c);
        case CharacterValidation::EmailAddress:
            return ValidateEmail(text, pos, c);
    }
    return 0;
}

TextMeshProUGUI* TMP_InputField::textComponent() const {
    return textComponent_.Get();
}

void TMP_InputField::SetTextComponent(TextMeshProUGUI* label) {
    textComponent_ = label;
    ForceLabelUpdate();
}

void TMP_InputField::SetPlaceholder(Graphic* graphic) {
    placeholder_ = graphic;
    ForceLabelUpdate();
}

std::string TMP_InputField::Masked() const {
    std::string hidden;
    // One mask character per code point: a letter stored in two bytes shows as one, so caret
    // positions mean the same in the mask and in text_.
    for (std::size_t i = 0, n = text::CountCodePoints(text_); i < n; ++i) text::AppendUtf8(hidden, asteriskChar_);
    return hidden;
}

void TMP_InputField::ForceLabelUpdate() {
    if (TextMeshProUGUI* label = textComponent_.Get()) {
        label->SetText(inputType_ == InputType::Password ? Masked() : text_);
    }
    // The placeholder depends on the text alone, so focusing an empty field does not hide it.
    if (Graphic* shown = placeholder_.Get()) shown->SetEnabled(text_.empty());
}

void TMP_InputField::SetCaretPosition(int position) {
    // ProcessKey relies on this clamp when it passes -1 at the start or one past the end.
    caret_ = anchor_ = std::clamp(position, 0, Length());
}

void TMP_InputField::SetSelectionAnchorPosition(int position) {
    anchor_ = std::clamp(position, 0, Length());
}

void TMP_InputField::SetSelectionFocusPosition(int position) {
    // Moves one end of the selection and leaves anchor_ in place. The two may be in either order,
    // so users of the range take their minimum and maximum.
    caret_ = std::clamp(position, 0, Length());
}

void TMP_InputField::MoveTextEnd(bool shift) {
    caret_ = Length();
    // With shift the anchor stays behind, which stretches the selection to the new caret.
    if (!shift) anchor_ = caret_;
}

void TMP_InputField::MoveTextStart(bool shift) {
    caret_ = 0;
    if (!shift) anchor_ = caret_;
}

void TMP_InputField::Select() {
    Selectable::Select();
    // The event system may already have delivered OnSelect for this call.
    if (!selected_) {
        BaseEventData data;
        OnSelect(data);
    }
}

void TMP_InputField::ActivateInputField() {
    // Returning when already focused keeps originalText_ from being overwritten in the middle of
    // an edit, which would lose the text that Cancel restores.
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    originalText_ = text_;
    if (onFocusSelectAll_) {
        anchor_ = 0;
        caret_ = Length();
    } else {
        // Drops any selection and brings the caret back into range.
        SetCaretPosition(caret_);
    }
    ForceLabelUpdate();
}

void TMP_InputField::DeactivateInputField() {
    // Makes onEndEdit fire once per edit. focused_ is cleared before the event, so a listener that
    // calls this again returns here.
    if (!focused_) return;
    focused_ = false;
    anchor_ = caret_;
    ForceLabelUpdate();
    onEndEdit.Invoke(text_);
}

void TMP_InputField::OnSelect(BaseEventData&) {
    state_ = State::Selected;
    // Repeated calls raise onSelect once. Activation still runs each time, because a field can be
    // selected without being focused, for example after Enter ended the edit.
    if (!selected_) {
        selected_ = true;
        onSelect.Invoke(text_);
    }
    ActivateInputField();
}

void TMP_InputField::OnDeselect(BaseEventData&) {
    // The edit ends first, so onEndEdit arrives before onDeselect.
    DeactivateInputField();
    state_ = State::Normal;
    if (selected_) {
        selected_ = false;
        onDeselect.Invoke(text_);
    }
}

void TMP_InputField::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (!selected_) Select();
    // Needed for a click on a field that is still selected but no longer focused. If Select
    // already started the edit, this call returns at once.
    ActivateInputField();
}

void TMP_InputField::OnSubmit(BaseEventData&) {
    // This event starts an edit; Enter during an edit arrives through ProcessKey and ends in
    // Submit instead.
    if (IsInteractable()) ActivateInputField();
}

void TMP_InputField::OnEnable() {
    ForceLabelUpdate();
}

void TMP_InputField::OnDisable() {
    // Quietly: a disabled field is no longer edited, but no edit ended by the user.
    focused_ = false;
    anchor_ = caret_;
}

bool TMP_InputField::CanEdit() const {
    // A read-only field can still be focused, navigated and selected, as ProcessKey asks for this
    // only when deleting.
    return focused_ && !readOnly_ && IsInteractable();
}

void TMP_InputField::ProcessTextInput(std::string_view utf8) {
    char32_t previous = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t c = text::NextCodePoint(utf8, pos);
        // The carriage return has already acted as Enter, so the line feed after it is skipped and
        // the pair counts once.
        const bool secondHalfOfCrLf = previous == U'\r' && c == U'\n';
        previous = c;
        if (secondHalfOfCrLf) continue;
        if (c == U'\n' || c == U'\r') {
            // Where Enter submits, the field loses focus and the rest of the input is then refused
            // by CanEdit, unless a listener activates the field again.
            ProcessKey(Key::Enter);
        } else if (c >= 0x20 && c != 0x7F) {
            Insert(c);
        }
    }
}

void TMP_InputField::Insert(char32_t c) {
    if (!CanEdit()) return;
    std::u32string edited = text::DecodeUtf8(text_);
    const auto from = static_cast<std::size_t>(std::min(caret_, anchor_));
    const auto to = static_cast<std::size_t>(std::max(caret_, anchor_));
    // The selection is removed before the limit is checked, so typing over it works in a full
    // field: limit 5, "abcde" with "de" selected and "x" typed gives "abcx". This is a copy, so a
    // refused character leaves text_ and the selection alone.
    edited.erase(from, to - from);
    if (characterLimit_ > 0 && edited.size() >= std::size_t(characterLimit_)) return;
    // Line breaks skip validation; ProcessKey sends them here only for MultiLineNewline.
    if (c != U'\n') c = Validate(edited, static_cast<int>(from), c);
    if (c == 0) return;
    edited.insert(edited.begin() + static_cast<std::ptrdiff_t>(from), c);
    ApplyEdit(std::move(edited), static_cast<int>(from) + 1);
}

void TMP_InputField::DeleteRange(int from, int to) {
    std::u32string edited = text::DecodeUtf8(text_);
    // Needs 0 <= from <= to <= Length(), which ProcessKey ensures before each call.
    edited.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    ApplyEdit(std::move(edited), from);
}

void TMP_InputField::ApplyEdit(std::u32string edited, int caret) {
    // The caret is set before the text, so listeners see its final place. It also moves when a
    // selected "a" is replaced by "a", although ChangeText then returns early.
    caret_ = anchor_ = caret;
    ChangeText(text::EncodeUtf8(edited), true);
}

void TMP_InputField::ProcessKey(Key key, bool shift) {
    if (!focused_) return;
    const int from = std::min(caret_, anchor_);
    const int to = std::max(caret_, anchor_);
    switch (key) {
        case Key::Backspace:
        case Key::Delete:
            if (!CanEdit()) return;
            // A selection is deleted whole by either key. Without one, Backspace takes the
            // character before the caret and Delete the one after, and at the ends of the text
            // nothing happens.
            if (from != to)
                DeleteRange(from, to);
            else if (key == Key::Backspace && caret_ > 0)
                DeleteRange(caret_ - 1, caret_);
            else if (key == Key::Delete && caret_ < Length())
                DeleteRange(caret_, caret_ + 1);
            return;
        case Key::Enter:
        case Key::KeypadEnter:
            // Any other line type treats Enter as submit.
            if (lineType_ == LineType::MultiLineNewline)
                Insert(U'\n');
            else
                Submit();
            return;
        case Key::Escape:
            Cancel();
            return;
        // Without shift a selection collapses to its near end and does not step: with 2 to 5
        // selected, left goes to 2 and right to 5.
        case Key::LeftArrow:
            if (shift)
                caret_ = std::max(0, caret_ - 1);
            else
                SetCaretPosition(from != to ? from : caret_ - 1);
            return;
        case Key::RightArrow:
            if (shift)
                caret_ = std::min(Length(), caret_ + 1);
            else
                SetCaretPosition(from != to ? to : caret_ + 1);
            return;
        case Key::Home:
            MoveTextStart(shift);
            return;
        case Key::End:
            MoveTextEnd(shift);
            return;
    }
}

void TMP_InputField::Submit() {
    // Listeners get onSubmit while the field is still focused, and onEndEdit after that.
    onSubmit.Invoke(text_);
    DeactivateInputField();
}

void TMP_InputField::Cancel() {
    if (restoreOriginalTextOnEscape_ && !readOnly_) {
        // Placed at the end of the restored text before ChangeText, which would otherwise clamp
        // the old caret. Restoring raises onValueChanged if the text differs, and onEndEdit
        // follows in either case.
        caret_ = anchor_ = static_cast<int>(text::CountCodePoints(originalText_));
        ChangeText(originalText_, true);
    }
    DeactivateInputField();
}

void TMP_InputField::DumpState(Json& out) const {
    Selectable::DumpState(out);
    out["focused"] = focused_;
    out["caretPosition"] = caret_;
}

void TMP_InputField::RedactDump(Json& fields) const {
    // A dump without a text entry is left as it is, so masking does not add a key.
    if (inputType_ != InputType::Password || !fields.contains("text")) return;
    fields["text"] = Masked();
}

TERNWICK_COMPONENT(TMP_InputField)

}  // namespace engine
