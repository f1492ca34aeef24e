#pragma once
// The selection marker of the group screen's selectable rows: a child of the row, by name, that shows while
// the row is the selected one.
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "screens/group/GroupTexts.h"

namespace mossgrove {

inline void ShowRowSelection(engine::GameObject* row, bool shown) {
    if (!row) return;
    if (engine::Transform* marker = row->transform()->Find(screens_texts::kRowSelectionMarker))
        marker->gameObject()->SetActive(shown);
}

// Shows the marker of `clicked` alone among `rows`.
inline void MarkSelected(const std::vector<engine::Ref<engine::GameObject>>& rows, engine::GameObject* clicked) {
    for (const engine::Ref<engine::GameObject>& row : rows) ShowRowSelection(row.Get(), row.Get() == clicked);
}

}  // namespace mossgrove
