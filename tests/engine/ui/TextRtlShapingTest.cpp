#include <gtest/gtest.h>

#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/RtlTextMeshPro.h"
#include "engine/ui/RtlTextShaper.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using RtlText = testing_support::EngineTest;

// Expected display texts are written as code points, so presentation forms are visible in the test.
std::string Utf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

struct ShapeCase {
    const char* name;
    std::string input;
    std::u32string visual;  // left to right, as drawn
};

TEST_F(RtlText, ShapesLettersIntoPresentationFormsInVisualOrder) {
    const ShapeCase cases[] = {
        // seen initial, lam-alef final ligature, meem isolated (alef does not join forward)
        {"arabic word", "سلام", U"\uFEE1\uFEFC\uFEB3"},
        {"lam-alef alone", "لا", U"\uFEFB"},
        {"medial forms", "بيت", U"\uFE96\uFEF4\uFE91"},
        // peh initial, zheh final, waw isolated, heh initial, sheen final
        {"persian letters", "پژوهش", U"\uFEB6\uFEEB\uFEED\uFB8B\uFB58"},
        {"keheh and farsi yeh", "کی", U"\uFBFD\uFB90"},
        // the zero-width non-joiner breaks the join and is then dropped
        {"persian zwnj", "می‌خواهم", U"\uFEE2\uFEEB\uFE8D\uFEEE\uFEA7\uFBFD\uFEE3"},
        {"european digits kept", "عدد 123", U"123 \uFEA9\uFEAA\uFECB"},
        {"arabic-indic digits kept", "رقم ٤٥", U"\u0664\u0665 \uFEE2\uFED7\uFEAD"},
        {"persian digits kept", "۱۲۳ تا", U"\uFE8E\uFE97 \u06F1\u06F2\u06F3"},
        // a right-to-left paragraph: the Latin run keeps its order, brackets are mirrored
        {"mixed with latin", "Hi (سلام)", U"(\uFEE1\uFEFC\uFEB3) Hi"},
        {"each line on its own", "سلام\nلا", U"\uFEE1\uFEFC\uFEB3\n\uFEFB"},
        {"latin only unchanged", "Score: 10.", U"Score: 10."},
        {"digits only unchanged", "٤٥ 12", U"\u0664\u0665 12"},
        {"empty", "", U""},
    };
    for (const auto& c : cases) EXPECT_EQ(ShapeRightToLeft(c.input), Utf8(c.visual)) << c.name;
}

TEST_F(RtlText, IllFormedUtf8BecomesReplacementCharacters) {
    const ShapeCase cases[] = {
        // U+FFFD does not join, so the letters around it stand alone
        {"stray byte between letters", "س\xFFل", U"\uFEDD\uFFFD\uFEB1"},
        {"truncated sequence at the end", "لا\xD8", U"\uFFFD\uFEFB"},
        {"overlong and surrogate", "\xC0\xAF\xED\xA0\x80 سلام",
         U"\uFEE1\uFEFC\uFEB3 \uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& c : cases) EXPECT_EQ(ShapeRightToLeft(c.input), Utf8(c.visual)) << c.name;
}

TEST_F(RtlText, LongTextIsCutAtACharacterBoundaryWithOneWarning) {
    std::string text = "a";  // puts the limit in the middle of a two-byte letter
    while (text.size() < kRtlShapeLimitBytes + 1000) text += "ب";
    const std::string shaped = ShapeRightToLeft(text);
    // 8191 letters are kept, each shaped into a three-byte presentation form; the Latin letter ends the line
    EXPECT_EQ(shaped.size(), 8191u * 3 + 1);
    EXPECT_EQ(shaped.back(), 'a');
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 1u);
    EXPECT_TRUE(log.Contains("only the first 16383 bytes"));
}

TEST_F(RtlText, ComponentKeepsTextAsSetAndShowsItShaped) {
    GameObject* row = GameObject::CreateUI("row");
    auto* label = row->AddComponent<RtlTextMeshPro>();
    label->SetText("<b>سلام</b> 12");
    EXPECT_EQ(label->text(), "<b>سلام</b> 12");
    EXPECT_EQ(label->displayText(), Utf8(U"12 \uFEE1\uFEFC\uFEB3"));  // tags removed before shaping
    EXPECT_EQ(row->GetComponent<RtlTextMeshPro>(), label);
    EXPECT_EQ(row->GetComponent<TextMeshProUGUI>(), label);

    label->SetText("لا");
    EXPECT_EQ(label->displayText(), Utf8(U"\uFEFB"));

    GameObject* plain = GameObject::CreateUI("plain");
    plain->AddComponent<TextMeshProUGUI>()->SetText("سلام");
    EXPECT_EQ(plain->GetComponent<RtlTextMeshPro>(), nullptr);
    EXPECT_EQ(plain->GetComponent<TextMeshProUGUI>()->displayText(), "سلام");
}

}  // namespace
