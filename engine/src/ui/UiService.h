#pragma once
// Per-runtime state of the UI kit: the live canvases, event systems and layout components, and the frame
// hooks that keep root canvases on the screen and lay out changed trees once per frame.
#include <algorithm>
#include <cstdint>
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
    // Lays out every tree that holds an enabled layout group or fitter and changed since it was last laid out
    // (or has not yet settled: a pass whose own results would change its next pass runs again).
    void RebuildLayouts();
    bool rebuildingLayout() const { return rebuilding_; }
    void RebuildLayout(RectTransform* root);
    // The trees that hold `rect` (or lie under it) are laid out in the next pass whatever the change scan says.
    void MarkLayoutDirty(const RectTransform* rect);
    void MarkAllLayoutsDirty();

    // Layout groups and fitters register when they are enabled; `group` tells a group from a fitter.
    void AddLayoutComponent(Component* component, bool group);

    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<EventSystem>> eventSystems;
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
    struct LayoutComponent {
        Ref<Component> component;
        bool group;
    };
    // One tree as it was after its last layout pass: every value the pass reads, in a fixed order, so the
    // next frame can tell by one scan whether anything the layout depends on changed.
    struct LayoutTree {
        std::int32_t rootId = 0;
        Ref<RectTransform> root;
        std::vector<std::uint32_t> inputs;
        bool settled = false;  // a pass over these inputs gave these inputs back
        bool dirty = true;     // marked, or new
        bool seen = false;     // still a tree root in this pass
    };
    void CollectLayoutRoots();
    LayoutTree& TreeFor(RectTransform* root);

    bool rebuilding_ = false;
    std::vector<LayoutComponent> layoutComponents_;
    std::vector<const GameObject*> groupOwners_;  // sorted: objects with an eligible layout group
    std::vector<Ref<Canvas>> liveCanvases_;
    std::vector<Ref<RectTransform>> roots_;
    std::vector<LayoutTree> trees_;
    std::vector<std::uint32_t> scratch_;
    std::vector<std::uint32_t> scanKinds_;
};

}  // namespace engine
