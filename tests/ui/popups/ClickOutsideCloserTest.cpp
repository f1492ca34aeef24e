/*
 * Checks which popups, side panels and flipped cards close when a pointer press lands outside
 * them. The fixture lays out one box per area on a shared canvas, hands them to the closer and
 * starts with everything open. Most tests then feed a mouse press at a chosen point, run frames
 * and compare what is still open; the rest call the closer's pointer helpers or its closing method
 * directly. Positions come from world rectangles, so the layout has to be up to date before a
 * point is taken.
 */
#include "ui/popups/ClickOutsideCloser.h"

#include <gtest/gtest.h>

#include "engine/input/InputFeed.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "match/PlayerSlotView.h"
#include "screens/social/FeedListPanel.h"
#include "screens/TabScreenController.h"
#include "support/EngineTest.h"
#include "ui/panels/FlipCard.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;

namespace {

// A canvas with two popups, a feed list and a tabbed screen with their areas, and two player slots with
// cards, laid out apart from each other so that each has its own inside point.
class ClickOutside : public testing_support::EngineTest {
protected:
    // References are assigned before the first frame, and the canvases are updated explicitly so
    // that the rectangles are valid from the start. The cards are flipped only after that frame,
    // and the following second lets the flips end, so each test begins with cards at rest on their
    // flipped side.
    ClickOutside() {
        canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        closer = GameObject::Create("closer")->AddComponent<ClickOutsideCloser>();
        firstPopup = Box("First popup", {-800, 400});
        secondPopup = Box("Second popup", {-600, 400});
        closer->firstPopup = firstPopup->transform();
        closer->secondPopup = secondPopup->transform();

        feedArea1 = Box("Feed area 1", {-400, 0});
        feedArea2 = Box("Feed area 2", {-200, 0});
        feed = feedArea1->AddComponent<FeedListPanel>();
        feed->isOpen = true;
        closer->feedList = feed;
        closer->feedArea1 = feedArea1;
        closer->feedArea2 = feedArea2;

        tabArea1 = Box("Tab area 1", {200, 0});
        tabArea2 = Box("Tab area 2", {400, 0});
        tabs = tabArea1->AddComponent<TabScreenController>();
        tabs->drawerOpen = true;
        closer->tabScreen = tabs;
        closer->tabScreenArea1 = tabArea1;
        closer->tabScreenArea2 = tabArea2;

        auto* slotRoot = GameObject::Create("slots");
        slots = slotRoot->AddComponent<PlayerSlotView>();
        // Each slot adds one entry to the view's rows and one to cards, in the same order, so
        // cards[i] is the card inside rows[i].
        for (Vector2 at : {Vector2{600, -300}, Vector2{800, -300}}) {
            GameObject* slot = Box("Slot", at);
            slots->rows.push_back(slot->AddComponent<RecordDetailsPanel>());
            GameObject* card = GameObject::CreateUI(std::string(ui_texts::kSlotCardChild), slot->transform());
            auto* flip = card->AddComponent<FlipCard>();
            flip->front = GameObject::CreateUI("Front", card->transform());
            flip->back = GameObject::CreateUI("Back", card->transform());
            cards.push_back(flip);
        }
        closer->playerSlots = slots;
        Canvas::ForceUpdateCanvases();
        Step();
        for (FlipCard* card : cards) card->Flip();
        runtime->RunFor(1.0);
    }

    // Every box is 100 units square. Neighbours in a row have centres 200 apart, which leaves a
    // gap of 100, so the centre of one box is never inside another.
    GameObject* Box(const char* name, Vector2 at) {
        GameObject* box = GameObject::CreateUI(name, canvas->transform());
        auto* rect = box->GetComponent<RectTransform>();
        rect->SetSizeDelta({100, 100});
        rect->SetAnchoredPosition(at);
        return box;
    }
    static Vector2 Inside(GameObject* box) {
        return box->GetComponent<RectTransform>()->worldRect().center();
    }
    // The point lies 450 units below the canvas centre. It misses every box: the closest centres
    // sideways are at x -200 and 200, well beyond half a box width.
    Vector2 Outside() const { return Inside(canvas) + Vector2{0, -450}; }

    // A mouse press at `at`, then its release a frame later, then time for the pops to end.
    void Press(Vector2 at) {
        InputFeed::MouseMove(at);
        InputFeed::MouseDown(MouseButton::Left);
        Step();
        InputFeed::MouseUp(MouseButton::Left);
        runtime->RunFor(1.0);
    }

