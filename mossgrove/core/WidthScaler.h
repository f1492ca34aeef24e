#pragma once
// Shrinks the listed objects on wide screens of the Windows player: factor = referenceWidth / screen width,
// kept within smallestFactor..largestFactor, applied to every target whenever the screen width changes (so a
// new resolution from the display settings takes effect). Other platforms leave the targets alone.
//
//   2560 wide -> 0.75;  1920 wide -> 1.0, kept at 0.8;  3840 wide -> 0.5, kept at 0.6
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace mossgrove {

class WidthScaler : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    static float FactorFor(int screenWidth, int referenceWidth, float smallest, float largest);

    std::vector<engine::Ref<engine::Transform>> targets;
    int referenceWidth = 1920;
    float smallestFactor = 0.6f;
    float largestFactor = 0.8f;

protected:
    void Update() override;

private:
    int appliedWidth_ = 0;
};

}  // namespace mossgrove
