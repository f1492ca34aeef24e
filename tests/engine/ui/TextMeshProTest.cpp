/*
 * Checks that a TextMeshProUGUI label keeps the text it was given apart from the text it displays.
 * SetText stores the string untouched, and the display text follows from it through tag parsing,
 * case styles and the replacement of ill-formed bytes. The tests change one of these inputs at a
 * time and read both sides, then check that copies and state dumps carry them.
 */
#include <gtest/gtest.h>

#include "engine/json/JsonFwd.h"
#include "engine/object/GameObject.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class TextMeshPro : public testing_support::EngineTest {
protected:
    // Member initialisers run after the base class is constructed, so the EngineTest part exists
    // before the label is created.
    TextMeshProUGUI* label = GameObject::CreateUI("label")->AddComponent<TextMeshProUGUI>();
};

TEST_F(TextMeshPro, ReadsBackExactlyWhatWasSet) {
    for (const std::string text : {"", "42", "<b>x</b>", "line\nline", "سلام", "bad \xFF byte"}) {
        label->SetText(text);
        EXPECT_EQ(label->text(), text);
    }
}

TEST_F(TextMeshPro, ParsesKnownTagsOnlyWhenRichTextIsOn) {
    struct Case {
        std::string text;
        // A bracketed run that is not a known tag stays as text: "<#0f0>" is removed as a colour,
        // while "<#12>" is shown.
        std::string parsed;  // with rich text on; with it off the text is shown as typed
    };
    const Case cases[] = {
        {"<b>bold</b> and <I>it</I>", "bold and it"},
        {"<color=#FF0000>red</color> <#0f0>green</color>", "red green"},
        {"<size=120%>Big</size><sprite=3>", "Big"},
        {"<link=\"id\">here</link>", "here"},
        {"a<br>b", "a\nb"},
        {"<noparse><b></noparse>x", "<b>x"},
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"<unknown>x</unknown>", "<unknown>x</unknown>"},
        {"<#12>x", "<#12>x"},
        {"open <b", "open <b"},
    };
    for (const auto& c : cases) {
        label->SetText(c.text);
        // The flag changes after the text is set, so the display text must follow it without
        // another SetText.
        label->SetRichText(true);
        EXPECT_EQ(label->GetParsedText(), c.parsed) << c.text;
        EXPECT_EQ(label->displayText(), c.parsed) << c.text;
        label->SetRichText(false);
        EXPECT_EQ(label->GetParsedText(), c.text);
        EXPECT_EQ(label->displayText(), c.text);
    }
    // The bad byte turns into U+FFFD only in the display text; the stored string keeps the byte
    // and the tags.
    label->SetRichText(true);
    label->SetText("<b>bad</b> \xFF byte");
    EXPECT_EQ(label->displayText(), "bad \uFFFD byte");
    EXPECT_EQ(label->text(), "<b>bad</b> \xFF byte");
}

TEST_F(TextMeshPro, CaseStylesChangeTheDisplayTextOnly) {
    label->SetText("Hello é");
    // Styles are bit flags, so bold and upper case hold together. The accented letter shows that
    // case mapping goes beyond ASCII.
    label->SetFontStyle(FontStyles::Bold | FontStyles::UpperCase);
    EXPECT_TRUE(HasStyle(label->fontStyle(), FontStyles::Bold));
    EXPECT_FALSE(HasStyle(label->fontStyle(), FontStyles::Italic));
    EXPECT_EQ(label->displayText(), "HELLO É");
    label->SetFontStyle(FontStyles::LowerCase);
    EXPECT_EQ(label->displayText(), "hello é");
    EXPECT_EQ(label->text(), "Hello é");
}

TEST_F(TextMeshPro, InstantiateCopiesEveryStyleAndTheDumpShowsTheDisplayText) {
    label->SetText("<i>Rank</i> 3");
    label->SetColor(Color(1, 0, 0, 1));
    label->SetFontSize(92.2f);
    label->SetFontStyle(FontStyles::Italic);
    label->SetAlignment(TextAlignmentOptions::Center);
    label->SetEnableWordWrapping(false);
    label->SetOverflowMode(TextOverflowModes::Ellipsis);

    auto* copy = Instantiate(label->gameObject())->GetComponent<TextMeshProUGUI>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->text(), "<i>Rank</i> 3");
    EXPECT_EQ(copy->color(), Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(copy->fontSize(), 92.2f);
    EXPECT_EQ(copy->fontStyle(), FontStyles::Italic);
    EXPECT_EQ(copy->alignment(), TextAlignmentOptions::Center);
    EXPECT_TRUE(copy->richText());
    EXPECT_FALSE(copy->enableWordWrapping());
    EXPECT_EQ(copy->overflowMode(), TextOverflowModes::Ellipsis);

    // The dump is taken from the copy, so it also shows that the copy parses tags for itself.
    Json state = Json::object();
    copy->DumpState(state);
    EXPECT_EQ(state["text"], "<i>Rank</i> 3");
    EXPECT_EQ(state["displayText"], "Rank 3");

    label->SetText("bad \xFF");  // the dump stays valid JSON text
    // A fresh object keeps keys of the earlier dump from satisfying the checks below.
    state = Json::object();
    label->DumpState(state);
    EXPECT_EQ(state["text"], "bad \uFFFD");
    EXPECT_NO_THROW(state.dump());
}

}  // namespace
