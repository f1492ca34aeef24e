/*
 * Drives the UI widgets through their setters and through simulated pointer events, then reads
 * back values, anchors, recorded events and hit results. The fixture supplies the canvas, the
 * pointer input, the log and the helpers that build boxes and panels. Rectangles and pointer
 * positions share one coordinate space, so expected slider and scrollbar values can be worked out
 * from the rectangles. Listeners append to local lists, whose exact contents show which changes
 * raised an event and in what order. Later steps of a test often build on the state left by
 * earlier ones, so statement order matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/json/JsonFwd.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;

namespace {

using ui_test::Tally;

class Widgets : public ui_test::WidgetTest {};

TEST_F(Widgets, ListenersAreIdentifiedAndSceneWiredOnesSurviveRemoveAll) {
    GameObject* object = Panel("Claim", {0, 0, 200, 100});
    auto* button = object->AddComponent<Button>();
    auto* counter = object->AddComponent<Tally>();
    // A scene-wired call is a target plus a method name and is stored apart from the listeners
    // added in code. That is why the two kinds are counted separately at the end of the test.
    button->onClick.persistentCalls().push_back({counter, "Hit"});
    std::vector<std::string> calls;
    auto first = button->onClick.AddListener([&] { calls.push_back("first"); });
    auto second = button->onClick.AddListener([&] { calls.push_back("second"); });
    button->onClick.AddListener([&] { calls.push_back("first"); });  // the same handler twice runs twice
    EXPECT_NE(first, second);

    button->onClick.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first"}));
    EXPECT_EQ(counter->hits, 1);

    // Removal goes by the identifier that AddListener returned, so it takes out one registration.
    // Using the same identifier again finds nothing and answers false.
    EXPECT_TRUE(button->onClick.RemoveListener(second));
    EXPECT_FALSE(button->onClick.RemoveListener(second));
    calls.clear();
    button->onClick.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first"}));

    button->onClick.RemoveAllListeners();
    calls.clear();
    button->onClick.Invoke();
    EXPECT_TRUE(calls.empty());
    // One hit for each of the three Invoke calls, including the one after RemoveAllListeners.
    EXPECT_EQ(counter->hits, 3);  // the scene-wired listener stays
    EXPECT_EQ(button->onClick.GetListenerCount(), 0);
    EXPECT_EQ(button->onClick.GetPersistentEventCount(), 1);
}

TEST_F(Widgets, InvokeIgnoresTheButtonStateButAPointerClickRespectsIt) {
    // The setup runs once the button and its two ancestors exist, so a case can change the button
    // itself or put a group on an ancestor.
    struct Case {
        const char* name;
        std::function<void(Button*)> setup;
        int clicksCounted;
    };
    const std::vector<Case> cases = {
        {"interactable", [](Button*) {}, 1},
        {"not interactable", [](Button* b) { b->SetInteractable(false); }, 0},
        {"disabled", [](Button* b) { b->SetEnabled(false); }, 0},
        {"inactive", [](Button* b) { b->gameObject()->SetActive(false); }, 0},
        {"under a group that is not interactable",
         [](Button* b) {
             // The button's parent is the Holder box, so the group sits one level above the
             // button.
             b->transform()->parent()->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
         },
         0},
        {"under a group that ignores a blocking parent group",
         [](Button* b) {
             // The blocking group goes on Outer, two levels up, and Holder's group then cuts the
             // button off from it, so the click counts again.
             b->transform()->parent()->parent()->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(
                 false);
             b->transform()->parent()->gameObject()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
         },
         1},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // Each case gets its own column. Case 2 starts at x = 500, its button spans 500 to 700,
        // and the click at 600 lands in the middle.
        float x = 250.0f * float(i);
        GameObject* outer = Box("Outer", {x, 0, 200, 100});
        GameObject* holder = Box("Holder", {x, 0, 200, 100}, outer->transform());
        auto* button = Panel("Button", {x, 0, 200, 100}, holder->transform())->AddComponent<Button>();
        int clicks = 0;
        button->onClick.AddListener([&] { ++clicks; });
        cases[i].setup(button);
        events->Click({x + 100, 50});
        EXPECT_EQ(clicks, cases[i].clicksCounted);
        button->onClick.Invoke();
        // Invoke runs the listeners whatever the setup did, so the count is one higher than after
        // the click, even where the click counted 0.
        EXPECT_EQ(clicks, cases[i].clicksCounted + 1);
        // The listener holds a reference to this iteration's click counter, so the button has to
        // go before the counter's scope ends.
        Object::DestroyImmediate(outer);
    }
}

TEST_F(Widgets, TogglesInAGroupAreExclusiveAndTheLastOneStaysOn) {
    GameObject* groupObject = Box("Group", {0, 0, 600, 100});
    auto* group = groupObject->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        GameObject* object =
            Panel("T" + std::to_string(i), {200.0f * float(i), 0, 100, 100}, groupObject->transform());
        auto* mark =
            Panel("Check", {200.0f * float(i), 0, 50, 50}, object->transform())->GetComponent<Image>();
        auto* toggle = object->AddComponent<Toggle>();
        // The starting state is set silently and before the toggle joins the group. Together with
        // adding the listener last, this keeps the setup out of the recorded changes.
        toggle->SetIsOnWithoutNotify(i == 0);
        toggle->SetGraphic(mark);
        toggle->SetGroup(group);
        // The index is captured by value because the loop variable changes, while the list is
        // shared by reference.
        toggle->onValueChanged.AddListener(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(toggle);
    }
    Step();
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_FALSE(toggles[1]->graphic()->enabled());

    toggles[1]->SetIsOn(true);
    // The toggle being replaced reports first, so a listener hears "0-" before "1+".
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));
    EXPECT_TRUE(toggles[1]->graphic()->enabled());
    EXPECT_FALSE(toggles[0]->graphic()->enabled());

    changes.clear();
    toggles[1]->SetIsOn(false);  // the only one on: refused
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_TRUE(changes.empty());

    // Toggle 2 spans x 400 to 500, so this click lands on it and takes the selection from toggle
    // 1.
    events->Click({450, 50});
    EXPECT_EQ(changes, (std::vector<std::string>{"1-", "2+"}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[2]}));

    // With switching off allowed, the same click that selected toggle 2 now turns it off and
    // leaves the group with none on.
    group->SetAllowSwitchOff(true);
    changes.clear();
    events->Click({450, 50});
    EXPECT_EQ(changes, (std::vector<std::string>{"2-"}));
    EXPECT_FALSE(group->AnyTogglesOn());
    toggles[0]->SetIsOnWithoutNotify(true);
    // Still just the "2-" from the click, since the silent setter adds no event.
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(Widgets, SliderClampsRoundsAndFollowsThePointer) {
    GameObject* object = Panel("Slider", {100, 100, 400, 20});
    GameObject* area = Box("Handle Slide Area", {100, 100, 400, 20}, object->transform());
    GameObject* handle = Panel("Handle", {100, 100, 20, 20}, area->transform());
    auto* slider = object->AddComponent<Slider>();
    slider->SetHandleRect(handle->rectTransform());
    // The slider places the handle through its anchors, so the offset is zeroed and a fixed width
    // of 20 is kept.
    handle->rectTransform()->SetSizeDelta({20, 0});
    handle->rectTransform()->SetAnchoredPosition({0, 0});
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });

    slider->SetMaxValue(10);
    slider->SetValue(20);
    slider->SetValue(20);  // unchanged: no event
    slider->SetValue(-3);
    // 20 is clamped to 10 and reported, the repeat changes nothing, and -3 is clamped to 0.
    // Raising the maximum added no event of its own.
    EXPECT_EQ(values, (std::vector<float>{10, 0}));
    slider->SetWholeNumbers(true);
    // 3.6 rounds to 4, which is 4 / 10 = 0.4 of the range, and the handle's anchor follows that
    // fraction.
    slider->SetValue(3.6f);
    EXPECT_EQ(slider->value(), 4);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.4f);
    EXPECT_FLOAT_EQ(handle->rectTransform()->anchorMin().x, 0.4f);
    slider->SetValueWithoutNotify(7);
    EXPECT_EQ(values.back(), 4);

    // Whole numbers have to be off again, or the 2.5 and 7.5 expected below could not be held.
    slider->SetWholeNumbers(false);
    events->PointerDown({200, 110});  // a quarter along the slide area
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    events->PointerMove({400, 110});  // a slider drags at once, with no threshold
    // (400 - 100) / 400 = 0.75 of the area, which is 7.5 on a range of 0 to 10.
    events->PointerUp({400, 110});
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
    EXPECT_FLOAT_EQ(handle->rectTransform()->anchorMax().x, 0.75f);
    slider->SetInteractable(false);
    // On an interactable slider this position would give (150 - 100) / 400 * 10 = 1.25.
    events->Click({150, 110});
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
}

TEST_F(Widgets, ScrollbarValuesStayBetweenZeroAndOne) {
    GameObject* object = Panel("Bar", {0, 0, 400, 20});
    auto* bar = object->AddComponent<Scrollbar>();
    // NaN is in the list because it fails every ordered comparison, so a plain range check could
    // let it through. It has to come out as 0.
    for (auto [in, out] : {std::pair{-1.0f, 0.0f}, {0.4f, 0.4f}, {2.0f, 1.0f}, {NAN, 0.0f}, {0.75f, 0.75f}}) {
        bar->SetValue(in);
        EXPECT_FLOAT_EQ(bar->value(), out) << in;
    }
    bar->SetSize(3);
    EXPECT_EQ(bar->size(), 1);
    bar->SetNumberOfSteps(5);
    // Five steps lie 1/4 apart. 0.3 * 4 = 1.2 rounds to step 1, which is 0.25.
    bar->SetValue(0.3f);
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
    bar->SetNumberOfSteps(0);

    // Dragging the handle: a quarter-long handle moves over the other three quarters.
    GameObject* handle = Panel("Handle", {0, 0, 100, 20}, object->transform());
    // With no size of its own, the handle fills exactly the span between its anchors.
    handle->rectTransform()->SetSizeDelta({0, 0});
    handle->rectTransform()->SetAnchoredPosition({0, 0});
    bar->SetSize(0.25f);
    bar->SetValue(0);
    bar->SetHandleRect(handle->rectTransform());
    std::vector<float> values;
    bar->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    events->PointerDown({50, 10});
    // The handle is 100 wide and has 300 left to travel. Moving 150 from the press point gives 150
    // / 300 = 0.5, and the handle then starts at 0.5 * 0.75 = 0.375. The press at 50 is inside the
    // handle and changes nothing by itself.
    events->PointerMove({200, 10});
    events->PointerUp({200, 10});
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    EXPECT_FLOAT_EQ(handle->rectTransform()->anchorMin().x, 0.375f);
    // The handle now covers 150 to 250. A page is one handle size, so 0.5 + 0.25 = 0.75.
    events->Click({390, 10});  // beside the handle: one page towards the pointer
    EXPECT_FLOAT_EQ(bar->value(), 0.75f);
    EXPECT_EQ(values, (std::vector<float>{0.5f, 0.75f}));
}

TEST_F(Widgets, ImageFillIsClampedAndTheDumpShowsWhatIsDrawn) {
    auto* image = Panel("Bar", {0, 0, 100, 100})->GetComponent<Image>();
    for (auto [in, out] : {std::pair{-0.5f, 0.0f}, {0.3f, 0.3f}, {1.7f, 1.0f}, {NAN, 0.0f}}) {
        image->SetFillAmount(in);
        EXPECT_FLOAT_EQ(image->fillAmount(), out) << in;
    }
    image->SetType(Image::Type::Filled);
    image->SetFillAmount(0.25f);
    image->SetColor({1, 1, 1, 0.5f});
    canvasObject->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto* own = image->gameObject()->AddComponent<CanvasGroup>();
    // Alpha is clamped to 1, so this group leaves the product unchanged: colour 0.5 * canvas group
    // 0.5 * own group 1 = 0.25.
    own->SetAlpha(2);
    EXPECT_EQ(own->alpha(), 1);
    Json state;
    image->DumpState(state);
    EXPECT_FLOAT_EQ(state["fillAmount"].get<float>(), 0.25f);
    EXPECT_FLOAT_EQ(state["alpha"].get<float>(), 0.25f);
    EXPECT_TRUE(state["sprite"].is_null());
    // Ignoring the parent groups drops the canvas factor and leaves 0.5 * 1.
    own->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(image->EffectiveAlpha(), 0.5f);
}

TEST_F(Widgets, AnAlphaThresholdHitsOnlyWhereTheSpriteIsOpaqueEnough) {
    auto* texture = Object::Create<Texture2D>(4, 1);
    // The alphas 0, 20, 200 and 255 are about 0, 0.08, 0.78 and 1 as fractions. A threshold of 0.1
    // therefore drops the second pixel and 0.9 the third, while 1.5 is above what a pixel can
    // reach. At 0 even the clear pixel is hit.
    texture->SetPixels32({{0, 0, 0, 0}, {0, 0, 0, 20}, {0, 0, 0, 200}, {0, 0, 0, 255}});
    Sprite* sprite = Sprite::Create(texture, {0, 0, 4, 1}, {0.5f, 0.5f});
    ASSERT_NE(sprite, nullptr);
    auto* image = Panel("Shape", {0, 0, 400, 100})->GetComponent<Image>();
    image->SetSprite(sprite);
    struct Case {
        float threshold;
        std::vector<bool> hitInPixel;  // at the middle of each of the four columns
    };
    for (const Case& c :
         {Case{0, {true, true, true, true}}, Case{0.1f, {false, false, true, true}},
          Case{0.9f, {false, false, false, true}}, Case{1.5f, {false, false, false, false}}}) {
        image->SetAlphaHitTestMinimumThreshold(c.threshold);
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(!HitsAt({50.0f + 100.0f * float(column), 50}).empty(),
                      c.hitInPixel[std::size_t(column)])
                << "threshold " << c.threshold << ", column " << column;
    }
    image->SetPreserveAspect(true);  // a 4:1 sprite in a 4:1 rect: the same area
    image->SetAlphaHitTestMinimumThreshold(0.5f);
    // x = 150 falls on the pixel with alpha 20 and x = 250 on the one with alpha 200, either side
    // of 0.5.
    EXPECT_TRUE(HitsAt({150, 50}).empty());
    EXPECT_FALSE(HitsAt({250, 50}).empty());
}

TEST_F(Widgets, RootCanvasesCoverTheScreen) {
    auto* rect = canvasObject->rectTransform();
    EXPECT_EQ(rect->worldRect(), Rect(0, 0, 1920, 1080));
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {960, 540};
    Canvas::ForceUpdateCanvases();
    // 1920 / 960 and 1080 / 540 both give 2, so the width and height match has no influence yet.
    // The rect shrinks to 960 by 540 units, and the scale brings it back to the full screen.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
    EXPECT_EQ(rect->rect().size(), Vector2(960, 540));
    EXPECT_EQ(rect->worldRect(), Rect(0, 0, 1920, 1080));

    Screen::SetResolution(1280, 720, FullScreenMode::Windowed);
    Step();
    EXPECT_EQ(rect->worldRect(), Rect(0, 0, 1280, 720));
    // A match of 1 follows the height: 720 / 360 = 2. Following the width would give 1280 / 1280 =
    // 1, so the two can be told apart here.
    scaler->matchWidthOrHeight = 1;
    scaler->referenceResolution = {1280, 360};
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);

    GameObject* nested = Box("Popup", {10, 10, 100, 100});
    auto* nestedCanvas = nested->AddComponent<Canvas>();
    Canvas::ForceUpdateCanvases();
    EXPECT_FALSE(nestedCanvas->isRootCanvas());
    EXPECT_EQ(nestedCanvas->rootCanvas(), canvas);
    // A nested canvas keeps the size of its own rect instead of being stretched over the screen.
    EXPECT_EQ(nested->rectTransform()->rect().size(), Vector2(100, 100));
}

TEST_F(Widgets, LineRendererKeepsItsPointsAndRefusesOutOfRangeWrites) {
    auto* line = GameObject::Create("Path")->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(1, {3, 4, 0});
    // With two points the valid indexes are 0 and 1. This write logs one error and does not grow
    // the line.
    line->SetPosition(2, {9, 9, 9});
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(1), Vector3(3, 4, 0));
    EXPECT_EQ(log.Errors().size(), 1u);
    // Reading outside the range gives a zero vector.
    EXPECT_EQ(line->GetPosition(-1), Vector3());
    // A negative count is treated as zero.
    line->SetPositionCount(-5);
    EXPECT_EQ(line->positionCount(), 0);
}

}  // namespace
