/*
 * Checks how the text generator measures glyphs, breaks a string into lines and counts the
 * characters it shows. The generator tests fill a TextGenerationSettings, call Populate and read
 * lines and counts back, so what they read describes the latest Populate. Line starts are byte
 * offsets into the UTF-8 source, while parsed tags add nothing to widths or character counts. The
 * last part gives a Text label a narrow rect and checks that its settings, wrapped lines, state
 * dump and copy agree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/JsonFwd.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Parsed tags still take up bytes here: in "<b>aaaa</b> bbbb" the second line starts at 3 + 4 + 4
// + 1 = 12.
std::vector<int> LineStarts(const TextGenerator& generator) {
    std::vector<int> starts;
    for (const UILineInfo& line : generator.lines()) starts.push_back(line.startCharIdx);
    return starts;
}

TEST(TextGeneratorMetric, AdvancesByCharacterClass) {
    EXPECT_FLOAT_EQ(TextGenerator::GlyphAdvance(U'a', 10), 5);
    EXPECT_FLOAT_EQ(TextGenerator::GlyphAdvance(U'\t', 10), 5);
    EXPECT_FLOAT_EQ(TextGenerator::GlyphAdvance(0x0628, 10), 5);    // Arabic beh
    EXPECT_FLOAT_EQ(TextGenerator::GlyphAdvance(0x65E5, 10), 10);   // CJK
    EXPECT_FLOAT_EQ(TextGenerator::GlyphAdvance(0xAC00, 10), 10);   // Hangul
    EXPECT_FLOAT_EQ(TextGenerator::GlyphAdvance(0x1F600, 10), 10);  // emoji
    EXPECT_FLOAT_EQ(TextGenerator::GlyphAdvance(0x0301, 10), 0);    // combining acute
    EXPECT_FLOAT_EQ(TextGenerator::GlyphAdvance(0x064E, 10), 0);    // Arabic fatha
    EXPECT_FLOAT_EQ(TextGenerator::GlyphAdvance(0x200B, 10), 0);    // zero-width space
}

// A line may fill the width exactly, and the space after it may hang over the edge. At width 45,
// "aaaa bbbb" takes 9 * 5 = 45, so its following space stays on the first line and "cccc" starts
// at byte 10.
TEST(TextGeneratorLines, BreakByWidth) {
    struct Case {
        const char* name;
        std::string text;
        float width;
        // At width 25 two wide glyphs take 20 and a third would reach 30, so the Japanese case
        // breaks after every two characters of 3 bytes each, at 6, 12 and 18.
        std::vector<int> starts;  // byte offsets of the line starts
        // Spaces and combining marks count, hard breaks and parsed tags do not: "ab\ncd\n" counts
        // 4, and three letters with an accent each count 6.
        int characters;
        HorizontalWrapMode wrap = HorizontalWrapMode::Wrap;
        bool richText = true;
    };
    // Font size 10: 5 per narrow character, 10 per wide one.
    const Case cases[] = {
        {"fits", "hello world", 100, {0}, 11},
        {"breaks after the space", "hello world", 30, {0, 6}, 11},
        {"exact fit keeps the word, the space hangs", "aaaa bbbb cccc", 45, {0, 10}, 14},
        {"long word breaks between characters", "abcdefghij", 20, {0, 4, 8}, 10},
        {"hard breaks, trailing one gives an empty line", "ab\ncd\n", 100, {0, 3, 6}, 4},
        {"no wrapping in overflow mode", "hello world", 10, {0}, 11, HorizontalWrapMode::Overflow},
        {"wide characters break anywhere", "日本語テキスト", 25, {0, 6, 12, 18}, 7},
        {"break before a wide character", "ab日本", 15, {0, 2, 5}, 4},
        {"combining marks stay with their base", "e\u0301e\u0301e\u0301", 10, {0, 6}, 6},
        {"break after a hyphen", "well-known", 30, {0, 5}, 10},
        {"tags take no room", "<b>aaaa</b> bbbb", 25, {0, 12}, 9},
        {"tags are text without rich text", "<b>ab</b>", 100, {0}, 9, HorizontalWrapMode::Wrap, false},
        {"zero width gives one character per line", "abc", 0, {0, 1, 2}, 3},
        {"empty text has one empty line", "", 100, {0}, 0},
    };
    for (const auto& c : cases) {
        TextGenerationSettings settings;
        settings.fontSize = 10;
        // The height of 1000 leaves room for the lines of each case, so none is cut and the
        // visible count has to equal the full count.
        settings.generationExtents = {c.width, 1000};
        settings.horizontalOverflow = c.wrap;
        settings.richText = c.richText;
        TextGenerator generator;
        ASSERT_TRUE(generator.Populate(c.text, settings)) << c.name;
        EXPECT_EQ(LineStarts(generator), c.starts) << c.name;
        EXPECT_EQ(generator.lineCount(), static_cast<int>(c.starts.size())) << c.name;
        EXPECT_EQ(generator.characterCount(), c.characters) << c.name;
        EXPECT_EQ(generator.characterCountVisible(), c.characters) << c.name;
    }
}

// Truncation drops whole lines: two lines take 20 of the 25, and a third would need 30. Hidden
// lines still count in lineCount and characterCount.
TEST(TextGeneratorLines, TruncateHidesLinesBelowTheBox) {
    TextGenerationSettings settings;
    settings.fontSize = 10;
    settings.generationExtents = {100, 25};
    settings.textAnchor = TextAnchor::MiddleLeft;
    TextGenerator generator;
    generator.Populate("a\nb\nc\nd", settings);
    EXPECT_EQ(generator.lineCount(), 4);
    EXPECT_EQ(generator.visibleLineCount(), 2);
    EXPECT_EQ(generator.characterCount(), 4);
    EXPECT_EQ(generator.characterCountVisible(), 2);
    // Y is 0 at the top of the box and falls downwards. Only the visible lines are centred, (25 -
    // 20) / 2 = 2.5 below the top; centring all four would start the block above the box.
    EXPECT_FLOAT_EQ(generator.lines()[0].topY, -2.5f);  // two lines of 10 centred in 25
    EXPECT_FLOAT_EQ(generator.lines()[1].topY, -12.5f);
    EXPECT_FLOAT_EQ(generator.lines()[1].height, 10);

    settings.verticalOverflow = VerticalWrapMode::Overflow;
    generator.Populate("a\nb\nc\nd", settings);
    EXPECT_EQ(generator.characterCountVisible(), 4);

    // Populate fails at font size 0 and also clears the four lines left by the call before.
    settings.fontSize = 0;
    EXPECT_FALSE(generator.Populate("a", settings));
    EXPECT_EQ(generator.lineCount(), 0);
}

using LegacyText = testing_support::EngineTest;

// What the scene utility does with a wrapped label: the wrapped lines in reverse order.
std::string ReverseWrappedLines(Text& label) {
    TextGenerator generator;
    generator.Populate(label.text(), label.GetGenerationSettings(label.rectTransform()->rect().size()));
    const auto& lines = generator.lines();
    if (lines.size() < 2) return label.text();
    std::string reversed;
    // The index is unsigned, so it is compared before it is decremented: the body sees size - 1
    // down to 0 and never a wrapped value.
    for (std::size_t i = lines.size(); i-- > 0;) {
        const auto from = static_cast<std::size_t>(lines[i].startCharIdx);
        // A line runs to the start of the next one, or to the end of the text for the last, so the
        // space at a break stays with the line before it.
        const std::size_t to =
            i + 1 < lines.size() ? static_cast<std::size_t>(lines[i + 1].startCharIdx) : label.text().size();
        reversed += label.text().substr(from, to - from);
    }
    return reversed;
}

TEST_F(LegacyText, LaysOutInItsRectWithItsOwnSettings) {
    GameObject* object = GameObject::CreateUI("label");
    object->rectTransform()->SetSizeDelta({30, 100});
    auto* label = object->AddComponent<Text>();
    label->SetFontSize(10);
    label->SetLineSpacing(1.5f);
    label->SetAlignment(TextAnchor::LowerRight);

    const TextGenerationSettings settings = label->GetGenerationSettings({30, 100});
    EXPECT_EQ(settings.fontSize, 10);
    EXPECT_FLOAT_EQ(settings.lineSpacing, 1.5f);
    EXPECT_EQ(settings.textAnchor, TextAnchor::LowerRight);
    EXPECT_EQ(settings.generationExtents, Vector2(30, 100));

    // "one two" would need 35 and the rect is 30 wide, so the lines start at 0, 4 and 8.
    label->SetText("one two six");  // "one " "two " "six"
    EXPECT_EQ(ReverseWrappedLines(*label), "sixtwo one ");
    label->SetText("one");
    EXPECT_EQ(ReverseWrappedLines(*label), "one");

    label->SetText("one two six");
    Json state = Json::object();
    label->DumpState(state);
    EXPECT_EQ(state["lines"], Json::array({"one ", "two ", "six"}));

    auto* copy = Instantiate(object)->GetComponent<Text>();
    EXPECT_EQ(copy->text(), "one two six");
    EXPECT_EQ(copy->fontSize(), 10);
    EXPECT_FLOAT_EQ(copy->lineSpacing(), 1.5f);
    EXPECT_EQ(copy->alignment(), TextAnchor::LowerRight);
}

}  // namespace
