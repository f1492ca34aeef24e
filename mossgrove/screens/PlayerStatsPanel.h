#pragma once
// The player's stats panel: for now what the collection grid updates on it, the equipment bonus and the
// icons of the six equipment slots.
#include <vector>

#include "engine/json/Json.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"

namespace mossgrove {

class PlayerStatsPanel : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    // The first live panel of the scene; null when there is none.
    static PlayerStatsPanel* Instance();

    // Recomputes the bonus figures from the equipment bonus (a percentage) and shows them.
    void UpdateBonusValue();
    // Shows the stats record of the user data; least form until the stats screen: the record is kept.
    void ApplyStats(const engine::Json& record) { stats = record; }
    engine::Json stats;
    int bonusUpdates() const { return bonusUpdates_; }

    int equipmentBonus = 0;
    std::vector<engine::Ref<engine::Image>> slotIcons;  // entries 0 to 5 show equipment slots 1 to 6

protected:
    void Awake() override;

private:
    int bonusUpdates_ = 0;
};

}  // namespace mossgrove
