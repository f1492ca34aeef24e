#pragma once
// Scenes by name or build index. A load requested during a frame is carried out at the start of the next
// frame (before Start and Update). A single load destroys every object of the loaded scenes except those kept
// with DontDestroyOnLoad, then builds the new scene; an additive load adds it beside them.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Scene;
class GameObject;

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    // The build list: scene names in build order. Set by the asset loader (assets/scenes/index.json).
    static void SetBuildList(std::vector<std::string> names);
    static int sceneCountInBuildSettings();
    static std::string GetSceneNameByBuildIndex(int index);

    // Builds a scene's content into a fresh scene; the asset loader installs it. Returns false on failure.
    using SceneBuilder = std::function<bool(const std::string& name, Scene& into)>;
    static void SetSceneBuilder(SceneBuilder builder);

    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Carries out a pending load now (the player's first scene; tests). False when a scene was to be loaded
    // and could not be built (it is then empty, and the error is logged).
    static bool FlushPendingLoad();

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static int sceneCount();  // loaded scenes, the don't-destroy-on-load scene not counted
    static Scene* GetSceneAt(int index);
    static Scene* GetSceneByName(const std::string& name);
    // Creates an empty loaded scene (for code and tests that build scenes by hand).
    static Scene* CreateScene(const std::string& name);

    // Called after a scene finished loading (its objects awake).
    static void AddSceneLoaded(std::function<void(Scene&, LoadSceneMode)> callback);
};

}  // namespace engine
