/*
 * Awake claims the singleton slot that Instance reads, while ResetSession asks PlayerStore whether
 * a login is saved to decide if the stored session is cleared.
 */
#include "api/SessionManager.h"

#include "api/ApiTexts.h"
#include "core/PlayerStore.h"
#include "core/Singleton.h"
#include "engine/runtime/Log.h"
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

void SessionManager::ResetSession() {
    engine::Log::Warning(api_texts::kSessionReset, this);
    if (PlayerStore::HasSavedLogin()) {
        engine::Log::Info(api_texts::kSessionResetKeepsLogin, this);
    } else {
        engine::Log::Info(api_texts::kSessionResetClears, this);
        PlayerStore::ClearSession();
    }
    // Outside both branches, so the old status text goes even when the stored session is kept.
    statusText_.clear();
}

TERNWICK_COMPONENT(SessionManager)

}  // namespace mossgrove
