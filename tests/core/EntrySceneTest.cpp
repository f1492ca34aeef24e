#include <gtest/gtest.h>

#include "core/LoadingOverlay.h"
#include "core/MainThreadDispatcher.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/serial/AssetProject.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using EntryScene = testing_support::EngineTest;

// The shipped entry scene loads without a warning and holds the core services wired as the game uses them.
TEST_F(EntryScene, LoadsCleanWithTheCoreServices) {
    ASSERT_TRUE(AssetProject::Open(TERNWICK_ASSETS_DIR));
    SceneManager::LoadScene(0);
    Steps(3);
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
    EXPECT_TRUE(log.Errors().empty());
    auto* overlay = mossgrove::LoadingOverlay::Instance();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->primaryOverlay);
    EXPECT_FALSE(overlay->primaryOverlay->activeSelf());
    overlay->Show(overlay);
    EXPECT_TRUE(overlay->primaryOverlay->activeSelf());
    EXPECT_EQ(FindObjectsOfType<mossgrove::MainThreadDispatcher>().size(), 1u);
}

}  // namespace
