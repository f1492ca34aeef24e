#pragma once
// Runs routines for code that has no behaviour of its own (the online controller's socket handlers, run
// from the main-thread queue). The host that woke last is the instance; its routines stop with its object.
//
//   if (auto* host = CoroutineHost::Instance()) host->Run(ShowResultsRoutine(payload));
#include "engine/object/Behaviour.h"
#include "engine/routine/Routine.h"

namespace mossgrove {

class CoroutineHost : public engine::MonoBehaviour {
public:
    // Null when no host is alive.
    static CoroutineHost* Instance();

    // Starts `routine` on this host and returns its handle (done at once, with an error line, when the
    // host's object is inactive).
    engine::Coroutine Run(engine::Routine routine);

protected:
    void Awake() override;
};

}  // namespace mossgrove
