#pragma once
// The root of a UI tree. A root canvas in a screen-space mode sizes its RectTransform to the screen (divided
// by its scale factor) and centres it, so world coordinates under it are screen pixels. There is no camera
// projection: a screen-space-camera canvas is placed like an overlay, and a world-space canvas keeps its own
// transform, with screen points read as world x, y.
// Drawing order: canvases by sorting order (overlays above the other modes), then hierarchy order; inside a
// canvas, later siblings and deeper children are drawn on top. A nested canvas sorts with its parent unless
// it overrides sorting.
#include <string>
#include <utility>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

class Canvas : public Behaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
    static void Reflect(TypeBuilder& type);

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    // An opaque camera handle; kept for the game code that reads it.
    Object* worldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Object* camera) { worldCamera_ = camera; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // True for a root canvas and for a nested canvas that overrides sorting.
    bool sortsOnItsOwn() const { return overrideSorting_ || isRootCanvas(); }

    // Puts every root canvas on the screen and lays out every tree with a layout group or fitter now.
    static void ForceUpdateCanvases();
    // Sizes this canvas to the screen when it is a screen-space root canvas.
    void UpdateRootRect();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Object> worldCamera_;
    bool overrideSorting_ = false;
    int sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
    float planeDistance_ = 100;
    float scaleFactor_ = 1;
    float referencePixelsPerUnit_ = 100;
};

}  // namespace engine
