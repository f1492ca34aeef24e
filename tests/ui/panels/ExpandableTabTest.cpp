// Expandable tabs and their groups, flip cards and press feedback, on the manual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TextFormat.h"
#include "engine/math/Quaternion.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "match/ActionBoardView.h"
#include "match/MatchTexts.h"
#include "screens/CategoryTabsPanel.h"
#include "screens/UpgradeSlotsView.h"
#include "support/EconomyParts.h"
#include "support/EngineTest.h"
#include "ui/panels/ExpandableTab.h"
#include "ui/panels/FlipCard.h"
#include "ui/panels/PressScale.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::ui_texts;

namespace {

// Each call gives a new object. The tests compare sprites by pointer, so what the texture holds
// does not matter.
Sprite* MakeSprite() {
    auto* texture = Object::Create<Texture2D>(4, 4);
    return Sprite::Create(texture, Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f));
}

class Tabs : public testing_support::EngineTest {
protected:
    // The tab is assembled while inactive because it hides its content when it wakes, so content
    // must be set before the object is switched on.
    ExpandableTab* MakeTab(const std::string& name, float width, float height, GameObject* parent = nullptr) {
        GameObject* object = GameObject::CreateUI(name, parent ? parent->transform() : nullptr);
        object->AddComponent<Image>();
        static_cast<RectTransform*>(object->transform())->SetSizeDelta({width, height});
        object->SetActive(false);
        auto* tab = object->AddComponent<ExpandableTab>();
        tab->content = GameObject::CreateUI(name + " content", object->transform());
        object->SetActive(true);
        return tab;
    }
    static Vector2 Size(const ExpandableTab* tab) { return tab->rect()->sizeDelta(); }

    // A category panel with three tabs of different heights, all collapsed except the first.
    void MakeCategoryGroup() {
        // The panel's own list is what links the tabs into a group. Their siblings are left unset
        // here, and Expand is expected to fetch them from the panel. Tab 0 starts wide at 280 and
        // the others at 86, and the heights 40, 50 and 60 differ so that a change of height would
        // be noticed.
        panel = GameObject::CreateUI("categories")->AddComponent<CategoryTabsPanel>();
        for (int i = 0; i < 3; ++i) {
            tabs.push_back(MakeTab("tab" + std::to_string(i), i == 0 ? 280.0f : 86.0f, 40.0f + 10.0f * i,
                                   panel->gameObject()));
            panel->tabs.emplace_back(tabs.back());
        }
        Step();
    }

    CategoryTabsPanel* panel = nullptr;
    std::vector<ExpandableTab*> tabs;
};

TEST_F(Tabs, ExpandNarrowsTheGroupAndWidensTheChosenTabOverItsDuration) {
    MakeCategoryGroup();
    EXPECT_FALSE(tabs[1]->content->activeSelf());  // hidden on wake
    tabs[1]->Expand(texts::kTabGroupCategories);
    EXPECT_TRUE(log.Contains(FormatText(texts::kTabExpand, {texts::kTabGroupCategories})));
    EXPECT_TRUE(tabs[1]->content->activeSelf());
    EXPECT_FALSE(tabs[0]->content->activeSelf());
    // Only bounds are checked half way, so the test does not depend on the curve of the animation.
    Steps(6);  // 0.1 s: half way
    EXPECT_GT(Size(tabs[1]).x, 86.0f);
    EXPECT_LT(Size(tabs[1]).x, 280.0f);
    // Thirteen steps in all, about 0.217 s, which is just past the full 0.2 s.
    Steps(7);
    EXPECT_FLOAT_EQ(Size(tabs[0]).x, 86.0f);
    EXPECT_FLOAT_EQ(Size(tabs[1]).x, 280.0f);
    EXPECT_FLOAT_EQ(Size(tabs[2]).x, 86.0f);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Size(tabs[static_cast<std::size_t>(i)]).y, 40.0f + 10.0f * i);
    // The list fetched from the panel includes the tab itself.
    EXPECT_EQ(tabs[1]->siblings.size(), 3u);
}

