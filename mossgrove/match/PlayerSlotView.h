#pragma once
// The room's player slots, one entry per seat in seat order. For now only the slot list, which the
// click-outside closer walks to turn the slots' cards back.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace mossgrove {

class PlayerSlot : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
};

class PlayerSlotView : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    std::vector<engine::Ref<PlayerSlot>> slots;  // in seat order; missing entries are skipped
};

}  // namespace mossgrove
