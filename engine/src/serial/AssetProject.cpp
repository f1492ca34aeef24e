/*
 * Opens an assets folder: reads the scene list, catalogues the assets, and tells SceneManager
 * which scenes exist and how to build one. Scene files are not read here; the builder reads a
 * scene's file each time it is called. A false return comes before any of this global state is
 * touched.
 */
#include "engine/serial/AssetProject.h"

#include <algorithm>
#include <optional>

#include "engine/json/Json.h"
#include "engine/object/SceneManager.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Log.h"
#include "engine/serial/ObjectFile.h"
#include "engine/serial/Resources.h"
#include "serial/AssetFile.h"

namespace engine {

namespace {
bool ReadJson(const std::filesystem::path& file, Json& out) {
    std::string error;
    std::optional<Json> json = serial::ReadAssetJson(file, error);
    if (!json) {
        Log::Error(file.string() + " " + error);
        return false;
    }
    out = std::move(*json);
    return true;
}

// A scene name is a relative path of plain segments under scenes/: nothing that could lead out of the
// assets folder ("..", an absolute name, a backslash) or hide a file's real name (".", empty segments, NUL).
bool SceneNameInside(std::string_view name) {
    // The explicit length 2 keeps the NUL in the search set; a plain literal would end at it.
    if (name.empty() || name.front() == '/' || name.find_first_of(std::string_view("\\\0", 2)) != name.npos)
        return false;
    // The bound is <= so that a trailing slash is caught: "a/" gives segment "a", then start is 2,
    // the size, and the empty segment there is refused.
    for (std::size_t start = 0; start <= name.size();) {
        std::size_t slash = std::min(name.find('/', start), name.size());
        std::string_view segment = name.substr(start, slash - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = slash + 1;
    }
    return true;
}
}  // namespace

bool AssetProject::Open(const std::filesystem::path& assetsFolder) {
    Json index;
    if (!ReadJson(assetsFolder / "scenes" / "index.json", index)) return false;
    std::vector<std::string> names;
    for (const Json& name : GetArray(index, "scenes")) {
        if (!name.is_string()) continue;
        if (!SceneNameInside(name.get_ref<const std::string&>())) {
            Log::Error("The scene list scenes/index.json names a scene outside scenes/; it is left out: " +
                       Dump(name));
            continue;
        }
        names.push_back(name.get<std::string>());
    }
    if (names.empty()) {
        Log::Error("The scene list scenes/index.json names no scenes");
        return false;
    }
    Resources::Mount(assetsFolder);
    Application::SetStreamingAssetsPath((assetsFolder / "streaming").string());
    SceneManager::SetBuildList(names);
    // The folder is captured by value because the builder is kept after Open returns.
    SceneManager::SetSceneBuilder([folder = assetsFolder](const std::string& name, Scene& scene) {
        Json file;
        return ReadJson(folder / "scenes" / (name + ".json"), file) &&
               ObjectFile::BuildScene(file, name, scene);
    });
    return true;
}

}  // namespace engine
