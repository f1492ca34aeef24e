/*
 * Checks how the controller builds rows from records and how it scores one player's answer. The
 * fixture builds a bare controller with its parents and a prefab, the tests call AddRecordRow, and
 * the result is read back through RowsById and the row's own children. Setup output is cleared
 * from the log, so an error found later comes from the calls under test. The score test needs no
 * controller state: it feeds JSON text to the static ReadScoreEntry and compares the entry it
 * returns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/ThemeCatalog.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/OnlineTexts.h"
#include "online/controller/OnlineGameController.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace mossgrove;
namespace texts = online_texts;

namespace {

// Expected answer time when the entry carries none. As the largest 64-bit value it can't come
// before a real time in an ascending order.
constexpr std::int64_t kNoTime = std::numeric_limits<std::int64_t>::max();

// A controller with the three row parents and a row prefab with its title, hidden badge and tier image.
class Rows : public testing_support::EngineTest {
protected:
    // The prefab and the third parent start inactive on purpose: a row or parent found active
    // later was switched on by AddRecordRow. The prefab's children take their names from the same
    // constants that the lookups below use.
    Rows() {
        controller = GameObject::Create("controller")->AddComponent<OnlineGameController>();
        controller->rowParentDefault = GameObject::CreateUI("default")->transform();
        controller->rowParentSecond = GameObject::CreateUI("second")->transform();
        controller->rowParentThird = GameObject::CreateUI("third")->transform();
        controller->rowParentThird->gameObject()->SetActive(false);
        GameObject* prefab = GameObject::CreateUI("row");
        prefab->SetActive(false);
        GameObject::CreateUI(std::string(texts::kRowTitle), prefab->transform())->AddComponent<TextMeshProUGUI>();
        GameObject::CreateUI(std::string(texts::kRowHidden), prefab->transform());
        GameObject::CreateUI(std::string(texts::kRowTier), prefab->transform())->AddComponent<Image>();
        controller->rowPrefab = prefab;
        log.Clear();
    }

    // Finds the child by name and does not check for null, so pass only rows copied from the
    // fixture's prefab.
    static TextMeshProUGUI* Title(GameObject* row) {
        return row->transform()->Find(texts::kRowTitle)->gameObject()->GetComponent<TextMeshProUGUI>();
    }
    static Image* Tier(GameObject* row) {
        return row->transform()->Find(texts::kRowTier)->gameObject()->GetComponent<Image>();
    }

    OnlineGameController* controller = nullptr;
};

TEST_F(Rows, ARowGoesUnderTheParentOfItsListTypeFilledFromTheRecord) {
    struct Case {
        int listType;
        Transform* parent;
        int tier;
        Color tierColor;
    };
    // List types 1 to 3 have their own parent, while 7 stands for an unknown type and must fall
    // back to the default one. The tier is separate from the list type: tiers 1 to 3 take the
    // catalogue colour, and tier 5 gets black at 0.12 alpha.
    const Case cases[] = {
        {1, controller->rowParentDefault.Get(), 1, ThemeCatalog::GetColorByKind(1)},
        {2, controller->rowParentSecond.Get(), 2, ThemeCatalog::GetColorByKind(2)},
        {3, controller->rowParentThird.Get(), 3, ThemeCatalog::GetColorByKind(3)},
        {7, controller->rowParentDefault.Get(), 5, Color(0, 0, 0, 0.12f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listType);
        // Each case gets its own id (r1, r2, r3, r7), so no case replaces the map entry of an
        // earlier one.
        const std::string id = "r" + std::to_string(c.listType);
        const ControllerRowRecord record{id, "Title " + id, "", 0, c.tier};
        controller->AddRecordRow(&record, c.listType);
        const auto& rows = controller->RowsById();
        ASSERT_TRUE(rows.contains(id));
        GameObject* row = rows.at(id).row.Get();
        EXPECT_EQ(rows.at(id).listType, c.listType);
        EXPECT_EQ(row->transform()->parent(), c.parent);
        // Matters most for list type 3, whose parent the fixture switched off: adding a row has to
        // show its parent too.
        EXPECT_TRUE(c.parent->gameObject()->activeSelf());
        EXPECT_TRUE(row->activeSelf());
        EXPECT_EQ(Title(row)->text(), "Title " + id);
        EXPECT_EQ(Title(row)->color(), Color::white());
        EXPECT_FALSE(row->transform()->Find(texts::kRowHidden)->gameObject()->activeSelf());
        EXPECT_EQ(Tier(row)->color(), c.tierColor);
    }
    EXPECT_TRUE(log.Errors().empty());
}

// The map holds one entry per id, but adding a duplicate does not destroy the older row object.
// Different list types are used so that the two rows can be told apart by parent: the first stays
// under the default one, the second goes under the second.
TEST_F(Rows, ASecondRowWithTheSameIdReplacesTheEntryAndTheFirstRowStays) {
    const ControllerRowRecord first{"same", "first", "", 0, 1};
    const ControllerRowRecord second{"same", "second", "", 0, 1};
    controller->AddRecordRow(&first, 1);
    GameObject* firstRow = controller->RowsById().at("same").row.Get();
    controller->AddRecordRow(&second, 2);
    EXPECT_EQ(controller->RowsById().size(), 1u);
    EXPECT_EQ(Title(controller->RowsById().at("same").row.Get())->text(), "second");
    EXPECT_EQ(firstRow->transform()->parent(), controller->rowParentDefault.Get());
    controller->ClearRecordRows();
    // Gives the cleared rows a frame to leave their parents before the children are counted.
    Step();
    EXPECT_TRUE(controller->RowsById().empty());
    EXPECT_EQ(controller->rowParentSecond->childCount(), 0);
    EXPECT_EQ(controller->rowParentDefault->childCount(), 1);  // the replaced row is no longer tracked
}

// Each call lacks exactly one thing, so three errors mean one per cause. The prefab is still set
// when the parent is missing, and the last call uses list type 1, whose parent is still there.
TEST_F(Rows, AMissingRecordParentOrPrefabIsOneErrorAndNoRow) {
    const ControllerRowRecord record{"x", "x", "", 0, 1};
    controller->AddRecordRow(nullptr, 1);
    controller->rowParentSecond = nullptr;
    controller->AddRecordRow(&record, 2);
    controller->rowPrefab = nullptr;
    controller->AddRecordRow(&record, 1);
    EXPECT_EQ(log.Errors().size(), 3u);
    EXPECT_TRUE(controller->RowsById().empty());
}

// One payload with the score expected from it. An infinite closeness marks the cases where no
// usable entry exists under the key, and the returned entry must then be null.
struct ScoreCase {
    const char* name;
    const char* payload;
    double target;
    double closeness;
    std::int64_t time;
};

TEST_F(Rows, ReadScoreEntryScoresTheAnswerAgainstTheTarget) {
    const double inf = std::numeric_limits<double>::infinity();
    // The plain cases fit 1 - |value - target| / target: 8 against 10 gives 1 - 2/10 = 0.8, and so
    // does 12. For 35 the result would be -1.5, which is raised to 0. A zero target can't be
    // divided by, so an exact answer counts as 1 and any other as 0.
    const ScoreCase cases[] = {
        {"near", R"({"p": {"value": 8, "time": 1500}})", 10, 0.8, 1500},
        {"over", R"({"p": {"value": 12}})", 10, 0.8, kNoTime},
        {"far off clamps at 0", R"({"p": {"value": 35}})", 10, 0.0, kNoTime},
        {"zero target, exact", R"({"p": {"value": 0}})", 0, 1.0, kNoTime},
        {"zero target, off", R"({"p": {"value": 4}})", 0, 0.0, kNoTime},
        {"no value takes the fallback", R"({"p": {"time": 9}})", 10, 0.25, 9},
        {"a text value takes the fallback", R"({"p": {"value": "8"}})", 10, 0.25, kNoTime},
        {"no entry", R"({"q": {"value": 8}})", 10, inf, kNoTime},
        {"not an object", R"({"p": 8})", 10, inf, kNoTime},
        {"payload not an object", R"([1, 2])", 10, inf, kNoTime},
    };
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The last argument, 0.25, is returned as the closeness itself when the entry has no
        // numeric value; it is not scored as an answer.
        const ScoreEntry score = OnlineGameController::ReadScoreEntry("p", Json::parse(c.payload), c.target, 0.25);
        EXPECT_EQ(score.key, "p");
        EXPECT_FALSE(std::isnan(score.closeness));
        // Infinity minus infinity is NaN, so an expected infinity is compared by equality and not
        // by distance.
        if (std::isinf(c.closeness))
            EXPECT_EQ(score.closeness, c.closeness);
        else
            EXPECT_NEAR(score.closeness, c.closeness, 1e-9);
        EXPECT_EQ(score.answerTime, c.time);
        // An entry without a usable value is still kept, because the player did send something;
        // only a missing or non-object entry leaves it null.
        EXPECT_EQ(score.entry.is_null(), c.closeness == inf);
    }
}

}  // namespace
