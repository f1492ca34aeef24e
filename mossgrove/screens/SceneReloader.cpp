/*
 * Puts a delayed reload on a throwaway object: the static entry point creates the host and starts
 * the coroutine on the component added there, so the wait belongs to that object and not to the
 * caller's.
 */
#include "screens/SceneReloader.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/serial/TypeRegistry.h"
#include "screens/ScreensTexts.h"

namespace mossgrove {

void SceneReloader::StartReload() {
    auto* host = engine::GameObject::Create(std::string(screens_texts::kReloaderHostName));
    auto* reloader = host->AddComponent<SceneReloader>();
    reloader->StartCoroutine(reloader->ReloadRoutine());
}

engine::Routine SceneReloader::ReloadRoutine() {
    co_await engine::WaitForSeconds{kDelaySeconds};
    // With no active scene the routine simply ends: nothing is loaded, and the host object stays.
    if (engine::Scene* active = engine::SceneManager::GetActiveScene())
        engine::SceneManager::LoadScene(active->buildIndex(), engine::LoadSceneMode::Single);
}

TERNWICK_COMPONENT(SceneReloader)

}  // namespace mossgrove
