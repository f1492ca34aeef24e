#pragma once
// Laying out now. Every tree with an enabled layout group or content size fitter is laid out once per frame
// at the end of the frame (and by Canvas::ForceUpdateCanvases); code that needs the sizes at once, in the
// same frame, asks for it here.
namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    // Lays out `root` and everything below it (sizes children first, then places parents first).
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // Nothing to do: the frame's layout pass covers every layout tree. Kept so callers can say what changed.
    static void MarkLayoutForRebuild(RectTransform* rect) { (void)rect; }
};

}  // namespace engine
