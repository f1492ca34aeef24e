// Server-driven row visibility: the hiding at wake, exact keys with the first group winning, a reloaded
// scene's groups, and the controller's visibility map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/object/GameObject.h"
#include "match/ServerRecordListView.h"
#include "online/controller/ControllerTexts.h"
#include "online/controller/OnlineGameController.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace mossgrove;

namespace {

// Checks which row objects are active after calls on the view itself or through the controller's
// visibility map. The constructor fills three groups while the host is inactive, then activates it
// so that the wake finds them. Two groups share the key "shop", which lets the tests see that a
// key reaches the first one alone. Tests change rows and compare Shown(), a list of flags in group
// order, with the expected one. The view's instance is static, so it is cleared before and after
// each test; otherwise a view from one test would still be registered in the next.
class RowVisibility : public testing_support::EngineTest {
protected:
    RowVisibility() {
        ServerRecordListView::SetInstance(nullptr);
        GameObject* host = GameObject::Create("rows");
        host->SetActive(false);  // groups first, then the wake
        view = host->AddComponent<ServerRecordListView>();
        view->groups = {Group("shop", 2), Group("feed", 1), Group("shop", 1)};
        host->SetActive(true);
    }
    ~RowVisibility() override { ServerRecordListView::SetInstance(nullptr); }

    // Objects are named by key and index, so Group("shop", 2) makes shop0 and shop1. The second
    // "shop" group has a shop0 too, but it is a separate object with its own flag.
    RowGroup Group(const std::string& key, int count) {
        RowGroup group{key, {}};
        for (int i = 0; i < count; ++i) group.objects.push_back(GameObject::Create(key + std::to_string(i)));
        return group;
    }
    // The active flags of every group's objects, group by group.
    std::vector<std::vector<bool>> Shown() const {
        std::vector<std::vector<bool>> shown;
        for (const RowGroup& group : view->groups) {
            shown.emplace_back();
            for (const auto& object : group.objects) shown.back().push_back(object->activeSelf());
        }
        return shown;
    }

    ServerRecordListView* view = nullptr;
};

using Flags = std::vector<std::vector<bool>>;

}  // namespace

TEST_F(RowVisibility, EveryGroupStartsHiddenAndOnlyTheFirstGroupOfAKeyChanges) {
    EXPECT_EQ(Shown(), (Flags{{false, false}, {false}, {false}}));
    view->ShowRow("shop");
    EXPECT_EQ(Shown(), (Flags{{true, true}, {false}, {false}}));
    view->ShowRow("feed");
    // The first "shop" group is hidden again while "feed" stays shown: showing one row does not
    // hide another, and hiding one leaves the rest alone.
    view->HideRow("shop");
    EXPECT_EQ(Shown(), (Flags{{false, false}, {true}, {false}}));
}

TEST_F(RowVisibility, KeysCompareExactlyAndAnUnknownKeyOnlyLogs) {
    // "Shop" differs from a real key by case and "shop " by a trailing space, so neither trimming
    // nor case folding may happen on lookup. An unknown key is logged, but not as an error.
    for (const char* key : {"Shop", "shop ", "", "nothing"}) view->ShowRow(key);
    EXPECT_EQ(Shown(), (Flags{{false, false}, {false}, {false}}));
    EXPECT_TRUE(log.Contains("showing row nothing"));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(RowVisibility, ALaterCopyHandsItsGroupsHiddenToTheKeptView) {
    GameObject* second = GameObject::Create("rows 2");
    second->SetActive(false);
    auto* copy = second->AddComponent<ServerRecordListView>();
    GameObject* reloaded = GameObject::Create("reloaded");
    // The kept view already holds two "shop" groups. The handed-over one has to come ahead of them
    // or replace them, because placed behind them it would stay hidden when ShowRow picks the
    // first match.
    copy->groups = {RowGroup{"shop", {reloaded}}};
    second->SetActive(true);
    Step();
    EXPECT_EQ(ServerRecordListView::Instance(), view);
    EXPECT_FALSE(reloaded->activeSelf());
    view->ShowRow("shop");
    EXPECT_TRUE(reloaded->activeSelf());
}

TEST_F(RowVisibility, TheControllerShowsKeysWithTheShowValueAndHidesEveryOtherKey) {
    auto* controller = GameObject::Create("controller")->AddComponent<OnlineGameController>();
    // "feed" is shown beforehand so that its value 0 has something to hide. "other" belongs to no
    // group and must leave the flags as they are.
    view->ShowRow("feed");
    controller->ApplyRowVisibility(Json{{"shop", online_texts::kRowShowValue}, {"feed", 0}, {"other", 1}});
    EXPECT_EQ(Shown(), (Flags{{true, true}, {false}, {false}}));
    // Values of another kind hide too: outside input is not coerced.
    controller->ApplyRowVisibility(Json{{"shop", "1"}});
    EXPECT_EQ(Shown(), (Flags{{false, false}, {false}, {false}}));

    // An empty object, an array and null hold no usable map. Each gives exactly one warning,
    // counted from a cleared log.
    for (const Json& bad : {Json::object(), Json::array({1}), Json()}) {
        log.Clear();
        controller->ApplyRowVisibility(bad);
        EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 1u) << bad.dump();
    }
}
