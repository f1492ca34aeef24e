#pragma once
// The upgrade-slot view of the shop. For now it holds what the reward claim button and the collection grid
// need: the slot record of the claimable counters, each slot's lock object and item, the refresh of the whole
// view, and the slot transforms whose first six show the equipment slots (each has an empty child and a
// filled child, names in screens/ScreensTexts.h; the filled child carries an Image).
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace mossgrove {

// What the slots show of the nine claimable counters, in the claim button's key order.
struct SlotStateRecord {
    std::string sparks;
    std::string shields;
    std::string lanterns;
    std::string compasses;
    std::string seeds;
    std::string feathers;
    std::string acorns;
    std::string ribbons;
    std::string pebbles;
};

TERN_RECORD(SlotStateRecord, sparks, shields, lanterns, compasses, seeds, feathers, acorns, ribbons, pebbles);

struct UpgradeSlotsRecord {
    std::optional<SlotStateRecord> slotState;
};
TERN_RECORD(UpgradeSlotsRecord, slotState);

class UpgradeSlotsView : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    // The first view to wake, or null; it survives scene loads and later copies remove their object.
    static UpgradeSlotsView* Instance();
    static UpgradeSlotsView* GetInstance();

    // Rebuilds every slot from the data record. For now it only logs.
    void RefreshAll();

    std::optional<UpgradeSlotsRecord> data;
    std::vector<engine::Ref<engine::GameObject>> lockObjects;  // per slot, hidden once the slot is claimed
    std::vector<engine::Ref<engine::Transform>> slotItems;  // per slot; the parent is the slot's visible part
    std::vector<engine::Ref<engine::Transform>> slotTransforms;

protected:
    void Awake() override;
};

}  // namespace mossgrove
