/*
 * Looks up scales by group and level and checks that x, y and z all carry the same value.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui/collection/ScaleTable.h"

using mossgrove::ScaleTable;

namespace {

struct ScaleCase {
    int group;
    int level;
    float scale;
};

TEST(ScaleTable, GivesTheScaleOfAGroupAndLevelAndOneOutsideTheTable) {
    // Groups 0, 11 and -1 and levels 6, 0 and -4 lie past the ends and give 1, as does group 8 at
    // level 3.
    const std::vector<ScaleCase> cases = {
        {1, 1, 1.0f},   {1, 3, 1.3f},  {2, 5, 1.4f}, {3, 2, 1.2f},  {4, 5, 1.5f},
        {5, 4, 1.4f},   {6, 4, 1.3f},  {7, 5, 1.2f}, {9, 3, 1.15f}, {10, 2, 1.06f},
        {10, 4, 1.27f}, {10, 5, 1.3f}, {8, 3, 1.0f}, {0, 1, 1.0f},  {11, 4, 1.0f},
        {-1, 2, 1.0f},  {3, 6, 1.0f},  {3, 0, 1.0f}, {3, -4, 1.0f},
    };
    for (const ScaleCase& c : cases) {
        const auto scale = ScaleTable::GetScale(c.group, c.level);
        EXPECT_FLOAT_EQ(scale.x, c.scale) << c.group << "/" << c.level;
        EXPECT_FLOAT_EQ(scale.y, c.scale);
        EXPECT_FLOAT_EQ(scale.z, c.scale);
    }
}

}  // namespace
