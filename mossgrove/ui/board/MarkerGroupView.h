#pragma once
// A row of one, two or three markers, each tinted by a kind number (1, 2, 3) and faded in over 0.4 s. The
// result routines hand it the kinds; the reveal sequence hides its container. One per scene: the first copy
// to wake stays, later copies remove their object.
//
//   if (auto* view = MarkerGroupView::Instance()) view->ShowMarkers({2, 3});
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {
class Transform;
}

namespace mossgrove {

class MarkerGroupView : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    static MarkerGroupView* Instance();

    // Hides the container and every layout; for one to three kinds shows the container and the layout of
    // that many markers, tinted in order. An empty list leaves all hidden; more than three kinds warn and
    // show only the container.
    void ShowMarkers(const std::vector<int>& kinds);
    // Tints the marker's Image by kind at alpha 0 and fades it to 1. Nothing without a marker or Image.
    static void SetMarkerColour(engine::Transform* marker, int kind);
    // The kind's colour with `alpha`; (0, 0, 0, 0) for a kind outside 1 to 3.
    static engine::Color GetKindColour(int kind, float alpha);

    static constexpr float kFadeSeconds = 0.4f;

    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::GameObject> oneMarkerLayout;
    engine::Ref<engine::GameObject> twoMarkerLayout;
    engine::Ref<engine::GameObject> threeMarkerLayout;

protected:
    void Awake() override;
};

}  // namespace mossgrove
