// The game's singleton components as the shipped entry scene holds them: the accessors other code reaches
// them through.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/AssetRegistry.h"
#include "core/SessionDataStore.h"
#include "engine/object/GameObject.h"
#include "online/SocketManager.h"
#include "screens/RecordListScreen.h"
#include "screens/UpgradeSlotsView.h"
#include "support/EntrySceneFixture.h"
#include "ui/collection/CollectionGrid.h"
#include "ui/effects/UiEffects.h"

using namespace engine;
using namespace mossgrove;

namespace {

class EntrySceneSingletons : public testing_support::EntrySceneFixture {
protected:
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

}  // namespace
