#pragma once
// Sizes its own rect to its layout sizes (for example a column of rows, or a text) along each axis that is
// not Unconstrained.
#include "engine/object/Behaviour.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class ContentSizeFitter : public MonoBehaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    static void Reflect(TypeBuilder& type);

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

protected:
    void OnEnable() override;

private:
    void Fit(int axis);
};

}  // namespace engine
