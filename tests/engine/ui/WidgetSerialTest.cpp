/*
 * Checks that widgets and their event listeners survive being instantiated, written to a scene
 * file and read back. Tally components serve as listener targets, and their hit counts show which
 * object a persistent call reached: the original, its copy or something outside both. The later
 * tests load hand-written scene JSON, with good and bad listener entries, and look at what the log
 * reports. One test checks that the hierarchy dump masks password text.
 */
#include <gtest/gtest.h>

#include <string>

#include "WidgetFixture.h"
#include "engine/json/JsonFwd.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/serial/ObjectFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

using ui_test::Tally;

// Adds nothing to the shared fixture and only gives these tests a suite of their own.
class WidgetSerial : public ui_test::WidgetTest {};

TEST_F(WidgetSerial, AnInstantiatedButtonKeepsItsSceneListenersPointingIntoTheCopy) {
    // This target is not under the row that gets copied, so the copy's listener must go on
    // pointing at this same object.
    auto* outside = GameObject::Create("Score")->AddComponent<Tally>();
    GameObject* row = Panel("Row", {0, 0, 300, 80});
    auto* rowTally = row->AddComponent<Tally>();
    auto* button = Panel("Buy", {200, 0, 100, 80}, row->transform())->AddComponent<Button>();
    // The first listener points at the button's own parent, inside the copied tree, and must be
    // redirected to the copy's Tally. The second must stay as it is.
    button->onClick.persistentCalls().push_back({rowTally, "Hit"});
    button->onClick.persistentCalls().push_back({outside, "Hit"});
    int codeCalls = 0;
    button->onClick.AddListener([&] { ++codeCalls; });

    GameObject* copy = Instantiate(row, canvasObject->transform());
    auto* copyButton = copy->transform()->Find("Buy")->GetComponent<Button>();
    auto* copyTally = copy->GetComponent<Tally>();
    // An assertion, because the indexing below needs both entries to exist.
    ASSERT_EQ(copyButton->onClick.GetPersistentEventCount(), 2);
    EXPECT_EQ(copyButton->onClick.persistentCalls()[0].target.Get(), copyTally);
    EXPECT_EQ(copyButton->onClick.persistentCalls()[1].target.Get(), outside);
    EXPECT_EQ(copyButton->onClick.GetListenerCount(), 0);  // code listeners belong to the original

    // The point lies inside the button's box, x 200 to 300 and y 0 to 80, where original and copy
    // overlap. Had the original taken the click, rowTally and codeCalls would have gone up
    // instead.
    events->Click({250, 40});  // the copy lies on top
    EXPECT_EQ(copyTally->hits, 1);
    EXPECT_EQ(outside->hits, 1);
    EXPECT_EQ(rowTally->hits, 0);
    EXPECT_EQ(codeCalls, 0);
    // RemoveAllListeners leaves the persistent calls in place, so this Invoke still reaches the
    // copy's Tally and takes it from 1 to 2.
    copyButton->onClick.RemoveAllListeners();
    copyButton->onClick.Invoke();
    EXPECT_EQ(copyTally->hits, 2);
}

