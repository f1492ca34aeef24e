#include <gtest/gtest.h>

#include "engine/input/InputFeed.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/Time.h"
#include "engine/ui/EventInterfaces.h"
#include "support/EngineTest.h"
#include "ui/helpers/PinchZoom.h"
#include "ui/animators/Spinner.h"
#include "ui/helpers/TransformRestorer.h"
#include "ui/helpers/TransformSnapshot.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::ui_texts;

namespace {

class TransformHelpers : public testing_support::EngineTest {
protected:
    ~TransformHelpers() override { TransformRestorer::Reset(); }

    RectTransform* Rect(const char* name, Vector2 position, float scale, float degrees) {
        auto* rect = GameObject::CreateUI(name)->rectTransform();
        rect->SetAnchoredPosition(position);
        rect->SetLocalScale({scale, scale, 1});
        rect->SetLocalEulerAngles({0, 0, degrees});
        return rect;
    }
};

TEST_F(TransformHelpers, SnapshotCapturesAndAppliesPositionScaleAndRotation) {
    RectTransform* source = Rect("source", {12, -7}, 1.5f, 45);
    TransformSnapshot snapshot = TransformSnapshot::CaptureFrom(source);
    RectTransform* target = Rect("target", {0, 0}, 1, 0);
    snapshot.ApplyTo(target);
    EXPECT_EQ(target->anchoredPosition(), Vector2(12, -7));
    EXPECT_EQ(target->localScale(), Vector3(1.5f, 1.5f, 1));
    EXPECT_EQ(target->localRotation(), Quaternion::Euler(0, 0, 45));

    TransformSnapshot empty = TransformSnapshot::CaptureFrom(nullptr);
    EXPECT_EQ(empty.localScale, Vector3::zero());
    empty.ApplyTo(nullptr);
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 2u);
}

TEST_F(TransformHelpers, TheRestorerKeepsTheLastOfSeveralCaptures) {
    RectTransform* a = Rect("a", {1, 1}, 1, 10);
    RectTransform* b = Rect("b", {2, 2}, 2, 20);
    RectTransform* c = Rect("c", {3, 3}, 3, 30);
    for (auto* rect : {a, b, c}) TransformRestorer::Capture(rect);
    TransformRestorer::Capture(nullptr);  // keeps the third
    RectTransform* target = Rect("target", {0, 0}, 1, 0);
    TransformRestorer::Restore(target);
    EXPECT_EQ(target->anchoredPosition(), Vector2(3, 3));
    EXPECT_EQ(target->localScale(), Vector3(3, 3, 1));
    EXPECT_EQ(target->localRotation(), Quaternion::Euler(0, 0, 30));
}

TEST_F(TransformHelpers, RestoreBeforeAnyCaptureLeavesTheRectAlone) {
    RectTransform* target = Rect("target", {4, 5}, 2, 0);
    TransformRestorer::Restore(target);
    EXPECT_EQ(target->localScale(), Vector3(2, 2, 1));
    EXPECT_TRUE(log.Contains(texts::kRestoreNothingCaptured));
}

TEST_F(TransformHelpers, SpinnerTurnsAboutZInScaledTime) {
    auto* spinner = GameObject::Create("wheel")->AddComponent<Spinner>();
    spinner->degreesPerSecond = 90;
    Steps(10, 0.1);  // one second
    EXPECT_NEAR(spinner->transform()->localEulerAngles().z, 90, 0.01);
    EXPECT_NEAR(spinner->transform()->localEulerAngles().x, 0, 0.01);
    Time::timeScale = 0;
    Steps(5, 0.1);
    Time::timeScale = 1;
    EXPECT_NEAR(spinner->transform()->localEulerAngles().z, 90, 0.01);
}

class Zoom : public testing_support::EngineTest {
protected:
    Zoom() {
        target = GameObject::CreateUI("map")->transform();
        zoom = GameObject::CreateUI("viewport")->AddComponent<PinchZoom>();
        zoom->zoomTarget = target;
    }
    void Wheel(float y) {
        PointerEventData data;
        data.scrollDelta = {0, y};
        zoom->OnScroll(data);
    }
    Transform* target = nullptr;
    PinchZoom* zoom = nullptr;
};

TEST_F(Zoom, ZoomClampsToTheRangeAndKeepsZAtOne) {
    struct Case {
        float start, delta, result;
    };
    for (const Case& c : {Case{1, 0.3f, 1.3f}, Case{1, -0.7f, 0.5f}, Case{2.4f, 1, 2.5f},
                          Case{0.5f, -1, 0.5f}, Case{3, 0, 2.5f}}) {
        target->SetLocalScale({c.start, 7, 7});
        zoom->Zoom(c.delta);
        EXPECT_FLOAT_EQ(target->localScale().x, c.result);
        EXPECT_FLOAT_EQ(target->localScale().y, c.result);
        EXPECT_FLOAT_EQ(target->localScale().z, 1);
    }
}

TEST_F(Zoom, WheelStepsBelowTheDeadZoneDoNothing) {
    Wheel(0.005f);
    EXPECT_EQ(target->localScale(), Vector3::one());
    Wheel(-1);
    EXPECT_FLOAT_EQ(target->localScale().x, 0.9f);
    Wheel(2);
    EXPECT_FLOAT_EQ(target->localScale().x, 1.1f);
}

TEST_F(Zoom, PinchApartByAHundredPixelsOnAThousandPixelScreen) {
    Screen::SetResolution(1600, 1000, FullScreenMode::Windowed);
    InputFeed::Connect(InputDevice::Touchscreen);
    InputFeed::TouchDown(0, {400, 500});
    InputFeed::TouchDown(1, {600, 500});
    Step();
    EXPECT_EQ(target->localScale(), Vector3::one());  // fingers that just landed have not moved
    InputFeed::TouchMove(0, {350, 500});
    InputFeed::TouchMove(1, {650, 500});
    Step();
    EXPECT_FLOAT_EQ(target->localScale().x, 1.5f);
    Step();  // still, so no change
    EXPECT_FLOAT_EQ(target->localScale().x, 1.5f);
    // Pinching in shrinks; one finger alone does nothing.
    InputFeed::TouchMove(0, {400, 500});
    InputFeed::TouchMove(1, {600, 500});
    Step();
    EXPECT_FLOAT_EQ(target->localScale().x, 1.0f);
    InputFeed::TouchUp(1);
    Step();
    Step();
    InputFeed::TouchMove(0, {100, 100});
    Step();
    EXPECT_FLOAT_EQ(target->localScale().x, 1.0f);
}

TEST_F(Zoom, WithoutATargetItWarns) {
    zoom->zoomTarget = nullptr;
    Wheel(1);
    EXPECT_TRUE(log.Contains(texts::kZoomNoTarget));
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
