#pragma once
// The display scale of an item picture by its group and level: higher levels look bigger. Groups 1 to 7, 9
// and 10, levels 1 to 5; anything else shows at scale 1.
//
//   picture->SetLocalScale(ScaleTable::GetScale(group, level));
#include "engine/math/Vector.h"

namespace mossgrove {

class ScaleTable {
public:
    ScaleTable() = delete;

    // The uniform scale for that group and level; (1, 1, 1) outside the table.
    static engine::Vector3 GetScale(int group, int level);
};

}  // namespace mossgrove
