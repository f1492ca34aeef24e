#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputFeed.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "support/EngineTest.h"
#include "ui/scene/MissingScriptFinder.h"
#include "ui/scene/PointerHitLogger.h"
#include "ui/helpers/ScrollDragSetup.h"
#include "ui/helpers/ScrollbarStepper.h"
#include "ui/sprites/SpritePivotMatcher.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::ui_texts;

namespace {

// A screen-space canvas (world = screen pixels) with an event system.
class OnCanvas : public testing_support::EngineTest {
protected:
    OnCanvas() {
        canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }
    // A box with an image covering `screen` (x, y, width, height), directly under the canvas.
    GameObject* Panel(const std::string& name, Rect screen, bool image = true) {
        GameObject* object = GameObject::CreateUI(name, canvas->transform());
        auto* rect = object->rectTransform();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetSizeDelta(screen.size());
        rect->SetAnchoredPosition(screen.center());
        if (image) object->AddComponent<Image>();
        return object;
    }
    GameObject* canvas = nullptr;
    EventSystem* events = nullptr;
};

TEST_F(OnCanvas, StepperMovesTheScrollbarWithinZeroToOne) {
    auto* bar = Panel("Bar", {0, 0, 20, 200})->AddComponent<Scrollbar>();
    auto* stepper = GameObject::Create("Stepper")->AddComponent<ScrollbarStepper>();
    stepper->scrollbar = bar;
    struct Case {
        float start;
        bool up;
        float result;
    };
    for (const Case& c : {Case{0.95f, true, 1}, Case{0.5f, true, 0.6f}, Case{0.05f, false, 0},
                          Case{1, false, 0.9f}, Case{0, false, 0}}) {
        bar->SetValue(c.start);
        c.up ? stepper->StepUp() : stepper->StepDown();
        EXPECT_FLOAT_EQ(bar->value(), c.result);
    }
    stepper->step = 0.25f;
    bar->SetValue(0.5f);
    stepper->StepDown();
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);

    stepper->scrollbar = nullptr;
    stepper->StepUp();
    EXPECT_TRUE(log.Contains(texts::kStepperNoScrollbar));
}

class ScrollDrag : public OnCanvas {
protected:
    ScrollDrag() {
        view = Panel("View", {100, 100, 400, 200});
        scroll = view->AddComponent<ScrollRect>();
        content = GameObject::CreateUI("Content", view->transform())->rectTransform();
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({0, 1});
        content->SetPivot({0, 1});
        content->SetSizeDelta({400, 1000});
        scroll->SetContent(content);
        scroll->horizontal = false;
    }
    GameObject* view = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollDrag, WithTheSetupADragStartsAtTheFirstPixel) {
    // The drag begins where the pointer passes the threshold; only later moves scroll the view.
    auto dragBy = [&](float first, float second) {
        Vector2 before = content->anchoredPosition();
        events->PointerDown({300, 200});
        events->PointerMove({300, 200 + first});
        events->PointerMove({300, 200 + second});
        events->PointerUp({300, 200 + second});
        return content->anchoredPosition().y - before.y;
    };
    Step();
    EXPECT_FLOAT_EQ(dragBy(2, 12), 0);  // the default threshold of 10 pixels is only passed at 12

    auto* setup = view->AddComponent<ScrollDragSetup>();
    Step();
    EXPECT_EQ(setup->scrollView.Get(), scroll);
    EXPECT_EQ(events->pixelDragThreshold(), ScrollDragSetup::kDragThreshold);
    EXPECT_FLOAT_EQ(dragBy(2, 12), 10);
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
}

TEST_F(ScrollDrag, StopMovementEndsTheInertiaOfAFling) {
    auto* setup = view->AddComponent<ScrollDragSetup>();
    Step();
    events->PointerDown({300, 150});
    for (int i = 1; i <= 5; ++i) {
        events->PointerMove({300, 150.0f + i * 30});
        Step();
    }
    events->PointerUp({300, 300});
    Step();
    ASSERT_GT(scroll->velocity().magnitude(), 0);
    setup->StopMovement();
    EXPECT_EQ(scroll->velocity(), Vector2(0, 0));
    Vector2 stopped = content->anchoredPosition();
    Steps(3);
    EXPECT_EQ(content->anchoredPosition(), stopped);
}

