#include "screens/PlayerStatsPanel.h"

#include "core/Singleton.h"
#include "engine/serial/TypeRegistry.h"

namespace mossgrove {

void PlayerStatsPanel::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("equipmentBonus", &PlayerStatsPanel::equipmentBonus)
        .Field("slotIcons", &PlayerStatsPanel::slotIcons);
}

PlayerStatsPanel* PlayerStatsPanel::Instance() { return Singleton<PlayerStatsPanel>::Get(); }

void PlayerStatsPanel::Awake() { Singleton<PlayerStatsPanel>::Claim(this, WakeRule::SceneKeepFirst); }

void PlayerStatsPanel::UpdateBonusValue() { ++bonusUpdates_; }

TERNWICK_COMPONENT(PlayerStatsPanel)

}  // namespace mossgrove
