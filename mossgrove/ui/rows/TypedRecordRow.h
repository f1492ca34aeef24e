#pragma once
// A statistics row with a type switch and an icon chosen by the record's icon number.
//
//   row->GetComponent<TypedRecordRow>()->SetData(record, type);   // TypedStatRecord
//
// Type 0 hides both type objects, 1 shows the first, 2 the second, any other type leaves them. Icon numbers
// 1 to 7 show that icon sprite; any other number (or a missing sprite) shows the no-icon object instead.
// Main thread only.
#include <vector>

#include "api/ListRecords.h"
#include "engine/media/Sprite.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"

namespace mossgrove {

class TypedRecordRow : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // Without nameText, pairText or countText: one warning, nothing changes.
    void SetData(const TypedStatRecord& record, int type);

    engine::Ref<engine::TextMeshProUGUI> nameText;
    engine::Ref<engine::TextMeshProUGUI> pairText;
    engine::Ref<engine::GameObject> typeObject1;
    engine::Ref<engine::GameObject> typeObject2;
    engine::Ref<engine::TextMeshProUGUI> countText;
    engine::Ref<engine::Image> iconImage;
    std::vector<engine::Ref<engine::Sprite>> iconSprites;  // icon number n at n - 1
    engine::Ref<engine::GameObject> noIconObject;
    engine::Ref<engine::GameObject> iconObject;
};

}  // namespace mossgrove