TEST_F(WidgetSerial, WidgetsReadBackFromASceneFileAsTheyWereWritten) {
    canvasObject->AddComponent<CanvasScaler>()->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    canvasObject->AddComponent<GraphicRaycaster>();
    auto* tally = canvasObject->AddComponent<Tally>();
    GameObject* panel = Panel("Panel", {0, 0, 800, 600});
    auto* group = panel->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    group->SetBlocksRaycasts(false);
    auto* image = panel->GetComponent<Image>();
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillAmount(0.3f);
    image->SetAlphaHitTestMinimumThreshold(0.1f);
    image->SetColor({1, 0, 0, 1});

    auto* button = Panel("Button", {0, 0, 100, 50}, panel->transform())->AddComponent<Button>();
    // The target sits on the canvas, an ancestor of the button, so the file has to hold a
    // reference that leads up and out of the panel.
    button->onClick.persistentCalls().push_back({tally, "Hit"});
    button->SetInteractable(false);
    GameObject* toggles = Box("Toggles", {0, 100, 200, 50}, panel->transform());
    auto* toggleGroup = toggles->AddComponent<ToggleGroup>();
    auto* toggle = Panel("Toggle", {0, 100, 50, 50}, toggles->transform())->AddComponent<Toggle>();
    toggle->SetGroup(toggleGroup);
    auto* slider = Panel("Slider", {0, 200, 200, 20}, panel->transform())->AddComponent<Slider>();
    // The maximum is set before the value, so that 7 is already in range when it arrives.
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    slider->SetValue(7);

    GameObject* view = Panel("View", {300, 0, 300, 300}, panel->transform());
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = Box("Content", {300, 0, 300, 300}, view->transform());
    auto* column = content->AddComponent<VerticalLayoutGroup>();
    column->spacing = 4;
    column->SetPadding({1, 2, 3, 4});
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Box("Row", {300, 0, 300, 40}, content->transform())
        ->AddComponent<LayoutElement>()
        ->SetPreferredHeight(40);
    scroll->SetContent(content->rectTransform());
    scroll->movementType = ScrollRect::MovementType::Clamped;
    GameObject* grid = Box("Grid", {0, 300, 200, 200}, panel->transform());
    grid->AddComponent<GridLayoutGroup>()->SetConstraintCount(3);
    auto* line = GameObject::Create("Line", panel->transform())->AddComponent<LineRenderer>();
    line->SetPositions({{1, 2, 3}, {4, 5, 6}});
    line->endColor = Color::red();
    events->SetPixelDragThreshold(1);
    Canvas::ForceUpdateCanvases();  // the scaler has its say, as the copy's will when it wakes

    // The order of the roots matters: the checks below take index 0 as the canvas and index 1 as
    // the event system.
    Json written = ObjectFile::Write({canvasObject, events->gameObject()});
    Scene* scene = SceneManager::CreateScene("copy");
    ASSERT_TRUE(ObjectFile::BuildScene(written, "widgets", *scene));
    ASSERT_EQ(scene->rootCount(), 2);
    // Comparing the whole output covers fields that the single checks below do not name. Those
    // checks are still needed, since a field the writer left out would be missing from both sides.
    EXPECT_EQ(ObjectFile::Write(scene->GetRootGameObjects()), written);
    // This covers entries of any level, so even a warning while writing or loading fails the test.
    EXPECT_TRUE(log.Entries().empty());

    GameObject* copyCanvas = scene->GetRootGameObjects()[0];
    Transform* copyPanel = copyCanvas->transform()->Find("Panel");
    auto* copyImage = copyPanel->GetComponent<Image>();
    EXPECT_EQ(copyImage->type(), Image::Type::Filled);
    EXPECT_FLOAT_EQ(copyImage->fillAmount(), 0.3f);
    EXPECT_FALSE(copyPanel->GetComponent<CanvasGroup>()->blocksRaycasts());
    auto* copyButton = copyPanel->Find("Button")->GetComponent<Button>();
    EXPECT_FALSE(copyButton->interactable());
    // Invoke fires the event itself, so it works although the button is not interactable. The hit
    // must land on the Tally of the loaded canvas and leave the original at 0.
    copyButton->onClick.Invoke();
    EXPECT_EQ(copyCanvas->GetComponent<Tally>()->hits, 1);
    EXPECT_EQ(tally->hits, 0);
    auto* copyToggle = copyPanel->FindPath("Toggles/Toggle")->GetComponent<Toggle>();
    // The reference must lead to the group in the loaded scene, not to the one it was written
    // from.
    EXPECT_EQ(copyToggle->group(), copyPanel->Find("Toggles")->GetComponent<ToggleGroup>());
    EXPECT_EQ(copyPanel->Find("Slider")->GetComponent<Slider>()->value(), 7);
    auto* copyScroll = copyPanel->Find("View")->GetComponent<ScrollRect>();
    EXPECT_EQ(copyScroll->content(), copyPanel->FindPath("View/Content"));
    EXPECT_EQ(copyScroll->movementType, ScrollRect::MovementType::Clamped);
    EXPECT_EQ(copyPanel->FindPath("View/Content")->GetComponent<VerticalLayoutGroup>()->padding(),
              (RectOffset{1, 2, 3, 4}));
    EXPECT_EQ(copyPanel->Find("Grid")->GetComponent<GridLayoutGroup>()->constraintCount(), 3);
    EXPECT_EQ(copyPanel->Find("Line")->GetComponent<LineRenderer>()->GetPosition(1), Vector3(4, 5, 6));
    EXPECT_EQ(scene->GetRootGameObjects()[1]->GetComponent<EventSystem>()->pixelDragThreshold(), 1);

    Json dump = DumpHierarchy();
    // These searches ask only that the text occurs somewhere in the dump. The second matches a
    // prefix, so a value printed with more digits, such as 0.30000001, passes too.
    EXPECT_NE(dump.dump().find("\"normalizedPosition\""), std::string::npos);
    EXPECT_NE(dump.dump().find("\"fillAmount\":0.3"), std::string::npos);
}

