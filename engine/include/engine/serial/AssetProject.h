#pragma once
// Opens a shipped assets folder for the current runtime: mounts its catalogue, reads the scene list from
// scenes/index.json ({"scenes": ["Entry", ...]}, build order) and lets SceneManager build those scenes from
// scenes/<name>.json. Only names on the list are ever read, and the list keeps only names inside scenes/
// (relative, without "." or ".." segments): any other is left out with an error. Files the game reads as they
// are (the page a browser sign-in shows) lie in streaming/, which becomes Application::streamingAssetsPath().
#include <filesystem>

namespace engine {

class AssetProject {
public:
    // False (with an error in the log) when the folder or its scene list cannot be read.
    static bool Open(const std::filesystem::path& assetsFolder);
};

}  // namespace engine
