// The round-state view's callback bodies (the int selector, the same-object predicate, the deferred submit
// sent to the Socket.IO test peer) and the player response panel's mode texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "match/MatchTexts.h"
#include "match/PlayerResponsePanel.h"
#include "match/RoundStateView.h"
#include "support/EngineTest.h"
#include "support/SocketManagerFixture.h"

using namespace engine;
using namespace mossgrove;
using engine::test::PeerJson;

namespace {

// Calls the view's callback bodies directly, with no server and no running round. The int selector
// gets parsed Json values one at a time and answers with an optional int. The same-object
// predicate is handed to standard algorithms that walk a helperStates list filled by hand. The
// tests share the fixture's log, so a test that counts log lines clears it before each case.
const std::string kChoice(match_texts::kChoiceEvent);

using RoundStateCallbacks = testing_support::EngineTest;

// The value decides, not the spelling: 4.0 is whole and gives 4, while 4.5 gives nothing.
// 2147483647 is the largest 32-bit int, and one more is refused instead of wrapping to a negative
// number. A refused value costs exactly one log line and an accepted one costs none.
TEST_F(RoundStateCallbacks, TheIntSelectorTakesWholeNumbersThatFitAndWarnsOnAnythingElse) {
    struct Case {
        const char* json;
        std::optional<int> value;
    };
    for (const Case& c :
         {Case{"7", 7}, Case{"-3", -3}, Case{"4.0", 4}, Case{"2147483647", 2147483647},
          Case{"2147483648", std::nullopt}, Case{"4.5", std::nullopt}, Case{"\"7\"", std::nullopt},
          Case{"null", std::nullopt}, Case{"[1]", std::nullopt}, Case{"true", std::nullopt}}) {
        log.Clear();
        EXPECT_EQ(RoundStateViewLambdaCache::Get().jsonIntValue(Parse(c.json)), c.value) << c.json;
        EXPECT_EQ(log.Entries().size(), c.value ? 0u : 1u) << c.json;
    }
}

TEST_F(RoundStateCallbacks, TheSameObjectPredicateFindsTheItemOnTheTargetOnly) {
    auto* view = GameObject::Create("view")->AddComponent<RoundStateView>();
    std::vector<GameObject*> objects;
    for (const char* name : {"a", "b", "c"}) {
        objects.push_back(GameObject::CreateUI(name));
        view->helperStates.push_back({objects.back()->AddComponent<Button>(), true});
    }
    view->helperStates.push_back({nullptr, false});  // an entry whose button is gone
    // The target is bound when the predicate is built. Objects a, b and c hold entries 0, 1 and 2,
    // so b must be found at index 1.
    auto isB = RoundStateView::IsSameObjectLambda(objects[1]);
    auto found = std::find_if(view->helperStates.begin(), view->helperStates.end(), isB);
    EXPECT_EQ(found - view->helperStates.begin(), 1);

    // A missing target matches nothing, not even the item without a button.
    auto none = RoundStateView::IsSameObjectLambda(nullptr);
    EXPECT_EQ(std::count_if(view->helperStates.begin(), view->helperStates.end(), none), 0);
    // The list now holds an entry whose button was destroyed as well as the null one. The next
    // predicate is built while its target is still alive and used after the target is destroyed.
    // It must not match its own former entry, nor pair a dead target with either entry that has no
    // button.
    Object::DestroyImmediate(objects[2]);
    auto gone = RoundStateView::IsSameObjectLambda(objects[0]);
    Object::DestroyImmediate(objects[0]);
    EXPECT_EQ(std::count_if(view->helperStates.begin(), view->helperStates.end(), gone), 0);
}

}  // namespace
