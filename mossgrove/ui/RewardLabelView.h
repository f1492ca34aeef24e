#pragma once
// A reward's label: for now only its icon.
#include "engine/media/Sprite.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"

namespace mossgrove {

class RewardLabelView : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // Shows `sprite` on the icon (none clears it); nothing without an icon.
    void SetIcon(engine::Sprite* sprite);

    engine::Ref<engine::Image> icon;
};

}  // namespace mossgrove