TEST_F(OnCanvas, DragSetupWithoutAScrollViewOrEventSystemWarns) {
    auto* setup = Panel("Plain", {0, 0, 10, 10})->AddComponent<ScrollDragSetup>();
    Object::DestroyImmediate(events->gameObject());
    Step();
    EXPECT_TRUE(log.Contains(texts::kDragSetupNoScrollView));
    EXPECT_TRUE(log.Contains(texts::kDragSetupNoEventSystem));
    setup->StopMovement();
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 3u);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(OnCanvas, PivotFollowsTheSprite) {
    auto* texture = Object::Create<Texture2D>(64, 64);
    Sprite* sprite = Sprite::Create(texture, Rect(8, 8, 40, 20), Vector2(0.25f, 0.75f));
    GameObject* badge = Panel("Badge", {0, 0, 40, 20});
    badge->GetComponent<Image>()->SetSprite(sprite);
    badge->AddComponent<SpritePivotMatcher>();
    Step();
    EXPECT_FLOAT_EQ(badge->rectTransform()->pivot().x, 0.25f);
    EXPECT_FLOAT_EQ(badge->rectTransform()->pivot().y, 0.75f);

    // No sprite, or no image at all: the pivot stays.
    GameObject* empty = Panel("Empty", {0, 0, 10, 10});
    empty->AddComponent<SpritePivotMatcher>();
    GameObject* plain = Panel("Plain", {0, 0, 10, 10}, false);
    plain->AddComponent<SpritePivotMatcher>();
    Step();
    EXPECT_EQ(empty->rectTransform()->pivot(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(plain->rectTransform()->pivot(), Vector2(0.5f, 0.5f));
}

class HitLogger : public OnCanvas {
protected:
    HitLogger() {
        Panel("Back", {0, 0, 400, 400});
        Panel("Front", {100, 100, 100, 100});
        GameObject::Create("Logger")->AddComponent<PointerHitLogger>();
        Step();
        log.Clear();
    }
    void ClickAt(Vector2 position) {
        InputFeed::MouseMove(position);
        InputFeed::MouseDown(MouseButton::Left);
        Step();
        InputFeed::MouseUp(MouseButton::Left);
        Step();
    }
};

TEST_F(HitLogger, LogsEveryHitFrontFirstOnlyWhenTheButtonGoesDown) {
    ClickAt({150, 150});
    auto entries = log.Entries(LogLevel::Info);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].text, "Pointer hits: 2 under the pointer");
    EXPECT_EQ(entries[1].text, "Pointer hit: 'Front', raycast target true");
    EXPECT_EQ(entries[2].text, "Pointer hit: 'Back', raycast target true");
    // A held button logs once, in the frame it went down.
    log.Clear();
    InputFeed::MouseMove({50, 50});
    InputFeed::MouseDown(MouseButton::Left);
    Steps(3);
    InputFeed::MouseUp(MouseButton::Left);
    Steps(2);
    entries = log.Entries(LogLevel::Info);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].text, "Pointer hit: 'Back', raycast target true");
}

TEST_F(HitLogger, ANothingTextWhereNothingIsHit) {
    ClickAt({1000, 900});
    auto entries = log.Entries(LogLevel::Info);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].text, texts::kHitLoggerNothing);
    Object::DestroyImmediate(events->gameObject());
    ClickAt({150, 150});
    EXPECT_TRUE(log.Contains(texts::kHitLoggerNoEventSystem));
}

TEST_F(OnCanvas, MissingScriptFinderFindsNothingInACleanScene) {
    Panel("Row", {0, 0, 10, 10});
    auto* finder = GameObject::Create("Finder")->AddComponent<MissingScriptFinder>();
    Step();
    EXPECT_EQ(finder->FindMissingScripts(), 0);
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
}

}  // namespace
