/*
 * Keeps root canvases sized and lays out the UI trees, leaving out a tree whose inputs are
 * unchanged and whose layout has settled. EarlyUpdate sizes the canvases; EndOfFrame gathers the
 * layout roots, compares each tree with the words recorded after its last layout, and runs the
 * two-axis pass where needed. An input that a layout component uses must also be read by the scan,
 * or a change to it goes unnoticed unless the tree is marked dirty. Scroll rects waiting for the
 * layout come last.
 */
#include "ui/UiService.h"

#include <bit>

#include "engine/media/Sprite.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

// For callers that may run without a runtime; Get goes straight to the current one and needs it to
// exist.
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
    liveCanvases_.assign(canvases.begin(), canvases.end());  // sizing may enable or disable canvases
    for (auto& canvas : liveCanvases_)
        if (canvas && canvas->isActiveAndEnabled()) canvas->UpdateRootRect();
}

namespace {

// A component that is not a Behaviour has no enabled flag, so only its object's active state
// counts.
bool Eligible(const Component* component) {
    auto* behaviour = dynamic_cast<const Behaviour*>(component);
    return behaviour ? behaviour->isActiveAndEnabled() : component->gameObject()->activeInHierarchy();
}

template <typename Interface, typename Call>
void ForEachOn(const GameObject* object, Call&& call) {
    // Collected before the first call, because a call may add or remove components. One destroyed
    // by an earlier call is skipped; one merely disabled by it is still called.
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
    // Self controllers go first so that the groups on the same object place children within the
    // final size.
    ForEachOn<ILayoutSelfController>(rect->gameObject(), apply);
    ForEachOn<ILayoutController>(rect->gameObject(), [&](ILayoutController& controller) {
        // Already run by the loop above; without this test a fitter would be applied twice.
        if (!dynamic_cast<ILayoutSelfController*>(&controller)) apply(controller);
    });
    // Held as references in a copy, since placing a child may run code that changes the child list
    // or destroys a sibling.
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
    // Only the outermost call clears the flag. A nested rebuild would otherwise let RebuildLayouts
    // in while the outer one is still at work.
    bool outer = !rebuilding_;
    rebuilding_ = true;
    Ref<RectTransform> keep(root);
    // The horizontal axis is finished for the whole tree before the vertical one starts, so
    // heights can be worked out from final widths. The root is checked before each step, as the
    // step before may have destroyed it.
    for (bool horizontal : {true, false}) {
        if (keep) Calculate(keep.Get(), horizontal);
        if (keep) Control(keep.Get(), horizontal);
    }
    if (outer) rebuilding_ = false;
}

void UiService::AddLayoutComponent(Component* component, bool group) {
    // Removes an older entry of the same component, so adding it again replaces its group flag and
    // leaves no duplicate.
    std::erase_if(layoutComponents_, [component](const LayoutComponent& entry) {
        return !entry.component || entry.component.Get() == component;
    });
    layoutComponents_.push_back({component, group});
}

// A tree's root is the highest rect reached through parents that are layout groups themselves.
void UiService::CollectLayoutRoots() {
    std::erase_if(layoutComponents_, [](const LayoutComponent& entry) { return !entry.component; });
    groupOwners_.clear();
    for (const LayoutComponent& entry : layoutComponents_)
        if (entry.group && Eligible(entry.component.Get())) groupOwners_.push_back(entry.component->gameObject());
    // Ordered by address for the binary search below; the order has no other meaning.
    std::sort(groupOwners_.begin(), groupOwners_.end());
    roots_.clear();
    for (const LayoutComponent& entry : layoutComponents_) {
        Component* component = entry.component.Get();
        if (!component || !Eligible(component)) continue;
        RectTransform* root = component->gameObject()->rectTransform();
        if (!root) continue;
        // Stops at the first parent without an active group. If A and B hold groups and C does
        // not, a component under A inside B inside C has B as its root.
        while (auto* parent = dynamic_cast<RectTransform*>(root->parent())) {
            if (!std::binary_search(groupOwners_.begin(), groupOwners_.end(), parent->gameObject())) break;
            root = parent;
        }
        // Keeps the roots apart, so that no tree is laid out twice. A root below a listed one is
        // dropped, and a root above listed ones takes their place, which makes the result
        // independent of the order of the components.
        bool covered = false;
        for (auto& existing : roots_) covered = covered || (existing && root->IsChildOf(existing.Get()));
        if (!covered) {
            std::erase_if(roots_, [root](const Ref<RectTransform>& r) { return r && r->IsChildOf(root); });
            roots_.emplace_back(root);
        }
    }
}

namespace {

// Reads a layout tree's inputs in a fixed order. Recording appends them; checking compares them with a
// recording and stops at the first difference (bit patterns, so an unchanged NaN reads as unchanged).
class InputScan {
public:
    InputScan(std::vector<std::uint32_t>& words, std::vector<std::uint32_t>& kindBuffer, bool record)
        : kinds(kindBuffer), words_(words), record_(record) {}

