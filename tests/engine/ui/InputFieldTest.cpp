/*
 * Drives a TMP_InputField directly, through text, key and selection calls, and checks what becomes
 * of its text, caret, label and events. The fixture builds a new field with label and placeholder
 * for each test and logs the events in order into one vector, which the tests compare as a whole.
 * The field ignores typing unless it is focused, so a test activates it before it types.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using ContentType = TMP_InputField::ContentType;
using Key = TMP_InputField::Key;

class InputField : public testing_support::EngineTest {
protected:
    InputField() {
        GameObject* root = GameObject::CreateUI("field");
        field = root->AddComponent<TMP_InputField>();
        label = GameObject::CreateUI("Text", root->transform())->AddComponent<TextMeshProUGUI>();
        placeholder = GameObject::CreateUI("Placeholder", root->transform())->AddComponent<TextMeshProUGUI>();
        field->SetTextComponent(label);
        field->SetPlaceholder(placeholder);
        Record(field->onValueChanged, "changed");
        Record(field->onSubmit, "submit");
        Record(field->onEndEdit, "end");
        Record(field->onSelect, "select");
        Record(field->onDeselect, "deselect");
    }
    void Record(Event<const std::string&>& event, std::string name) {
        // The listener stays on the event after this call, so it keeps its own copy of the name.
        // An event with empty text logs just the name and colon, as in "select:".
        event.AddListener([this, name](const std::string& text) { events.push_back(name + ":" + text); });
    }
    // Focus with the caret at the end, so typing appends.
    void Focus() {
        // Has to precede the activation, which would otherwise select the whole text and let the
        // first character typed replace it.
        field->SetOnFocusSelectAll(false);
        field->ActivateInputField();
        field->MoveTextEnd(false);
    }

    TMP_InputField* field = nullptr;
    TextMeshProUGUI* label = nullptr;
    TextMeshProUGUI* placeholder = nullptr;
    std::vector<std::string> events;
};

TEST_F(InputField, ContentTypesValidateTypedCharacters) {
    struct Case {
        ContentType type;
        std::string before;
        std::string typed;
        std::string after;
        std::string shown;  // the label; empty means the text itself
    };
    // Characters are filtered one at a time against what is already in. For "-12-3.4a" the minus,
    // 1 and 2 go in, the second minus is dropped, 3 goes in, the point is dropped, 4 goes in and
    // the letter is dropped: "-1234".
    const Case cases[] = {
        {ContentType::Standard, "", "a1 -.@<b>", "a1 -.@<b>", ""},
        {ContentType::Autocorrected, "x", "y z", "xy z", ""},
        {ContentType::IntegerNumber, "", "-12-3.4a", "-1234", ""},
        {ContentType::IntegerNumber, "5", "-", "5", ""},  // the minus only goes first
        {ContentType::DecimalNumber, "", "-1.2.3,4", "-1.234", ""},
        {ContentType::DecimalNumber, "", "3,5", "3,5", ""},
        {ContentType::Alphanumeric, "", "ab C_9!é", "abC9", ""},
        {ContentType::Name, "", "jOHN  o''neil", "John O'neil", ""},
        {ContentType::EmailAddress, "", "a.b..c@@d.e f", "a.b.c@d.ef", ""},
        {ContentType::Password, "", "pw d", "pw d", "****"},
        {ContentType::Pin, "", "12a34", "1234", "****"},
        {ContentType::Password, "", "سلام", "سلام", "****"},  // one asterisk per character, not per byte
    };
    // One field serves all the cases, so each round sets type, text and focus again and ends its
    // edit before the next.
    for (const auto& c : cases) {
        field->SetContentType(c.type);
        field->SetTextWithoutNotify(c.before);
        Focus();
        field->ProcessTextInput(c.typed);
        EXPECT_EQ(field->text(), c.after) << c.typed;
        EXPECT_EQ(label->text(), c.shown.empty() ? c.after : c.shown) << c.typed;
        field->DeactivateInputField();
    }
}

TEST_F(InputField, NothingGoesInFrontOfTheMinus) {
    field->SetContentType(ContentType::IntegerNumber);
    field->SetText("-5");
    Focus();
    // Position 0 is in front of the minus, where both characters are refused; position 1 is just
    // behind it, so there the 7 goes in.
    field->SetCaretPosition(0);
    field->ProcessTextInput("7-");
    EXPECT_EQ(field->text(), "-5");
    field->SetCaretPosition(1);
    field->ProcessTextInput("7");
    EXPECT_EQ(field->text(), "-75");
}

TEST_F(InputField, CustomValidatorAndSetTextFollowTheSameRules) {
    // What the validator returns is inserted, and 0 drops the character: a (97) becomes A (65),
    // while 1 is outside a to z and disappears.
    field->onValidateInput = [](const std::string&, int, char32_t c) -> char32_t {
        return c >= U'a' && c <= U'z' ? c - 32 : 0;
    };
    Focus();
    field->ProcessTextInput("ab1c");
    EXPECT_EQ(field->text(), "ABC");
    field->onValidateInput = nullptr;

    field->SetContentType(ContentType::IntegerNumber);
    field->SetText("12ab3");
    EXPECT_EQ(field->text(), "123");
    field->SetContentType(ContentType::Standard);
    field->SetText("12ab3");
    EXPECT_EQ(field->text(), "12ab3");
}

TEST_F(InputField, CharacterLimitCountsCharacters) {
    field->SetCharacterLimit(3);
    Focus();
    field->ProcessTextInput("abcd");
    EXPECT_EQ(field->text(), "abc");
    // Each accepted character is a change of its own; the d that exceeds the limit logs nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"changed:a", "changed:ab", "changed:abc"}));

    // Five characters of two bytes each in UTF-8. A limit counted in bytes would cut inside the
    // second one.
    field->SetText("سلامت");
    EXPECT_EQ(field->text(), "سلا");
    // The field is full, so the q fits only if the selected characters are discounted before the
    // limit is applied.
    field->SetSelectionAnchorPosition(0);
    field->SetSelectionFocusPosition(3);
    field->ProcessTextInput("q");  // replacing the selection fits
    EXPECT_EQ(field->text(), "q");

    // Zero lifts the limit: five more characters follow the q.
    field->SetCharacterLimit(0);
    field->ProcessTextInput("rstuv");
    EXPECT_EQ(field->text(), "qrstuv");
}

TEST_F(InputField, CaretMovesAndKeysEditAroundIt) {
    field->SetText("hello");
    Focus();
    EXPECT_EQ(field->caretPosition(), 5);
    field->SetCaretPosition(2);
    field->ProcessTextInput("X");
    EXPECT_EQ(field->text(), "heXllo");
    EXPECT_EQ(field->caretPosition(), 3);
    // The caret is at 3, behind the X. Backspace removes the X and leaves the caret at 2, where
    // Delete takes the l that follows.
    field->ProcessKey(Key::Backspace);
    EXPECT_EQ(field->text(), "hello");
    field->ProcessKey(Key::Delete);
    EXPECT_EQ(field->text(), "helo");
    field->ProcessKey(Key::Home);
    field->ProcessKey(Key::Backspace);  // nothing before the start
    EXPECT_EQ(field->text(), "helo");
    field->ProcessKey(Key::RightArrow);
    field->MoveTextEnd(true);  // selects "elo"
    EXPECT_EQ(field->selectionAnchorPosition(), 1);
    EXPECT_EQ(field->caretPosition(), 4);
    field->ProcessTextInput("Z");
    EXPECT_EQ(field->text(), "hZ");
    field->ProcessKey(Key::LeftArrow, true);
    field->ProcessKey(Key::Delete);
    EXPECT_EQ(field->text(), "h");
    field->SetCaretPosition(99);
    EXPECT_EQ(field->caretPosition(), 1);
    field->MoveTextStart(false);
    EXPECT_EQ(field->caretPosition(), 0);
}

TEST_F(InputField, FocusSelectsAllSoTypingReplacesTheText) {
    field->SetText("old");
    // Activated without the Focus helper, so select-all is still on and the selection runs from 0
    // to 3.
    field->ActivateInputField();
    EXPECT_EQ(field->selectionAnchorPosition(), 0);
    EXPECT_EQ(field->caretPosition(), 3);
    field->ProcessTextInput("n");
    EXPECT_EQ(field->text(), "n");
}

TEST_F(InputField, EventsComeInTheOrderOfAnEdit) {
    field->Select();
    EXPECT_TRUE(field->isFocused());
    field->ProcessTextInput("ab");
    // Enter submits, then ends the edit, but the field stays selected. The later OnDeselect
    // therefore adds only "deselect:ab" and no second end.
    field->ProcessKey(Key::Enter);
    EXPECT_FALSE(field->isFocused());
    field->ProcessTextInput("c");  // not focused: ignored
    BaseEventData data;
    field->OnDeselect(data);
    EXPECT_EQ(events, (std::vector<std::string>{"select:", "changed:a", "changed:ab", "submit:ab", "end:ab",
                                                "deselect:ab"}));

    events.clear();
    field->Select();
    // Focus selected "ab", so the x replaces it. Escape restores the old text, which counts as a
    // change, and ends the edit without a submit.
    field->ProcessTextInput("xyz");
    field->ProcessKey(Key::Escape);  // back to the text it had on focus
    EXPECT_EQ(field->text(), "ab");
    field->Select();  // still selected: no second onSelect, no focus
    EXPECT_FALSE(field->isFocused());
    field->ActivateInputField();
    field->OnDeselect(data);  // ends the edit, then gives up the selection
    EXPECT_EQ(events, (std::vector<std::string>{"select:ab", "changed:x", "changed:xy", "changed:xyz",
                                                "changed:ab", "end:ab", "end:ab", "deselect:ab"}));
}

TEST_F(InputField, MultiLineNewlineTypesEnterAsALineBreak) {
    field->SetLineType(TMP_InputField::LineType::MultiLineNewline);
    Focus();
    // The breaks arrive as characters of the text, not as Key::Enter, and the pair \r\n counts as
    // one.
    field->ProcessTextInput("a\nb\r\nc");
    EXPECT_EQ(field->text(), "a\nb\nc");
    EXPECT_TRUE(field->isFocused());
    field->SetContentType(ContentType::IntegerNumber);  // numbers are single-line
    EXPECT_EQ(field->lineType(), TMP_InputField::LineType::SingleLine);
}

TEST_F(InputField, SetTextNotifiesOnlyOnChange) {
    field->SetText("x");
    field->SetText("x");
    field->SetTextWithoutNotify("y");
    EXPECT_EQ(events, std::vector<std::string>{"changed:x"});
    EXPECT_EQ(field->text(), "y");
    EXPECT_EQ(label->text(), "y");
    EXPECT_FALSE(placeholder->enabled());
    field->SetText("");
    EXPECT_TRUE(placeholder->enabled());
}

TEST_F(InputField, PasswordToggleShowsTheTextAfterForceLabelUpdate) {
    field->SetText("secret");
    field->SetContentType(ContentType::Password);
    field->ForceLabelUpdate();
    EXPECT_EQ(label->text(), "******");
    field->SetContentType(ContentType::Standard);
    field->ForceLabelUpdate();
    EXPECT_EQ(label->text(), "secret");
    // Pins the enumerator's number, so inserting or reordering values ahead of it fails here.
    EXPECT_EQ(static_cast<int>(ContentType::Password), 7);
}

TEST_F(InputField, NonInteractableOrReadOnlyFieldsAreNotEdited) {
    // Neither the direct call nor a click may start an edit here, and the refusal logs no event.
    field->SetInteractable(false);
    field->ActivateInputField();
    EXPECT_FALSE(field->isFocused());
    PointerEventData click;
    field->OnPointerClick(click);
    EXPECT_FALSE(field->isFocused());
    EXPECT_TRUE(events.empty());

    field->SetInteractable(true);
    // Read-only blocks the editing, not the focus: the click still logs a select, but no change
    // follows.
    field->SetReadOnly(true);
    field->OnPointerClick(click);
    EXPECT_TRUE(field->isFocused());
    field->ProcessTextInput("a");
    field->ProcessKey(Key::Backspace);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(events, std::vector<std::string>{"select:"});
}

TEST_F(InputField, InstantiateKeepsSettingsAndPointsAtTheCopiedLabel) {
    field->SetText("1234");
    field->SetContentType(ContentType::Pin);
    field->SetCharacterLimit(4);
    // The child label is copied along with the field, and the copied field has to refer to that
    // new label, not to the one it was copied from.
    auto* copy = Instantiate(field->gameObject())->GetComponent<TMP_InputField>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->text(), "1234");
    EXPECT_EQ(copy->contentType(), ContentType::Pin);
    // These two were not set above; they follow from the Pin content type.
    EXPECT_EQ(copy->inputType(), TMP_InputField::InputType::Password);
    EXPECT_EQ(copy->characterValidation(), TMP_InputField::CharacterValidation::Digit);
    EXPECT_EQ(copy->characterLimit(), 4);
    ASSERT_NE(copy->textComponent(), nullptr);
    EXPECT_NE(copy->textComponent(), label);
    EXPECT_EQ(copy->textComponent()->gameObject()->transform()->parent(), copy->transform());
    EXPECT_EQ(copy->textComponent()->text(), "****");  // refreshed when the copy woke
}

}  // namespace
