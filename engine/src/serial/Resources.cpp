#include "engine/serial/Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/json/JsonFwd.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/serial/ObjectFile.h"

namespace engine {

namespace {

std::map<std::string, Resources::Loader>& Loaders() {
    static std::map<std::string, Resources::Loader> loaders;
    return loaders;
}

struct Entry {
    std::filesystem::path file;  // empty for assets added in code
    std::string extension;
    std::unique_ptr<Object> asset;
    bool failed = false;
};

// The catalogue of one runtime; its assets die with the runtime.
class AssetCatalogue final : public RuntimeService {
public:
    std::map<std::string, std::vector<Entry>, std::less<>> entries;

    ~AssetCatalogue() override {
        // Prefab templates are game objects: free them while the world still exists.
        entries.clear();
    }

    Object* Load(Entry& entry, const std::string& name) {
        if (entry.asset || entry.failed || entry.file.empty()) return entry.asset.get();
        if (entry.extension == ".json") {
            entry.asset.reset(LoadPrefab(entry.file, name));
        } else if (auto found = Loaders().find(entry.extension); found != Loaders().end()) {
            entry.asset = found->second(entry.file, name);
        }
        if (!entry.asset) {
            entry.failed = true;
            Log::Error("Asset '" + name + "' could not be loaded from " + entry.file.filename().string());
            return nullptr;
        }
        entry.asset->SetName(entry.asset->GetName().empty() ? LastSegment(name) : entry.asset->GetName());
        return entry.asset.get();
    }

    static std::string LastSegment(const std::string& name) {
        auto slash = name.rfind('/');
        return slash == std::string::npos ? name : name.substr(slash + 1);
    }

    static GameObject* LoadPrefab(const std::filesystem::path& file, const std::string& name) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        Json json = Json::parse(text.str(), nullptr, false);
        if (json.is_discarded()) {
            Log::Error("Prefab '" + name + "' is not valid JSON");
            return nullptr;
        }
        return ObjectFile::BuildPrefab(json, name);
    }
};

AssetCatalogue& Catalogue() {
    return Runtime::Current().Service<AssetCatalogue>();
}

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
        std::string name = prefix + relative.replace_extension().generic_string();
        catalogue.entries[name].push_back(Entry{it->path(), extension, nullptr});
    }
    if (error) Log::Error("Cannot read the assets folder " + folder.string() + ": " + error.message());
}

}  // namespace

void Resources::Mount(const std::filesystem::path& assetsFolder) {
    AssetCatalogue& catalogue = Catalogue();
    Index(catalogue, assetsFolder / "prefabs", "prefabs/", true);
    Index(catalogue, assetsFolder / "resources", "", false);
}

Object* Resources::LoadObject(std::string_view name, const std::function<bool(Object*)>& accepts) {
    if (!Runtime::Exists()) return nullptr;
    AssetCatalogue& catalogue = Catalogue();
    auto found = catalogue.entries.find(name);
    if (found == catalogue.entries.end()) return nullptr;
    for (Entry& entry : found->second)
        if (Object* asset = catalogue.Load(entry, found->first); asset && accepts(asset)) return asset;
    return nullptr;
}

std::string Resources::NameOf(const Object* asset) {
    if (!asset || !Runtime::Exists()) return {};
    for (auto& [name, list] : Catalogue().entries)
        for (auto& entry : list)
            if (entry.asset.get() == asset) return name;
    return {};
}

std::vector<std::string> Resources::Names() {
    std::vector<std::string> names;
    for (auto& [name, list] : Catalogue().entries) names.push_back(name);
    return names;
}

void Resources::Add(std::string name, std::unique_ptr<Object> asset) {
    Catalogue().entries[std::move(name)].push_back(Entry{{}, {}, std::move(asset)});
}

void Resources::RegisterLoader(std::string extension, Loader load) {
    Loaders()[std::move(extension)] = std::move(load);
}

}  // namespace engine
