#include "ads/AdsManager.h"

#include "core/Singleton.h"
#include "engine/serial/TypeRegistry.h"

namespace mossgrove {

void AdsManager::Reflect(engine::TypeBuilder& type) { engine::MonoBehaviour::Reflect(type); }

AdsManager* AdsManager::Instance() { return Singleton<AdsManager>::Get(); }

void AdsManager::Awake() { Singleton<AdsManager>::Claim(this, WakeRule::PersistentKeepFirst); }

TERNWICK_COMPONENT(AdsManager)

}  // namespace mossgrove
