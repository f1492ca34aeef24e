// The reward kinds as the two views that show them ship: a task row and a reward label, each from its shipped
// prefab, show the same icon for a kind, and each kind its own.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/serial/AssetProject.h"
#include "engine/serial/Resources.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"
#include "ui/rewards/RewardLabelView.h"
#include "ui/rows/RecordActionRow.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::ui_texts;

namespace {

class RewardKindsInShippedPrefabs : public testing_support::EngineTest {
protected:
    RewardKindsInShippedPrefabs() {
        EXPECT_TRUE(AssetProject::Open(TERNWICK_ASSETS_DIR));
        task = Place<RecordActionRow>("prefabs/TaskRow");
        label = Place<RewardLabelView>("prefabs/RewardLabel");
    }
    template <typename T>
    T* Place(const char* path) {
        auto* prefab = Resources::Load<GameObject>(path);
        EXPECT_NE(prefab, nullptr) << path;
        return prefab ? Instantiate(prefab, nullptr)->GetComponent<T>() : nullptr;
    }
    Sprite* TaskIcon(std::string_view kind) {
        task->SetData({.id = 1, .rewardKind = std::string(kind), .rewardAmount = 5});
        return task->rewardImage->sprite();
    }
    Sprite* LabelIcon(std::string_view kind) {
        label->SetData(RewardEntry{std::string(kind), 5});
        return label->iconImage->sprite();
    }

    RecordActionRow* task = nullptr;
    RewardLabelView* label = nullptr;
};

TEST_F(RewardKindsInShippedPrefabs, ATaskRowRewardingEachKindShowsThatKindsIcon) {
    ASSERT_TRUE(task && task->rewardImage && label && label->iconImage);
    std::set<Sprite*> icons;
    for (std::string_view kind : texts::kRewardKinds) {
        Sprite* icon = TaskIcon(kind);
        ASSERT_NE(icon, nullptr) << kind;
        EXPECT_EQ(icon, LabelIcon(kind)) << kind;
        icons.insert(icon);
    }
    EXPECT_EQ(icons.size(), std::size(texts::kRewardKinds));  // no two kinds share an icon

    // The spent counter is no reward: both views keep the icon they show.
    const std::string spent(texts::kSpentCounterKey);
    Sprite* shown = TaskIcon(texts::kRewardKinds[0]);
    EXPECT_EQ(TaskIcon(spent), shown);
    LabelIcon(texts::kRewardKinds[0]);
    EXPECT_EQ(LabelIcon(spent), shown);
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
}

}  // namespace
