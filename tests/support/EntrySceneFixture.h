#pragma once
// EngineTest with the shipped assets opened and the entry scene loaded and run for three frames.
#include "engine/object/SceneManager.h"
#include "engine/serial/AssetProject.h"
#include "support/EngineTest.h"

namespace testing_support {

class EntrySceneFixture : public EngineTest {
protected:
    EntrySceneFixture() {
        EXPECT_TRUE(engine::AssetProject::Open(TERNWICK_ASSETS_DIR));
        engine::SceneManager::LoadScene(0);
        engine::SceneManager::FlushPendingLoad();
        Steps(3);
    }
};

}  // namespace testing_support
