#include "ui/UiService.h"

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

UiService* UiService::Find() {
    return Runtime::Exists() ? &Runtime::Current().Service<UiService>() : nullptr;
}

UiService& UiService::Get() {
    return Runtime::Current().Service<UiService>();
}

void UiService::EarlyUpdate() {
    UpdateRootCanvases();
}

void UiService::EndOfFrame() {
    RebuildLayouts();
}

void UiService::UpdateRootCanvases() {
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    auto live = canvases;
    for (auto& canvas : live)
        if (canvas && canvas->isActiveAndEnabled()) canvas->UpdateRootRect();
}

namespace {

bool Eligible(const Component* component) {
    auto* behaviour = dynamic_cast<const Behaviour*>(component);
    return behaviour ? behaviour->isActiveAndEnabled() : component->gameObject()->activeInHierarchy();
}

bool HasLayoutGroup(const GameObject* object) {
    for (auto& component : object->components())
        if (dynamic_cast<ILayoutGroup*>(component.get()) && Eligible(component.get())) return true;
    return false;
}

template <typename Interface, typename Call>
void ForEachOn(const GameObject* object, Call&& call) {
    std::vector<Ref<Component>> found;
    for (auto& component : object->components())
        if (dynamic_cast<Interface*>(component.get()) && Eligible(component.get()))
            found.emplace_back(component.get());
    for (auto& component : found)
        if (component) call(*dynamic_cast<Interface*>(component.Get()));
}

// Children first: a group's sizes come from its children's.
void Calculate(RectTransform* rect, bool horizontal) {
    for (Transform* child : rect->children())
        if (auto* childRect = dynamic_cast<RectTransform*>(child);
            childRect && childRect->gameObject()->activeSelf())
            Calculate(childRect, horizontal);
    ForEachOn<ILayoutElement>(rect->gameObject(), [&](ILayoutElement& element) {
        if (horizontal)
            element.CalculateLayoutInputHorizontal();
        else
            element.CalculateLayoutInputVertical();
    });
}

// Parents first: a fitter sizes its own rect, then groups place the children, which then place theirs.
void Control(RectTransform* rect, bool horizontal) {
    auto apply = [horizontal](ILayoutController& controller) {
        if (horizontal)
            controller.SetLayoutHorizontal();
        else
            controller.SetLayoutVertical();
    };
    ForEachOn<ILayoutSelfController>(rect->gameObject(), apply);
    ForEachOn<ILayoutController>(rect->gameObject(), [&](ILayoutController& controller) {
        if (!dynamic_cast<ILayoutSelfController*>(&controller)) apply(controller);
    });
    std::vector<Ref<RectTransform>> children;
    for (Transform* child : rect->children())
        if (auto* childRect = dynamic_cast<RectTransform*>(child);
            childRect && childRect->gameObject()->activeSelf())
            children.emplace_back(childRect);
    for (auto& child : children)
        if (child) Control(child.Get(), horizontal);
}

}  // namespace

void UiService::RebuildLayout(RectTransform* root) {
    if (!root || !root->gameObject()->activeInHierarchy()) return;
    bool outer = !rebuilding_;
    rebuilding_ = true;
    Ref<RectTransform> keep(root);
    for (bool horizontal : {true, false}) {
        if (keep) Calculate(keep.Get(), horizontal);
        if (keep) Control(keep.Get(), horizontal);
    }
    if (outer) rebuilding_ = false;
}

void UiService::RebuildLayouts() {
    if (rebuilding_) return;
    std::erase_if(layoutComponents, [](const Ref<Component>& component) { return !component; });
    // A tree's root is the highest rect reached through parents that are layout groups themselves.
    std::vector<Ref<RectTransform>> roots;
    for (auto& component : layoutComponents) {
        if (!component || !Eligible(component.Get())) continue;
        RectTransform* root = component->gameObject()->rectTransform();
        if (!root) continue;
        while (auto* parent = dynamic_cast<RectTransform*>(root->parent())) {
            if (!HasLayoutGroup(parent->gameObject())) break;
            root = parent;
        }
        bool covered = false;
        for (auto& existing : roots) covered = covered || (existing && root->IsChildOf(existing.Get()));
        if (!covered) {
            std::erase_if(roots, [root](const Ref<RectTransform>& r) { return r && r->IsChildOf(root); });
            roots.emplace_back(root);
        }
    }
    for (auto& root : roots)
        if (root) RebuildLayout(root.Get());
    auto pending = std::move(pendingScrollRects);
    pendingScrollRects.clear();
    for (auto& scroll : pending)
        if (scroll && scroll->isActiveAndEnabled()) scroll->AfterLayout();
}

}  // namespace engine
