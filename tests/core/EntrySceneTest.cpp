/*
 * Loads the shipped entry scene from the asset project and checks that its core services are
 * present once and wired. The fixture loads scene 0 and runs three frames before each test, so the
 * tests see services that have already started.
 */
#include <gtest/gtest.h>

#include "core/LevelProgression.h"
#include "core/LoadingOverlay.h"
#include "core/MainThreadDispatcher.h"
#include "core/SessionDataStore.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/serial/AssetProject.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace mossgrove;

namespace {

class EntryScene : public testing_support::EngineTest {
protected:
    // Flush the pending load before stepping, so that the frames run in the loaded scene and its
    // components get to wake and start.
    EntryScene() {
        EXPECT_TRUE(AssetProject::Open(TERNWICK_ASSETS_DIR));
        SceneManager::LoadScene(0);
        SceneManager::FlushPendingLoad();
        Steps(3);
    }
};

// The shipped entry scene loads without a warning and holds the core services wired as the game uses them.
TEST_F(EntryScene, LoadsCleanWithTheCoreServices) {
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
    EXPECT_TRUE(log.Errors().empty());
    SessionDataStore* store = SessionDataStore::Instance();
    ASSERT_NE(store, nullptr);
    // The store has left the entry scene for the persistent one, so its session data survives a
    // scene change.
    EXPECT_EQ(store->gameObject()->scene()->name(), "DontDestroyOnLoad");
    EXPECT_EQ(FindObjectsOfType<LevelProgression>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<MainThreadDispatcher>().size(), 1u);
}

TEST_F(EntryScene, TheLoadingOverlayIsWiredToItsTwoSides) {
    auto* overlay = LoadingOverlay::Instance();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->primaryOverlay);
    ASSERT_TRUE(overlay->secondaryOverlay);
    EXPECT_FALSE(overlay->primaryOverlay->activeSelf());
    // Any object can serve as the key of a request; the overlay itself does here.
    overlay->Show(overlay);
    EXPECT_TRUE(overlay->primaryOverlay->activeSelf());
    EXPECT_FALSE(overlay->secondaryOverlay->activeSelf());
}

}  // namespace
