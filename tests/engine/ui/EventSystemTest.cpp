/*
 * Feeds pointer positions, presses, drags and scrolls to an event system and checks which objects
 * are hit and which handlers run, in what order. Panels are placed by x, y, width and height in
 * the coordinates the pointer uses. Recorder components on them write to one shared journal, which
 * tests compare with the expected sequence and clear between steps. The pointer's position and
 * hover carry over from one call to the next, so an enter appears only when the pointer comes onto
 * an object.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"

using namespace engine;

namespace {

// One list for all recorders, so the order of events across different objects can be checked.
std::vector<std::string> journal;

// Entries read like "A:enter", the object's name and then the event.
void Note(const Component* who, const std::string& what) {
    journal.push_back(who->GetName() + ":" + what);
}

struct PointerRecorder : MonoBehaviour,
                         IPointerEnterHandler,
                         IPointerExitHandler,
                         IPointerDownHandler,
                         IPointerUpHandler,
                         IPointerClickHandler {
    // Click count carried by the latest click event: 2 for the second of two quick clicks.
    int lastClickCount = 0;
    void OnPointerEnter(PointerEventData&) override { Note(this, "enter"); }
    void OnPointerExit(PointerEventData&) override { Note(this, "exit"); }
    void OnPointerDown(PointerEventData&) override { Note(this, "down"); }
    void OnPointerUp(PointerEventData&) override { Note(this, "up"); }
    void OnPointerClick(PointerEventData& data) override {
        lastClickCount = data.clickCount;
        Note(this, "click");
    }
};

struct DragRecorder : MonoBehaviour,
                      IInitializePotentialDragHandler,
                      IBeginDragHandler,
                      IDragHandler,
                      IEndDragHandler {
    void OnInitializePotentialDrag(PointerEventData&) override { Note(this, "init"); }
    void OnBeginDrag(PointerEventData&) override { Note(this, "begin"); }
    void OnDrag(PointerEventData&) override { Note(this, "drag"); }
    void OnEndDrag(PointerEventData&) override { Note(this, "end"); }
};

struct ScrollRecorder : MonoBehaviour, IScrollHandler {
    Vector2 delta;
    void OnScroll(PointerEventData& data) override {
        // Copied during the event, because the pointer data is back to zero once the scroll is
        // over.
        delta = data.scrollDelta;
        Note(this, "scroll");
    }
};

struct SelectRecorder : MonoBehaviour, ISelectHandler, IDeselectHandler {
    void OnSelect(BaseEventData&) override { Note(this, "select"); }
    void OnDeselect(BaseEventData&) override { Note(this, "deselect"); }
};

class EventSystemTest : public ui_test::WidgetTest {
protected:
    // The journal is a global and outlives a test, so each one starts by emptying it.
    EventSystemTest() { journal.clear(); }
    using Names = std::vector<std::string>;
};

TEST_F(EventSystemTest, HitsComeFrontFirstAndSkipWhatIsNotDrawnOrNotATarget) {
    GameObject* back = Panel("Back", {0, 0, 400, 400});
    Panel("Child", {50, 50, 100, 100}, back->transform());
    Panel("Front", {100, 100, 200, 200});
    // Front covers 100 to 300 on both axes, Child 50 to 150 and Back 0 to 400: 120 lies in all
    // three, 60 in the last two only.
    EXPECT_EQ(HitsAt({120, 120}), (Names{"Front", "Child", "Back"}));
    EXPECT_EQ(HitsAt({60, 60}), (Names{"Child", "Back"}));
    EXPECT_TRUE(HitsAt({500, 500}).empty());
    EXPECT_TRUE(HitsAt({400, 200}).empty());  // the far edge is outside

    auto hits = events->RaycastAll({120, 120});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].graphic.Get(), GameObject::Find("Front")->GetComponent<Image>());
    EXPECT_EQ(hits[2].index, 2);
    EXPECT_EQ(hits[0].canvas.Get(), canvas);

    // Three ways out of the hits: an inactive object, a graphic that is no raycast target, and a
    // disabled graphic.
    GameObject::Find("Front")->SetActive(false);
    back->transform()->Find("Child")->GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(HitsAt({120, 120}), (Names{"Back"}));
    back->GetComponent<Image>()->SetEnabled(false);
    EXPECT_TRUE(HitsAt({120, 120}).empty());
}

TEST_F(EventSystemTest, CanvasesSortByOrderThenHierarchyAndOverrideSortingLiftsANestedCanvas) {
    Panel("InFirst", {0, 0, 400, 400});
    GameObject* second = GameObject::CreateUI("Second");
    auto* secondCanvas = second->AddComponent<Canvas>();
    Panel("InSecond", {0, 0, 400, 400}, second->transform());
    EXPECT_EQ(HitsAt({10, 10}),
              (Names{"InSecond", "InFirst"}));  // equal orders: later in the hierarchy on top

    canvas->SetSortingOrder(5);
    EXPECT_EQ(HitsAt({10, 10}), (Names{"InFirst", "InSecond"}));

    GameObject* lifted = Panel("Lifted", {0, 0, 100, 100}, second->transform());
    auto* nested = lifted->AddComponent<Canvas>();
    EXPECT_EQ(HitsAt({10, 10}), (Names{"InFirst", "Lifted", "InSecond"}));  // sorts with its parent
    nested->SetOverrideSorting(true);
    // The order of 9 counts only with override sorting on; it then beats the first canvas at 5,
    // though the parent canvas stays below that.
    nested->SetSortingOrder(9);
    EXPECT_EQ(HitsAt({10, 10}), (Names{"Lifted", "InFirst", "InSecond"}));

    second->AddComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(HitsAt({10, 10}), (Names{"Lifted", "InFirst"}));  // the nested canvas is its own
    // Disabling the parent canvas also takes out the nested one, in spite of its own sorting.
    secondCanvas->SetEnabled(false);
    EXPECT_EQ(HitsAt({10, 10}), (Names{"InFirst"}));
}

// A group that does not block lets the pointer through to what lies behind. One that is merely not
// interactable still catches the pointer, so the click is lost and does not reach Behind. A child
// that ignores its parent groups is hit even when Cover is not, and its click goes up to Cover's
// button.
TEST_F(EventSystemTest, CanvasGroupsDecideWhatCatchesThePointerAndWhatMayBeClicked) {
    struct Case {
        const char* name;
        bool blocksRaycasts;
        bool interactable;
        bool childIgnoresParents;
        Names hits;
        std::string clicked;
    };
    const std::vector<Case> cases = {
        {"blocking and interactable", true, true, false, {"CoverChild", "Cover", "Behind"}, "Cover"},
        {"not blocking: clicks pass through", false, true, false, {"Behind"}, "Behind"},
        {"not interactable: still catches, no click",
         true,
         false,
         false,
         {"CoverChild", "Cover", "Behind"},
         ""},
        {"neither", false, false, false, {"Behind"}, "Behind"},
        {"child group ignores the parents", false, true, true, {"CoverChild", "Behind"}, "Cover"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // Cases stand 450 apart and panels are 400 wide, so no case shares ground with another.
        // The point at x + 150 is inside all three panels.
        float x = 450.0f * float(i);
        std::string clicked;
        GameObject* behind = Panel("Behind", {x, 0, 400, 400});
        behind->AddComponent<Button>()->onClick.AddListener([&] { clicked = "Behind"; });
        GameObject* cover = Panel("Cover", {x, 0, 400, 400});
        cover->AddComponent<Button>()->onClick.AddListener([&] { clicked = "Cover"; });
        GameObject* child = Panel("CoverChild", {x + 100, 100, 100, 100}, cover->transform());
        auto* group = cover->AddComponent<CanvasGroup>();
        group->SetBlocksRaycasts(c.blocksRaycasts);
        group->SetInteractable(c.interactable);
        if (c.childIgnoresParents) child->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);

        EXPECT_EQ(HitsAt({x + 150, 150}), c.hits);
        events->Click({x + 150, 150});
        EXPECT_EQ(clicked, c.clicked);
        // Removed at once, since no frame runs between cases; the listeners also refer to this
        // iteration's string.
        Object::DestroyImmediate(behind);
        Object::DestroyImmediate(cover);
    }
}

// Row is larger than View and spills out of it, so a point at 300 hits Row until a mask cuts it at
// View's edge, 200. View itself never shows up among the hits.
TEST_F(EventSystemTest, MasksClipHitsToTheirRect) {
    GameObject* view = Box("View", {0, 0, 200, 200});
    Panel("Row", {0, 0, 400, 400}, view->transform());
    EXPECT_EQ(HitsAt({300, 300}), (Names{"Row"}));
    auto* mask = view->AddComponent<Mask>();
    EXPECT_TRUE(HitsAt({300, 300}).empty());
    EXPECT_EQ(HitsAt({100, 100}), (Names{"Row"}));
    // Switched off so that the rect mask alone decides the next hits.
    mask->SetEnabled(false);
    auto* rectMask = view->AddComponent<RectMask2D>();
    rectMask->padding = {0, 0, 150, 0};  // right edge pulled in to x = 50
    EXPECT_TRUE(HitsAt({100, 100}).empty());
    EXPECT_EQ(HitsAt({40, 100}), (Names{"Row"}));
}

TEST_F(EventSystemTest, AClickNeedsTheReleaseOnThePressedObject) {
    Panel("A", {0, 0, 100, 100})->AddComponent<PointerRecorder>();
    auto* b = Panel("B", {200, 0, 100, 100})->AddComponent<PointerRecorder>();
    // PointerDown and PointerUp move the pointer first, which brings the enter and exit entries.
    // The release is still sent to A, the pressed object, but without a click, and B gets neither
    // up nor click.
    events->PointerDown({50, 50});
    events->PointerUp({250, 50});
    EXPECT_EQ(journal, (Names{"A:enter", "A:down", "A:exit", "B:enter", "A:up"}));

    journal.clear();
    // The pointer already rests on B, so no enter comes before the down.
    events->Click({250, 50});
    events->Click({250, 50});
    EXPECT_EQ(journal, (Names{"B:down", "B:up", "B:click", "B:down", "B:up", "B:click"}));
    EXPECT_EQ(b->lastClickCount, 2);  // the same frame: well inside the double-click time
    // After half a second the next click no longer continues the series, and the count is 1 again.
    runtime->RunFor(0.5);
    events->Click({250, 50});
    EXPECT_EQ(b->lastClickCount, 1);
}

// Icon is what the pointer hits, but it has no handlers, so Card gets the events. A disabled
// handler is passed over, and with none further up nothing is recorded.
TEST_F(EventSystemTest, EventsGoToTheNearestHandlerUpTheParents) {
    GameObject* card = Panel("Card", {0, 0, 300, 300});
    auto* recorder = card->AddComponent<PointerRecorder>();
    Panel("Icon", {100, 100, 50, 50}, card->transform());
    events->Click({120, 120});
    EXPECT_EQ(journal, (Names{"Card:enter", "Card:down", "Card:up", "Card:click"}));
    recorder->SetEnabled(false);
    journal.clear();
    events->Click({120, 120});
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventSystemTest, EnterAndExitStopAtTheCommonParent) {
    GameObject* parent = Panel("P", {0, 0, 400, 400});
    parent->AddComponent<PointerRecorder>();
    Panel("C1", {0, 0, 100, 100}, parent->transform())->AddComponent<PointerRecorder>();
    Panel("C2", {200, 0, 100, 100}, parent->transform())->AddComponent<PointerRecorder>();
    struct Step {
        Vector2 to;
        Names expected;
    };
    // Enters run from the child up to the parent. Going from C1 to C2 leaves P alone, as the
    // pointer never left it; at (250, 300) only P is under the pointer, so just C2 exits.
    const std::vector<Step> steps = {
        {{50, 50}, {"C1:enter", "P:enter"}},  {{60, 50}, {}},
        {{250, 50}, {"C1:exit", "C2:enter"}}, {{250, 300}, {"C2:exit"}},
        {{1000, 1000}, {"P:exit"}},
    };
    for (auto& step : steps) {
        journal.clear();
        events->PointerMove(step.to);
        EXPECT_EQ(journal, step.expected) << step.to.x << "," << step.to.y;
    }
    EXPECT_FALSE(events->IsPointerOverGameObject());
    events->PointerMove({10, 10});
    EXPECT_TRUE(events->IsPointerOverGameObject());
    EXPECT_FALSE(events->IsPointerOverGameObject(3));  // a touch that never came
}

// The press goes to Item and the drag to List, the nearest drag handler above it. Reaching the
// threshold is enough: 10 drags at 10, 9 does not. Once the drag begins, Item gets its up before
// the first drag event, and no click follows.
TEST_F(EventSystemTest, ADragStartsAtTheThresholdAndCancelsThePressOfAnotherObject) {
    struct Case {
        int threshold;
        float move;
        Names expected;
    };
    const Names dragged = {"Item:down", "List:init", "List:begin", "Item:up", "List:drag", "List:end"};
    const Names clicked = {"Item:down", "List:init", "Item:up", "Item:click"};
    const std::vector<Case> cases = {
        {10, 9, clicked}, {10, 10, dragged}, {1, 1, dragged}, {1, 0.5f, clicked}, {0, 0.5f, dragged},
    };
    GameObject* list = Panel("List", {0, 0, 400, 400});
    list->AddComponent<DragRecorder>();
    Panel("Item", {0, 0, 400, 100}, list->transform())->AddComponent<PointerRecorder>();
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "threshold " << c.threshold << ", move " << c.move);
        events->SetPixelDragThreshold(c.threshold);
        // Moved into place before the journal is cleared, so Item's enter stays out of the
        // comparison.
        events->PointerMove({50, 50});
        journal.clear();
        events->PointerDown({50, 50});
        events->PointerMove({50 + c.move, 50});
        events->PointerUp({50 + c.move, 50});
        EXPECT_EQ(journal, c.expected);
    }
    EXPECT_EQ(events->pixelDragThreshold(), 0);
    // A negative threshold is not kept; the value reads 0.
    events->SetPixelDragThreshold(-4);
    EXPECT_EQ(events->pixelDragThreshold(), 0);
}

TEST_F(EventSystemTest, ScrollGoesWithItsDeltaToTheNearestScrollHandler) {
    GameObject* list = Panel("List", {0, 0, 400, 400});
    auto* recorder = list->AddComponent<ScrollRecorder>();
    Panel("Row", {0, 0, 400, 100}, list->transform());
    events->Scroll({50, 50}, {0, -3});
    EXPECT_EQ(journal, (Names{"List:scroll"}));
    EXPECT_EQ(recorder->delta, Vector2(0, -3));
    EXPECT_EQ(events->pointerData()->scrollDelta, Vector2(0, 0));  // only for the scroll itself
    journal.clear();
    // No panel lies there, so no handler gets the scroll.
    events->Scroll({900, 900}, {0, 1});
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventSystemTest, SelectionFollowsPressesOnInteractableControls) {
    GameObject* a = Panel("A", {0, 0, 100, 100});
    auto* buttonA = a->AddComponent<Button>();
    a->AddComponent<SelectRecorder>();
    GameObject* b = Panel("B", {200, 0, 100, 100});
    auto* buttonB = b->AddComponent<Button>();
    b->AddComponent<SelectRecorder>();

    events->SetSelectedGameObject(a);
    EXPECT_EQ(events->currentSelectedGameObject(), a);
    EXPECT_EQ(buttonA->currentState(), Selectable::State::Selected);
    // A press moves the selection: A is deselected before B is selected. B shows Selected although
    // the pointer is also over it.
    events->Click({250, 50});
    EXPECT_EQ(events->currentSelectedGameObject(), b);
    EXPECT_EQ(buttonA->currentState(), Selectable::State::Normal);
    EXPECT_EQ(buttonB->currentState(), Selectable::State::Selected);
    events->PointerMove({900, 900});
    events->Click({900, 900});  // nothing there: the selection is cleared
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    EXPECT_EQ(journal, (Names{"A:select", "A:deselect", "B:select", "B:deselect"}));

    // A press on a control that is not interactable selects nothing, and its state is Disabled.
    buttonA->SetInteractable(false);
    journal.clear();
    events->Click({50, 50});
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    EXPECT_EQ(buttonA->currentState(), Selectable::State::Disabled);
    // Selects from code, with no pointer involved, and still sends the select event.
    buttonB->Select();
    EXPECT_EQ(events->currentSelectedGameObject(), b);
    EXPECT_EQ(journal, (Names{"B:select"}));

    // The states have a ranking: B is selected, hovered and pressed here and shows Pressed. With
    // the press and the selection gone, the hover is left and it shows Highlighted.
    events->PointerMove({250, 50});
    events->PointerDown({250, 50});
    EXPECT_EQ(buttonB->currentState(), Selectable::State::Pressed);
    events->PointerUp({250, 50});
    events->SetSelectedGameObject(nullptr);
    EXPECT_EQ(buttonB->currentState(), Selectable::State::Highlighted);
}

TEST_F(EventSystemTest, WithoutAnEnabledEventSystemNothingIsDelivered) {
    Panel("A", {0, 0, 100, 100})->AddComponent<PointerRecorder>();
    events->SetEnabled(false);
    EXPECT_EQ(EventSystem::current(), nullptr);
    events->Click({50, 50});
    EXPECT_TRUE(journal.empty());
    events->SetEnabled(true);
    EXPECT_EQ(EventSystem::current(), events);
    // While disabled, the system did not track the pointer either, so this click begins with an
    // enter.
    events->Click({50, 50});
    EXPECT_EQ(journal, (Names{"A:enter", "A:down", "A:up", "A:click"}));
}

// Turned by 90 degrees around (500, 500), the rectangle covers x 450 to 550 and y 400 to 600. That
// puts 580 outside by x and 610 outside by y. Passing a camera changes none of the answers.
TEST_F(EventSystemTest, RectangleContainsScreenPointFollowsRotationAndScale) {
    GameObject* object = GameObject::CreateUI("Turned");
    auto* rect = object->rectTransform();
    rect->SetSizeDelta({200, 100});
    rect->SetLocalPosition({500, 500, 0});
    rect->SetLocalEulerAngles({0, 0, 90});  // 100 wide, 200 high on screen
    GameObject* camera = GameObject::Create("Camera");
    struct Case {
        Vector2 point;
        bool inside;
    };
    for (const Case& c :
         {Case{{500, 500}, true}, Case{{580, 500}, false}, Case{{540, 590}, true}, Case{{540, 610}, false}}) {
        EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(rect, c.point), c.inside)
            << c.point.x << "," << c.point.y;
        EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(rect, c.point, camera), c.inside);
    }
    Vector2 local;
    // The point is (40, 90) from the centre; turning that back by 90 degrees gives (90, -40) in
    // the rectangle's own axes.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {540, 590}, nullptr, local));
    EXPECT_NEAR(local.x, 90, 1e-3);
    EXPECT_NEAR(local.y, -40, 1e-3);
    // With an x scale of 0 the rectangle is flat and screen points cannot be mapped back, so the
    // call returns false.
    rect->SetLocalScale({0, 1, 1});
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {500, 500}, nullptr, local));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(nullptr, {0, 0}));
}

}  // namespace
