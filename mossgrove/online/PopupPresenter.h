#pragma once
// Shows the count-dependent parts of a tier object: a container of marks, a pair part, two single parts and
// two flag parts, found by fixed names (online/OnlineTexts.h) directly under the object.
//
//   presenter->ApplyPartsByCount(tierObject, 2, false);   // first mark and the pair part
//
// Count 2 shows the first mark and the pair part; count 1 the first two marks and both single parts; any
// other count none of them. The flag shows both flag parts. Everything else of the six is hidden first.
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"

namespace mossgrove {

class PopupPresenter : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // A missing part is skipped with one warning naming it; a null object writes one warning.
    void ApplyPartsByCount(engine::GameObject* target, int count, bool flag);
};

}  // namespace mossgrove
