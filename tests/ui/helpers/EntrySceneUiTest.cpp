#include <gtest/gtest.h>

#include "core/LoadingOverlay.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/serial/AssetProject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Scrollbar.h"
#include "support/EngineTest.h"
#include "ui/helpers/PinchZoom.h"
#include "ui/helpers/ScrollDragSetup.h"
#include "ui/helpers/ScrollbarStepper.h"
#include "ui/animators/Spinner.h"

using namespace engine;
using namespace mossgrove;

namespace {

class HelpersInEntryScene : public testing_support::EngineTest {
protected:
    HelpersInEntryScene() {
        EXPECT_TRUE(AssetProject::Open(TERNWICK_ASSETS_DIR));
        SceneManager::LoadScene(0);
        SceneManager::FlushPendingLoad();
        Steps(3);
        events = EventSystem::current();
    }
    EventSystem* events = nullptr;
};

TEST_F(HelpersInEntryScene, TheRecordListSteppersAndDragSetupAreWired) {
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->pixelDragThreshold(), ScrollDragSetup::kDragThreshold);
    auto* stepper = FindObjectOfType<ScrollbarStepper>();
    ASSERT_NE(stepper, nullptr);
    Scrollbar* bar = stepper->scrollbar.Get();
    ASSERT_NE(bar, nullptr);
    bar->SetValue(0.5f);
    events->Click({1890, 600});  // the step-up button beside the list
    EXPECT_FLOAT_EQ(bar->value(), 0.6f);
    events->Click({1890, 480});  // step down
    events->Click({1890, 480});
    EXPECT_FLOAT_EQ(bar->value(), 0.4f);
}

TEST_F(HelpersInEntryScene, TheWheelOverTheBoardZoomsItsCells) {
    auto* zoom = FindObjectOfType<PinchZoom>();
    ASSERT_NE(zoom, nullptr);
    ASSERT_TRUE(zoom->zoomTarget);
    events->Scroll({400, 600}, {0, 1});
    EXPECT_FLOAT_EQ(zoom->zoomTarget->localScale().x, 1.1f);
    events->Scroll({400, 600}, {0, 100});
    EXPECT_FLOAT_EQ(zoom->zoomTarget->localScale().x, zoom->maxScale);
}

TEST_F(HelpersInEntryScene, TheBusyWheelTurnsWhileTheOverlayIsUp) {
    auto* wheel = FindObjectsOfTypeAll<Spinner>().at(0);
    EXPECT_FALSE(wheel->gameObject()->activeInHierarchy());
    auto* overlay = LoadingOverlay::Instance();
    overlay->Show(overlay);
    Steps(30, 1.0 / 60);  // half a second at -180 degrees per second
    EXPECT_NEAR(wheel->transform()->localEulerAngles().z, 270, 0.5);
}

}  // namespace
