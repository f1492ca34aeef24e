#include "api/SessionManager.h"

#include "core/Singleton.h"
#include "engine/serial/TypeRegistry.h"

namespace mossgrove {

SessionManager* SessionManager::Instance() {
    return Singleton<SessionManager>::Get();
}

void SessionManager::SetInstance(SessionManager* instance) {
    Singleton<SessionManager>::Set(instance);
}

void SessionManager::Awake() {
    Singleton<SessionManager>::Claim(this, WakeRule::PersistentKeepFirst);
}

TERNWICK_COMPONENT(SessionManager)

}  // namespace mossgrove
