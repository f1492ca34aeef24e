#pragma once
// Scene and prefab files: JSON trees of objects with their components and field values.
//
//   {"objects": [
//     {"name": "Canvas", "rect": true, "active": true,
//      "components": [{"type": "RectTransform", "sizeDelta": [1920, 1080]},
//                     {"type": "Spinner", "speed": 45, "target": {"ref": "Canvas/Wheel"}}],
//      "children": [{"name": "Wheel"}, {"prefab": "prefabs/Row", "name": "First row"}]}]}
//
// "rect" gives the object a RectTransform. A component entry of type Transform or RectTransform sets the
// object's own transform. A reference is {"ref": "Root/Child/..."} (a path of names from the file's top
// level), with "type" to pick a component by type name, or {"asset": "prefabs/Row"} for an asset of the
// catalogue.
// {"prefab": NAME} places a copy of that prefab; "name", "active", "components" (fields of the copy's
// components of the same type), "overrides" (the same for descendants of the copy:
// [{"path": "Panel/Button", "components": [...]}]) and "children" (added) may follow. A prefab file has one
// object at the top.
// Unknown component types, bad values and unresolved references are logged once each; the rest still loads.
//
// Limits, so that a damaged or hostile file gives an error instead of exhausting the player:
// - scene, prefab and scene-list files are at most kMaxObjectFileBytes, with JSON nested at most
//   kJsonMaxDepth levels (engine/json/Json.h); a larger or deeper file is not read;
// - objects nest at most kMaxObjectDepth levels, placed prefabs included; deeper objects are left out;
// - a prefab that places itself, directly or through other prefabs, leaves the inner copy out. A reference
//   to the prefab's own asset from inside it is its own top object (and so each copy's own top object).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonFwd.h"

namespace engine {

class GameObject;
class Scene;
class Transform;

inline constexpr std::uintmax_t kMaxObjectFileBytes = 16u << 20;
inline constexpr int kMaxObjectDepth = 200;

class ObjectFile {
public:
    // Builds the file's objects into `scene` and wakes them. False when the file is not an object file.
    static bool BuildScene(const Json& file, std::string_view fileName, Scene& scene);
    // Builds a prefab template: an asset that never wakes, owned by the caller (the asset catalogue).
    static GameObject* BuildPrefab(const Json& file, std::string_view fileName);
    // Writes objects as an object file, with every serialised field. With `withState`, each object also gets
    // its active-in-hierarchy flag and each component the state a renderer would draw (for the dump).
    static Json Write(const std::vector<GameObject*>& roots, bool withState = false);
};

// Writes the live hierarchy of every loaded scene (and the survivors) with its drawn state.
Json DumpHierarchy();
// The same as compact JSON text (invalid UTF-8 written as U+FFFD): no indentation, so the text grows with
// the number of objects, not with the square of the depth.
std::string HierarchyDumpText();

}  // namespace engine
