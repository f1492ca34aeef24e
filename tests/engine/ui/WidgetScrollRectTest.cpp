#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "WidgetFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

using namespace engine;

namespace {

// A 400x200 view at (100, 100) with a 400x1000 column of content hanging from its top edge.
class ScrollView : public ui_test::WidgetTest {
protected:
    ScrollView() {
        view = Panel("View", {100, 100, 400, 200});
        scroll = view->AddComponent<ScrollRect>();
        content = GameObject::CreateUI("Content", view->transform())->rectTransform();
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({0, 1});
        content->SetPivot({0, 1});
        content->SetSizeDelta({400, 1000});
        scroll->SetContent(content);
        scroll->horizontal = false;
        scroll->onValueChanged.AddListener([this](Vector2 position) { changes.push_back(position); });
    }

    GameObject* view = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<Vector2> changes;
};

TEST_F(ScrollView, NormalizedPositionsRoundTripAndAreClamped) {
    struct Case {
        ScrollRect::MovementType movement;
        float set;
        float read;
        float contentY;  // the content's anchored position
    };
    using M = ScrollRect::MovementType;
    const std::vector<Case> cases = {
        {M::Elastic, 1, 1, 0},
        {M::Elastic, 0, 0, 800},
        {M::Elastic, 0.25f, 0.25f, 600},
        {M::Elastic, -0.5f, 0, 800},
        {M::Clamped, 1.5f, 1, 0},
        {M::Unrestricted, 1.5f, 1.5f, -400},
        {M::Unrestricted, -0.25f, -0.25f, 1000},
    };
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // hanging from the top
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "set " << c.set);
        scroll->movementType = c.movement;
        scroll->SetVerticalNormalizedPosition(c.set);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.read, 1e-5);
        EXPECT_NEAR(content->anchoredPosition().y, c.contentY, 1e-3);
    }
    content->SetSizeDelta({400, 150});  // no larger than the view: nothing to scroll
    content->SetAnchoredPosition({0, 0});
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 0);
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0);
}

TEST_F(ScrollView, ScrollingMovesTheContentAndReportsOncePerFrame) {
    Step();
    EXPECT_TRUE(changes.empty());  // the first layout of the view is not a change
    scroll->scrollSensitivity = 10;
    events->Scroll({300, 200}, {0, -2});  // wheel down: the content goes up and shows what is below
    EXPECT_NEAR(content->anchoredPosition().y, 20, 1e-4);
    EXPECT_TRUE(changes.empty());
    Step();
    Step();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0].y, 1 - 20.0f / 800, 1e-5);

    scroll->movementType = ScrollRect::MovementType::Clamped;
    events->Scroll({300, 200}, {0, 5});  // past the top edge: held at it
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-4);
}

TEST_F(ScrollView, AFlingKeepsMovingAndSlowsDownUntilStopped) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    events->PointerDown({300, 200});
    for (int i = 1; i <= 4; ++i) {
        events->PointerMove({300, 200 + 30.0f * float(i)});
        Step();
    }
    events->PointerUp({300, 320});
    // The content followed the finger from where the drag began (the first move crossed the threshold).
    EXPECT_NEAR(content->anchoredPosition().y, 90, 1e-3);
    float speed = scroll->velocity().y;
    EXPECT_GT(speed, 300);
    Step();
    EXPECT_GT(content->anchoredPosition().y, 90);
    EXPECT_LT(scroll->velocity().y, speed);
    runtime->RunFor(5);
    EXPECT_EQ(scroll->velocity().y, 0);
    float rest = content->anchoredPosition().y;
    EXPECT_LE(rest, 800);

    scroll->SetVerticalNormalizedPosition(0.5f);
    scroll->SetVelocity({0, 500});
    scroll->SetVelocity({0, 0});
    Step();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-5);
}

TEST_F(ScrollView, ElasticContentDraggedPastTheEdgeFollowsLessAndSpringsBack) {
    events->PointerDown({300, 250});
    events->PointerMove({300, 240});  // the drag begins here
    events->PointerMove({300, 140});  // pull the top of the content down by 100
    float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -100);
    events->PointerUp({300, 140});
    runtime->RunFor(1);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5);
}

TEST_F(ScrollView, AScrollbarAndTheViewFollowEachOther) {
    GameObject* barObject = Panel("Scrollbar", {500, 100, 20, 200});
    auto* bar = barObject->AddComponent<Scrollbar>();
    bar->SetDirection(Scrollbar::Direction::BottomToTop);
    scroll->SetVerticalScrollbar(bar);
    Step();
    EXPECT_FLOAT_EQ(bar->size(), 0.2f);
    EXPECT_FLOAT_EQ(bar->value(), 1);

    bar->SetValue(0.5f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-5);
    scroll->SetVerticalNormalizedPosition(0.25f);
    Step();
    EXPECT_NEAR(bar->value(), 0.25f, 1e-5);

    scroll->SetEnabled(false);  // unhooked: the bar no longer moves the view
    bar->SetValue(0.9f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-5);
}

}  // namespace
