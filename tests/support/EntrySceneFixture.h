#pragma once
// EngineTest with the shipped assets opened and the entry scene loaded and run for three frames.
#include "engine/object/SceneManager.h"
#include "engine/serial/AssetProject.h"
#include "support/EngineTest.h"

namespace testing_support {

// Opens the shipped assets and loads the entry scene now, for fixtures that start from another base.
inline void LoadEntryScene() {
    EXPECT_TRUE(engine::AssetProject::Open(TERNWICK_ASSETS_DIR));
    engine::SceneManager::LoadScene(0);
    engine::SceneManager::FlushPendingLoad();
}

class EntrySceneFixture : public EngineTest {
protected:
    EntrySceneFixture() {
        LoadEntryScene();
        Steps(3);
    }
};

}  // namespace testing_support
