/*
 * Checks the group, slot, fill, tint and overlay operations of UiEffects against small object
 * trees built in code, then runs several of them together in the loaded entry scene. The
 * ChildGroups fixture builds two containers and hands them to the service; the fixtures derived
 * from it add kind children, a numbered group under an online controller, or a theme catalog. A
 * test calls the service, advances frames where a tween or a delayed destroy is involved, and then
 * reads the scene objects and the captured log. The log is shared by the whole test, so a count of
 * warnings or errors covers everything since the fixture was built or the log was last cleared.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreTexts.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/controller/OnlineGameController.h"
#include "support/EngineTest.h"
#include "support/EntrySceneFixture.h"
#include "ui/animators/SwingAnimator.h"
#include "ui/effects/UiEffects.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::ui_texts;

namespace {

// Returns the new child so that calls can be nested or followed by AddComponent. The active flag
// is set on the child itself, so a child can be active while its parent is not.
GameObject* Child(GameObject* parent, std::string_view name, bool active = true) {
    GameObject* child = GameObject::CreateUI(std::string(name), parent->transform());
    child->SetActive(active);
    return child;
}

// The Filled type makes fillAmount decide how much of the image is drawn, which is the value the
// drain and reset tests read.
Image* FilledImage(GameObject* object) {
    auto* image = object->AddComponent<Image>();
    image->SetType(Image::Type::Filled);
    return image;
}

// The service with a group container of four children (each a hidden group and a full fill) and an entry
// container of four slots (hidden) followed by the entry label.
class ChildGroups : public testing_support::EngineTest {
protected:
    // Child order matters here: the helpers below find groups and slots by index, and the label
    // has to be added after the four slots. That gives the entry container slots at indices 0 to 3
    // and the label at index 4.
    ChildGroups() {
        effects = GameObject::Create("effects")->AddComponent<UiEffects>();
        GameObject* groupRoot = GameObject::CreateUI("groups");
        GameObject* entryRoot = GameObject::CreateUI("entries");
        for (int i = 1; i <= 4; ++i) {
            GameObject* child = Child(groupRoot, "group child " + std::to_string(i));
            auto* group = Child(child, texts::kGroupChild, false)->AddComponent<CanvasGroup>();
            group->SetAlpha(0);
            group->SetBlocksRaycasts(false);
            group->SetInteractable(false);
            Image* fill = FilledImage(Child(child, texts::kFillChild));
            // Half-transparent red differs from white in both hue and alpha, so a reset that
            // restored just one of them would be noticed.
            fill->SetColor({1, 0, 0, 0.5f});
            // Slots start at alpha 0 so that a test can tell a slot shown by the service from one
            // it left alone.
            Child(entryRoot, "slot " + std::to_string(i))->AddComponent<CanvasGroup>()->SetAlpha(0);
        }
        label = Child(entryRoot, texts::kEntryLabelChild)->AddComponent<Image>();
        effects->groupContainer = groupRoot->transform();
        effects->entryContainer = entryRoot;
    }

    // Positions count from 1, as in the service's own messages, so position 2 reads child index 1.
    // The lookup runs again on each call and follows the pointers without a check, so a test that
    // destroyed a group child must not ask for that position.
    CanvasGroup* Group(int position) const {
        return effects->groupContainer->GetChild(position - 1)
            ->Find(texts::kGroupChild)
            ->GetComponent<CanvasGroup>();
    }
    Image* Fill(int position) const {
        return effects->groupContainer->GetChild(position - 1)
            ->Find(texts::kFillChild)
            ->GetComponent<Image>();
    }
    // Entries count from 1 here too. Once slots are removed the label moves up: with two slots
    // left, entry 3 is the label, which carries an Image and no CanvasGroup.
    CanvasGroup* Slot(int entry) const {
        return effects->entryContainer->transform()->GetChild(entry - 1)->GetComponent<CanvasGroup>();
    }
    // A group counts as shown when its object is active, it is opaque, and it takes input. The
    // flags are checked together because the fixture starts with all of them off, so a reset that
    // missed one would fail.
    static bool Shown(const CanvasGroup* group) {
        return group->gameObject()->activeSelf() && group->alpha() == 1 && group->blocksRaycasts() &&
               group->interactable();
    }
    // This is the state of an excluded group: the object is switched on, yet it draws nothing and
    // lets input through. It differs from the fixture's starting state in the active flag alone.
    static bool ActiveButInvisible(const CanvasGroup* group) {
        return group->gameObject()->activeSelf() && group->alpha() == 0 && !group->blocksRaycasts() &&
               !group->interactable();
    }

    UiEffects* effects = nullptr;
    Image* label = nullptr;
};

// The full reset is the variant that also touches the label, turning it mid grey at full alpha. It
// writes nothing to the log when it succeeds.
TEST_F(ChildGroups, ResetShowsEveryGroupAndDimsTheEntryLabel) {
    effects->ResetChildGroups();
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(Shown(Group(i))) << i;
    EXPECT_EQ(label->color(), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ChildGroups, ResetExceptLeavesTheListedGroupsActiveButInvisible) {
    // Position 9 has no child. It is accepted without a warning and still appears in the message,
    // which prints the list as it was passed: "2, 4, 9".
    effects->ResetChildGroupsExcept({2, 4, 9});
    EXPECT_TRUE(Shown(Group(1)));
    EXPECT_TRUE(ActiveButInvisible(Group(2)));
    EXPECT_TRUE(Shown(Group(3)));
    EXPECT_TRUE(ActiveButInvisible(Group(4)));
    // The label still has its untouched white, which separates this call from ResetChildGroups.
    EXPECT_EQ(label->color(), Color::white());
    EXPECT_TRUE(log.Contains(FormatText(texts::kGroupsShownExcept, {"2, 4, 9"})));

    // An empty list shows them all, still without touching the label.
    effects->ResetChildGroupsExcept({});
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(Shown(Group(i))) << i;
    EXPECT_EQ(label->color(), Color::white());
}

// Covers two different gaps, a missing group child and a group child without its CanvasGroup.
// Either one costs a warning for that position, and the loop goes on to the later positions.
TEST_F(ChildGroups, GroupResetsWarnByPositionAndStopWithoutAContainer) {
    // Index 1 is position 2, and the whole group object goes.
    Object::DestroyImmediate(effects->groupContainer->GetChild(1)->Find(texts::kGroupChild)->gameObject());
    // Here just the CanvasGroup component is destroyed; the object of position 3 remains and can
    // still be found by name, so the second kind of warning is reached.
    Object::DestroyImmediate(Group(3));
    effects->ResetChildGroupsExcept({1});
    EXPECT_TRUE(ActiveButInvisible(Group(1)));
    // Position 4 comes after both gaps, so its being shown proves that the loop did not stop at
    // them.
    EXPECT_TRUE(Shown(Group(4)));
    ASSERT_EQ(log.Entries(LogLevel::Warning).size(), 2u);
    EXPECT_THAT(log.Entries(LogLevel::Warning)[0].text,
                testing::EndsWith(FormatText(texts::kBoardGroupMissing, {"2"})));
    EXPECT_THAT(log.Entries(LogLevel::Warning)[1].text,
                testing::EndsWith(FormatText(texts::kBoardGroupNoCanvas, {"3"})));

    log.Clear();
    effects->groupContainer = nullptr;
    effects->ResetChildGroups();
    effects->ResetChildGroupsExcept({1});
    // One error from each of the two calls. Without a container the full reset also returns before
    // dimming the label, which is why the label is still white below.
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_EQ(label->color(), Color::white());
}

// Runs the room reset over a state that is deliberately disturbed: groups shown, label dimmed, and
// a drain in progress on fill 2.
TEST_F(ChildGroups, RoomResetHidesGroupsEmptiesFillsAndShowsSlots) {
    // Makes the groups visible and the label grey first; otherwise the later checks for hidden
    // groups and a white label would hold without the reset doing anything.
    effects->ResetChildGroups();
    // The drain lasts one second and is still running when the reset comes five steps later. If it
    // were left alive it could go on writing to fill 2, so the values are read after its planned
    // end.
    UiEffects::DrainFill(Fill(2)->gameObject(), 1.0f, nullptr);
    Steps(5);
    effects->SetChildGroupAlpha();
    Steps(90);  // past the end of the drain begun earlier
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FALSE(Group(i)->gameObject()->activeSelf()) << i;
        EXPECT_EQ(Group(i)->alpha(), 0.0f) << i;
        EXPECT_EQ(Fill(i)->fillAmount(), 0.0f) << i;
        EXPECT_EQ(Fill(i)->color(), Color::white()) << i;
        EXPECT_EQ(Slot(i)->alpha(), 1.0f) << i;
    }
    EXPECT_EQ(label->color(), Color::white());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ChildGroups, RoomResetWithFewerSlotsThanGroupsDoesWhatFitsAndWarnsOnce) {
    // Two slots (the label is the third child of the entry container) for four groups.
    Object::DestroyImmediate(effects->entryContainer->transform()->GetChild(3)->gameObject());
    // The higher index was removed first, so index 2 still means slot 3 here. Removing them in the
    // opposite order would shift the children and take the label instead.
    Object::DestroyImmediate(effects->entryContainer->transform()->GetChild(2)->gameObject());
    effects->SetChildGroupAlpha();
    EXPECT_EQ(Slot(1)->alpha(), 1.0f);
    EXPECT_EQ(Slot(2)->alpha(), 1.0f);
    // Fills of groups 3 and 4 are emptied as well: running short of slots does not cut the work on
    // the groups themselves.
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(Fill(i)->fillAmount(), 0.0f) << i;
    // The label counts as the third slot and has no canvas group.
    const auto warnings = log.Entries(LogLevel::Warning);
    // The order is part of the check. The label at position 3 is met first and lacks a
    // CanvasGroup; the count of four groups against three entry children is reported after that.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_THAT(warnings[0].text, testing::EndsWith(FormatText(texts::kBoardSlotNoGroup, {"3"})));
    EXPECT_THAT(warnings[1].text, testing::EndsWith(FormatText(texts::kGroupsTooFewSlots, {"4", "3"})));

    log.Clear();
    effects->entryContainer = nullptr;
    // The first reset already emptied this fill, so it is filled again to show that the second
    // call does the work too.
    Fill(1)->SetFillAmount(1);
    effects->SetChildGroupAlpha();
    EXPECT_EQ(Fill(1)->fillAmount(), 0.0f);
    // A missing entry container is treated as one with 0 children: it yields the same
    // too-few-slots message and no error.
    EXPECT_TRUE(log.Contains(FormatText(texts::kGroupsTooFewSlots, {"4", "0"})));
    EXPECT_TRUE(log.Errors().empty());
}

// Fill 1 loses its whole object and fill 2 just its Image, and the messages differ. In both cases
// the slot at the same position is skipped, so slot 1 stays at alpha 0 while slot 3 is shown.
TEST_F(ChildGroups, RoomResetWarnsForAChildWithoutAUsableFill) {
    Object::DestroyImmediate(Fill(1)->gameObject());
    Object::DestroyImmediate(Fill(2));
    effects->SetChildGroupAlpha();
    EXPECT_TRUE(log.Contains(FormatText(texts::kGroupsFillMissing, {"1"})));
    EXPECT_TRUE(log.Contains(FormatText(texts::kGroupsFillNoImage, {"2"})));
    // Their slots are left as they were; the others are shown.
    EXPECT_EQ(Slot(1)->alpha(), 0.0f);
    EXPECT_EQ(Slot(3)->alpha(), 1.0f);
}

// Entry slots holding one child per kind name (one in capitals) and an unrelated child.
class KindChildren : public ChildGroups {
protected:
    // The base constructor has already built the slots, so Slot can be used here. In each slot the
    // children stand in the order first kind, third kind, "other", second kind in capitals, and
    // all start active, so hiding has to be done by the service.
    KindChildren() {
        for (int entry = 1; entry <= 4; ++entry) {
            GameObject* slot = Slot(entry)->gameObject();
            for (std::string_view name :
                 {core_texts::kKindName1, core_texts::kKindName3, std::string_view("other")})
                Child(slot, name);
            std::string upper(core_texts::kKindName2);
            // Plain ASCII arithmetic, correct for lowercase letters a to z: 'b' is 98, and 98 - 97
            // + 65 gives 66, which is 'B'.
            for (char& c : upper) c = static_cast<char>(c - 'a' + 'A');
            Child(slot, upper);
        }
    }
    // Collects the names of the children whose own active flag is set, in child order and with
    // their case kept. Comparing the whole list also catches an extra child left visible.
    std::vector<std::string> ShownIn(int entry) const {
        std::vector<std::string> names;
        for (Transform* child : Slot(entry)->transform()->children())
            if (child->gameObject()->activeSelf()) names.push_back(child->gameObject()->GetName());
        return names;
    }
};

TEST_F(KindChildren, ListedSlotsShowOnlyTheKindAnyCaseAndOthersShowNothing) {
    // Kind 2 matches the child in capitals, and "other" is hidden along with the unwanted kinds.
    // Slots 2 and 4 are not listed, so they lose all their children.
    effects->ShowChildByName({1, 3}, 2);
    std::string upper(core_texts::kKindName2);
    for (char& c : upper) c = static_cast<char>(c - 'a' + 'A');
    EXPECT_EQ(ShownIn(1), std::vector<std::string>{upper});
    EXPECT_TRUE(ShownIn(2).empty());
    EXPECT_EQ(ShownIn(3), std::vector<std::string>{upper});
    EXPECT_TRUE(ShownIn(4).empty());

    // A second call replaces the first result instead of adding to it: slot 1 was listed before
    // and now shows nothing.
    effects->ShowChildByName({2}, 1);
    EXPECT_EQ(ShownIn(2), std::vector<std::string>{std::string(core_texts::kKindName1)});
    EXPECT_TRUE(ShownIn(1).empty());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(KindChildren, AnUnknownKindOrNoContainerChangesNothing) {
    // The values lie just below and just above the kinds 1 to 3, plus a negative one.
    for (int kind : {0, 4, -2}) {
        log.Clear();
        effects->ShowChildByName({1}, kind);
        EXPECT_EQ(log.Errors().size(), 1u) << kind;
        // Slot 2 is not in the list, so a valid call would have emptied it. Its four children
        // still being active shows that the kind is checked before anything is hidden.
        EXPECT_EQ(ShownIn(2).size(), 4u) << kind;
    }
    log.Clear();
    effects->entryContainer = nullptr;
    effects->ShowChildByName({1}, 1);
    EXPECT_TRUE(log.Contains(texts::kBoardNoEntryContainer));
}

// The online controller's numbered groups: "Rank1" with children "1" to "3".
class NumberedGroups : public ChildGroups {
protected:
    // The rank object is found by its formatted name below the controller's group root, so both
    // the name and the reference from effects to the controller have to be set for the calls to
    // reach the children.
    NumberedGroups() {
        controller = GameObject::Create("controller")->AddComponent<OnlineGameController>();
        controller->groupRoot = GameObject::CreateUI("ranks");
        GameObject* rank = Child(controller->groupRoot.Get(), FormatText(texts::kNumberedGroupName, {"1"}));
        for (int i = 1; i <= 3; ++i) Child(rank, std::to_string(i));
        effects->onlineController = controller;
        group = rank->transform();
    }
    // Inside this fixture the name hides the base class's Shown for a CanvasGroup. It returns one
    // flag per child in order, so {false, true, false} means that just child "2" is visible.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (Transform* child : group->children()) shown.push_back(child->gameObject()->activeSelf());
        return shown;
    }

    OnlineGameController* controller = nullptr;
    Transform* group = nullptr;
};

TEST_F(NumberedGroups, ExactlyTheNumberedChildIsShown) {
    effects->ShowNumberedChild(1, 2);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(log.Entries(LogLevel::Info).size(), 1u);

    // There is no child "9", so the earlier child is hidden and none takes its place; the call
    // warns once but still applies the hiding.
    effects->ShowNumberedChild(1, 9);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 1u);
}

// The three references are broken from the inside out, first the group name, then the root, then
// the controller, so each call gets one step less far than the one before.
TEST_F(NumberedGroups, AMissingGroupRootOrControllerWarnsAndChangesNothing) {
    const std::string missing = FormatText(texts::kNumberedGroupName, {"5"});
    effects->ShowNumberedChild(5, 1);
    EXPECT_TRUE(log.Contains(FormatText(texts::kNumberedNoGroup, {missing})));
    controller->groupRoot = nullptr;
    effects->ShowNumberedChild(1, 1);
    effects->onlineController = nullptr;
    effects->ShowNumberedChild(1, 1);
    // One warning per call, three in total, with no clearing of the log in between.
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 3u);
    // The children were created active. Had a failing call begun hiding before its lookup
    // succeeded, some of these would be false.
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
}

// Cells of the theme catalog, each with a full fill.
class EntryFades : public ChildGroups {
protected:
    // The host object stays inactive while the cells are added and is switched on once the list is
    // complete. The catalog writes notes when it comes up, so the log is cleared last to let the
    // tests count from zero.
    EntryFades() {
        GameObject* host = GameObject::Create("catalog");
        host->SetActive(false);
        auto* catalog = host->AddComponent<ThemeCatalog>();
        for (int n = 1; n <= 15; ++n) {
            GameObject* cell = GameObject::CreateUI("cell " + std::to_string(n));
            // Cell 7 gets no fill child, which gives the tests an entry that exists but cannot
            // fade.
            if (n != 7) FilledImage(Child(cell, texts::kFillChild));
            // Entry 9 is stored as null instead of being left out, so the later cells keep their
            // places: cell 10 is still at index 9.
            catalog->cellObjects.push_back(n == 9 ? nullptr : cell);
        }
        host->SetActive(true);
        cells = catalog;
        log.Clear();  // the catalog's own notes on its unset tier references
    }
    // Follows the entry to its target object and fill without checks, so it must not be used for
    // numbers 7 and 9.
    Image* CellFill(int n) const {
        return cells->FindEntryByNumber(n)
            ->target->transform()
            ->Find(texts::kFillChild)
            ->GetComponent<Image>();
    }

    ThemeCatalog* cells = nullptr;
};

TEST_F(EntryFades, TheFillDrainsOverTheGivenDurationThenCallsBackOnce) {
    int calls = 0;
    effects->FadeEntryChildren(5, 0.8f, [&] { ++calls; });
    // Stops at 0.7 s, short of the 0.8 s duration, so the fill must still hold something and the
    // callback must not have run.
    runtime->RunFor(0.7, 0.05);
    EXPECT_GT(CellFill(5)->fillAmount(), 0.0f);
    EXPECT_EQ(calls, 0);
    // Brings the total to 0.85 s, just past the end. The fill is then empty, its alpha is 0, and
    // the callback has run once.
    runtime->RunFor(0.15, 0.05);
    EXPECT_EQ(CellFill(5)->fillAmount(), 0.0f);
    EXPECT_EQ(CellFill(5)->color().a, 0.0f);
    EXPECT_EQ(calls, 1);
    // Another full second would reveal a callback repeated on later frames.
    runtime->RunFor(1.0, 0.05);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Slot(3)->alpha(), 0.0f);  // only entry 3 shows the third slot
}

TEST_F(EntryFades, EntryThreeAlsoShowsTheThirdSlot) {
    // A null callback is accepted. The slot is already visible right after the call, before a
    // frame has run, while the fill needs its 0.5 s.
    effects->FadeEntryChildren(3, 0.5f, nullptr);
    EXPECT_EQ(Slot(3)->alpha(), 1.0f);
    runtime->RunFor(0.6, 0.05);
    EXPECT_EQ(CellFill(3)->fillAmount(), 0.0f);
}

TEST_F(EntryFades, MissingEntriesAndFillsWarnWithoutCallingBack) {
    int calls = 0;
    // 99 lies beyond the catalog, 9 has a null object and 7 has no fill. The first two give the
    // same warning with their own number. None calls back, so a caller waiting for the callback
    // gets no signal in these cases.
    for (int entry : {99, 9, 7}) effects->FadeEntryChildren(entry, 0.5f, [&] { ++calls; });
    runtime->RunFor(1.0, 0.05);
    EXPECT_EQ(calls, 0);
    const auto warnings = log.Entries(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_THAT(warnings[0].text, testing::EndsWith(FormatText(texts::kBoardNoEntry, {"99"})));
    EXPECT_THAT(warnings[1].text, testing::EndsWith(FormatText(texts::kBoardNoEntry, {"9"})));
    EXPECT_THAT(warnings[2].text, testing::EndsWith(FormatText(texts::kEntryFadeNoFill, {"7"})));
}

// The two operations differ in result: the row container loses its children, while the first list
// keeps them and merely has them switched off.
TEST_F(ChildGroups, ContainersAreClearedAndHiddenChildByChild) {
    GameObject* rows = GameObject::CreateUI("rows");
    GameObject* list = GameObject::CreateUI("list");
    for (int i = 0; i < 3; ++i) {
        Child(rows, "row " + std::to_string(i));
        Child(list, "item " + std::to_string(i));
    }
    effects->rowContainer = rows;
    effects->listContainerA = list->transform();
    effects->ClearChildren();
    effects->HideChildrenOfFirstList();
    // Code that fills the container again in the same frame still sees the old rows in childCount.
    EXPECT_EQ(rows->transform()->childCount(), 3);  // destroyed at the end of the frame
    Step();
    EXPECT_EQ(rows->transform()->childCount(), 0);
    for (Transform* item : list->transform()->children()) EXPECT_FALSE(item->gameObject()->activeSelf());

    effects->rowContainer = nullptr;
    effects->listContainerA = nullptr;
    effects->ClearChildren();
    effects->HideChildrenOfFirstList();
    EXPECT_TRUE(log.Contains(texts::kGroupsNoRowContainer));
    // Both containers are missing, but just the list is reported as an error; the row container's
    // message is logged at another level.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_THAT(log.Errors()[0].text, testing::EndsWith(texts::kGroupsNoFirstList));
}

// The overlay methods treat a missing object differently: hiding is silent, because the wanted
// state already holds, while showing warns, because the request cannot be met.
TEST_F(ChildGroups, TheOverlayObjectIsShownAndHidden) {
    GameObject* overlay = GameObject::CreateUI("overlay");
    overlay->SetActive(false);
    effects->overlayObject = overlay;
    effects->ShowOverlayObject();
    EXPECT_TRUE(overlay->activeSelf());
    effects->HideOverlayObject();
    EXPECT_FALSE(overlay->activeSelf());
    effects->overlayObject = nullptr;
    effects->HideOverlayObject();  // nothing to hide: no word
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
    effects->ShowOverlayObject();
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 1u);
    EXPECT_TRUE(log.Contains(texts::kNoOverlayObject));
}

TEST_F(ChildGroups, ChildSwingsStartOnChildrenWithASwingAnimator) {
    GameObject* root = GameObject::CreateUI("numbered");
    auto* first = Child(root, "first")->AddComponent<SwingAnimator>();
    // The child without an animator stands between the other two, so the third swinging proves
    // that the loop passes over it after warning.
    Child(root, "plain");
    auto* third = Child(root, "third")->AddComponent<SwingAnimator>();
    effects->numberedGroupRoot = root;
    effects->StartChildSwings();
    EXPECT_TRUE(first->IsSwinging());
    EXPECT_TRUE(third->IsSwinging());
    ASSERT_EQ(log.Entries(LogLevel::Warning).size(), 1u);
    EXPECT_THAT(log.Entries(LogLevel::Warning)[0].text,
                testing::EndsWith(FormatText(texts::kSwingsNoAnimator, {"plain"})));
    // Checked before a frame has run: starting a swing places the object at one end of its arc,
    // turned by -angle about z.
    EXPECT_EQ(first->transform()->localRotation(), Quaternion::Euler(0, 0, -first->angle));

    effects->numberedGroupRoot = nullptr;
    effects->StartChildSwings();
    EXPECT_TRUE(log.Contains(texts::kSwingsNoRoot));
}

TEST_F(ChildGroups, GraphicColoursScaleEveryImageAndTextButNotTheirAlpha) {
    GameObject* root = GameObject::CreateUI("root");
    auto* image = root->AddComponent<Image>();
    image->SetColor({0.8f, 0.4f, 1.0f, 0.5f});
    // The text components sit below an inactive object, one on it and one a level deeper. A search
    // limited to active objects would miss both.
    GameObject* hidden = Child(root, "hidden", false);
    auto* pro = hidden->AddComponent<TextMeshProUGUI>();
    pro->SetColor({1, 1, 1, 1});
    auto* plain = Child(hidden, "plain")->AddComponent<Text>();
    plain->SetColor({0.2f, 0.2f, 0.2f, 0.25f});

    UiEffects::ScaleGraphicColours(root, 0.5f);
    // Each colour channel is multiplied by 0.5 and alpha is kept: 0.8, 0.4, 1.0 become 0.4, 0.2,
    // 0.5, with alpha still 0.5. The root's own image is included as well as its descendants.
    EXPECT_EQ(image->color(), Color(0.4f, 0.2f, 0.5f, 0.5f));
    EXPECT_EQ(pro->color(), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(plain->color(), Color(0.1f, 0.1f, 0.1f, 0.25f));

    UiEffects::ScaleGraphicColours(nullptr, 2);
    EXPECT_TRUE(log.Contains(texts::kGraphicColoursNoRoot));
}

TEST_F(ChildGroups, TintsReplaceEarlierTweensOfTheImage) {
    GameObject* object = GameObject::CreateUI("tinted");
    auto* image = object->AddComponent<Image>();
    image->SetColor(Color::red());
    effects->imageObject = object;
    // A two-second tween towards blue is left running on purpose, so that the tint started next
    // has something to replace.
    DOColor(image, Color::blue(), 2.0f);

    Tweener grey = effects->TintImageGrey(0.5f);
    EXPECT_TRUE(grey.IsActive());
    // 2.5 s is past the end of both tweens. Had the blue one survived the 0.5 s grey tint, it
    // would have finished later and left the image blue.
    runtime->RunFor(2.5, 0.05);
    EXPECT_EQ(image->color(), Color(0.7f, 0.7f, 0.7f, 1));

    effects->TintImageWhite(0.3f);
    runtime->RunFor(0.4, 0.05);
    EXPECT_EQ(image->color(), Color::white());

    // First the object exists without an Image, then the object reference itself is null. Both
    // return an inactive tween and add one warning.
    Object::DestroyImmediate(image);
    EXPECT_FALSE(effects->TintImageWhite(0.3f).IsActive());
    effects->imageObject = nullptr;
    EXPECT_FALSE(effects->TintImageGrey(0.3f).IsActive());
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 2u);
}

TEST_F(ChildGroups, SettlingUndoesAMoveMadeLaterInTheSameFrame) {
    GameObject* panel = GameObject::CreateUI("panel");
    panel->SetActive(false);
    // This is the place to settle at, so it has to be set before ActivateAndSettle reads it.
    panel->rectTransform()->SetAnchoredPosition({10, 20});
    Tweener settle = UiEffects::ActivateAndSettle(panel);
    EXPECT_TRUE(panel->activeSelf());
    // Moving the panel after the call imitates layout code that runs later in the frame. The tween
    // takes its start from this position when it first runs; with a start recorded at the call, x
    // would stay at 10 and the halfway check would fail.
    panel->rectTransform()->SetAnchoredPosition({100, 100});
    runtime->RunFor(0.25, 0.05);
    const Vector2 halfway = panel->rectTransform()->anchoredPosition();
    EXPECT_GT(halfway.x, 10.0f);
    EXPECT_LT(halfway.x, 100.0f);
    runtime->RunFor(0.3, 0.05);
    EXPECT_EQ(panel->rectTransform()->anchoredPosition(), Vector2(10, 20));
    EXPECT_FALSE(settle.IsActive());

    // An object made without CreateUI is still activated, but there is nothing to settle and the
    // returned tween is inactive. This and the null object account for the two warnings.
    GameObject* plain = GameObject::Create("plain");
    plain->SetActive(false);
    EXPECT_FALSE(UiEffects::ActivateAndSettle(plain).IsActive());
    EXPECT_TRUE(plain->activeSelf());
    EXPECT_FALSE(UiEffects::ActivateAndSettle(nullptr).IsActive());
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 2u);
}

// ---- In the game scene ----

class GroupsInTheEntryScene : public testing_support::EntrySceneFixture {};

// Runs the operations on the entry scene's own objects, where a missing child or reference would
// appear as a warning or error at the end.
TEST_F(GroupsInTheEntryScene, GroupResetsAndAnEntryFadeRunWithoutWarnings) {
    UiEffects* effects = UiEffects::Instance();
    ASSERT_NE(effects, nullptr);
    effects->ResetChildGroupsExcept({2});
    effects->ResetChildGroups();
    effects->ShowChildByName({1, 2}, 1);
    // The highlight gets 0.3 s for its 0.2 s duration, so the fill is full before the fade starts;
    // the fade is then seen to take it from 1 to 0.
    effects->HighlightEntry(4, core_texts::kKindName2, 0.2f, false, true);
    runtime->RunFor(0.3, 0.05);
    Image* highlight = ThemeCatalog::Instance()
                           ->FindEntryByNumber(4)
                           ->target->transform()
                           ->Find(texts::kFillChild)
                           ->GetComponent<Image>();
    EXPECT_EQ(highlight->fillAmount(), 1.0f);
    bool faded = false;
    effects->FadeEntryChildren(4, 0.5f, [&] { faded = true; });
    runtime->RunFor(0.6, 0.05);
    EXPECT_TRUE(faded);
    EXPECT_EQ(highlight->fillAmount(), 0.0f);
    effects->SetChildGroupAlpha();
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
