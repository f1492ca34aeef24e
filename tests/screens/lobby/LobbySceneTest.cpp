// The lobby switchboard and the category tabs as the entry scene ships them: their named parts are there and
// the scene's buttons reach them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputFeed.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/controller/OnlineGameController.h"
#include "screens/CategoryTabsPanel.h"
#include "screens/ScreensTexts.h"
#include "screens/lobby/LobbyPanelController.h"
#include "support/EntrySceneFixture.h"
#include "ui/rewards/TabItemView.h"

using namespace engine;
using namespace mossgrove;
namespace texts = screens_texts;

namespace {

// Drives the entry scene that the fixture loads, without building any panel of its own. Each test
// takes its controller from the scene, walks down by part name with Part and presses buttons with
// Click, then reads the panels' active flags and the log. Time moves only when a test asks for it:
// Step and RunFor must come between an input and the check of anything that starts or animates.
// Clicks build on each other, since an earlier one opens the panel that holds the next button.
class LobbyInEntryScene : public testing_support::EntrySceneFixture {
protected:
    template <typename T>
    static T* Find() {
        auto all = FindObjectsOfTypeAll<T>();
        return all.empty() ? nullptr : all.front();
    }
    static GameObject* Part(const GameObject* parent, std::string_view name) {
        // A null parent or a missing part both give null, so nested Part calls can be checked
        // once, at the outermost one.
        Transform* found = parent ? parent->transform()->Find(name) : nullptr;
        return found ? found->gameObject() : nullptr;
    }
    // A click as the event system gives it: the button is selected, then its click runs.
    static void Click(GameObject* button) {
        // A fatal assertion leaves only this helper; the calling test goes on with its next line.
        ASSERT_NE(button, nullptr);
        // A handler that asks the event system which object is selected must find this button, so
        // the selection comes before Invoke.
        EventSystem::current()->SetSelectedGameObject(button);
        button->GetComponent<Button>()->onClick.Invoke();
    }
};

TEST_F(LobbyInEntryScene, TheSwitchboardHasItsNamedPartsAndAnswersItsButtons) {
    auto* lobby = Find<LobbyPanelController>();
    ASSERT_NE(lobby, nullptr);
    // The lobby is looked up first and its parent switched on afterwards; Instance is compared
    // only after a frame has run.
    lobby->transform()->parent()->gameObject()->SetActive(true);  // the controller's lobby panel
    Step();
    ASSERT_EQ(LobbyPanelController::Instance(), lobby);
    ASSERT_TRUE(lobby->onlineController);
    EXPECT_TRUE(lobby->onlineController->ModePanel() && lobby->onlineController->StatusPanel() &&
                lobby->onlineController->SessionTextPanel());
    for (std::string_view name : {texts::kLobbyStatusPartHidden, texts::kLobbyStatusPartShown})
        EXPECT_NE(Part(lobby->onlineController->StatusPanel(), name), nullptr) << name;
    // Kept in a named string because the loop below holds a string_view of it, which would dangle
    // on a temporary.
    const std::string menuButton = std::string(texts::kLobbyMenuButtonPrefix) + std::string(texts::kLobbyMenuButtonName);
    for (std::string_view name : {std::string_view(menuButton), texts::kLobbyMenuChild, texts::kLobbyPresetButton,
                                  texts::kLobbyQuickTextButton})
        EXPECT_NE(Part(lobby->menuPanel.Get(), name), nullptr) << name;
    for (std::string_view name : {texts::kLobbyFirstTab, texts::kLobbySecondTab})
        EXPECT_NE(Part(lobby->tabButtonsRoot.Get(), name), nullptr) << name;
    EXPECT_NE(Part(lobby->slideRoot.Get(), texts::kLobbySlidePanel), nullptr);
    for (const auto& [name, text] : texts::kLobbyPresets) EXPECT_NE(Part(lobby->presetPanel.Get(), name), nullptr);
    for (const auto& [name, text] : texts::kLobbyQuickTexts)
        EXPECT_NE(Part(lobby->quickTextPanel.Get(), name), nullptr) << name;

    Click(Part(lobby->tabButtonsRoot.Get(), texts::kLobbyFirstTab));
    EXPECT_TRUE(lobby->menuPanel->activeSelf());
    Click(Part(lobby->menuPanel.Get(), menuButton));
    EXPECT_TRUE(Part(lobby->menuPanel.Get(), texts::kLobbyMenuChild)->activeSelf());
    Click(Part(lobby->menuPanel.Get(), texts::kLobbyQuickTextButton));
    ASSERT_TRUE(lobby->quickTextPanel->activeSelf());
    // Drops earlier entries, so that the warning count below covers the quick text alone.
    log.Clear();
    Click(Part(lobby->quickTextPanel.Get(), texts::kLobbyQuickTexts[4].first));
    EXPECT_FALSE(lobby->quickTextPanel->activeSelf());
    // Not connected in the entry scene: the socket manager refuses the text with one warning.
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 1u);

    InputFeed::KeyDown(Key::Escape);
    Step();
    EXPECT_TRUE(lobby->escapePanel->activeSelf());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(LobbyInEntryScene, TheCategoryTabsPageTheirRowsAndSwitchTabs) {
    auto* panel = CategoryTabsPanel::Instance();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->tabImages.size(), std::size(texts::kCategoryTabs));
    std::vector<CategoryEntry> entries;
    // With 45 entries in one category, two pages of 20 fill up and 5 entries are still left.
    for (int i = 0; i < 45; ++i) entries.push_back({"entry " + std::to_string(i), "GENERAL", "2026", "open"});
    // The only entry under the second tab's key, which is why that tab later shows exactly 1.
    entries.push_back({"a match", std::string(texts::kCategoryTabs[1].key), "2026", "answered"});
    panel->SetItems(entries);

    Part(panel->gameObject(), "OpenButton")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_TRUE(panel->root->activeSelf());
    runtime->RunFor(0.8);
    EXPECT_EQ(panel->shownCount, 20u);
    // Calls the scroll listener directly; the next page of 20 is added to the first, 20 + 20 = 40.
    panel->scrollRect->onValueChanged.Invoke({0, 0});
    EXPECT_EQ(panel->shownCount, 40u);
    Step();
    ASSERT_GE(panel->entryParent->childCount(), 1);
    auto* row = panel->entryParent->GetChild(0)->GetComponentInChildren<TabItemView>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->titleText->text(), "entry 0");

    Click(Part(Part(panel->root.Get(), "Tabs"), "Tab1"));
    EXPECT_EQ(panel->category, texts::kCategoryTabs[1].key);
    EXPECT_EQ(panel->titleText->text(), texts::kCategoryTabs[1].title);
    // The count starts afresh on a tab change: 1, not 40 + 1.
    EXPECT_EQ(panel->shownCount, 1u);
    Click(Part(panel->root.Get(), "ShowFirst"));
    EXPECT_TRUE(panel->firstView->activeSelf());
    Click(Part(panel->root.Get(), "Close"));
    // The root goes inactive only once the closing time has run.
    runtime->RunFor(0.8);
    EXPECT_FALSE(panel->root->activeSelf());
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
