#pragma once
// Laying out now. Every tree with an enabled layout group or content size fitter is laid out at the end of
// each frame in which something it reads changed (a rect, its children, what is active or enabled, a layout
// field), and by Canvas::ForceUpdateCanvases; code that needs the sizes at once, in the same frame, asks for it
// here.
namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    // Lays out `root` and everything below it (sizes children first, then places parents first).
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // Lays out the trees that hold `rect` in the next pass even when no change is seen (the pass finds changes
    // on its own; this is for inputs it cannot see).
    static void MarkLayoutForRebuild(RectTransform* rect);
};

}  // namespace engine
