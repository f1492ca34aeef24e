#pragma once
// Assets by name from the shipped catalogue. A name is looked up in the catalogue built from the assets
// folder (assets/prefabs/Row.json is "prefabs/Row"; assets/resources/sprites/star.png is "sprites/star"): a
// name is never turned into a file path, so no name can reach outside the catalogue. A missing name gives
// null without an error. Assets load on first use and stay until the runtime ends.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Object.h"

namespace engine {

class Resources {
public:
    // Indexes an assets folder (its prefabs/ and resources/ subfolders) for the current runtime.
    static void Mount(const std::filesystem::path& assetsFolder);

    template <typename T>
    static T* Load(std::string_view name) {
        return dynamic_cast<T*>(LoadObject(name, [](Object* o) { return dynamic_cast<T*>(o) != nullptr; }));
    }
    // The first asset of that name that `accepts` takes.
    static Object* LoadObject(std::string_view name, const std::function<bool(Object*)>& accepts);
    // The catalogue name of a loaded asset, or empty.
    static std::string NameOf(const Object* asset);
    // Every catalogue name, sorted.
    static std::vector<std::string> Names();

    // Adds an asset made in code (tests, generated assets). Replaces nothing: an existing name keeps its
    // asset and gets this one beside it.
    static void Add(std::string name, std::unique_ptr<Object> asset);

    // Kits teach the catalogue new file kinds: files ending in `extension` are loaded with `load`.
    using Loader =
        std::function<std::unique_ptr<Object>(const std::filesystem::path& file, const std::string& name)>;
    static void RegisterLoader(std::string extension, Loader load);
    // For a file kind that gives several assets under one name (an image: its texture and a sprite over
    // it); Load<T> takes the first of the file's assets that is a T. An empty list means the file is bad.
    using MultiLoader = std::function<std::vector<std::unique_ptr<Object>>(const std::filesystem::path& file,
                                                                           const std::string& name)>;
    static void RegisterMultiLoader(std::string extension, MultiLoader load);

    // Assets stay loaded while the runtime lives (nothing here can tell which are still referenced), so this
    // frees nothing; it exists for callers that release memory after a scene change.
    static void UnloadUnusedAssets() {}
};

}  // namespace engine
