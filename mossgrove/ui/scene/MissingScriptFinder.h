#pragma once
// Diagnostic: warns about component slots that hold no component on the active objects of the loaded
// scenes, naming the object (with the object as the log context). It runs once on start and on demand.
//
// The scene loader already drops, with a warning of its own, a component whose type it does not know, so a
// loaded scene normally has no empty slot; this reports only what is left to find at run time.
#include "engine/object/Behaviour.h"

namespace mossgrove {

class MissingScriptFinder : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // The number of empty slots reported.
    int FindMissingScripts();

protected:
    void Start() override;

private:
    void Run() { FindMissingScripts(); }
};

}  // namespace mossgrove
