/*
 * Turns JSON object files into game objects and game objects back into JSON. Reading has two
 * steps: FileReader builds every object of the file asleep and queues its references, then
 * ResolveAll connects them once all possible targets exist. Scenes are woken after that, while a
 * prefab is returned asleep as a template. Building can nest, because placing or referring to a
 * prefab may load its file, and the list of prefabs being built stops such a chain from closing on
 * itself. FileWriter produces the same layout, with extra state on request for the hierarchy dump.
 */
#include "engine/serial/ObjectFile.h"

#include <algorithm>
#include <map>

#include "engine/json/Json.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Scene.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/Time.h"
#include "engine/serial/Resources.h"
#include "engine/serial/TypeRegistry.h"
#include "object/ObjectAccess.h"
#include "object/World.h"

namespace engine {

namespace {

// The prefabs being built, outermost first: a prefab placed while it is on this list would place itself
// without end. The world is built on the main thread only.
std::vector<std::string>& PrefabsBeingBuilt() {
    static std::vector<std::string> building;
    return building;
}

bool BeingBuilt(const std::string& prefab) {
    auto& building = PrefabsBeingBuilt();
    return std::find(building.begin(), building.end(), prefab) != building.end();
}

// Spells out the loop for a log line, starting at the prefab that repeats. With P, A and B being
// built and B placing A, it gives "A -> B -> A"; P is left out as it is not part of the loop.
std::string LoopText(const std::string& prefab) {
    std::string chain;
    auto& building = PrefabsBeingBuilt();
    for (auto it = std::find(building.begin(), building.end(), prefab); it != building.end(); ++it)
        chain += *it + " -> ";
    return chain + prefab;
}

// Levels of objects from `object` down to its deepest descendant, without recursion.
int HeightOf(const GameObject* object) {
    int height = 0;
    std::vector<std::pair<const Transform*, int>> stack{{object->transform(), 1}};
    while (!stack.empty()) {
        auto [transform, level] = stack.back();
        stack.pop_back();
        height = std::max(height, level);
        for (const Transform* child : transform->children()) stack.emplace_back(child, level + 1);
    }
    return height;
}

// Names from the topmost ancestor down, joined with "/". This is the form that FindByPath reads
// back.
std::string PathOf(const GameObject* object) {
    std::string path = object->GetName();
    for (Transform* t = object->transform()->parent(); t; t = t->parent()) path = t->GetName() + "/" + path;
    return path;
}

// Builds the objects of one file. Call Build for each top-level entry, then ResolveAll once with
// the results; until then, reference fields are only queued. Faulty entries are logged and left
// out, and the rest of the file is still built.
class FileReader final : public SerialReader {
public:
    // `ownAsset`: the catalogue name of the prefab this file builds (empty for a scene).
    FileReader(std::string_view file, std::string ownAsset) : file_(file), ownAsset_(std::move(ownAsset)) {}

    // Called by a field's load. The target may stand later in the file, so the value is kept
    // together with the current `where_`, which a late warning needs to name the right field.
    void ResolveRef(const Json& value, std::function<bool(Object*)> accept) override {
        pending_.push_back(Pending{value, std::move(accept), where_});
    }
    void Mismatch(const std::string& what) override {
        Log::Warning(std::string(file_) + ": " + where_ + ": " + what);
    }

    // `depth`: the level of the new object, 1 at the top of the file.
    GameObject* Build(const Json& node, Transform* parent, int depth) {
        if (!node.is_object()) {
            Log::Warning(std::string(file_) + ": an object entry is not a JSON object");
            return nullptr;
        }
        if (depth > kMaxObjectDepth) {
            TooDeep();
            return nullptr;
        }
        // Placing a prefab may load its file first, which runs another FileReader inside this
        // call.
        GameObject* object =
            node.contains("prefab") ? PlacePrefab(node, parent, depth) : NewObject(node, parent);
        if (!object) return nullptr;
        if (auto active = node.find("active"); active != node.end()) {
            if (active->is_boolean())
                ObjectAccess::SetActiveSelfQuietly(object, active->get<bool>());
            else
                Log::Warning(std::string(file_) + ": " + PathOf(object) + ": \"active\" is not a boolean");
        }
        // The order matters. The object's own components come first, then the overrides, and the
        // children last, so an override path can only find descendants that came with the prefab,
        // not those added by this entry.
        if (auto components = node.find("components"); components != node.end())
            ApplyComponents(object, *components);
        if (auto overrides = node.find("overrides"); overrides != node.end() && node.contains("prefab"))
            ApplyOverrides(object, *overrides);
        if (auto children = node.find("children"); children != node.end()) {
            if (!children->is_array()) {
                Log::Warning(std::string(file_) + ": " + PathOf(object) + ": \"children\" is not an array");
            } else {
                for (auto& child : *children) Build(child, object->transform(), depth + 1);
            }
        }
        return object;
    }

