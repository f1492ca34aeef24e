#pragma once
// A row of state icons, one per value of a list, left to right in ascending order of the values: value 0
// shows state sprite 2, 1 and 2 show state sprite 0, 3 shows state sprite 1; other values and slots without
// a value show the default sprite. The sign-in reply hands it the player's state values. The first row that
// wakes in a scene is the instance; later ones destroy their object.
#include <vector>

#include "engine/media/Sprite.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"

namespace mossgrove {

class StateIconRow : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    static StateIconRow* Instance();

    // Keeps a sorted copy of `states` (the caller's list is left as it is) and shows it. Values beyond the
    // slots are kept but not shown.
    void SetStates(const std::vector<int>& states);
    // The sprite a value shows (the default sprite when its state sprite is missing).
    engine::Sprite* SpriteFor(int value) const;

    std::vector<int> values;  // the last list received, sorted
    std::vector<engine::Ref<engine::Image>> icons;
    engine::Ref<engine::Sprite> defaultSprite;
    std::vector<engine::Ref<engine::Sprite>> stateSprites;  // at least three

protected:
    void Awake() override;
};

}  // namespace mossgrove
