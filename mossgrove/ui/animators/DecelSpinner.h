#pragma once
// Turns its object by `angle` degrees about `axis` with a braking motion over `spinTime`, rests for
// `pause` (scaled time), and again, for as long as it runs. It runs while its object is active: it starts on
// enable and stops on disable. Each cycle turns exactly `angle`, whatever the frame times.
#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/routine/Routine.h"

namespace mossgrove {

class DecelSpinner : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // Starts a fresh cycle from the current rotation; while cycles already run it leaves them be.
    void StartSpinning();
    // Ends the cycles where they are; the rotation reached stays.
    void StopSpinning();
    bool running() const { return running_; }

    engine::Routine SpinRoutine();

    float angle = 180;
    float spinTime = 0.6f;
    float pause = 0.4f;
    engine::Vector3 axis{0, 0, -1};  // local space; (0, 0, -1) turns clockwise on screen

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool running_ = true;
    engine::Coroutine spin_;
};

}  // namespace mossgrove