    // Once every object exists: references by path resolve against the file's top-level objects.
    void ResolveAll(const std::vector<GameObject*>& roots) {
        for (auto& pending : pending_) {
            // Brings back the place noted at load time; Mismatch prints it.
            where_ = pending.where;
            const Json& value = pending.value;
            if (!value.is_object()) {
                Mismatch("a reference must be {\"ref\": path} or {\"asset\": name}");
                continue;
            }
            if (auto asset = value.find("asset"); asset != value.end() && asset->is_string()) {
                const std::string& name = asset->get_ref<const std::string&>();
                if (!ownAsset_.empty() && name == ownAsset_) {
                    // The prefab's own asset is not made yet: it is this file's top object.
                    if (roots.empty() || !pending.accept(roots.front()))
                        Mismatch("the prefab is not of the field's type");
                    continue;
                }
                // Asking Resources for this asset now would re-enter a load that has not finished,
                // so the reference is dropped with the chain in the log.
                if (BeingBuilt(name)) {
                    Mismatch("'" + name + "' is still being built (" + LoopText(name) +
                             "); the reference is left out");
                    continue;
                }
                // `accept` serves as the filter here: LoadObject offers it the assets under that
                // name until it takes one.
                if (!Resources::LoadObject(name, pending.accept))
                    Mismatch("no asset '" + asset->get<std::string>() + "' of the field's type");
                continue;
            }
            auto path = value.find("ref");
            if (path == value.end() || !path->is_string()) {
                Mismatch("a reference must be {\"ref\": path} or {\"asset\": name}");
                continue;
            }
            GameObject* target = FindByPath(roots, path->get<std::string>());
            if (!target) {
                Mismatch("no object at '" + path->get<std::string>() + "'");
                continue;
            }
            // Without "type" the game object itself is offered first, then its components in
            // order, and the first one accepted wins. With "type" only components of that
            // registered name are offered, which tells apart several that would fit the field.
            std::string typeName = GetString(value, "type");
            bool taken = typeName.empty() && pending.accept(target);
            for (std::size_t i = 0; !taken && i < target->components().size(); ++i) {
                Component* component = target->components()[i].get();
                const TypeInfo* type = component->Type();
                if (!typeName.empty() && (!type || type->name != typeName)) continue;
                taken = pending.accept(component);
            }
            if (!taken)
                Mismatch("the object at '" + path->get<std::string>() + "' has nothing of the field's type");
        }
        pending_.clear();
    }

private:
    struct Pending {
        Json value;
        std::function<bool(Object*)> accept;
        std::string where;
    };

    // Splits off the first segment as the name of a top-level object: "Panel/Row/Button" looks for
    // a root "Panel", then for "Row/Button" below it. If several roots share the name, a path with
    // a slash tries each until one has the descendant; a path without a slash takes the first.
    static GameObject* FindByPath(const std::vector<GameObject*>& roots, const std::string& path) {
        std::string_view rest(path);
        std::size_t slash = rest.find('/');
        std::string_view first = rest.substr(0, slash);
        for (GameObject* root : roots) {
            if (root->GetName() != first) continue;
            if (slash == std::string_view::npos) return root;
            if (Transform* found = root->transform()->FindPath(rest.substr(slash + 1)))
                return found->gameObject();
        }
        return nullptr;
    }

    // Makes a plain object, named "GameObject" if the entry gives no name string.
    GameObject* NewObject(const Json& node, Transform* parent) {
        std::string name = "GameObject";
        if (auto n = node.find("name"); n != node.end() && n->is_string()) name = n->get<std::string>();
        bool rect = GetBool(node, "rect");
        // The kind of transform is chosen when the object is made, so the component list is
        // searched beforehand. ApplyComponents later only fills in the transform it finds.
        if (auto components = node.find("components"); components != node.end() && components->is_array())
            for (auto& entry : *components)
                if (GetString(entry, "type") == "RectTransform") rect = true;
        return ObjectAccess::NewAsleep(std::move(name), rect, parent);
    }

