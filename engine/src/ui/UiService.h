#pragma once
// Per-runtime state of the UI kit: the live canvases, event systems and layout components, and the frame
// hooks that keep root canvases on the screen and lay out dirty trees once per frame.
#include <algorithm>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Runtime.h"

namespace engine {

class Canvas;
class EventSystem;
class RectTransform;
class ScrollRect;

class UiService final : public RuntimeService {
public:
    // Null when no runtime exists (objects torn down after it).
    static UiService* Find();
    static UiService& Get();

    void EarlyUpdate() override;
    void EndOfFrame() override;

    // Sizes every root canvas to the screen.
    void UpdateRootCanvases();
    // Lays out every tree that holds an enabled layout group or fitter.
    void RebuildLayouts();
    bool rebuildingLayout() const { return rebuilding_; }
    void RebuildLayout(RectTransform* root);

    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<EventSystem>> eventSystems;
    std::vector<Ref<Component>> layoutComponents;
    // Scroll views enabled since the last layout pass: they take their first bounds after it.
    std::vector<Ref<ScrollRect>> pendingScrollRects;

    template <typename T>
    static void Add(std::vector<Ref<T>>& list, T* item) {
        Remove(list, item);
        list.push_back(item);
    }
    template <typename T>
    static void Remove(std::vector<Ref<T>>& list, T* item) {
        std::erase_if(list, [item](const Ref<T>& r) { return !r || r.Get() == item; });
    }

private:
    bool rebuilding_ = false;
};

}  // namespace engine