TEST_F(Tabs, SpritesFollowTheState) {
    MakeCategoryGroup();
    Sprite* wide = MakeSprite();
    Sprite* narrow = MakeSprite();
    for (ExpandableTab* tab : tabs) {
        tab->expandedSprite = wide;
        tab->collapsedSprite = narrow;
    }
    // The sprites change within the call, so no frame is stepped before the checks.
    tabs[2]->Expand(texts::kTabGroupCategories);
    EXPECT_EQ(tabs[2]->image()->sprite(), wide);
    EXPECT_EQ(tabs[0]->image()->sprite(), narrow);
    EXPECT_EQ(tabs[1]->image()->sprite(), narrow);
}

TEST_F(Tabs, AnInactiveSiblingKeepsItsWidth) {
    MakeCategoryGroup();
    // Tab 0 is the wide one, so had it been narrowed with the rest of the group its width would
    // have dropped to 86.
    tabs[0]->gameObject()->SetActive(false);
    tabs[1]->Expand(texts::kTabGroupCategories);
    Steps(20);
    EXPECT_FLOAT_EQ(Size(tabs[0]).x, 280.0f);
}

TEST_F(Tabs, AnotherGroupTextOrAMissingOwnerKeepsTheEarlierSiblings) {
    ExpandableTab* a = MakeTab("a", 280, 40);
    ExpandableTab* b = MakeTab("b", 280, 40);
    // Set by hand, because a group text that is not known brings no list. The siblings already
    // held are then used.
    b->siblings = {a, b};
    b->Expand("no such group");
    Steps(20);
    EXPECT_FLOAT_EQ(Size(a).x, 86.0f);

    // The ranking group's owner is not in this scene: one warning, the list held stays.
    a->siblings = {a, b};
    // Tab a was narrowed to 86 above and b is wide, so both must change for the checks to pass.
    // That shows the held list still works after the owner was not found.
    a->Expand(texts::kTabGroupRanking);
    Steps(20);
    EXPECT_FLOAT_EQ(Size(b).x, 86.0f);
    EXPECT_FLOAT_EQ(Size(a).x, 280.0f);
    EXPECT_EQ(a->siblings.size(), 2u);
    EXPECT_TRUE(log.Contains("the owner of group 'ranking' is not in the scene"));
}

TEST_F(Tabs, ScenesCallTheOwnGroupForm) {
    MakeCategoryGroup();
    // The group text is stored on the tab, so a call without arguments can expand it, which suits
    // a button wired in a scene.
    tabs[2]->group = std::string(texts::kTabGroupCategories);
    tabs[2]->ExpandOwnGroup();
    Steps(20);
    EXPECT_FLOAT_EQ(Size(tabs[0]).x, 86.0f);
    EXPECT_FLOAT_EQ(Size(tabs[2]).x, 280.0f);
}

// Adds an action board that can refuse. Expanding a tab under the board's group text asks the
// board for the reward at boardIndex, and the tab widens only if that is granted.
class BoardTabs : public Tabs {
protected:
    BoardTabs() {
        // Kind 0 belongs to slot 4, which the player has open; kind 1's slot 6 is not in the slot data.
        slots = GameObject::Create("slots")->AddComponent<UpgradeSlotsView>();
        slots->slotData = UpgradeSlotData{{testing_support::SlotRecord(4, 1, 1, 1)}, {}};
        board = GameObject::CreateUI("board")->AddComponent<ActionBoardView>();
        for (const char* name : {"reward 0", "reward 1"}) {
            board->entries.push_back({});
            // The reward objects start switched off, so an active one shows that its reward was
            // played.
            board->entries.back().kindObject = GameObject::CreateUI(name);
            board->entries.back().kindObject->SetActive(false);
        }
        for (int i = 0; i < 2; ++i) {
            ExpandableTab* tab = MakeTab("board tab" + std::to_string(i), i == 0 ? 280.0f : 86.0f, 50);
            tab->board = board;
            tab->boardIndex = i;
            board->tabs.emplace_back(tab);
        }
        Step();
    }
    ExpandableTab* Tab(int i) const { return board->tabs[static_cast<std::size_t>(i)].Get(); }
    UpgradeSlotsView* slots = nullptr;
    ActionBoardView* board = nullptr;
};

