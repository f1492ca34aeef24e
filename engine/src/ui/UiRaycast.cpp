/*
 * Finds the graphics under a screen point and orders them from front to back. The active root
 * canvases are sized and sorted by hierarchy, then one Walk passes through them all, numbering
 * canvases and graphics as it meets them and collecting hits. Those numbers break ties in the
 * final sort, so the walk has to follow drawing order. The results carry their place in the sorted
 * list as an index.
 */
#include "ui/UiRaycast.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "ui/UiService.h"

namespace engine {

bool RaycastResult::isValid() const {
    return gameObject.Alive();
}

namespace detail {
namespace {

// A canvas that sorts on its own and the place it was met in the walk.
struct SortUnit {
    Canvas* canvas = nullptr;
    bool overlay = false;
    int sortingOrder = 0;
    int sequence = 0;
};

struct Hit {
    RaycastResult result;
    SortUnit unit;
};

struct Walk {
    Vector2 point;
    int depth = 0;
    int sequence = 0;
    std::vector<Hit> hits;
};

// Canvas groups (up to one that ignores its parents), masks and alpha tests between the graphic and its
// sorting canvas may veto the hit.
bool FiltersAllow(const Graphic& graphic, Vector2 point) {
    bool groupsDone = false;
    for (Transform* t = graphic.transform(); t; t = t->parent()) {
        GameObject* object = t->gameObject();
        // Groups on the same object are all asked, even when one of them ignores its parents; the
        // cut takes effect from the next object up.
        bool groupsDoneAfter = groupsDone;
        for (auto& component : object->components()) {
            auto* filter = dynamic_cast<ICanvasRaycastFilter*>(component.get());
            if (!filter) continue;
            // A disabled filter has no say; one that is not a Behaviour has no switch and is asked
            // regardless.
            if (auto* behaviour = dynamic_cast<Behaviour*>(component.get());
                behaviour && !behaviour->enabled())
                continue;
            if (auto* group = dynamic_cast<CanvasGroup*>(component.get())) {
                if (groupsDone) continue;
                if (group->ignoreParentGroups()) groupsDoneAfter = true;
            }
            if (!filter->IsRaycastLocationValid(point)) return false;
        }
        groupsDone = groupsDoneAfter;
        // Tested after the object's own filters, so those on the sorting canvas still count and
        // those above it do not.
        if (auto* canvas = object->GetComponent<Canvas>(); canvas && canvas->overrideSorting()) break;
    }
    return true;
}

// `unit` and `raycastable` are passed by value, so what a canvas changes holds for its subtree and
// not for its siblings. `walk` is shared, and its counters run on across all roots.
void Visit(GameObject* object, SortUnit unit, bool raycastable, Walk& walk) {
    if (!object->activeSelf()) return;
    if (auto* canvas = object->GetComponent<Canvas>()) {
        if (!canvas->enabled()) return;  // nothing below it is drawn
        // The outermost canvas starts a unit, and a nested one does so only if it overrides
        // sorting. The overlay flag is taken from the root, whatever render mode a nested canvas
        // has.
        if (!unit.canvas || canvas->overrideSorting()) {
            bool overlay =
                unit.canvas ? unit.overlay : canvas->renderMode() == Canvas::RenderMode::ScreenSpaceOverlay;
            unit = SortUnit{canvas, overlay, canvas->sortingOrder(), walk.sequence++};
        }
        auto* raycaster = object->GetComponent<GraphicRaycaster>();
        // Decided afresh at each canvas: a nested canvas without a raycaster can be hit even below
        // one whose raycaster is disabled.
        raycastable = !raycaster || raycaster->enabled();
    }
    for (auto& component : object->components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic) continue;
        // Counted before the tests, so a graphic's depth does not depend on which others can be
        // hit.
        int depth = walk.depth++;
        if (!raycastable || !graphic->enabled() || !graphic->raycastTarget()) continue;
        if (!graphic->Raycast(walk.point) || !FiltersAllow(*graphic, walk.point)) continue;
        Hit hit;
        hit.result.gameObject = object;
        hit.result.graphic = graphic;
        hit.result.canvas = unit.canvas;
        hit.result.sortingOrder = unit.sortingOrder;
        hit.result.depth = depth;
        hit.result.screenPosition = walk.point;
        hit.unit = unit;
        walk.hits.push_back(hit);
    }
    // Children come after the object's own graphics and get higher depths, which puts them in
    // front within the same unit.
    for (Transform* child : object->transform()->children())
        Visit(child->gameObject(), unit, raycastable, walk);
}

// Scene, then root, then sibling indices: sorts objects in hierarchy order.
std::vector<int> HierarchyKey(Transform* t) {
    std::vector<int> key;
    for (; t->parent(); t = t->parent()) key.push_back(t->GetSiblingIndex());
    Scene* scene = t->gameObject()->scene();
    // An object whose scene is not in the list sorts after all the listed scenes.
    int sceneIndex = SceneManager::sceneCount();
    for (int i = 0; i < SceneManager::sceneCount(); ++i)
        if (SceneManager::GetSceneAt(i) == scene) sceneIndex = i;
    int rootIndex = 0;
    if (scene) {
        auto& roots = scene->GetRootGameObjects();
        rootIndex = int(std::find(roots.begin(), roots.end(), t->gameObject()) - roots.begin());
    }
    key.push_back(rootIndex);
    key.push_back(sceneIndex);
    // Built from the object upwards, then turned round. A grandchild 3 of child 1 under root 2 in
    // scene 0 gives 3, 1, 2, 0 and so the key {0, 2, 1, 3}. A parent's key is a prefix of its
    // child's and sorts before it.
    std::reverse(key.begin(), key.end());
    return key;
}

}  // namespace

std::vector<RaycastResult> RaycastGraphics(Vector2 screenPoint) {
    std::vector<RaycastResult> results;
    UiService* ui = UiService::Find();
    if (!ui) return results;
    // Brings the canvas rects up to date first, since the hit tests depend on them.
    ui->UpdateRootCanvases();
    std::vector<std::pair<std::vector<int>, Canvas*>> roots;
    for (auto& canvas : ui->canvases)
        if (canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas())
            roots.emplace_back(HierarchyKey(canvas->transform()), canvas.Get());
    std::sort(roots.begin(), roots.end(), [](auto& a, auto& b) { return a.first < b.first; });
    Walk walk;
    walk.point = screenPoint;
    for (auto& root : roots) Visit(root.second->gameObject(), SortUnit{}, true, walk);
    // Overlay canvases come first, then higher sorting order, then the canvas met later, then the
    // deeper graphic. With equal orders, a graphic of depth 2 in canvas 1 is in front of one of
    // depth 9 in canvas 0 only if the depths are not what decides, which is the case here.
    std::stable_sort(walk.hits.begin(), walk.hits.end(), [](const Hit& a, const Hit& b) {
        if (a.unit.overlay != b.unit.overlay) return a.unit.overlay;
        if (a.unit.sortingOrder != b.unit.sortingOrder) return a.unit.sortingOrder > b.unit.sortingOrder;
        if (a.unit.sequence != b.unit.sequence) return a.unit.sequence > b.unit.sequence;
        return a.result.depth > b.result.depth;
    });
    for (auto& hit : walk.hits) {
        hit.result.index = int(results.size());
        results.push_back(hit.result);
    }
    return results;
}

}  // namespace detail
}  // namespace engine
