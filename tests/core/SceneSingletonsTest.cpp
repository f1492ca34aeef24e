// The game's singleton components as the shipped entry scene holds them: the accessors other code reaches
// them through, and which of them outlive a scene load.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/AssetRegistry.h"
#include "core/SessionDataStore.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "match/CodeEntryPanel.h"
#include "online/SocketManager.h"
#include "screens/UpgradeSlotsView.h"
#include "screens/group/RecordListScreen.h"
#include "screens/profiles/ProfileListView.h"
#include "support/EngineTest.h"
#include "support/EntrySceneFixture.h"
#include "ui/collection/CollectionGrid.h"
#include "ui/effects/UiEffects.h"

using namespace engine;
using namespace mossgrove;

namespace {

constexpr const char* kKeptScene = "DontDestroyOnLoad";

class EntrySceneSingletons : public testing_support::EntrySceneFixture {
protected:
    void Reload() {
        testing_support::LoadEntryScene();
        Steps(3);
    }
    // The list screen waits closed in the scene: opening it wakes it.
    RecordListScreen* OpenRecordLists() {
        auto screens = FindObjectsOfType<RecordListScreen>(true);
        EXPECT_EQ(screens.size(), 1u);
        if (screens.empty()) return nullptr;
        screens.front()->gameObject()->SetActive(true);
        return screens.front();
    }
};

TEST_F(EntrySceneSingletons, EachGetInstanceReturnsItsClassesInstance) {
    RecordListScreen* screen = OpenRecordLists();
    ASSERT_NE(screen, nullptr);
    const std::vector<std::pair<const char*, std::pair<const void*, const void*>>> accessors = {
        {"UiEffects", {UiEffects::GetInstance(), UiEffects::Instance()}},
        {"SocketManager", {SocketManager::GetInstance(), SocketManager::Instance()}},
        {"RecordListScreen", {RecordListScreen::GetInstance(), RecordListScreen::Instance()}},
        {"UpgradeSlotsView", {UpgradeSlotsView::GetInstance(), UpgradeSlotsView::Instance()}},
        {"AssetRegistry", {AssetRegistry::GetInstance(), AssetRegistry::Instance()}},
        {"SessionDataStore", {SessionDataStore::GetInstance(), SessionDataStore::Instance()}},
        {"CollectionGrid", {CollectionGrid::GetInstance(), CollectionGrid::Instance()}},
    };
    for (const auto& [name, pair] : accessors) {
        EXPECT_NE(pair.first, nullptr) << name;
        EXPECT_EQ(pair.first, pair.second) << name;
    }
    EXPECT_EQ(RecordListScreen::GetInstance(), screen);
}

// The upgrade slots and the list screen with its profile view are root objects with their own canvas, so
// keeping them across a load takes nothing else of the scene along.
TEST_F(EntrySceneSingletons, TheUpgradeSlotsAndTheListScreenSurviveASceneLoad) {
    RecordListScreen* screen = OpenRecordLists();
    ASSERT_NE(screen, nullptr);
    UpgradeSlotsView* slots = UpgradeSlotsView::Instance();
    ProfileListView* profiles = ProfileListView::Instance();
    ASSERT_NE(slots, nullptr);
    ASSERT_NE(profiles, nullptr);
    EXPECT_EQ(RecordListScreen::Instance(), screen);
    EXPECT_EQ(profiles->gameObject(), screen->gameObject());
    for (Component* kept : std::vector<Component*>{slots, screen}) {
        EXPECT_EQ(kept->transform()->parent(), nullptr) << kept->GetName();
        EXPECT_EQ(kept->gameObject()->scene()->name(), kKeptScene) << kept->GetName();
    }
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());

    Reload();
    EXPECT_EQ(UpgradeSlotsView::Instance(), slots);
    EXPECT_EQ(FindObjectsOfType<UpgradeSlotsView>(true).size(), 1u);  // the new scene's copy removed itself
    EXPECT_EQ(RecordListScreen::Instance(), screen);
    EXPECT_EQ(ProfileListView::Instance(), profiles);
    // The new scene's list screen wakes with it and gives way to the kept one.
    Step();
    EXPECT_EQ(FindObjectsOfType<RecordListScreen>(true).size(), 1u);
    EXPECT_EQ(RecordListScreen::Instance(), screen);
    EXPECT_EQ(ProfileListView::Instance(), profiles);
    EXPECT_EQ(FindObjectsOfType<ProfileListView>(true).size(), 1u);
    EXPECT_TRUE(log.Errors().empty());
}

// The four screens that outlive a scene load, the code-entry panel among them (the entry scene has none
// yet): each first copy stays, and the next scene's copies remove their objects.
class ScreenSingletonsAcrossLoads : public testing_support::EngineTest {
protected:
    ScreenSingletonsAcrossLoads() {
        SceneManager::SetBuildList({"one", "two"});
        SceneManager::SetSceneBuilder([](const std::string&, Scene&) {
            GameObject::Create("code entry")->AddComponent<CodeEntryPanel>();
            GameObject::Create("profile list")->AddComponent<ProfileListView>();
            GameObject::Create("upgrade slots")->AddComponent<UpgradeSlotsView>();
            GameObject::Create("record list")->AddComponent<RecordListScreen>();
            return true;
        });
        SceneManager::LoadScene("one");
        SceneManager::FlushPendingLoad();
        Step();
    }
};

TEST_F(ScreenSingletonsAcrossLoads, TheFirstCopiesSurviveAndLaterOnesGo) {
    const std::vector<Component*> first = {CodeEntryPanel::Instance(), ProfileListView::Instance(),
                                           UpgradeSlotsView::Instance(), RecordListScreen::Instance()};
    for (Component* kept : first) ASSERT_NE(kept, nullptr);
    SceneManager::LoadScene("two");
    SceneManager::FlushPendingLoad();
    Step();
    const std::vector<Component*> after = {CodeEntryPanel::Instance(), ProfileListView::Instance(),
                                           UpgradeSlotsView::Instance(), RecordListScreen::Instance()};
    EXPECT_EQ(after, first);
    for (Component* kept : first)
        EXPECT_EQ(kept->gameObject()->scene()->name(), kKeptScene) << kept->GetName();
    EXPECT_EQ(FindObjectsOfType<CodeEntryPanel>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<ProfileListView>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<UpgradeSlotsView>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<RecordListScreen>().size(), 1u);
}

}  // namespace
