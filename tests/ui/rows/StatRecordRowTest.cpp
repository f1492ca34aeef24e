// The statistics record row: texts, the trend between two positions and the value chosen by the mode.
#include <gtest/gtest.h>

#include <string>

#include "api/ListRecords.h"
#include "core/TextFormat.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "support/EngineTest.h"
#include "ui/rows/StatRecordRow.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::ui_texts;

namespace {

// Builds a complete row in code for each test, with all five texts, the trend image and its two
// sprites, so a test changes only the part it is about.
class StatRecordRowTest : public testing_support::EngineTest {
protected:
    StatRecordRowTest() {
        GameObject* root = GameObject::CreateUI("StatRow");
        row = root->AddComponent<StatRecordRow>();
        auto text = [root](const char* name) {
            return GameObject::CreateUI(name, root->transform())->AddComponent<TextMeshProUGUI>();
        };
        row->nameText = text("Name");
        row->pairText = text("Pair");
        row->positionText = text("Position");
        row->countText = text("Count");
        row->valueText = text("Value");
        row->TrendImage = GameObject::CreateUI("Trend", root->transform())->AddComponent<Image>();
        // Rising and falling are separate objects because the trend checks tell them apart by
        // pointer.
        row->risingSprite = MakeSprite();
        row->fallingSprite = MakeSprite();
    }
    static Sprite* MakeSprite() {
        return Sprite::Create(Object::Create<Texture2D>(2, 2), Rect(0, 0, 2, 2), {0.5f, 0.5f});
    }
    static StatRecord Record(int before, int now) {
        // The three mode values differ from each other, as do the two counts, so a text taken from
        // the wrong field shows up. The tags in the name check that it is displayed literally.
        return {.name = "<b>Rowan</b>",
                .modeValue1 = 1111,
                .modeValue2 = 2222,
                .modeValue3 = 3333333,
                .secondCount = 8,
                .firstCount = 21,
                .positionBefore = before,
                .positionNow = now};
    }
    bool TrendShown() const { return row->TrendImage->gameObject()->activeSelf(); }

    StatRecordRow* row = nullptr;
};

TEST_F(StatRecordRowTest, TextsOfARow) {
    // Both positions are -1, meaning unknown; the 12 on the label comes from the argument and not
    // from the record.
    row->SetData(Record(-1, -1), 12, texts::kStatModeTexts[0]);
    EXPECT_EQ(row->nameText->text(), "<b>Rowan</b>");
    EXPECT_FALSE(row->nameText->richText());
    // The pair takes firstCount before secondCount, while the count text shows secondCount alone.
    EXPECT_EQ(row->pairText->text(), FormatText(texts::kPairFormat, {"21", "8"}));
    EXPECT_EQ(row->countText->text(), "8");
    EXPECT_EQ(row->positionText->text(), "12");
}

TEST_F(StatRecordRowTest, TheTrendFollowsThePositionsAndKeepsItsStateWhenOneIsUnknown) {
    struct Case {
        int before, now;
        bool shown;
        Sprite* sprite;
    };
    const Case cases[] = {
        {5, 3, true, row->fallingSprite.Get()},
        {3, 5, true, row->risingSprite.Get()},
        {4, 4, false, row->risingSprite.Get()},   // hidden; the sprite stays
        {-1, 4, false, row->risingSprite.Get()},  // unknown: as it was (hidden)
        {2, 9, true, row->risingSprite.Get()},
        {7, -1, true, row->risingSprite.Get()},  // unknown: as it was (shown)
        {0, 0, false, row->risingSprite.Get()},
    };
    // One row runs through the cases in order, so each starts from the state the last one left.
    // That is why {-1, 4} stays hidden after {4, 4}, and {7, -1} stays shown after {2, 9}. The
    // final {0, 0} hides it again, so 0 counts as a known position.
    for (const Case& c : cases) {
        row->SetData(Record(c.before, c.now), 1, "");
        SCOPED_TRACE(testing::Message() << c.before << " -> " << c.now);
        EXPECT_EQ(TrendShown(), c.shown);
        EXPECT_EQ(row->TrendImage->sprite(), c.sprite);
    }
}

TEST_F(StatRecordRowTest, TheModeChoosesTheValue) {
    const std::pair<std::string, std::string> cases[] = {
        {std::string(texts::kStatModeTexts[0]), "1,111"},
        {std::string(texts::kStatModeTexts[1]), "3,333,333"},
        {std::string(texts::kStatModeTexts[2]), "2,222"},
        {"", "1,111"},
        {"WEEK", "1,111"},
    };
    // The second mode text picks modeValue3 and the third modeValue2, so the texts don't follow
    // the order of the fields. An empty or unknown mode falls back to modeValue1.
    for (const auto& [mode, value] : cases) {
        row->SetData(Record(1, 1), 1, mode);
        EXPECT_EQ(row->valueText->text(), value) << mode;
    }
}

TEST_F(StatRecordRowTest, WithoutItsTextsTheRowWarnsAndChangesNothing) {
    // One missing text is enough to stop the whole fill. Positions 5 and 3 would otherwise set the
    // falling sprite, yet the name and the image stay as they were created.
    row->valueText = nullptr;
    row->SetData(Record(5, 3), 1, "");
    EXPECT_EQ(row->nameText->text(), "");
    EXPECT_TRUE(row->TrendImage->gameObject()->activeSelf());
    EXPECT_EQ(row->TrendImage->sprite(), nullptr);
    EXPECT_TRUE(log.Contains(texts::kStatRowNoTexts));
}

}  // namespace
