/*
 * Checks how experience becomes a level, a next threshold and a bar fill, first through the static
 * calculations and then through the bar of the shipped entry scene. AddXp reads and changes the
 * current record in PlayerStore and then updates the widgets, so tests install a record before
 * calling it. The edge cases are the level cap, values that are not finite, a missing record and a
 * bar without widgets.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>

#include "core/CoreTexts.h"
#include "core/LevelProgression.h"
#include "core/PlayerStore.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "support/EntrySceneFixture.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::core_texts;

namespace {

// C(kMaxLevel + 1): 790000 for the first 100 levels, then 20000 per level.
constexpr int kTopThreshold = 790000 + (LevelProgression::kMaxLevel + 1 - 100) * 20000;

// The level bar of the shipped entry scene.
class LevelProgressionTest : public testing_support::EntrySceneFixture {
protected:
    LevelProgressionTest() {
        // The current record is static, so it is reset here and in the destructor; otherwise a
        // profile from another test would count as signed in.
        PlayerStore::ResetMemory();
        auto bars = FindObjectsOfType<LevelProgression>();
        EXPECT_EQ(bars.size(), 1u);
        if (!bars.empty()) bar = bars.front();
    }
    ~LevelProgressionTest() override { PlayerStore::ResetMemory(); }

    // Replaces the current record with one that has only the id and experience set; the level is
    // not derived from the experience here. The reference lasts as long as PlayerStore holds this
    // record, so fetch a new one after every call.
    UserDataRecord& SignedInWith(float xp) {
        PlayerStore::currentRecord =
            std::make_shared<UserDataRecord>(UserDataRecord{.playerId = 1, .xp = xp});
        return *PlayerStore::currentRecord;
    }
    std::string LevelShown() const { return bar->levelText->text(); }
    std::string NextLevelShown() const { return bar->nextLevelText->text(); }
    float FillShown() const { return bar->progressImage->fillAmount(); }

    LevelProgression* bar = nullptr;
};

TEST_F(LevelProgressionTest, TheShippedBarHoldsItsImageAndTextsAndStartsEmpty) {
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->progressImage && bar->levelText && bar->nextLevelText);
    for (engine::Component* widget : std::initializer_list<engine::Component*>{
             bar->progressImage.Get(), bar->levelText.Get(), bar->nextLevelText.Get()}) {
        // The widgets must be direct children of this bar, which rules out a reference to the
        // widgets of another one.
        EXPECT_EQ(widget->transform()->parent(), bar->transform());
        EXPECT_TRUE(widget->gameObject()->activeInHierarchy());
    }
    EXPECT_NE(bar->levelText.Get(), bar->nextLevelText.Get());
    EXPECT_EQ(bar->progressImage->type(), Image::Type::Filled);
    EXPECT_EQ(bar->progressImage->fillMethod(), Image::FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(FillShown(), 0.0f);
    EXPECT_EQ(LevelShown(), "");
    EXPECT_EQ(NextLevelShown(), "");
}

TEST_F(LevelProgressionTest, TheTableAndItsCumulativeThresholds) {
    struct Case {
        int n, cost, cumulative;
    };
    // LevelCost(n) is the price of going from level n to n + 1, and the cumulative value is the
    // sum of all prices below n. For 20 that is 10 * 1000 + 10 * 3000 = 40000. Negative levels
    // cost as much as level 0 and have a threshold of 0.
    for (const Case& c : {Case{-5, 1000, 0}, Case{0, 1000, 0}, Case{9, 1000, 9000}, Case{10, 3000, 10000},
                          Case{19, 3000, 37000}, Case{20, 5000, 40000}, Case{30, 10000, 90000},
                          Case{99, 10000, 780000}, Case{100, 20000, 790000}, Case{101, 20000, 810000}}) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(LevelProgression::LevelCost(c.n), c.cost);
        EXPECT_EQ(LevelProgression::GetCumulativeXp(c.n), c.cumulative);
    }
    // Beyond the cap the threshold stops growing instead of overflowing.
    EXPECT_EQ(LevelProgression::GetCumulativeXp(LevelProgression::kMaxLevel + 1), kTopThreshold);
    EXPECT_EQ(LevelProgression::GetCumulativeXp(INT_MAX), kTopThreshold);
}

TEST_F(LevelProgressionTest, LevelFromXpFindsTheLevelReachedAndStopsAtTheCap) {
    struct Case {
        float xp;
        int level;
    };
    // A threshold belongs to the level it opens: 39999 is still level 19 and 40000 is level 20.
    // Reaching the threshold after the last level still gives kMaxLevel, as does infinity, while
    // NaN and negative amounts give 0.
    for (const Case& c :
         {Case{0, 0}, Case{-50, 0}, Case{999.5f, 0}, Case{1000, 1}, Case{39999, 19}, Case{40000, 20},
          Case{790000, 100}, Case{float(kTopThreshold), LevelProgression::kMaxLevel},
          Case{FLT_MAX, LevelProgression::kMaxLevel},
          Case{std::numeric_limits<float>::infinity(), LevelProgression::kMaxLevel},
          Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
        SCOPED_TRACE(c.xp);
        EXPECT_EQ(LevelProgression::LevelFromXp(c.xp), c.level);
    }
}

TEST_F(LevelProgressionTest, AddXpUpdatesTheRecordAndTheBar) {
    struct Case {
        float start, amount;
        float xp;
        int level, next;
        float fill;
    };
    // The fill is the part of the current level already earned. 1000 + 1500 = 2500 lies between
    // 2000 and 3000, so level 2 shows 500 / 1000 = 0.5. Landing exactly on a threshold empties the
    // bar, and 300 - 500 stops at 0 experience.
    for (const Case& c : {Case{0, 0, 0, 0, 1000, 0}, Case{0, 999.5f, 999.5f, 0, 1000, 0.9995f},
                          Case{400, 600, 1000, 1, 2000, 0}, Case{0, 40000, 40000, 20, 45000, 0},
                          Case{0, 790000, 790000, 100, 810000, 0}, Case{300, -500, 0, 0, 1000, 0},
                          Case{1000, 1500, 2500, 2, 3000, 0.5f}}) {
        SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.amount));
        UserDataRecord& record = SignedInWith(c.start);
        bar->AddXp(c.amount);
        EXPECT_FLOAT_EQ(record.xp, c.xp);
        EXPECT_EQ(record.level, c.level);
        EXPECT_FLOAT_EQ(record.nextLevelXp, float(c.next));
        EXPECT_EQ(LevelShown(), std::to_string(c.level));
        EXPECT_EQ(NextLevelShown(), std::to_string(c.level + 1));
        EXPECT_NEAR(FillShown(), c.fill, 1e-6);
    }
}

TEST_F(LevelProgressionTest, HugeExperienceEndsAtTheCapWithAFullBar) {
    UserDataRecord& record = SignedInWith(FLT_MAX);
    // The sum of the two is beyond the range of a float, yet the record must end with the finite
    // top threshold as both its experience and its next goal.
    bar->AddXp(FLT_MAX);
    EXPECT_EQ(record.level, LevelProgression::kMaxLevel);
    EXPECT_FLOAT_EQ(record.xp, float(kTopThreshold));
    EXPECT_FLOAT_EQ(record.nextLevelXp, float(kTopThreshold));
    EXPECT_FLOAT_EQ(FillShown(), 1.0f);
}

TEST_F(LevelProgressionTest, AnAmountThatIsNotANumberOrNoProfileChangesNothing) {
    UserDataRecord& record = SignedInWith(1500);
    // Set the level by hand to match 1500 experience, so that an unwanted change to it would be
    // noticed.
    record.level = 1;
    // Non-finite amounts are refused with one warning each, unlike the huge but finite amount
    // above, which is accepted and capped.
    for (float amount : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(amount);
        log.Clear();
        bar->AddXp(amount);
        EXPECT_FLOAT_EQ(record.xp, 1500);
        EXPECT_EQ(record.level, 1);
        EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 1u);
    }
    PlayerStore::currentRecord.reset();
    log.Clear();
    bar->AddXp(500);
    EXPECT_TRUE(log.Contains(texts::kLevelNoRecord));
    // Still blank, because none of the refused calls in this test got as far as writing the
    // widgets.
    EXPECT_EQ(LevelShown(), "");
}

TEST_F(LevelProgressionTest, TheBarClampsItsFill) {
    struct Case {
        int level;
        float xp, fill;
        std::string next;
    };
    // Level 5 runs from 5000 to 6000, so 5500 fills half, 100 is held at 0 and 9000 at 1. Level -3
    // has no span, since its threshold and the next are both 0, and shows a full bar. The label
    // after INT_MAX is 2147483648, so the next level must be computed in a type wider than int.
    for (const Case& c : {Case{5, 100, 0, "6"}, Case{5, 5500, 0.5f, "6"}, Case{5, 9000, 1, "6"},
                          Case{5, std::numeric_limits<float>::quiet_NaN(), 0, "6"}, Case{-3, 10, 1, "-2"},
                          Case{INT_MAX, 1e9f, 1, "2147483648"}, Case{INT_MAX, 0, 0, "2147483648"}}) {
        SCOPED_TRACE(c.level);
        bar->ShowLevelProgress(c.level, c.xp, 0);
        EXPECT_FLOAT_EQ(FillShown(), c.fill);
        EXPECT_EQ(LevelShown(), std::to_string(c.level));
        EXPECT_EQ(NextLevelShown(), c.next);
    }
}

// A bar whose widgets are not wired still keeps the record, and says once why nothing is shown.
TEST_F(LevelProgressionTest, ABarWithoutItsWidgetsWarnsAndStillUpdatesTheRecord) {
    auto* bare = GameObject::Create("bare bar")->AddComponent<LevelProgression>();
    UserDataRecord& record = SignedInWith(0);
    log.Clear();
    bare->AddXp(2500);
    EXPECT_EQ(record.level, 2);
    // One warning covers all three missing widgets; the record has still reached level 2 from 2500
    // experience.
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 1u);
    EXPECT_TRUE(log.Contains(texts::kLevelBarUnwired));
    EXPECT_EQ(LevelShown(), "");  // the shipped bar is not touched
}

}  // namespace
