/*
 * Walks the component lists of active scene objects and logs a warning for an empty slot. Start
 * and the registered method both end in the same search.
 */
#include "ui/scene/MissingScriptFinder.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "ui/UiTexts.h"

namespace mossgrove {

void MissingScriptFinder::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    // The registered name leads to Run, which drops the count.
    type.Method("FindMissingScripts", &MissingScriptFinder::Run);
}

int MissingScriptFinder::FindMissingScripts() {
    int found = 0;
    for (engine::GameObject* object : engine::AllSceneObjects()) {
        if (!object->activeInHierarchy()) continue;
        for (const auto& component : object->components()) {
            if (component) continue;
            engine::Log::Warning(ui_texts::kMissingScript, object);
            // Counts slots, not objects: one object with two empty slots adds 2.
            ++found;
        }
    }
    return found;
}

void MissingScriptFinder::Start() {
    FindMissingScripts();
}

TERNWICK_COMPONENT(MissingScriptFinder)

}  // namespace mossgrove