    // Puts a copy of a prefab under `parent`, or returns null with a log line. A "prefab" value
    // that is not a string becomes an empty name and goes through the same lookup.
    GameObject* PlacePrefab(const Json& node, Transform* parent, int depth) {
        std::string prefabName = node["prefab"].is_string() ? node["prefab"].get<std::string>() : "";
        // Checked before Load, which would otherwise ask for an asset whose loading is still under
        // way.
        if (BeingBuilt(prefabName)) {
            Log::Error(std::string(file_) + ": prefab '" + prefabName + "' places itself (" +
                       LoopText(prefabName) + "); that copy is left out");
            return nullptr;
        }
        auto* prefab = Resources::Load<GameObject>(prefabName);
        if (!prefab) {
            Log::Error(std::string(file_) + ": no prefab '" + prefabName + "'");
            return nullptr;
        }
        // The copy's top object sits at `depth` itself, hence the - 1: a prefab of 3 levels placed
        // at depth 5 fills levels 5 to 7, and 5 - 1 + 3 = 7. It is checked before cloning, so no
        // partial copy is made.
        if (depth - 1 + HeightOf(prefab) > kMaxObjectDepth) {
            TooDeep();
            return nullptr;
        }
        // Cloning also redirects references inside the prefab to their counterparts in the copy.
        // The template stays unchanged, so it can be placed again.
        GameObject* object = ObjectAccess::CloneAsleep(prefab, parent);
        if (auto n = node.find("name"); n != node.end() && n->is_string())
            object->SetName(n->get<std::string>());
        return object;
    }

    void ApplyComponents(GameObject* object, const Json& components) {
        if (!components.is_array()) {
            Log::Warning(std::string(file_) + ": " + PathOf(object) + ": \"components\" is not an array");
            return;
        }
        // A placed prefab's components are matched by type, in order; a plain object adds each entry.
        std::map<const TypeInfo*, std::size_t> seen;
        for (auto& entry : components) {
            std::string typeName = GetString(entry, "type");
            const TypeInfo* type = TypeRegistry::Find(typeName);
            if (!type) {
                Log::Warning(std::string(file_) + ": " + PathOf(object) + ": unknown component type '" +
                             typeName + "'");
                continue;
            }
            Component* component = nullptr;
            // An object has one transform, so such an entry fills the existing one and never adds
            // another.
            if (type->isTransform) {
                component = object->transform();
            } else {
                // The count before this entry says which component of the type to take. On a copy
                // with two of them, the first entry gets index 0 and the second index 1, which
                // steps over one match; a third gets index 2, finds none left and adds a
                // component. `index` goes down only on a match of type, because && stops before it
                // otherwise. The counts start afresh in each call, so each override entry begins
                // again at the first component.
                std::size_t index = seen[type]++;
                for (auto& existing : object->components())
                    if (existing->Type() == type && index-- == 0) {
                        component = existing.get();
                        break;
                    }
                if (!component) component = object->AddComponent(*type);
            }
            if (!component) continue;
            // The component's own type can differ from the one named: an entry for one kind of
            // transform may meet an object that has the other. Fields are looked up in what is
            // really there.
            const TypeInfo* actual = component->Type();
            for (auto& [key, value] : entry.items()) {
                if (key == "type") continue;
                const FieldInfo* field = actual ? actual->FindField(key) : nullptr;
                // Set before the load, since both Mismatch and ResolveRef read it from inside that
                // call. It has the form "Panel/Title: Label.text".
                where_ = PathOf(object) + ": " + typeName + "." + key;
                if (!field) {
                    Mismatch("no such field");
                    continue;
                }
                field->load(*component, value, *this);
            }
        }
    }