    void Word(std::uint32_t word) {
        if (record_) {
            words_.push_back(word);
        } else {
            // Reading past the end of the recording counts as a difference, and once set, the flag
            // stays set.
            changed_ = changed_ || at_ >= words_.size() || words_[at_] != word;
            ++at_;
        }
    }
    void Int(std::int32_t value) { Word(static_cast<std::uint32_t>(value)); }
    void Float(float value) { Word(std::bit_cast<std::uint32_t>(value)); }
    void Vec(Vector2 value) {
        Float(value.x);
        Float(value.y);
    }
    // A fact the scan itself goes by (what a component is): worked out when recording, read back when
    // checking, where it holds as long as nothing before it differed.
    template <typename Work>
    std::uint32_t Note(Work&& work) {
        if (record_) {
            const std::uint32_t word = work();
            words_.push_back(word);
            return word;
        }
        // The 0 returned here says nothing about the component; callers look at changed() before
        // they rely on a note.
        if (at_ >= words_.size()) {
            changed_ = true;
            return 0;
        }
        return words_[at_++];
    }
    bool changed() const { return changed_; }
    // Also catches a recording that is longer than the scan: with 10 words recorded and 8 read,
    // all 8 may match and the tree still differs. It is meaningful only once the whole tree has
    // been read.
    bool Changed() { return changed_ = changed_ || (!record_ && at_ != words_.size()); }
    // Per node: the kinds of its components, read once and used twice.
    std::vector<std::uint32_t>& kinds;

private:
    std::vector<std::uint32_t>& words_;
    bool record_;
    bool changed_ = false;
    std::size_t at_ = 0;
};

// What a component gives the layout pass. Components the scan cannot read make their tree lay out every
// frame, as every tree did before the scan.
enum Part : std::uint32_t {
    kNone = 0,
    kCanvas = 1 << 0,
    kImage = 1 << 1,
    kElement = 1 << 2,  // LayoutElement
    kLine = 1 << 3,     // horizontal or vertical group
    kGrid = 1 << 4,
    kFitter = 1 << 5,
    kOpaque = 1 << 6,
};

// The first match wins, so the types ScanPart can read are tested before the general interfaces. A
// subclass counts as the listed type it derives from. A new readable kind needs a value in Part, a
// test here and a case in ScanPart.
std::uint32_t Classify(const Component* component) {
    if (dynamic_cast<const Canvas*>(component)) return kCanvas;
    if (dynamic_cast<const Image*>(component)) return kImage;
    if (dynamic_cast<const LayoutElement*>(component)) return kElement;
    if (dynamic_cast<const HorizontalOrVerticalLayoutGroup*>(component)) return kLine;
    if (dynamic_cast<const GridLayoutGroup*>(component)) return kGrid;
    if (dynamic_cast<const ContentSizeFitter*>(component)) return kFitter;
    if (dynamic_cast<const ILayoutElement*>(component) || dynamic_cast<const ILayoutController*>(component) ||
        dynamic_cast<const ILayoutIgnorer*>(component))
        return kOpaque;
    return kNone;
}

void ScanGeometry(InputScan& scan, const RectTransform* rect) {
    scan.Vec(rect->anchorMin());
    scan.Vec(rect->anchorMax());
    scan.Vec(rect->sizeDelta());
    scan.Vec(rect->pivot());
    scan.Vec(rect->anchoredPosition());
}

void ScanGroup(InputScan& scan, const LayoutGroup& group) {
    const RectOffset padding = group.padding();
    scan.Int(padding.left);
    scan.Int(padding.right);
    scan.Int(padding.top);
    scan.Int(padding.bottom);
    scan.Int(static_cast<std::int32_t>(group.childAlignment()));
}

void ScanPart(InputScan& scan, const Component* component, std::uint32_t kind, const Canvas* canvas) {
    if (kind == kCanvas) return;  // read through the images under it
    const auto* behaviour = static_cast<const Behaviour*>(component);
    // The values that follow are read even when the component is disabled, so editing a disabled
    // one also counts as a change.
    scan.Word(behaviour->enabled());
    switch (kind) {
        case kImage: {
            const auto* image = static_cast<const Image*>(component);
            const Sprite* sprite = image->activeSprite();
            // 0 stands for no sprite. The sprite's own words are present only when there is one,
            // but this word already differs in that case, so the shorter form cannot be mistaken
            // for the longer.
            scan.Int(sprite ? sprite->GetInstanceID() : 0);
            scan.Int(static_cast<std::int32_t>(image->type()));
            if (sprite) {
                scan.Vec(sprite->rect().size());
                scan.Float(sprite->pixelsPerUnit());
            }
            // The canvas setting is recorded with each image, so changing it affects only the
            // trees that have images under that canvas.
            scan.Float(canvas ? canvas->referencePixelsPerUnit() : 0.0f);
            return;
        }
        case kElement: {
            const auto* element = static_cast<const LayoutElement*>(component);
            scan.Word(element->ignoreLayout());
            scan.Float(element->minWidth());
            scan.Float(element->minHeight());
            scan.Float(element->preferredWidth());
            scan.Float(element->preferredHeight());
            scan.Float(element->flexibleWidth());
            scan.Float(element->flexibleHeight());
            scan.Int(element->layoutPriority());
            return;
        }
        case kLine: {
            const auto* line = static_cast<const HorizontalOrVerticalLayoutGroup*>(component);
            ScanGroup(scan, *line);
            scan.Float(line->spacing);
            // Packs five switches into one word, one bit each. With only childForceExpandHeight
            // and childControlWidth on, the word is 2 | 4 = 6.
            scan.Word(line->childForceExpandWidth | line->childForceExpandHeight << 1 | line->childControlWidth << 2 |
                      line->childControlHeight << 3 | line->reverseArrangement << 4);
            return;
        }
        case kGrid: {
            const auto* grid = static_cast<const GridLayoutGroup*>(component);
            ScanGroup(scan, *grid);
            scan.Int(static_cast<std::int32_t>(grid->startCorner));
            scan.Int(static_cast<std::int32_t>(grid->startAxis));
            scan.Vec(grid->cellSize);
            scan.Vec(grid->spacing);
            scan.Int(static_cast<std::int32_t>(grid->constraint));
            scan.Int(grid->constraintCount());
            return;
        }
        case kFitter: {
            const auto* fitter = static_cast<const ContentSizeFitter*>(component);
            scan.Int(static_cast<std::int32_t>(fitter->horizontalFit));
            scan.Int(static_cast<std::int32_t>(fitter->verticalFit));
            return;
        }
        default:
            scan.Word(0xFFFFFFFFu);  // never the same as recorded: see kOpaque
            scan.Word(0);
    }
}

// The object's components: which ones, then what the layout reads from each. Returns the canvas that
// applies below the object.
const Canvas* ScanComponents(InputScan& scan, const GameObject* object, const Canvas* canvas, bool parts) {
    const auto& components = object->components();
    scan.Word(static_cast<std::uint32_t>(components.size()));
    scan.kinds.clear();
    const Canvas* own = nullptr;
    for (const auto& component : components) {
        scan.Int(component->GetInstanceID());
        const std::uint32_t kind = scan.Note([&] { return Classify(component.get()); });
        // Kinds are read back from the recording, and the casts below trust them. After a
        // difference they may belong to another component, so the scan has to stop before using
        // them.
        if (scan.changed()) return canvas;
        if (kind == kCanvas && !own) own = static_cast<const Canvas*>(component.get());
        scan.kinds.push_back(kind);
    }
    if (own) canvas = own;
    // For the parents above a root only their components' identity and the canvas matter, not the
    // values.
    if (!parts) return canvas;
    for (std::size_t i = 0; i < components.size(); ++i)
        if (scan.kinds[i] != kNone) ScanPart(scan, components[i].get(), scan.kinds[i], canvas);
    return canvas;
}

void ScanNode(InputScan& scan, const RectTransform* rect, const Canvas* canvas) {
    ScanGeometry(scan, rect);
    canvas = ScanComponents(scan, rect->gameObject(), canvas, true);
    scan.Word(static_cast<std::uint32_t>(rect->children().size()));
    for (const Transform* child : rect->children()) {
        if (scan.changed()) return;
        const bool active = child->gameObject()->activeSelf();
        scan.Int(child->GetInstanceID());
        scan.Word(active);
        const std::uint32_t isRect = scan.Note([&] { return dynamic_cast<const RectTransform*>(child) ? 1u : 0u; });
        // An inactive child leaves just its ID, flag and kind, as the layout pass skips it too.
        // Changes inside it cause no new layout until it is switched on.
        if (active && isRect && !scan.changed()) ScanNode(scan, static_cast<const RectTransform*>(child), canvas);
    }
}

// Everything a layout pass over `root` reads: the chain of parents above it (their rects size the root, and
// a canvas among them scales its images), then the tree itself, depth first. True when it differs.
bool ScanTree(std::vector<std::uint32_t>& words, std::vector<std::uint32_t>& kinds, const RectTransform* root,
              bool record) {
    if (record) words.clear();
    InputScan scan(words, kinds, record);
    // Parents are read from the top down, so a canvas higher up is known before the nearer ones.
    constexpr int kMaxDepth = 64;
    const Transform* chain[kMaxDepth];
    int depth = 0;
    const Transform* above = root->parent();
    for (; above && depth < kMaxDepth; above = above->parent()) chain[depth++] = above;
    if (above) return true;  // deeper than the scan follows: laid out every frame
    const Canvas* canvas = nullptr;
    // Counts down to 0 inclusive: with three parents it visits chain[2], the topmost, then
    // chain[1] and chain[0].
    for (int i = depth; i-- > 0;) {
        const Transform* t = chain[i];
        scan.Int(t->GetInstanceID());
        scan.Word(t->gameObject()->activeSelf());
        const std::uint32_t isRect = scan.Note([&] { return dynamic_cast<const RectTransform*>(t) ? 1u : 0u; });
        if (scan.changed()) return true;
        if (isRect) ScanGeometry(scan, static_cast<const RectTransform*>(t));
        canvas = ScanComponents(scan, t->gameObject(), canvas, false);
        if (scan.changed()) return true;
    }
    scan.Word(root->gameObject()->activeSelf());
    ScanNode(scan, root, canvas);
    // Needs the version that checks the length as well, since the scan has now reached its end.
    return scan.Changed();
}

}  // namespace

// Finds a tree by its root's instance ID or adds an empty one. Marking it seen is what keeps it,
// with its recording, through the cleanup at the end of RebuildLayouts.
UiService::LayoutTree& UiService::TreeFor(RectTransform* root) {
    const std::int32_t id = root->GetInstanceID();
    for (LayoutTree& tree : trees_)
        if (tree.rootId == id) {
            tree.seen = true;
            return tree;
        }
    LayoutTree& tree = trees_.emplace_back();
    tree.rootId = id;
    tree.root = root;
    tree.seen = true;
    return tree;
}

void UiService::MarkLayoutDirty(const RectTransform* rect) {
    if (!rect) return;
    // Works both ways: a rect inside a tree is one of its inputs, and a rect above it can change
    // the size of the root. A tree whose root is gone is marked as well.
    for (LayoutTree& tree : trees_)
        if (RectTransform* root = tree.root.Get(); !root || rect->IsChildOf(root) || root->IsChildOf(rect))
            tree.dirty = true;
}

void UiService::MarkAllLayoutsDirty() {
    for (LayoutTree& tree : trees_) tree.dirty = true;
}

void UiService::RebuildLayouts() {
    // A call from within a layout pass does nothing, because it would rebuild roots_ under the
    // loop that is using it.
    if (rebuilding_) return;
    CollectLayoutRoots();
    for (LayoutTree& tree : trees_) tree.seen = false;
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        RectTransform* root = roots_[i].Get();
        if (!root) continue;
        LayoutTree* tree = &TreeFor(root);
        // A dirty tree is not scanned at all. A new one has an empty recording, so its first scan
        // differs.
        const bool unchanged = !tree->dirty && !ScanTree(tree->inputs, scanKinds_, root, false);
        // Unchanged inputs are not enough, as a layout can alter its own inputs. After a change,
        // the first frame lays out and records, the next lays out again and finds the same words,
        // and the one after that skips the tree. If the second result differs, the tree is laid
        // out each frame until two agree.
        if (unchanged && tree->settled) continue;
        RebuildLayout(root);
        // Both pointers are fetched again, because the layout may have destroyed the root or
        // touched the list of trees.
        root = roots_[i].Get();
        if (!root) continue;
        tree = &TreeFor(root);
        // Recorded into a separate buffer so that the inputs from before this layout are still
        // there to compare with. The swap then keeps both buffers' memory for later use.
        ScanTree(scratch_, scanKinds_, root, true);
        // Laid out again over inputs it had itself left: settled when that gave the same inputs back.
        tree->settled = unchanged && scratch_ == tree->inputs;
        tree->inputs.swap(scratch_);
        // Cleared after the layout, so marks that the pass itself set on this tree do not force
        // another one.
        tree->dirty = false;
    }
    // Forgets trees whose root was not met this time; if such a root comes back, it starts with an
    // empty recording.
    std::erase_if(trees_, [](const LayoutTree& tree) { return !tree.seen; });
    // Taken out of the member first, so a scroll rect that queues itself again in AfterLayout
    // waits for the next pass and does not disturb this loop.
    auto pending = std::move(pendingScrollRects);
    pendingScrollRects.clear();
    for (auto& scroll : pending)
        if (scroll && scroll->isActiveAndEnabled()) scroll->AfterLayout();
}

}  // namespace engine