// The siblings are narrowed before the board is asked, so a refusal leaves no tab of the group expanded.
TEST_F(BoardTabs, ARefusalLeavesTheTabAsItWasAfterTheSiblingsNarrowed) {
    Tab(1)->Expand(texts::kTabGroupActionBoard);
    Steps(20);
    EXPECT_FLOAT_EQ(Size(Tab(0)).x, 86.0f);
    EXPECT_FLOAT_EQ(Size(Tab(1)).x, 86.0f);
    EXPECT_FALSE(Tab(1)->content->activeSelf());
    EXPECT_TRUE(log.Contains(texts::kTabBoardRefused));
    // The refusal names the slot looked up for kind 1, which is 6, and not the index of the tab.
    EXPECT_TRUE(log.Contains(FormatText(match_texts::kBoardSlotNotFound, {"6"})));
}

TEST_F(BoardTabs, AGrantWidensTheTabAndPlaysTheSlotsReward) {
    // This refused call comes first to bring both tabs down to 86. Tab 0 started wide, so without
    // it the width of 280 below would prove nothing.
    Tab(1)->Expand(texts::kTabGroupActionBoard);
    Steps(20);
    Tab(0)->Expand(texts::kTabGroupActionBoard);
    Steps(20);
    EXPECT_FLOAT_EQ(Size(Tab(0)).x, 280.0f);
    EXPECT_TRUE(Tab(0)->content->activeSelf());
    EXPECT_TRUE(board->entries[0].kindObject->activeSelf());
}

TEST_F(BoardTabs, TheBoardIsAskedOnlyUnderTheBoardGroupText) {
    // The board's tabs are handed over directly, because this group text does not lead to the
    // board.
    Tab(1)->siblings = board->tabs;
    Tab(1)->Expand("any other text");
    Steps(20);
    EXPECT_FLOAT_EQ(Size(Tab(1)).x, 280.0f);
    // Index 1 would have been refused for its missing slot, so the absence of that message,
    // together with the full width, shows that the board was not asked.
    EXPECT_FALSE(log.Contains(FormatText(match_texts::kBoardSlotNotFound, {"6"})));
}

TEST_F(BoardTabs, OutOfRangeSlotsAreRefused) {
    // With two entries the valid indexes are 0 and 1. The cases are one below, one just past the
    // end and one far beyond it.
    for (int index : {-1, 2, 99}) {
        // The starting values are the opposite of what is expected, so a callback that never ran
        // could not pass. It has to run inside PlayReward, since no frame is stepped before the
        // checks.
        bool answered = false, granted = true;
        board->PlayReward(index, [&](bool g) {
            answered = true;
            granted = g;
        });
        EXPECT_TRUE(answered);
        EXPECT_FALSE(granted) << index;
    }
}

// ---- Flip cards ----

class Flip : public testing_support::EngineTest {
protected:
    Flip() {
        GameObject* object = GameObject::CreateUI("card");
        card = object->AddComponent<FlipCard>();
        card->front = GameObject::CreateUI("front", object->transform());
        card->back = GameObject::CreateUI("back", object->transform());
        card->back->SetActive(false);
        Step();
    }
    Quaternion Rotation() const { return card->transform()->rotation(); }
    FlipCard* card = nullptr;
};