    // A placed prefab's descendants take field values from the placing file, so that they can refer to objects
    // of that file: [{"path": "Panel/Button", "components": [...]}], matched as the copy's own components are.
    void ApplyOverrides(GameObject* object, const Json& overrides) {
        if (!overrides.is_array()) {
            Log::Warning(std::string(file_) + ": " + PathOf(object) + ": \"overrides\" is not an array");
            return;
        }
        for (auto& entry : overrides) {
            std::string path = GetString(entry, "path");
            // An empty path is refused: the copy itself is set through "components" of the placing
            // entry.
            Transform* target = path.empty() ? nullptr : object->transform()->FindPath(path);
            if (!target) {
                Log::Warning(std::string(file_) + ": " + PathOf(object) + ": no descendant '" + path +
                             "' to override");
                continue;
            }
            if (auto components = entry.find("components"); components != entry.end())
                ApplyComponents(target->gameObject(), *components);
        }
    }

    // Logs once per reader, however many entries go past the limit.
    void TooDeep() {
        if (tooDeep_) return;
        tooDeep_ = true;
        Log::Error(std::string(file_) + ": objects nest deeper than " + std::to_string(kMaxObjectDepth) +
                   " levels; the deeper ones are left out");
    }

    // A view, so the caller's file name must outlive the reader.
    std::string_view file_;
    std::string ownAsset_;
    // The field being loaded or resolved, as log text.
    std::string where_;
    std::vector<Pending> pending_;
    bool tooDeep_ = false;
};

// Writes objects in the layout that FileReader reads. It keeps a reference to the caller's vector
// of roots, which must outlive it.
class FileWriter final : public SerialWriter {
public:
    explicit FileWriter(const std::vector<GameObject*>& roots) : roots_(roots) {}

    // Tries the forms from most to least exact: null, a path inside the written trees, an asset
    // name, and last {"outside": name}, which only informs a reader of the dump, as ResolveAll has
    // no such form.
    Json RefToJson(const Object* target) override {
        if (!target) return nullptr;
        const GameObject* object = dynamic_cast<const GameObject*>(target);
        const auto* component = dynamic_cast<const Component*>(target);
        if (component) object = component->gameObject();
        if (object && Inside(object)) {
            Json ref{{"ref", PathOf(object)}};
            // The path leads only to the game object; the type name lets ResolveAll pick the
            // component again.
            if (component && component->Type()) ref["type"] = component->Type()->name;
            return ref;
        }
        std::string asset = Resources::NameOf(target);
        // The catalogue holds a prefab as its game object, so a component of it is not found by
        // its own pointer and the object is tried instead.
        if (asset.empty() && object) asset = Resources::NameOf(object);
        if (!asset.empty()) return Json{{"asset", asset}};
        return Json{{"outside", target->GetName()}};
    }

