#include <gtest/gtest.h>

#include "core/LevelProgression.h"
#include "core/SessionDataStore.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/serial/AssetProject.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace mossgrove;

namespace {

class EntryScene : public testing_support::EngineTest {};

TEST_F(EntryScene, HoldsTheSessionStoreAndTheLevelBar) {
    ASSERT_TRUE(AssetProject::Open(TERNWICK_ASSETS_DIR));
    SceneManager::LoadScene(0);
    SceneManager::FlushPendingLoad();
    Steps(3);

    SessionDataStore* store = SessionDataStore::Instance();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->gameObject()->scene()->name(), "DontDestroyOnLoad");
    EXPECT_EQ(FindObjectsOfType<LevelProgression>().size(), 1u);
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
