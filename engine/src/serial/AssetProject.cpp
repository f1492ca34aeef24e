#include "engine/serial/AssetProject.h"

#include <fstream>
#include <sstream>

#include "engine/json/JsonFwd.h"
#include "engine/object/SceneManager.h"
#include "engine/runtime/Log.h"
#include "engine/serial/ObjectFile.h"
#include "engine/serial/Resources.h"

namespace engine {

namespace {
bool ReadJson(const std::filesystem::path& file, Json& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Cannot open " + file.string());
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    out = Json::parse(text.str(), nullptr, false);
    if (out.is_discarded()) {
        Log::Error(file.string() + " is not valid JSON");
        return false;
    }
    return true;
}
}  // namespace

bool AssetProject::Open(const std::filesystem::path& assetsFolder) {
    Json index;
    if (!ReadJson(assetsFolder / "scenes" / "index.json", index)) return false;
    std::vector<std::string> names;
    if (index.is_object() && index.contains("scenes") && index["scenes"].is_array())
        for (auto& name : index["scenes"])
            if (name.is_string()) names.push_back(name.get<std::string>());
    if (names.empty()) {
        Log::Error("The scene list scenes/index.json names no scenes");
        return false;
    }
    Resources::Mount(assetsFolder);
    SceneManager::SetBuildList(names);
    SceneManager::SetSceneBuilder([folder = assetsFolder](const std::string& name, Scene& scene) {
        Json file;
        return ReadJson(folder / "scenes" / (name + ".json"), file) &&
               ObjectFile::BuildScene(file, name, scene);
    });
    return true;
}

}  // namespace engine