    // Writes the object and, by recursion, its children. `withState` adds runtime values that
    // Build does not read back: "activeInHierarchy" and each component's "state".
    Json WriteObject(const GameObject* object, bool withState) {
        Json node;
        node["name"] = object->GetName();
        node["active"] = object->activeSelf();
        if (object->rectTransform()) node["rect"] = true;
        if (withState) node["activeInHierarchy"] = object->activeInHierarchy();
        Json components = Json::array();
        for (auto& component : object->components()) {
            Json entry;
            const TypeInfo* type = component->Type();
            const Component& instance = *component;
            // An unregistered component has no field list, so only its type name is written.
            // typeid on a reference gives the actual class, not Component.
            entry["type"] = type ? type->name : detail::ShortTypeName(typeid(instance));
            if (type)
                for (auto& field : type->fields) field.save(*component, entry[field.name], *this);
            if (withState) {
                // Runs after the fields are in the entry and before "state" joins it, so an
                // override can change the saved fields but does not see the state.
                component->RedactDump(entry);
                Json state = Json::object();
                component->DumpState(state);
                if (!state.empty()) entry["state"] = std::move(state);
            }
            components.push_back(std::move(entry));
        }
        node["components"] = std::move(components);
        if (object->transform()->childCount() > 0) {
            Json children = Json::array();
            for (Transform* child : object->transform()->children())
                children.push_back(WriteObject(child->gameObject(), withState));
            node["children"] = std::move(children);
        }
        return node;
    }

private:
    // Compares the topmost ancestor, so the roots passed to Write should be topmost objects
    // themselves for references between them to come out as paths.
    bool Inside(const GameObject* object) const {
        const GameObject* root = object->transform()->root()->gameObject();
        return std::find(roots_.begin(), roots_.end(), root) != roots_.end();
    }
    const std::vector<GameObject*>& roots_;
};

// Builds all top-level entries, then resolves the references in one go, since an early object may
// point to a later one. Entries that give no object are missing from the result, so it can be
// shorter than the array.
std::vector<GameObject*> BuildAll(const Json& file, std::string_view fileName, FileReader& reader) {
    std::vector<GameObject*> roots;
    auto objects = file.is_object() ? file.find("objects") : file.end();
    if (!file.is_object() || objects == file.end() || !objects->is_array()) {
        Log::Error(std::string(fileName) + ": not an object file (no \"objects\" array)");
        return roots;
    }
    for (auto& node : *objects)
        if (GameObject* root = reader.Build(node, nullptr, 1)) roots.push_back(root);
    reader.ResolveAll(roots);
    return roots;
}

}  // namespace

bool ObjectFile::BuildScene(const Json& file, std::string_view fileName, Scene& scene) {
    FileReader reader(fileName, {});
    if (!file.is_object() || !file.contains("objects")) {
        Log::Error(std::string(fileName) + ": not an object file (no \"objects\" array)");
        return false;
    }
    std::vector<GameObject*> roots = BuildAll(file, fileName, reader);
    // Nothing wakes until the whole file is built and connected, so a waking component can already
    // use its references to other objects of the file.
    for (GameObject* root : roots) ObjectAccess::WakeTree(root, &scene);
    return true;
}

// Here `fileName` is the prefab's catalogue name: it marks references to the prefab itself, guards
// against loops and heads the log lines. The returned object is asleep and belongs to the caller.
GameObject* ObjectFile::BuildPrefab(const Json& file, std::string_view fileName) {
    FileReader reader(fileName, std::string(fileName));
    // Keeps the name on the list for the length of this call and takes it off on every way out,
    // exceptions included. Nested builds end before outer ones, so pop_back removes the matching
    // name.
    struct Building {
        explicit Building(std::string_view name) { PrefabsBeingBuilt().emplace_back(name); }
        ~Building() { PrefabsBeingBuilt().pop_back(); }
        Building(const Building&) = delete;
        Building& operator=(const Building&) = delete;
    } building(fileName);
    std::vector<GameObject*> roots = BuildAll(file, fileName, reader);
    if (roots.size() != 1) {
        Log::Error(std::string(fileName) + ": a prefab file holds exactly one object at the top");
        // These objects have not been handed to a scene or a caller, so they are freed here.
        for (GameObject* root : roots) delete root;
        return nullptr;
    }
    return roots.front();
}

Json ObjectFile::Write(const std::vector<GameObject*>& roots, bool withState) {
    FileWriter writer(roots);
    Json objects = Json::array();
    for (GameObject* root : roots) objects.push_back(writer.WriteObject(root, withState));
    return Json{{"objects", std::move(objects)}};
}

// Writes the loaded scenes with their runtime state, then the scene of objects that outlive scene
// changes, then the display settings and the frame number.
Json DumpHierarchy() {
    World& world = World::Current();
    Json scenes = Json::array();
    auto add = [&](Scene* scene) {
        Json entry = ObjectFile::Write(scene->GetRootGameObjects(), true);
        entry["scene"] = scene->name();
        scenes.push_back(std::move(entry));
    };
    for (Scene* scene : world.LoadedScenes()) add(scene);
    add(world.DontDestroyScene());
    // What would reach the window: resolution, mode, refresh rate, quality and frame pacing.
    const Resolution screen = Screen::currentResolution();
    Json display{{"width", screen.width},
                 {"height", screen.height},
                 {"refreshRate", screen.refreshRateRatio.value()},
                 {"fullScreenMode", ToString(Screen::fullScreenMode())},
                 {"qualityLevel", QualitySettings::GetQualityLevel()},
                 {"vSyncCount", QualitySettings::vSyncCount},
                 {"targetFrameRate", Application::targetFrameRate}};
    return Json{{"scenes", std::move(scenes)}, {"display", std::move(display)}, {"frame", Time::frameCount}};
}

std::string HierarchyDumpText() {
    return Dump(DumpHierarchy());
}

// By default a component adds no state and hides nothing; WriteObject then leaves "state" out.
void Component::DumpState(Json&) const {}
void Component::RedactDump(Json&) const {}

// Adds the computed rectangle as [x, y, width, height].
void RectTransform::DumpState(Json& out) const {
    Rect world = worldRect();
    out["worldRect"] = {world.x, world.y, world.width, world.height};
}

}  // namespace engine
