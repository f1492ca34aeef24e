#pragma once
// Shrinks a control by `pressFactor` (each axis) while the pointer holds it down; the release, the pointer
// leaving it and the object's deactivation restore the scale it had on wake.
#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace mossgrove {

class PressScale : public engine::MonoBehaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerExitHandler {
public:
    static void Reflect(engine::TypeBuilder& type);

    void Press();
    void Release();

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;

    float pressFactor = 0.9f;
    engine::Vector3 savedScale() const { return savedScale_; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Ref<engine::RectTransform> target_;
    engine::Vector3 savedScale_ = engine::Vector3::one();
};

}  // namespace mossgrove
