/*
 * Looks up a uniform picture scale in a fixed table, with scale 1 for any group or level it lacks.
 */
#include "ui/collection/ScaleTable.h"

#include <array>
#include <map>

namespace mossgrove {

namespace {

constexpr int kLevels = 5;

// Group to the scale of levels 1 to 5. There is no group 8.
const std::map<int, std::array<float, kLevels>>& Table() {
    static const std::map<int, std::array<float, kLevels>> table = {
        {1, {1.0f, 1.0f, 1.3f, 1.4f, 1.4f}},    {2, {1.0f, 1.0f, 1.2f, 1.3f, 1.4f}},
        {3, {1.0f, 1.2f, 1.3f, 1.4f, 1.5f}},    {4, {1.0f, 1.2f, 1.2f, 1.3f, 1.5f}},
        {5, {1.0f, 1.2f, 1.3f, 1.4f, 1.5f}},    {6, {1.0f, 1.2f, 1.3f, 1.3f, 1.5f}},
        {7, {1.0f, 1.2f, 1.2f, 1.2f, 1.2f}},    {9, {1.0f, 1.0f, 1.15f, 1.2f, 1.4f}},
        {10, {1.0f, 1.06f, 1.2f, 1.27f, 1.3f}},
    };
    return table;
}

}  // namespace

engine::Vector3 ScaleTable::GetScale(int group, int level) {
    const auto found = Table().find(group);
    // The level is checked before it becomes an index, as operator[] does no range check.
    if (found == Table().end() || level < 1 || level > kLevels) return {1, 1, 1};
    // Levels count from 1, the array from 0: group 9, level 3 reads index 2, which is 1.15.
    const float scale = found->second[static_cast<std::size_t>(level - 1)];
    return {scale, scale, scale};
}

}  // namespace mossgrove
