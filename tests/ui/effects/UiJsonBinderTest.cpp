/*
 * Exercises UiJsonBinder, which turns states given as numbers, names or JSON into item colours,
 * marker sprites and timed reveals on a board of four groups of three cells. The Binder fixture
 * builds such a board in code but opens the project's assets, since the sprites are checked by
 * their resource names. Immediate calls are judged by colours, marked cells and warnings, the
 * reveals by alpha and scale at whole frames of their timeline. A last test repeats the main steps
 * on the board in the entry scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreTexts.h"
#include "core/ThemeCatalog.h"
#include "engine/json/Json.h"
#include "engine/object/GameObject.h"
#include "engine/serial/AssetProject.h"
#include "engine/serial/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"
#include "support/EntrySceneFixture.h"
#include "ui/effects/UiJsonBinder.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::ui_texts;

namespace {

// Frames of 1/80 s: the reveal's steps and tweens fall on whole frames. Its first wait of 0.1 s ends on the
// frame at 0.1 s.
constexpr double kFrame = 1.0 / 80;
constexpr double kSettle = 0.1;

// The expected colours are looked up by kind name, so a change of the catalogue's values needs no
// change here. They are set at static initialisation, before a fixture has opened the assets.
const Color kEmber = ThemeCatalog::GetColorByName(core_texts::kKindName1);
const Color kMoss = ThemeCatalog::GetColorByName(core_texts::kKindName2);
const Color kTide = ThemeCatalog::GetColorByName(core_texts::kKindName3);
const Color kTinted{0.3f, 0.3f, 0.3f, 1};  // a colour no operation sets

// EXPECT is used because gtest's ASSERT macros need a function that returns void. After a parse
// failure the test goes on with whatever value the result holds.
Json Parsed(std::string_view text) {
    ParseResult parsed = TryParse(text);
    EXPECT_TRUE(parsed.ok()) << text;
    return parsed.value;
}

// A board of four groups of three items (cells 1 to 12) under one root, a header with its image, and the
// binder on an object of its own.
class Binder : public testing_support::EngineTest {
protected:
    Binder() {
        EXPECT_TRUE(AssetProject::Open(TERNWICK_ASSETS_DIR));
        GameObject* board = GameObject::CreateUI("Board");
        headerObject = GameObject::CreateUI("Header");
        headerObject->AddComponent<Image>();
        GameObject::CreateUI(std::string(texts::kBinderHeaderImageName), headerObject->transform())
            ->AddComponent<Image>();
        binder = GameObject::Create("Binder")->AddComponent<UiJsonBinder>();
        binder->root = board->transform();
        binder->header = headerObject->transform();
        // Cell numbers run on across the groups: group g holds cells 3g - 2 to 3g, so group 2 has
        // 4 to 6, and its container sits at index g - 1. Items are named after their cell and
        // pushed in cell order, which Item relies on when it indexes with cell - 1.
        for (int group = 1; group <= 4; ++group) {
            GameObject* container = GameObject::CreateUI("Group" + std::to_string(group), board->transform());
            binder->groupContainers.emplace_back(container->transform());
            for (int cell = 3 * group - 2; cell <= 3 * group; ++cell) {
                GameObject* item = GameObject::CreateUI(std::to_string(cell), container->transform());
                item->AddComponent<Image>()->SetColor(kTinted);
                GameObject* marker =
                    GameObject::CreateUI(std::string(texts::kBinderMarkerName), item->transform());
                marker->AddComponent<Image>();
                marker->SetActive(false);
                items.push_back(item);
            }
        }
        Step(kFrame);
    }

    GameObject* Item(int cell) const { return items[static_cast<std::size_t>(cell - 1)]; }
    // The result of Find is used unchecked, so the marker must exist. After a test has destroyed
    // an item or a marker, neither Marker for that cell nor MarkedCells, which visits cells 1 to
    // 12, may be called.
    GameObject* Marker(int cell) const {
        return Item(cell)->transform()->Find(texts::kBinderMarkerName)->gameObject();
    }
    Color ItemColour(int cell) const { return Item(cell)->GetComponent<Image>()->color(); }
    std::string MarkerSprite(int cell) const {
        return Resources::NameOf(Marker(cell)->GetComponent<Image>()->sprite());
    }
    std::vector<int> MarkedCells() const {
        std::vector<int> marked;
        for (int cell = 1; cell <= 12; ++cell)
            if (Marker(cell)->activeSelf()) marked.push_back(cell);
        return marked;
    }
    // Null until a reveal has prepared the item, as the fixture builds the items without a
    // CanvasGroup. Several tests use this to show that an item was left alone.
    CanvasGroup* Group(int cell) const { return Item(cell)->GetComponent<CanvasGroup>(); }
    float Scale(int cell) const { return Item(cell)->transform()->localScale().x; }
    // Adding 0.5 rounds to the nearest frame: 0.0625 s is 5 frames even if the division gives
    // slightly less than 5, where a plain cast would drop one.
    void Run(double seconds) { Steps(static_cast<int>(seconds / kFrame + 0.5), kFrame); }

    UiJsonBinder* binder = nullptr;
    GameObject* headerObject = nullptr;
    std::vector<GameObject*> items;
};

TEST_F(Binder, FindChildByNameGoesDepthFirstInOrderAndSkipsTheParent) {
    // The parent carries the searched name itself, to show that the search starts below it. The
    // order is a, the x inside a, then the sibling x; a search level by level would return the
    // sibling instead.
    GameObject* parent = GameObject::Create("x");
    GameObject* a = GameObject::Create("a", parent->transform());
    GameObject* deep = GameObject::Create("x", a->transform());
    GameObject::Create("x", parent->transform());  // a later sibling
    EXPECT_EQ(UiJsonBinder::FindChildByName(parent->transform(), "x"), deep->transform());
    EXPECT_EQ(UiJsonBinder::FindChildByName(parent->transform(), "X"), nullptr);
    EXPECT_EQ(UiJsonBinder::FindChildByName(nullptr, "x"), nullptr);
    EXPECT_EQ(UiJsonBinder::GetChildren(parent->transform()).size(), 2u);
    EXPECT_EQ(UiJsonBinder::GetChildren(parent->transform())[0], a->transform());
    EXPECT_TRUE(UiJsonBinder::GetChildren(nullptr).empty());
}

TEST_F(Binder, ShowEntryMarksOneCellWithItsStateAndHidesTheRest) {
    // Cells 1 and 12 lie in the first and the last group, so the hiding must reach beyond the
    // group of the cell that is shown.
    Marker(1)->SetActive(true);
    Marker(12)->SetActive(true);
    binder->ShowEntry(5, 2);
    EXPECT_EQ(MarkedCells(), std::vector<int>{5});
    EXPECT_EQ(MarkerSprite(5), "sprites/marker-moss");
    EXPECT_TRUE(log.Contains("cell 5 shows state 2"));
    binder->ShowEntry(12, 1);
    EXPECT_EQ(MarkedCells(), std::vector<int>{12});
    EXPECT_EQ(MarkerSprite(12), "sprites/marker-ember");
    binder->ShowEntry(1, 3);
    EXPECT_EQ(MarkerSprite(1), "sprites/marker-tide");
}

TEST_F(Binder, ShowEntryOutOfRangeOnlyWarns) {
    Marker(7)->SetActive(true);
    // Cells run from 1 to 12 and states from 1 to 3; the pairs lie just outside, plus the smallest
    // int, written as a subtraction because 2147483648 does not fit an int. Cell 7 keeps its mark,
    // so the range check has to come before the hiding of markers.
    const std::pair<int, int> bad[] = {{0, 1}, {13, 1}, {5, 0}, {5, 4}, {-2147483647 - 1, 2}};
    for (auto [cell, state] : bad) {
        SCOPED_TRACE(cell);
        std::size_t before = log.Entries(LogLevel::Warning).size();
        binder->ShowEntry(cell, state);
        EXPECT_EQ(log.Entries(LogLevel::Warning).size(), before + 1);
        EXPECT_EQ(MarkedCells(), std::vector<int>{7});
    }
    EXPECT_TRUE(log.Contains("cell 13 with state 1 is out of range"));
}

TEST_F(Binder, ShowEntryWarnsForAMissingGroupItemMarkerOrImage) {
    // Index 1 is group 2, the home of cell 5. It stays unassigned for the rest of the test, so its
    // warning can come up again in later calls; the messages are therefore searched for and not
    // counted.
    binder->groupContainers[1] = nullptr;
    binder->ShowEntry(5, 1);
    EXPECT_TRUE(log.Contains("no group container"));  // and group 2 was skipped while hiding
    EXPECT_TRUE(log.Contains("group 2 has no container"));

    Object::DestroyImmediate(Item(9));
    binder->ShowEntry(9, 1);
    EXPECT_TRUE(log.Contains("cell 9 has no item"));

    Object::DestroyImmediate(Marker(10));
    binder->ShowEntry(10, 2);
    EXPECT_TRUE(log.Contains("no marker for state 2 at cell 10"));

    Object::DestroyImmediate(Marker(11)->GetComponent<Image>());
    binder->ShowEntry(11, 2);
    EXPECT_TRUE(Marker(11)->activeSelf());
    EXPECT_TRUE(log.Contains("the marker of cell 11 has no image"));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Binder, SetItemStateShowsTheMarkerAndSetsTheSpriteOfAKnownState) {
    binder->SetItemState("4", core_texts::kKindName3);
    EXPECT_EQ(MarkedCells(), std::vector<int>{4});
    EXPECT_EQ(MarkerSprite(4), "sprites/marker-tide");
    // A name that is no state leaves the sprite alone but is no cause for a warning. Unlike
    // ShowEntry, SetItemState hides no other marker, so cells 4 and 8 end up marked together.
    binder->SetItemState("4", "unknown");
    EXPECT_EQ(MarkerSprite(4), "sprites/marker-tide");  // kept
    binder->SetItemState("8", "");
    EXPECT_EQ(MarkedCells(), (std::vector<int>{4, 8}));
    EXPECT_EQ(Marker(8)->GetComponent<Image>()->sprite(), nullptr);
    binder->SetItemState("8", "Moss");  // exact comparison: not a state name
    EXPECT_EQ(Marker(8)->GetComponent<Image>()->sprite(), nullptr);
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
}

TEST_F(Binder, SetItemStateWarnsForAMissingItemMarkerOrImage) {
    binder->SetItemState("0", core_texts::kKindName1);
    EXPECT_TRUE(log.Contains("no item named '0'"));
    Object::DestroyImmediate(Marker(2));
    binder->SetItemState("2", core_texts::kKindName1);
    EXPECT_TRUE(log.Contains("item '2' has no marker"));
    Object::DestroyImmediate(Marker(3)->GetComponent<Image>());
    binder->SetItemState("3", core_texts::kKindName1);
    EXPECT_TRUE(log.Contains("the marker of item '3' has no image"));
    // The image is checked before the marker is shown, the reverse of ShowEntry, where a marker
    // without an image still becomes active.
    EXPECT_FALSE(Marker(3)->activeSelf());
    binder->root = nullptr;
    binder->SetItemState("1", core_texts::kKindName1);
    EXPECT_TRUE(log.Contains(texts::kBinderNoRoot));
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 4u);
}

struct SidesCase {
    int group;                 // the group whose items are coloured; 0: none
    std::vector<Color> tints;  // its three items after the call
    std::vector<int> marked;   // cells whose marker shows
    // An empty string means that the sprite is not checked.
    std::string sprite;        // the marked cell's sprite
};

TEST_F(Binder, ApplyItemsFromJsonColoursAGroupBySidesAndMarksOneOfItsCells) {
    const std::string ember(core_texts::kKindName1), moss(core_texts::kKindName2),
        tide(core_texts::kKindName3);
    // The group argument brings its own trailing comma, so an empty string leaves the member out
    // and the text stays valid JSON.
    auto sides = [&](const std::string& group, const std::string& a, int countA, const std::string& b,
                     int countB) {
        return "{" + group + "\"sides\": {\"first\": {\"state\": \"" + a +
               "\", \"count\": " + std::to_string(countA) + "}, \"second\": {\"state\": \"" + b +
               "\", \"count\": " + std::to_string(countB) + "}}}";
    };
    // Message i belongs to case i. The first side colours the group's first two items and the
    // second side its third, whatever the counts. The first side gets the mark if its count is not
    // 0, otherwise the second side if its count is not 0. Group 3 spans cells 7 to 9, so a mark
    // for its second side falls on 9.
    const std::vector<std::string> messages = {
        sides("\"group\": 2, ", ember, 2, tide, 0),  // first side, count 2: the group's first cell
        sides("\"group\": 2, ", ember, 1, tide, 1),  // first side wins; any other count: the second cell
        sides("\"group\": 3, ", moss, 0, tide, 1),   // second side, count 1: the group's last cell
        sides("\"group\": 3, ", moss, 0, tide, 2),   // any other count: still the last cell of its group
        sides("", moss, 0, ember, 2),                // no group: group 1, and never a cell outside it
        sides("\"group\": 4, ", moss, 0, ember, 0),  // no count: coloured, nothing marked
        sides("\"group\": 4, ", "", 2, "", 0),       // no names: colours kept, marker shown as it is
    };
    const SidesCase cases[] = {
        {2, {kEmber, kEmber, kTide}, {4}, "sprites/marker-ember"},
        {2, {kEmber, kEmber, kTide}, {5}, "sprites/marker-ember"},
        {3, {kMoss, kMoss, kTide}, {9}, "sprites/marker-tide"},
        {3, {kMoss, kMoss, kTide}, {9}, "sprites/marker-tide"},
        {1, {kMoss, kMoss, kEmber}, {3}, "sprites/marker-ember"},
        {4, {kMoss, kMoss, kEmber}, {}, ""},
        {4, {kTinted, kTinted, kTinted}, {10}, ""},
    };
    for (std::size_t i = 0; i < messages.size(); ++i) {
        SCOPED_TRACE(messages[i]);
        const SidesCase& c = cases[i];
        for (int cell = 1; cell <= 12; ++cell) Item(cell)->GetComponent<Image>()->SetColor(kTinted);
        // The stale mark moves from cell 12 down to cell 6 as i goes from 0 to 6, on top of the
        // mark the previous message left. A case expects one marked cell at most, so a leftover
        // fails the comparison.
        Marker(12 - static_cast<int>(i))->SetActive(true);  // stale marks are hidden first
        binder->ApplyItemsFromJson(Parsed(messages[i]));
        for (int k = 0; k < 3; ++k) {
            Color tint = ItemColour(3 * c.group - 2 + k);
            EXPECT_EQ(tint, c.tints[static_cast<std::size_t>(k)]) << "item " << k;
        }
        EXPECT_EQ(MarkedCells(), c.marked);
        if (!c.sprite.empty()) {
            EXPECT_EQ(MarkerSprite(c.marked[0]), c.sprite);
        }
        // Integer division gives a cell's group: cell 6 is (6 - 1) / 3 + 1 = 2 and cell 7 is 3.
        for (int cell = 1; cell <= 12; ++cell)
            if ((cell - 1) / 3 + 1 != c.group) {
                EXPECT_EQ(ItemColour(cell), kTinted) << "cell " << cell;
            }
    }
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
}

TEST_F(Binder, ApplyItemsFromJsonReadsServerJsonTolerantly) {
    Marker(6)->SetActive(true);
    // Not an object, or a group without a container: one warning, nothing changed.
    for (const char* bad : {"[1, 2]", "null", "\"text\"", "{\"group\": 5}", "{\"group\": 0}"}) {
        SCOPED_TRACE(bad);
        std::size_t before = log.Entries(LogLevel::Warning).size();
        binder->ApplyItemsFromJson(Parsed(bad));
        EXPECT_EQ(log.Entries(LogLevel::Warning).size(), before + 1);
        // The mark on cell 6 survives, so the input must be rejected before markers are hidden or
        // items coloured.
        EXPECT_EQ(MarkedCells(), std::vector<int>{6});
        EXPECT_EQ(ItemColour(1), kTinted);
    }
    EXPECT_TRUE(log.Contains("group 5 has no container"));

    // Wrong kinds count as absent: the group number falls back to 1, a count to 0; a state name is read as
    // the token's text.
    binder->ApplyItemsFromJson(Parsed(
        R"({"group": "3", "sides": {"first": {"state": 7, "count": "2"}, "second": {"count": 1.5}}})"));
    EXPECT_EQ(ItemColour(1), Color::white());  // "7" is no kind name
    EXPECT_EQ(ItemColour(7), kTinted);
    // The string "2" and the fraction 1.5 both count as 0, so nothing is marked, yet the message
    // was accepted and the earlier mark on cell 6 is cleared.
    EXPECT_TRUE(MarkedCells().empty());
    binder->ApplyItemsFromJson(Parsed(R"({"group": 2, "sides": [1, 2]})"));
    EXPECT_EQ(ItemColour(4), kTinted);

    // A repeated member: the last one wins.
    binder->ApplyItemsFromJson(Parsed(R"({"group": 1, "group": 3,
        "sides": {"second": {"state": "tide", "count": 1}, "second": {"state": "moss", "count": 1}}})"));
    EXPECT_EQ(ItemColour(9), kMoss);
    EXPECT_EQ(MarkedCells(), std::vector<int>{9});
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Binder, ResetsWhitenTheGroupsAndHideTheMarkers) {
    binder->ShowEntry(2, 1);
    binder->groupContainers[2] = nullptr;  // group 3 unassigned
    binder->ResetAllGroups();
    EXPECT_EQ(ItemColour(1), Color::white());
    EXPECT_EQ(ItemColour(12), Color::white());
    EXPECT_EQ(ItemColour(7), kTinted);
    // ResetAllGroups passes over the unassigned group in silence, whereas the call below warns
    // about it.
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());

    Marker(7)->SetActive(true);
    binder->ShowListedChildren();
    // The mark set on cell 2 at the start is gone by now, while cell 7 keeps its own because its
    // group cannot be reached.
    EXPECT_EQ(MarkedCells(), std::vector<int>{7});  // the unassigned group is skipped, with a warning
    EXPECT_TRUE(log.Contains("group 3 has no container"));
}

TEST_F(Binder, SetCaptionPutsTheDefaultSpriteOnTheHeaderImage) {
    binder->SetCaption();
    Image* image = headerObject->transform()->Find(texts::kBinderHeaderImageName)->GetComponent<Image>();
    EXPECT_EQ(Resources::NameOf(image->sprite()), "sprites/header-default");
    // This removes the component and leaves its object, so the next call finds the header but no
    // image on it; clearing the header afterwards leads to the other warning.
    Object::DestroyImmediate(image);
    binder->SetCaption();
    EXPECT_TRUE(log.Contains(texts::kBinderNoHeaderImage));
    binder->header = nullptr;
    binder->SetCaption();
    EXPECT_TRUE(log.Contains(texts::kBinderNoHeader));
}

TEST_F(Binder, TheRevealPreparesThenShowsGroupFourItemByItem) {
    Marker(10)->SetActive(true);
    // The timeline: after the wait, item 10 starts at 0.1 s at double scale, reaches scale 1 and
    // full alpha at 0.225 s and rests until item 11 starts at 0.35 s. An item's tween thus takes
    // half a step, and the second step ends at 0.6 s.
    binder->StartApplyJson(Parsed(R"([{"state": 1}, {"state": 3}])"));  // step 0.25 s
    for (int cell : {10, 11}) {
        ASSERT_NE(Group(cell), nullptr);
        EXPECT_FLOAT_EQ(Group(cell)->alpha(), 0);
        EXPECT_EQ(ItemColour(cell), Color::white());
    }
    EXPECT_FALSE(Marker(10)->activeSelf());
    EXPECT_EQ(Group(12), nullptr);  // beyond the array: untouched

    Run(kSettle);
    EXPECT_EQ(ItemColour(10), kEmber);
    EXPECT_FLOAT_EQ(Scale(10), 2);
    EXPECT_FLOAT_EQ(Group(10)->alpha(), 0);
    Run(0.0625);
    EXPECT_FLOAT_EQ(Scale(10), 1.5f);  // linear over half a step
    Run(0.0625);
    EXPECT_FLOAT_EQ(Scale(10), 1);
    EXPECT_FLOAT_EQ(Group(10)->alpha(), 1);
    // Item 11 is still white and unscaled during the first step: an item gets its colour and its
    // double scale when its own step begins.
    EXPECT_FLOAT_EQ(Scale(11), 1);
    EXPECT_EQ(ItemColour(11), Color::white());
    Run(0.125);  // the second step begins
    EXPECT_EQ(ItemColour(11), kTide);
    EXPECT_FLOAT_EQ(Scale(11), 2);
    Run(0.25);
    EXPECT_FLOAT_EQ(Group(11)->alpha(), 1);
    EXPECT_EQ(ItemColour(12), kTinted);
    EXPECT_EQ(ItemColour(1), kTinted);  // the plain reveal never touches the other groups
}

TEST_F(Binder, TheRevealStopsAtTheLastItemAndColoursUnknownStatesWhite) {
    // Group four has three items, so the last two of the five states have nowhere to go and are
    // dropped without an error. The second and third entries hold no usable state, but their items
    // must still fade in, or they would stay invisible.
    binder->StartApplyJson(Parsed(R"([{"state": 2}, {"state": 9}, [3], {"state": 1}, {"state": 1}])"));
    Run(kSettle + 0.5);
    EXPECT_EQ(ItemColour(10), kMoss);
    EXPECT_EQ(ItemColour(11), Color::white());  // state 9: the other name
    EXPECT_EQ(ItemColour(12), Color::white());  // not an object: no state
    for (int cell : {10, 11, 12}) EXPECT_FLOAT_EQ(Group(cell)->alpha(), 1);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Binder, AnEmptyOrMissingListStartsNothing) {
    for (const char* bad : {"[]", "null", "{\"state\": 1}"}) {
        binder->StartApplyJson(Parsed(bad));
        binder->StartApplyJsonWithFade(Parsed(bad));
    }
    // Three unusable values through two entry points make six warnings. A lone object is not taken
    // for a list of one. The missing canvas groups show that the check comes before items or
    // header are prepared.
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 6u);
    EXPECT_TRUE(log.Contains(texts::kBinderNoStates));
    EXPECT_EQ(Group(10), nullptr);
    EXPECT_EQ(headerObject->GetComponent<CanvasGroup>(), nullptr);
}

TEST_F(Binder, TheFadedRevealShowsTheHeaderAndRevealsAcrossAllGroups) {
    binder->StartApplyJsonWithFade(
        Parsed(R"([{"state":1},{"state":2},{"state":3},{"state":1},{"state":2}])"));
    Image* image = headerObject->transform()->Find(texts::kBinderHeaderImageName)->GetComponent<Image>();
    EXPECT_EQ(Resources::NameOf(image->sprite()), "sprites/header-reveal");
    CanvasGroup* headerGroup = headerObject->GetComponent<CanvasGroup>();
    ASSERT_NE(headerGroup, nullptr);
    EXPECT_LT(headerGroup->alpha(), 0.1f);
    // Unlike the plain reveal, which stays in group four, this one counts from cell 1 across the
    // groups, so five states reach cells 1 to 5. With steps of 0.4 s item 1 starts at 0.1 s, item
    // 2 at 0.5 s, and the fifth step ends at 2.1 s.
    Run(kSettle + 0.4);  // a step of 2 / 5 s
    EXPECT_FLOAT_EQ(headerGroup->alpha(), 1);
    EXPECT_FLOAT_EQ(Group(1)->alpha(), 1);
    EXPECT_FLOAT_EQ(Scale(2), 2);  // item 2 starts its step
    Run(4 * 0.4);
    EXPECT_EQ(ItemColour(4), kEmber);
    EXPECT_EQ(ItemColour(5), kMoss);
    EXPECT_FLOAT_EQ(Group(5)->alpha(), 1);
    for (int cell = 6; cell <= 12; ++cell) {
        EXPECT_EQ(Group(cell), nullptr) << cell;
        EXPECT_EQ(ItemColour(cell), kTinted) << cell;
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Binder, ANewRevealCutsTheRunningOneShortAndOwnsItsItems) {
    binder->StartApplyJson(Parsed(R"([{"state": 1}, {"state": 1}])"));
    Run(kSettle + 0.0625);  // item 10 half way in
    // Item 10 is in mid-tween here, with its scale between 2 and 1. The new reveal has to stop the
    // running tweens as well as the routine, or they would go on changing the alpha and scale it
    // has just reset.
    binder->StartApplyJson(Parsed(R"([{"state": 2}])"));
    EXPECT_FLOAT_EQ(Group(10)->alpha(), 0);
    EXPECT_FLOAT_EQ(Scale(10), 1);
    Run(0.05);  // the earlier fade is gone: nothing raises the alpha during the new reveal's wait
    EXPECT_FLOAT_EQ(Group(10)->alpha(), 0);
    // This completes the 0.1 s wait and adds the single step, which lasts 0.5 s when the list has
    // one state.
    Run(0.05 + 0.5);
    EXPECT_EQ(ItemColour(10), kMoss);
    EXPECT_FLOAT_EQ(Group(10)->alpha(), 1);
    EXPECT_EQ(ItemColour(11), Color::white());  // prepared by the first reveal, never revealed
    EXPECT_FLOAT_EQ(Group(11)->alpha(), 0);
}

TEST_F(Binder, TheRevealOfAnEmptyGroupFourEndsAfterItsWait) {
    // Destroying an item changes the container's children, so the loop relies on GetChildren
    // handing out a list of its own.
    for (Transform* item : UiJsonBinder::GetChildren(binder->groupContainers[3].Get()))
        Object::DestroyImmediate(item->gameObject());
    // The routine is started directly to get a handle that can be asked whether it has ended. The
    // wait of 0.1 s is 8 frames: it still runs after 7 and is done on the eighth.
    Coroutine run = binder->StartCoroutine(binder->ApplyRoutine(Parsed(R"([{"state": 1}])")));
    Run(0.1 - kFrame);
    EXPECT_TRUE(run.IsRunning());
    Run(kFrame);
    EXPECT_TRUE(run.IsDone());
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
}

// The shipped entry scene holds the board wired to its groups, root and header.
using BinderInEntryScene = testing_support::EntrySceneFixture;

TEST_F(BinderInEntryScene, MarksAndRevealsTheShippedBoard) {
    auto* binder = FindObjectOfType<UiJsonBinder>();
    ASSERT_NE(binder, nullptr);
    binder->ShowEntry(5, 2);
    Transform* marker = binder->root->FindPath("Group2/5/Marker");
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->gameObject()->activeSelf());

    binder->StartApplyJsonWithFade(Parsed(R"([{"state":1},{"state":2},{"state":3},{"state":1},{"state":2},
        {"state":3},{"state":1},{"state":2},{"state":3},{"state":1},{"state":2},{"state":3}])"));
    EXPECT_TRUE(binder->header->gameObject()->activeSelf());
    // The faded reveal of five states took steps of 2 / 5 s; at the same rate twelve states end
    // about 2.1 s after the start, wait included. These frames add up to 2.5 s.
    Steps(150, 1.0 / 60);
    for (Transform* group : binder->root->children())
        for (Transform* item : group->children())
            EXPECT_FLOAT_EQ(item->GetComponent<CanvasGroup>()->alpha(), 1);
    // The states repeat 1, 2, 3, so the twelfth is 3, whose colour is the third kind's.
    EXPECT_EQ(binder->root->FindPath("Group4/12")->GetComponent<Image>()->color(), kTide);
    EXPECT_FLOAT_EQ(binder->header->GetComponent<CanvasGroup>()->alpha(), 1);
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