TEST_F(WidgetSerial, SceneFilesWireTheTextFieldsEventsAsTheyWireClicks) {
    // Each target names only the object, not a component; the loader has to find the one on Root
    // that has the method, here the Tally.
    auto file = Json::parse(R"({"objects": [
        {"name": "Root", "rect": true, "components": [
            {"type": "Tally"},
            {"type": "TMP_InputField", "onSelect": [{"target": {"ref": "Root"}, "method": "Hit"}],
             "onDeselect": [{"target": {"ref": "Root"}, "method": "Hit"}],
             "onValueChanged": [{"target": {"ref": "Root"}, "method": "Hit"}],
             "onEndEdit": [{"target": {"ref": "Root"}, "method": "Hit"}],
             "onSubmit": [{"target": {"ref": "Root"}, "method": "Hit"}]},
            {"type": "TMP_Dropdown", "options": [{"text": "a"}, {"text": "b"}],
             "onValueChanged": [{"target": {"ref": "Root"}, "method": "Hit"}]}]}]})");
    Scene* scene = SceneManager::CreateScene("fields");
    ASSERT_TRUE(ObjectFile::BuildScene(file, "fields", *scene));
    EXPECT_TRUE(log.Entries().empty());
    GameObject* root = scene->GetRootGameObjects()[0];
    auto* field = root->GetComponent<TMP_InputField>();
    // The text events pass a string while Hit takes no argument, so a persistent call must be able
    // to run a method that ignores the value.
    field->onSelect.Invoke("x");
    field->onDeselect.Invoke("x");
    field->onValueChanged.Invoke("x");
    field->onEndEdit.Invoke("x");
    field->onSubmit.Invoke("x");
    // The dropdown's event is raised by a real change of value to the second option, which adds
    // the sixth hit to the five above.
    root->GetComponent<TMP_Dropdown>()->SetValue(1);
    EXPECT_EQ(root->GetComponent<Tally>()->hits, 6);
}

// The mask has one asterisk per character, seven here. It applies to the dump alone: text() still
// returns the real string, and the plain field shows that ordinary text is not masked.
TEST_F(WidgetSerial, TheDumpShowsAPasswordFieldsTextOnlyAsItsLabelDoes) {
    auto* secret = canvasObject->AddComponent<TMP_InputField>();
    secret->SetContentType(TMP_InputField::ContentType::Password);
    secret->SetText("hunter2");
    auto* plain = GameObject::CreateUI("Plain", canvasObject->transform())->AddComponent<TMP_InputField>();
    plain->SetText("visible");
    const std::string dump = HierarchyDumpText();
    EXPECT_EQ(dump.find("hunter2"), std::string::npos);
    EXPECT_NE(dump.find(R"("text":"*******")"), std::string::npos);
    EXPECT_NE(dump.find(R"("text":"visible")"), std::string::npos);
    EXPECT_EQ(secret->text(), "hunter2");
}

TEST_F(WidgetSerial, BadListenerEntriesAreReportedAndLeaveTheRestLoaded) {
    auto file = Json::parse(R"({"objects": [
        {"name": "Root", "rect": true, "components": [
            {"type": "Tally"},
            {"type": "Button", "onClick": "not a list"},
            {"type": "Toggle", "onValueChanged": [{"target": {"ref": "Root"}, "method": "Hit"}, {"target": null}]},
            {"type": "Slider", "onValueChanged": [{"target": {"ref": "Root/Missing"}, "method": "Hit"},
                                                  {"target": {"ref": "Root"}, "method": "Hit"},
                                                  {"target": {"ref": "Root"}, "method": "NoSuchMethod"}]}]}]})");
    Scene* scene = SceneManager::CreateScene("bad");
    // Bad listener entries do not make the load fail; BuildScene still returns true and the
    // components are there to inspect.
    ASSERT_TRUE(ObjectFile::BuildScene(file, "bad", *scene));
    GameObject* root = scene->GetRootGameObjects()[0];
    // A value that is not a list gives an empty set of listeners, and the button itself still
    // loads.
    EXPECT_EQ(root->GetComponent<Button>()->onClick.GetPersistentEventCount(), 0);
    EXPECT_EQ(root->GetComponent<Toggle>()->onValueChanged.GetPersistentEventCount(), 0);  // all or nothing
    auto& calls = root->GetComponent<Slider>()->onValueChanged.persistentCalls();
    // Well-formed entries whose target or method cannot be found are kept with a null target, so
    // the good entry between them stays at index 1.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].target.Get(), nullptr);
    EXPECT_EQ(calls[1].target.Get(), root->GetComponent<Tally>());  // the object's component with the method
    EXPECT_EQ(calls[2].target.Get(), nullptr);
    // One entry each for the button's string, the toggle's list, the missing path and the unknown
    // method. The toggle's good first entry is dropped with its list and gets no entry of its own.
    EXPECT_EQ(log.Entries().size(), 4u);
    EXPECT_TRUE(log.Contains("Button.onClick"));
    EXPECT_TRUE(log.Contains("Toggle.onValueChanged"));
    EXPECT_TRUE(log.Contains("Root/Missing"));
    // The problems are logged below error level.
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