TEST_F(Flip, TurnsHalfWaySwapsFacesAndEndsOnTheBack) {
    card->Flip();
    EXPECT_TRUE(card->flipping());
    Steps(10);  // 1/6 s: before the half turn
    EXPECT_TRUE(card->front->activeSelf());
    // More than one degree away from the start shows that the turn has begun while the front is
    // still on show.
    EXPECT_GT(Quaternion::Angle(Rotation(), Quaternion::Euler(0, 0, 0)), 1.0f);
    Steps(6);  // past 0.25 s
    EXPECT_FALSE(card->front->activeSelf());
    EXPECT_TRUE(card->back->activeSelf());
    // 32 steps in all, about 0.53 s, which is past the full 0.5 s flip.
    Steps(16);
    EXPECT_FALSE(card->flipping());
    EXPECT_TRUE(card->flipped());
    EXPECT_TRUE(Rotation() == Quaternion::Euler(0, 180, 0));

    card->FlipBackIfFlipped();
    Steps(32);
    EXPECT_FALSE(card->flipped());
    EXPECT_TRUE(card->front->activeSelf());
    EXPECT_FALSE(card->back->activeSelf());
    EXPECT_TRUE(Rotation() == Quaternion::Euler(0, 0, 0));
}

TEST_F(Flip, ASecondFlipDuringAFlipDoesNothing) {
    card->Flip();
    Step();
    card->Flip();
    // With the earlier step this makes 41 frames, about 0.68 s. A second flip that had been queued
    // would be under way by now, and the rotation check below would catch it.
    Steps(40);
    EXPECT_TRUE(card->flipped());
    EXPECT_TRUE(card->back->activeSelf());
    EXPECT_TRUE(Rotation() == Quaternion::Euler(0, 180, 0));
}

TEST_F(Flip, FlipBackOnAFrontCardDoesNothing) {
    card->FlipBackIfFlipped();
    EXPECT_FALSE(card->flipping());
    Steps(40);
    EXPECT_FALSE(card->flipped());
    EXPECT_TRUE(card->front->activeSelf());
}

TEST_F(Flip, ADeactivationMidFlipEndsTheFlipOnItsEndPose) {
    card->Flip();
    // About 0.08 s, well before the faces swap at 0.25 s, so deactivation has to swap the faces as
    // well as finish the rotation.
    Steps(5);
    card->gameObject()->SetActive(false);
    EXPECT_FALSE(card->flipping());
    EXPECT_TRUE(card->flipped());
    EXPECT_TRUE(card->back->activeSelf());
    EXPECT_TRUE(Rotation() == Quaternion::Euler(0, 180, 0));
    card->gameObject()->SetActive(true);
    card->Flip();  // flips again: the card is not stuck
    EXPECT_TRUE(card->flipping());
}

TEST_F(Flip, ACardWithoutBothFacesWarnsAndStays) {
    // One missing face is enough to refuse the flip: there would be nothing to show after the half
    // turn.
    card->back = nullptr;
    card->Flip();
    EXPECT_FALSE(card->flipping());
    EXPECT_TRUE(log.Contains(texts::kFlipCardNoFaces));
}

// ---- Press feedback ----

TEST_F(Tabs, PressScalesEachAxisAndEveryReleaseRestores) {
    GameObject* object = GameObject::CreateUI("button");
    // The axes differ so that the press must multiply each one by 0.9, giving 1.8, 1.8 and 0.9.
    // Releasing must bring back this scale and not a fixed scale of one.
    object->transform()->SetLocalScale({2, 2, 1});
    object->SetActive(false);
    auto* press = object->AddComponent<PressScale>();
    object->SetActive(true);
    PointerEventData data;
    press->OnPointerDown(data);
    EXPECT_EQ(object->transform()->localScale(), (Vector3{1.8f, 1.8f, 0.9f}));
    press->OnPointerUp(data);
    EXPECT_EQ(object->transform()->localScale(), (Vector3{2, 2, 1}));
    press->OnPointerDown(data);
    press->OnPointerExit(data);
    EXPECT_EQ(object->transform()->localScale(), (Vector3{2, 2, 1}));
    // No release follows this press, so switching the object off is what has to restore the scale.
    // Otherwise the button would come back still shrunk.
    press->Press();
    object->SetActive(false);
    EXPECT_EQ(object->transform()->localScale(), (Vector3{2, 2, 1}));
}

}  // namespace