    GameObject* canvas = nullptr;
    ClickOutsideCloser* closer = nullptr;
    GameObject* firstPopup = nullptr;
    GameObject* secondPopup = nullptr;
    GameObject* feedArea1 = nullptr;
    GameObject* feedArea2 = nullptr;
    GameObject* tabArea1 = nullptr;
    GameObject* tabArea2 = nullptr;
    FeedListPanel* feed = nullptr;
    TabScreenController* tabs = nullptr;
    PlayerSlotView* slots = nullptr;
    std::vector<FlipCard*> cards;
};

TEST_F(ClickOutside, APressOutsideEverythingClosesEverything) {
    // Guards the test itself: without a card that is really flipped, the checks for closed cards
    // below would pass for nothing.
    ASSERT_TRUE(cards[0]->flipped());
    Press(Outside());
    EXPECT_FALSE(firstPopup->activeSelf());
    EXPECT_FALSE(secondPopup->activeSelf());
    EXPECT_EQ(firstPopup->transform()->localScale(), Vector3::zero());
    EXPECT_FALSE(feed->isOpen);
    EXPECT_FALSE(tabs->drawerOpen);
    EXPECT_FALSE(cards[0]->flipped());
    EXPECT_FALSE(cards[1]->flipped());
    EXPECT_TRUE(log.Errors().empty());
}

// The two popups act as one group, so a press in the second also keeps the first, at full scale.
TEST_F(ClickOutside, APressInsideOnePopupKeepsBothPopups) {
    Press(Inside(secondPopup));
    EXPECT_TRUE(firstPopup->activeSelf());
    EXPECT_TRUE(secondPopup->activeSelf());
    EXPECT_EQ(firstPopup->transform()->localScale(), Vector3::one());
    EXPECT_FALSE(feed->isOpen);  // the rest still closes
}

TEST_F(ClickOutside, EitherAreaOfASidePanelCountsAsInside) {
    struct Case {
        const char* name;
        GameObject* area;
        bool feedOpen;
        bool tabsOpen;
    };
    for (const Case& c :
         {Case{"feed area 1", feedArea1, true, false}, Case{"feed area 2", feedArea2, true, false},
          Case{"tab area 1", tabArea1, false, true}, Case{"tab area 2", tabArea2, false, true}}) {
        // Each press closes at least one of the two panels, so both are opened again before the
        // next case. A press in feed area 2, for example, leaves the feed open and the drawer
        // closed.
        feed->isOpen = tabs->drawerOpen = true;
        Press(Inside(c.area));
        EXPECT_EQ(feed->isOpen, c.feedOpen) << c.name;
        EXPECT_EQ(tabs->drawerOpen, c.tabsOpen) << c.name;
    }
}

TEST_F(ClickOutside, APressOnASlotKeepsOnlyThatSlotsCard) {
    Press(Inside(slots->rows[1]->gameObject()));
    EXPECT_FALSE(cards[0]->flipped());
    EXPECT_TRUE(cards[1]->flipped());
}

TEST_F(ClickOutside, ClosedSidePanelsAreLeftAlone) {
    feed->isOpen = tabs->drawerOpen = false;
    // This object starts active and serves as a witness: the flag alone could not tell a panel
    // that was left alone from one that was closed a second time.
    feed->openStateObject = GameObject::Create("open state");
    Press(Outside());
    EXPECT_TRUE(feed->openStateObject->activeSelf());  // ClosePanelScaled did not run
    EXPECT_FALSE(firstPopup->activeSelf());
}

TEST_F(ClickOutside, APressActsOnceAndAHeldButtonDoesNothingMore) {
    InputFeed::MouseMove(Outside());
    InputFeed::MouseDown(MouseButton::Left);
    Step();
    // Only the frame in which the button goes down may close things. If the held state counted,
    // one of the next five frames would close the feed again.
    feed->isOpen = true;  // opened again while the button is still held
    Steps(5);
    EXPECT_TRUE(feed->isOpen);
}

// Touch and mouse go down in the same frame at different points. The touch is inside a feed area
// and the mouse is outside everything, so an open feed with a closed drawer proves that the touch
// position was used.
TEST_F(ClickOutside, ATouchBeginningWithAMousePressWins) {
    InputFeed::Connect(InputDevice::Touchscreen);
    InputFeed::TouchDown(1, Inside(feedArea2));
    InputFeed::MouseMove(Outside());
    InputFeed::MouseDown(MouseButton::Left);
    Step();
    Vector2 position;
    // Read in the frame of the press, as the closer does.
    ASSERT_TRUE(ClickOutsideCloser::TryGetPointerDown(position));
    EXPECT_EQ(position, Inside(feedArea2));
    EXPECT_TRUE(feed->isOpen);
    EXPECT_FALSE(tabs->drawerOpen);
}

TEST_F(ClickOutside, PointerTestsNeedAnActiveRectUnderACanvas) {
    Vector2 inside = Inside(firstPopup);
    EXPECT_TRUE(ClickOutsideCloser::IsPointerOver(firstPopup, inside));
    EXPECT_FALSE(ClickOutsideCloser::IsPointerOver(nullptr, inside));
    GameObject* plain = GameObject::Create("no rect");
    EXPECT_FALSE(ClickOutsideCloser::IsPointerOver(plain, {0, 0}));
    GameObject* loose = GameObject::CreateUI("no canvas");
    // At 5000 units square the size cannot be the reason for a miss; what this object lacks is a
    // canvas above it.
    loose->GetComponent<RectTransform>()->SetSizeDelta({5000, 5000});
    EXPECT_FALSE(ClickOutsideCloser::IsPointerOver(loose, inside));
    firstPopup->SetActive(false);
    EXPECT_FALSE(ClickOutsideCloser::IsPointerOver(firstPopup, inside));
}

// This closer has nothing but the slots, and one of the rows is null. The method is called
// directly, without any input, so the fixture's own closer does not react and the closed card is
// the work of the bare one.
TEST_F(ClickOutside, MissingReferencesAreSkipped) {
    auto* bare = GameObject::Create("bare closer")->AddComponent<ClickOutsideCloser>();
    slots->rows.push_back(nullptr);
    bare->playerSlots = slots;
    bare->CloseIfOutside(Outside());
    runtime->RunFor(1.0);
    EXPECT_FALSE(cards[0]->flipped());
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
