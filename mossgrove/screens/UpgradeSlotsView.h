#pragma once
// The upgrade-slot view: for now its slot transforms, whose first six show the equipment slots. Each slot
// transform has an empty child and a filled child (names in screens/ScreensTexts.h); the filled child
// carries an Image.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace mossgrove {

class UpgradeSlotsView : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    // The first live view of the scene; null when there is none.
    static UpgradeSlotsView* Instance();
    static UpgradeSlotsView* GetInstance() { return Instance(); }

    std::vector<engine::Ref<engine::Transform>> slotTransforms;

protected:
    void Awake() override;
};

}  // namespace mossgrove
