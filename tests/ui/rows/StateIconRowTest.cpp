/*
 * Checks that an icon row sorts the state numbers it is given and shows them from left to right in
 * its image slots. The fixture builds a row with four slots and named sprites; each test passes
 * numbers to SetStates and reads the slots back as sprite names. The second test covers the shared
 * instance and a row that lacks some of its sprites and slots.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TextFormat.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"
#include "ui/rows/StateIconRow.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::ui_texts;

namespace {

// A row of four icon slots with the default sprite and the three state sprites.
class StateIcons : public testing_support::EngineTest {
protected:
    StateIcons() {
        GameObject* host = GameObject::CreateUI("states");
        // The host stays inactive until the slots and sprites are in place, so the row first
        // becomes active fully set up.
        host->SetActive(false);
        row = host->AddComponent<StateIconRow>();
        for (int i = 0; i < 4; ++i) {
            slots.push_back(GameObject::CreateUI("slot", host->transform())->AddComponent<Image>());
            row->icons.emplace_back(slots.back());
        }
        row->defaultSprite = sprite("default");
        for (const char* name : {"state0", "state1", "state2"}) row->stateSprites.emplace_back(sprite(name));
        host->SetActive(true);
    }
    static Sprite* sprite(const std::string& name) {
        Sprite* made = Sprite::Create(Object::Create<Texture2D>(4, 4), Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f));
        made->SetName(name);
        return made;
    }
    // Reads the fixture's own slot list, not the row's, so a slot the row has lost is still
    // reported, as "none".
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (Image* slot : slots) names.push_back(slot->sprite() ? slot->sprite()->GetName() : "none");
        return names;
    }

    StateIconRow* row = nullptr;
    std::vector<Image*> slots;
};

// `values` is what the caller passes, `kept` what the row stores after sorting, and `shown` the
// sprite name in each slot.
struct StatesCase {
    std::vector<int> values;
    std::vector<int> kept;
    std::vector<std::string> shown;
};

TEST_F(StateIcons, ShowsTheSortedValuesLeftToRight) {
    const std::vector<StatesCase> cases = {
        {{3, 0, 2}, {0, 2, 3}, {"state2", "state0", "state1", "default"}},
        {{}, {}, {"default", "default", "default", "default"}},
        {{1, 7, -1}, {-1, 1, 7}, {"default", "state0", "default", "default"}},
        {{3, 3, 2, 1, 0, 0},
         {0, 0, 1, 2, 3, 3},
         {"state2", "state2", "state0", "state0"}},  // more than slots
    };
    // Value 0 shows state2, 1 and 2 show state0, 3 shows state1, and other values show the
    // default. So {3, 0, 2} is sorted to {0, 2, 3} and gives state2, state0, state1, with the
    // default in the spare fourth slot.
    for (const StatesCase& c : cases) {
        std::vector<int> given = c.values;
        row->SetStates(given);
        EXPECT_EQ(row->values, c.kept);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(given, c.values) << "the caller's list is left as it was";
        // The logged count is that of the values given: 6 in the last case, although only four
        // fit.
        EXPECT_TRUE(log.Contains(FormatText(texts::kStateIconsSet, {std::to_string(c.values.size())})));
    }
}

TEST_F(StateIcons, FirstRowIsTheInstanceAndMissingPartsShowTheDefault) {
    EXPECT_EQ(StateIconRow::Instance(), row);
    const Ref<GameObject> second(GameObject::CreateUI("second"));
    second->AddComponent<StateIconRow>();
    // The second row's object is gone after this step, which the emptied Ref shows.
    Step();
    EXPECT_EQ(StateIconRow::Instance(), row);
    EXPECT_FALSE(static_cast<bool>(second));

    row->stateSprites.resize(1);  // fewer than three state sprites
    row->icons[1] = nullptr;      // a slot that went missing
    // Sorted to 0, 1, 2, 3. State2 and state1 no longer exist, so the outer slots get the default;
    // value 1 belongs to the missing slot and is skipped, and 2 still finds state0.
    row->SetStates({0, 3, 1, 2});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"default", "none", "state0", "default"}));
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
