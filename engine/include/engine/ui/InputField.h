#pragma once
// The text kit's input field. It owns the text; its label (a text component) shows it, as asterisks for the
// password types, and its placeholder is enabled while the text is empty.
//
// Editing happens while the field is focused (ActivateInputField, a click, or being selected). Typed
// characters pass the content type's validation and the character limit; positions (caret, selection,
// limit) count characters (code points), not bytes. Tests and the player type with ProcessTextInput and
// ProcessKey:
//
//   field->ActivateInputField();
//   field->ProcessTextInput("42");
//   field->ProcessKey(TMP_InputField::Key::Enter);   // onSubmit("42"), then onEndEdit("42")
//
// Events: onValueChanged on every change of the text (typed or set); onSelect and onDeselect when the field
// gains and loses the selection; onSubmit on Enter in a single-line field; onEndEdit whenever editing ends
// (Enter, Escape, DeactivateInputField, losing the selection). Each gets the field's text. Scene files wire
// them like a button's onClick, to methods without arguments:
//   "onSelect": [{"target": {"ref": "Form", "type": "SignUpForm"}, "method": "FocusFirstField"}]
#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UnityEvent.h"

namespace engine {

class TextMeshProUGUI;

class TMP_InputField : public Selectable,
                       public ISelectHandler,
                       public IDeselectHandler,
                       public IPointerClickHandler,
                       public ISubmitHandler {
public:
    // The numbers are the kit's: scenes and game code store them.
    enum class ContentType {
        Standard,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin,
        Custom,
    };
    enum class CharacterValidation { None, Digit, Integer, Decimal, Alphanumeric, Name, EmailAddress };
    enum class InputType { Standard, AutoCorrect, Password };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };
    enum class Key { Backspace, Delete, Enter, KeypadEnter, Escape, LeftArrow, RightArrow, Home, End };
    // Replaces the content type's validation: gets the text (without the selection that the character
    // replaces), the character index it goes to and the character; returns the character to insert or 0.
    using Validator = std::function<char32_t(const std::string& text, int position, char32_t added)>;

    static void Reflect(TypeBuilder& type);

    const std::string& text() const { return text_; }
    // Sets the text as typing would build it (validated character by character when a validation applies,
    // then cut to the character limit); onValueChanged when it changed.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);

    // Setting a content type sets the validation, input type and line type it implies (the label shows the
    // change after ForceLabelUpdate or the next edit).
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType type);
    // Setting any of these makes the content type Custom (line type only outside Standard and Autocorrected).
    CharacterValidation characterValidation() const { return characterValidation_; }
    void SetCharacterValidation(CharacterValidation validation);
    InputType inputType() const { return inputType_; }
    void SetInputType(InputType type);
    LineType lineType() const { return lineType_; }
    void SetLineType(LineType type);

    // Most characters the text may hold; 0 for no limit. Applies to later edits and sets.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit) { characterLimit_ = limit < 0 ? 0 : limit; }
    char32_t asteriskChar() const { return asteriskChar_; }
    void SetAsteriskChar(char32_t c) { asteriskChar_ = c; }
    bool readOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }
    // Select the whole text when the field gains the focus (the kit's default).
    bool onFocusSelectAll() const { return onFocusSelectAll_; }
    void SetOnFocusSelectAll(bool value) { onFocusSelectAll_ = value; }
    // Escape puts back the text the field had when it gained the focus.
    bool restoreOriginalTextOnEscape() const { return restoreOriginalTextOnEscape_; }
    void SetRestoreOriginalTextOnEscape(bool value) { restoreOriginalTextOnEscape_ = value; }

    TextMeshProUGUI* textComponent() const;
    void SetTextComponent(TextMeshProUGUI* label);
    Graphic* placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* graphic);
    // Shows the current text in the label and the placeholder's state now.
    void ForceLabelUpdate();

    // Caret and selection, in characters; the caret is the selection's moving end. Setting the caret clears
    // the selection. Values are clamped to the text.
    int caretPosition() const { return caret_; }
    void SetCaretPosition(int position);
    int selectionAnchorPosition() const { return anchor_; }
    void SetSelectionAnchorPosition(int position);
    int selectionFocusPosition() const { return caret_; }
    void SetSelectionFocusPosition(int position);
    // Caret to the end (or start); with shift the selection stretches to it.
    void MoveTextEnd(bool shift);
    void MoveTextStart(bool shift);

    // Takes the selection (onSelect) and the focus.
    void Select() override;
    // Starts editing when interactable and active: remembers the text for Escape, selects all if asked.
    void ActivateInputField();
    // Ends editing (onEndEdit) if editing; the field stays selected.
    void DeactivateInputField();
    bool isFocused() const { return focused_; }

    // Keyboard input while focused. Text is UTF-8 (ill-formed bytes become U+FFFD); a line break ('\n', '\r'
    // or "\r\n") acts as Enter, other control characters are ignored. Editing needs an interactable, writable
    // field.
    void ProcessTextInput(std::string_view utf8);
    void ProcessKey(Key key, bool shift = false);

    Validator onValidateInput;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    Event<const std::string&> onSelect;
    Event<const std::string&> onDeselect;
    Event<const std::string&> onSubmit;

    // Event system handlers: selection, a click focuses, submit on a selected field focuses it.
    void OnSelect(BaseEventData& data) override;
    void OnDeselect(BaseEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;

    void DumpState(Json& out) const override;
    // A password field's text is dumped as its label shows it.
    void RedactDump(Json& fields) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanEdit() const;
    std::string Masked() const;  // the text as asterisks, one per character
    void Insert(char32_t c);
    void DeleteRange(int from, int to);
    void ApplyEdit(std::u32string edited, int caret);
    void ChangeText(std::string value, bool notify);
    std::string Prepare(std::string value) const;
    char32_t Validate(const std::u32string& text, int position, char32_t c) const;
    int Length() const;
    void Submit();
    void Cancel();

    std::string text_;
    ContentType contentType_ = ContentType::Standard;
    CharacterValidation characterValidation_ = CharacterValidation::None;
    InputType inputType_ = InputType::Standard;
    LineType lineType_ = LineType::SingleLine;
    int characterLimit_ = 0;
    char32_t asteriskChar_ = U'*';
    bool readOnly_ = false;
    bool onFocusSelectAll_ = true;
    bool restoreOriginalTextOnEscape_ = true;
    Ref<TextMeshProUGUI> textComponent_;
    Ref<Graphic> placeholder_;

    int caret_ = 0;
    int anchor_ = 0;
    bool focused_ = false;
    bool selected_ = false;
    std::string originalText_;
};

}  // namespace engine
