/*
 * Keeps a catalogue from asset names to files and to the objects made from them. Mount only lists
 * the files; a file is loaded when LoadObject first reaches it, and its objects then stay owned by
 * the catalogue, which belongs to the current runtime. Loaders are shared by the whole process and
 * must be registered before Mount, because files with an unknown extension are not listed. Several
 * files may share one name, and the caller's filter picks among their objects.
 */
#include "engine/serial/Resources.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/json/JsonFwd.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/serial/ObjectFile.h"
#include "serial/AssetFile.h"

namespace engine {

namespace {

std::map<std::string, Resources::MultiLoader>& Loaders() {
    static std::map<std::string, Resources::MultiLoader> loaders;
    return loaders;
}

// One source of assets under a name. It starts with a file and no assets, and ends up either with
// assets or with `failed` set; a failed file is not tried again.
struct Entry {
    std::filesystem::path file;  // empty for assets added in code
    std::string extension;
    std::vector<std::unique_ptr<Object>> assets;  // one, or several made from one file
    bool failed = false;
    bool loading = false;  // a loader asking for its own asset gets nothing instead of starting over
};

// The catalogue of one runtime; its assets die with the runtime.
class AssetCatalogue final : public RuntimeService {
public:
    // std::less<> lets a string_view be looked up without making a string of it.
    std::map<std::string, std::vector<Entry>, std::less<>> entries;

    ~AssetCatalogue() override {
        // Prefab templates are game objects: free them while the world still exists.
        entries.clear();
    }

    // Fills the entry on first use and does nothing once it has assets, has failed, or was added
    // in code without a file. JSON files are built as prefabs, other files go to the loader of
    // their extension.
    void Load(Entry& entry, const std::string& name) {
        if (!entry.assets.empty() || entry.failed || entry.file.empty()) return;
        if (entry.loading) {
            Log::Error("Asset '" + name + "' is asked for while it is being loaded; it refers to itself");
            return;
        }
        entry.loading = true;
        std::vector<std::unique_ptr<Object>> assets;
        if (entry.extension == ".json") {
            if (GameObject* prefab = LoadPrefab(entry.file, name)) assets.emplace_back(prefab);
        } else if (auto found = Loaders().find(entry.extension); found != Loaders().end()) {
            assets = found->second(entry.file, name);
        }
        entry.loading = false;
        // A loader reports failure with a null, which RegisterLoader passes on as a list of one
        // null. With nulls removed, an empty list means failure in every case.
        std::erase(assets, nullptr);
        if (assets.empty()) {
            entry.failed = true;
            Log::Error("Asset '" + name + "' could not be loaded from " + entry.file.filename().string());
            return;
        }
        // An asset that set no name gets the last part of its catalogue name: "prefabs/ui/Button"
        // gives "Button".
        for (auto& asset : assets)
            if (asset->GetName().empty()) asset->SetName(LastSegment(name));
        entry.assets = std::move(assets);
    }

    static std::string LastSegment(const std::string& name) {
        auto slash = name.rfind('/');
        return slash == std::string::npos ? name : name.substr(slash + 1);
    }

    static GameObject* LoadPrefab(const std::filesystem::path& file, const std::string& name) {
        std::string error;
        std::optional<Json> json = serial::ReadAssetJson(file, error);
        if (!json) {
            Log::Error("Prefab '" + name + "' " + error);
            return nullptr;
        }
        // Passes the catalogue name, not the path, as BuildPrefab compares it with the names used
        // in references.
        return ObjectFile::BuildPrefab(*json, name);
    }
};

AssetCatalogue& Catalogue() {
    return Runtime::Current().Service<AssetCatalogue>();
}

// Lists the files below `folder` without opening them. A folder that does not exist is skipped
// silently; other errors end the walk and are logged.
void Index(AssetCatalogue& catalogue, const std::filesystem::path& folder, const std::string& prefix,
           bool prefabsOnly) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        std::filesystem::path relative = std::filesystem::relative(it->path(), folder, error);
        std::string extension = relative.extension().string();
        if (prefabsOnly && extension != ".json") continue;
        if (!prefabsOnly && extension != ".json" && !Loaders().count(extension)) continue;
        // Drops the extension, which was copied above: "ui/Button.json" with prefix "prefabs/"
        // becomes "prefabs/ui/Button". Files that differ only in extension therefore share one
        // name and its list.
        std::string name = prefix + relative.replace_extension().generic_string();
        catalogue.entries[name].push_back(Entry{it->path(), extension, {}});
    }
    if (error) Log::Error("Cannot read the assets folder " + folder.string() + ": " + error.message());
}

}  // namespace

void Resources::Mount(const std::filesystem::path& assetsFolder) {
    AssetCatalogue& catalogue = Catalogue();
    Index(catalogue, assetsFolder / "prefabs", "prefabs/", true);
    Index(catalogue, assetsFolder / "resources", "", false);
}

// Goes through the entries of the name in order, loading each one it reaches, and returns the
// first asset that `accepts` takes. Later files stay unloaded. The result still belongs to the
// catalogue.
Object* Resources::LoadObject(std::string_view name, const std::function<bool(Object*)>& accepts) {
    if (!Runtime::Exists()) return nullptr;
    AssetCatalogue& catalogue = Catalogue();
    auto found = catalogue.entries.find(name);
    if (found == catalogue.entries.end()) return nullptr;
    for (Entry& entry : found->second) {
        catalogue.Load(entry, found->first);
        for (auto& asset : entry.assets)
            if (accepts(asset.get())) return asset.get();
    }
    return nullptr;
}

// Searches the loaded assets for this very pointer, so a copy of a prefab or a part of one has no
// name. The cost grows with the whole catalogue.
std::string Resources::NameOf(const Object* asset) {
    if (!asset || !Runtime::Exists()) return {};
    for (auto& [name, list] : Catalogue().entries)
        for (auto& entry : list)
            for (auto& owned : entry.assets)
                if (owned.get() == asset) return name;
    return {};
}

std::vector<std::string> Resources::Names() {
    std::vector<std::string> names;
    for (auto& [name, list] : Catalogue().entries) names.push_back(name);
    return names;
}

void Resources::Add(std::string name, std::unique_ptr<Object> asset) {
    Entry entry;
    entry.assets.push_back(std::move(asset));
    Catalogue().entries[std::move(name)].push_back(std::move(entry));
}

// Wraps a loader of single assets as one that returns a list.
void Resources::RegisterLoader(std::string extension, Loader load) {
    RegisterMultiLoader(std::move(extension), [load = std::move(load)](const auto& file, const auto& name) {
        std::vector<std::unique_ptr<Object>> assets;
        assets.push_back(load(file, name));
        return assets;
    });
}

// A later loader for the same extension replaces the earlier one. The key includes the dot, as
// path::extension() gives it.
void Resources::RegisterMultiLoader(std::string extension, MultiLoader load) {
    Loaders()[std::move(extension)] = std::move(load);
}

}  // namespace engine
