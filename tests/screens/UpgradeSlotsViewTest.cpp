// The upgrade slots view: costs, cycles on the pinned UTC clock, slot 8's stages, bounded sprite sets, and
// upgrades against the HTTP test peer (granted, refused, failed).
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "api/ApiTexts.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/WallClock.h"
#include "engine/text/Invariant.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/ScreensTexts.h"
#include "screens/UpgradeSlotsView.h"
#include "support/ApiPeerTest.h"
#include "support/EconomyParts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::screens_texts;

namespace {

// Whole seconds since the Unix epoch. The fixture multiplies them by 1'000'000 for PinUtc, while
// Ago subtracts from them directly.
constexpr std::int64_t kNow = 1'767'225'600;  // 2026-01-01T00:00:00Z
const std::string kUpgradePath(api_texts::kUpgradeSlotPath);

// Fixture holding one view with kSlotCount slots built in code. The view's lists run in parallel:
// slot number n owns index n - 1 in each of them, so a new per-slot list must be filled in the
// same loop.
class UpgradeSlots : public testing_support::ApiPeerTest {
protected:
    UpgradeSlots() : parts(100000) {
        // Pinned before the view exists, so the start times from Ago and the view's own reading of
        // the clock share one origin.
        WallClock::PinUtc(kNow * 1'000'000);
        // Filled before it wakes, as a scene file would: the view wires its buttons on wake.
        GameObject* host = GameObject::CreateUI("slots");
        host->SetActive(false);
        view = host->AddComponent<UpgradeSlotsView>();
        view->gameController = parts.controller;
        for (int e = 0; e < UpgradeSlotsView::kSlotCount; ++e) {
            // Object names count from 1 like slot numbers, while e, the index into the view's
            // lists, counts from 0.
            Transform* slot = GameObject::CreateUI("slot" + std::to_string(e + 1), view->transform())->transform();
            // Without a parent the image goes directly under the slot; only the timer and
            // next-level images pass one.
            auto image = [slot](const std::string& name, Transform* parent = nullptr) {
                return GameObject::CreateUI(name, parent ? parent : slot)->AddComponent<Image>();
            };
            auto label = [slot](const std::string& name) {
                return GameObject::CreateUI(name, slot)->AddComponent<TextMeshProUGUI>();
            };
            // The timer image gets a group object around it because the tests read visibility from
            // the image's parent. The next-level image below is wrapped for the same reason.
            view->timerImages.emplace_back(image("timer", GameObject::CreateUI("timer group", slot)->transform()));
            view->slotImages.emplace_back(image("picture"));
            view->currentLevelImages.emplace_back(image("current"));
            view->nextLevelImages.emplace_back(image("next", GameObject::CreateUI("next group", slot)->transform()));
            view->costLabels.emplace_back(label("cost"));
            view->extraMarkers.emplace_back(GameObject::CreateUI("extra", slot));
            view->levelLabels.emplace_back(label("level"));
            view->nextLevelLabels.emplace_back(label("next level"));
            view->levelNameLabels.emplace_back(label("level name"));
            view->nextLevelNameLabels.emplace_back(label("next level name"));
            view->slotFrames.emplace_back(image("frame"));
            view->readyMarkers.emplace_back(GameObject::CreateUI("ready", slot));
            view->lockOverlays.emplace_back(GameObject::CreateUI("lock", slot));
            view->upgradeButtons.emplace_back(GameObject::CreateUI("upgrade", slot)->AddComponent<Button>());
            // Each set holds five sprites of its own, named after the set, so a picture taken from
            // the wrong slot or the wrong level fails a pointer comparison.
            view->SpriteSets.push_back({testing_support::MakeTestSprites(5, "set" + std::to_string(e) + "-")});
        }
        // Seven stages give the indexes 0 to 6, so 6 is the highest that slot 8's rows can show.
        view->stageSprites = testing_support::MakeTestSprites(7, "stage");
        // Each row gets a single entry, since the stage test reads index 0 alone. The marker child
        // is a sibling of the image, under the same holder.
        for (auto* row : {&view->stageImagesA, &view->stageImagesB}) {
            Transform* holder = GameObject::CreateUI("stage", view->transform())->transform();
            GameObject::CreateUI(std::string(texts::kUpgradeStageMarkerChild), holder)->SetActive(false);
            row->emplace_back(GameObject::CreateUI("stage image", holder)->AddComponent<Image>());
        }
        view->specialLockedView = GameObject::CreateUI("special locked");
        view->specialOpenView = GameObject::CreateUI("special open");
        view->lockedMaterial = testing_support::MakeTestSprite("locked");
        // The lists have to be complete here: a button added after the wake would miss the wiring
        // that the click test depends on.
        host->SetActive(true);
        Step();
    }

    // Slot data with the given records and start times, then a refresh.
    void Show(std::vector<UpgradeSlotRecord> slots, UpgradeSlotTimes times = {}) {
        view->slotData = UpgradeSlotData{std::move(slots), std::move(times)};
        view->RefreshAll();
    }
    // An open record has 1 as its second and fourth arguments; the locked slot's test passes 0 for
    // both.
    static UpgradeSlotRecord Open(int number, int level) {
        return testing_support::SlotRecord(number, 1, level, 1);
    }
    // Counts back from kNow and not from the running clock, so the span is exact only until a test
    // steps time forward.
    static std::string Ago(std::chrono::seconds span) { return FormatUtcDateTime(kNow - span.count()); }
    static void ScriptUpgrade(int status, const std::string& body, int delayMs = 0) {
        Script(kUpgradePath, status, body, delayMs);
    }
    // Takes a slot number from 1, not an index; 0 would read outside the list. activeSelf is the
    // object's own flag, whatever its parents' state.
    bool Shown(const std::vector<Ref<GameObject>>& objects, int number) const {
        return objects[static_cast<std::size_t>(number - 1)]->activeSelf();
    }
    GameObject* TimerGroup(int number) const {
        return view->timerImages[static_cast<std::size_t>(number - 1)]->transform()->parent()->gameObject();
    }
    // Looks a sprite up and sets nothing. Both arguments are indexes from 0: SetSprite(3, 1) is
    // the picture of slot 4 at level 2.
    Sprite* SetSprite(int set, int index) const {
        return view->SpriteSets[static_cast<std::size_t>(set)].sprites[static_cast<std::size_t>(index)].Get();
    }
    // Built before the constructor body runs, because the body hands parts.controller to the view.
    testing_support::EconomyParts parts;
    UpgradeSlotsView* view = nullptr;
};

// The level passed in is the current one, and the cost is that of leaving it. Level 0 costs
// nothing, and a level past the table keeps the last entry: slot 3 at level 5 still costs
// kUpgradeCostsB[4].
TEST_F(UpgradeSlots, CostsFollowTheSlotsTableAndCycleLengthsFollowTheLevel) {
    struct Case {
        int number, level, cost;
    } cases[] = {{1, 0, 0},
                 {1, 1, texts::kUpgradeCostsB[1]},
                 {3, 4, texts::kUpgradeCostsB[4]},
                 {3, 5, texts::kUpgradeCostsB[4]},
                 {9, 2, texts::kUpgradeCostsC[2]},
                 {10, 2, texts::kUpgradeCostsA[2]},
                 {10, 7, texts::kUpgradeCostsA[4]}};
    for (const Case& c : cases) EXPECT_EQ(UpgradeSlotsView::GetUpgradeCost(c.number, c.level), c.cost) << c.number;
    // Slots 9 and 10 are checked against different tables above, yet must cost the same at each of
    // these levels, so a change to one table needs the same change in the other.
    for (int level = 1; level <= 5; ++level)
        EXPECT_EQ(UpgradeSlotsView::GetUpgradeCost(9, level), UpgradeSlotsView::GetUpgradeCost(10, level));
    using std::chrono::hours;
    // Higher levels run shorter cycles: a week at level 1, three hours at level 5. A level past 5
    // gets the largest span there is, and adding a start time to that would overflow.
    EXPECT_EQ(UpgradeSlotsView::GetCycleDuration(1), hours(168));
    EXPECT_EQ(UpgradeSlotsView::GetCycleDuration(5), hours(3));
    EXPECT_EQ(UpgradeSlotsView::GetCycleDuration(6), std::chrono::seconds::max());
}

TEST_F(UpgradeSlots, ACycleFillsOnTheUtcClockWhateverTheLocalZoneAndEndsReady) {
    // Were the start read as local time, three hours of offset would move it, and the fill would
    // not be two thirds.
    WallClock::SetLocalOffsetMinutes(180);  // the start is UTC: no shift by the zone
    UpgradeSlotTimes times;
    times.slot1 = Ago(std::chrono::hours(2));  // level 5: 3 hours
    Show({Open(1, 5)}, times);
    Image* timer = view->timerImages[0].Get();
    // Two of three hours are gone. The tolerance of 1e-4 is about one second of a three-hour
    // cycle.
    EXPECT_NEAR(timer->fillAmount(), 2.0f / 3.0f, 1e-4f);
    EXPECT_TRUE(TimerGroup(1)->activeSelf());
    EXPECT_FALSE(Shown(view->readyMarkers, 1));

    // Thirty steps of 60 seconds bring the elapsed time to 2.5 hours.
    Steps(30, 60.0);  // half an hour
    EXPECT_NEAR(timer->fillAmount(), 2.5f / 3.0f, 1e-3f);
    // Together 62 minutes on top of the first two hours, so the cycle is two minutes past its end.
    Steps(32, 60.0);
    EXPECT_FALSE(TimerGroup(1)->activeSelf());
    EXPECT_TRUE(Shown(view->readyMarkers, 1));
}

// Level 5 gives each case a three-hour cycle. A cycle that ends at this very moment counts as
// ended. Unreadable text and a date before 2000 both show neither timer nor ready marker, but only
// the unreadable one logs a warning.
TEST_F(UpgradeSlots, EachStartTimeIsJudgedOnItsOwn) {
    struct Case {
        const char* what;
        std::string start;
        bool timer, ready, warned;
    } cases[] = {
        {"ending exactly now", Ago(std::chrono::hours(3)), false, true, false},
        {"not a date", "yesterday at noon", false, false, true},
        {"before 2000", "1999-12-31 23:00:00", false, false, false},
        {"empty on an open slot", "", false, true, false},
        {"running", Ago(std::chrono::hours(1)), true, false, false},
    };
    for (const Case& c : cases) {
        log.Clear();
        // Both objects are switched off first, because two cases expect neither; one left on by
        // the case before would be taken for this case's result.
        view->readyMarkers[1]->SetActive(false);
        TimerGroup(2)->SetActive(false);
        UpgradeSlotTimes times;
        times.slot2 = c.start;
        Show({Open(2, 5)}, times);
        EXPECT_EQ(TimerGroup(2)->activeSelf(), c.timer) << c.what;
        EXPECT_EQ(Shown(view->readyMarkers, 2), c.ready) << c.what;
        // Exactly one warning is allowed, so a refresh that reads the same bad text twice and
        // warns each time fails.
        EXPECT_EQ(log.Entries(LogLevel::Warning).size(), c.warned ? 1u : 0u) << c.what;
        EXPECT_TRUE(log.Errors().empty()) << c.what;
    }
}

// The start time lies an hour back, which would show a running timer on an open slot; the lock has
// to win over it.
TEST_F(UpgradeSlots, ALockedSlotShowsItsLockAndNoCycle) {
    UpgradeSlotTimes times;
    times.slot3 = Ago(std::chrono::hours(1));
    Show({testing_support::SlotRecord(3, 0, 2, 0)}, times);
    EXPECT_TRUE(Shown(view->lockOverlays, 3));
    EXPECT_EQ(view->slotImages[2]->material(), view->lockedMaterial.Get());
    EXPECT_EQ(view->slotFrames[2]->material(), view->lockedMaterial.Get());
    EXPECT_FALSE(TimerGroup(3)->activeSelf());
}

// Two index rules meet here. At level 2 the current name is entry 1 and the next name entry 2,
// that is level - 1 and level, while the cost is entry 2, the level itself.
TEST_F(UpgradeSlots, ASlotShowsItsLevelAndTheTopLevelOffersNoUpgrade) {
    Show({Open(4, 2), Open(5, 5)});
    EXPECT_EQ(view->costLabels[3]->text(),
              FormatText(texts::kUpgradeCostFormat, {ThemeCatalog::NumberFormat.Format(texts::kUpgradeCostsB[2])}));
    EXPECT_EQ(view->levelNameLabels[3]->text(), texts::kUpgradeLevelNames[1]);
    EXPECT_EQ(view->nextLevelNameLabels[3]->text(), texts::kUpgradeLevelNames[2]);
    EXPECT_EQ(view->nextLevelImages[3]->sprite(), SetSprite(3, 2));
    EXPECT_EQ(view->slotImages[3]->sprite(), SetSprite(3, 1));
    EXPECT_TRUE(view->upgradeButtons[3]->gameObject()->activeSelf());

    // Level 5 is the top, so the button, the cost and the next-level group all disappear, not just
    // the button.
    EXPECT_FALSE(view->upgradeButtons[4]->gameObject()->activeSelf());
    EXPECT_FALSE(view->costLabels[4]->gameObject()->activeSelf());
    EXPECT_FALSE(view->nextLevelImages[4]->transform()->parent()->gameObject()->activeSelf());
}

// Level 9 would be index 8, which is held to 4, the last picture.
TEST_F(UpgradeSlots, LevelsOutsideTheSpriteSetShowTheNearestPictureWithOneWarning) {
    Show({Open(6, 9)});  // server data past the five pictures
    EXPECT_EQ(view->slotImages[5]->sprite(), SetSprite(5, 4));
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 1u);

    log.Clear();
    // With no pictures at all there is no nearest one, so the slot's sprite becomes null and the
    // refresh must still get through.
    view->SpriteSets[5].sprites.clear();
    Show({Open(6, 2)});
    EXPECT_EQ(view->slotImages[5]->sprite(), nullptr);
    EXPECT_FALSE(log.Entries(LogLevel::Warning).empty());
}

// The rows climb in turn: level 2 has both at stage 0, and level 3 moves row A to 1 while B stays
// at 0. Level 20 lies past the seven stages and stays at 6.
TEST_F(UpgradeSlots, SlotEightsStageRowsFollowItsLevel) {
    struct Case {
        int level, special, stageA, stageB;  // -1: unchanged
        bool open;
    } cases[] = {{1, 1, 0, -1, true}, {2, 1, 0, 0, true}, {14, 1, 6, 6, true}, {20, 1, 6, 6, true}, {3, 0, 1, 0, false}};
    for (const Case& c : cases) {
        // Cleared before each case so that an unchanged row reads as null; a sprite from the case
        // before would hide the difference.
        for (auto* row : {&view->stageImagesA, &view->stageImagesB}) (*row)[0]->SetSprite(nullptr);
        // This value, not the level or the record, decides between the open and the locked view:
        // the last case has an open record and still expects the locked one.
        PlayerStore::currentRecord->extraValue9 = c.special;
        Show({testing_support::SlotRecord(8, 1, c.level, 1)});
        auto stage = [&](int s) { return s < 0 ? nullptr : view->stageSprites[static_cast<std::size_t>(s)].Get(); };
        EXPECT_EQ(view->stageImagesA[0]->sprite(), stage(c.stageA)) << c.level;
        EXPECT_EQ(view->stageImagesB[0]->sprite(), stage(c.stageB)) << c.level;
        EXPECT_EQ(view->specialOpenView->activeSelf(), c.open) << c.level;
        EXPECT_EQ(view->specialLockedView->activeSelf(), !c.open) << c.level;
    }
    EXPECT_EQ(view->slotImages[7]->sprite(), SetSprite(7, 4));  // level 20 held to the set's last picture
}

TEST_F(UpgradeSlots, AGrantedUpgradePaysOnceAndRaisesTheLevel) {
    const int cost = UpgradeSlotsView::GetUpgradeCost(1, 1);
    // A balance equal to the cost has to be enough, which a strict comparison would refuse.
    PlayerStore::prices->balance = cost;  // exactly enough
    Show({Open(1, 1)});
    ScriptUpgrade(200, R"({"success":true,"message":"ok"})", 300);
    view->upgradeButtons[0]->onClick.Invoke();
    view->upgradeButtons[0]->onClick.Invoke();  // during the animation: nothing more
    // The cost leaves the balance and its label at the click, before any reply has arrived.
    EXPECT_EQ(parts.Balance(), 0);
    EXPECT_EQ(parts.balanceLabel->text(), "0");
    EXPECT_FALSE(view->upgradeButtons[0]->interactable());
    // The request and the animation finish independently, so the wait covers both.
    ASSERT_TRUE(PumpUntil([&] { return Received(kUpgradePath).size() == 1 && !view->IsAnimating(1); }));
    // Longer than the scripted 300 ms delay, so the grant is handled and a second request would
    // have shown up before the checks.
    PumpFor(std::chrono::milliseconds(400));

    EXPECT_EQ(Received(kUpgradePath).size(), 1u);
    EXPECT_EQ(view->slotData->slots[0].level, 2);
    EXPECT_EQ(view->levelLabels[0]->text(), FormatText(texts::kUpgradeLevelFormat, {"2"}));
    EXPECT_EQ(view->slotImages[0]->sprite(), SetSprite(0, 1));
    EXPECT_TRUE(view->upgradeButtons[0]->interactable());
    EXPECT_EQ(parts.Balance(), 0);
}

// The balance in the reply replaces the locally reduced one, and the label follows. A grant
// without that field, as in the test above, leaves the local result standing.
TEST_F(UpgradeSlots, AGrantThatCarriesTheServicesBalanceShowsIt) {
    Show({Open(1, 1)});
    ScriptUpgrade(200, R"({"success":true,"message":"ok","data":{"balance":1234}})");
    view->UpgradeSlot(1);
    ASSERT_TRUE(PumpUntil([&] { return parts.Balance() == 1234; }));
    EXPECT_EQ(parts.balanceLabel->text(), "1234");
}

TEST_F(UpgradeSlots, TooLittleBalanceShowsTheToastAndSendsNothing) {
    // One short of the cost, the closest balance that must be refused.
    PlayerStore::prices->balance = UpgradeSlotsView::GetUpgradeCost(2, 1) - 1;
    Show({Open(2, 1)});
    view->UpgradeSlot(2);
    // A few frames let a wrongly started request go out before the path is checked for being
    // empty.
    Steps(5);
    EXPECT_TRUE(parts.ErrorToast(texts::kUpgradeNotEnoughBalance));
    EXPECT_EQ(parts.Balance(), UpgradeSlotsView::GetUpgradeCost(2, 1) - 1);
    EXPECT_TRUE(Received(kUpgradePath).empty());
    EXPECT_EQ(view->slotData->slots[0].level, 1);
}

// The cost is taken before the answer, so each kind of failure has to return it. The 1500 ms
// delays put the answer after the animation has raised the level, where the level must go back
// too. The same refusal shows a different toast on each side of that moment.
TEST_F(UpgradeSlots, ARefusedOrFailedUpgradeGivesTheCostAndTheLevelBack) {
    struct Case {
        const char* what;
        int status;
        std::string body;
        int delayMs;
        std::string_view toast;
    } cases[] = {
        {"refused after the level rose", 200, R"({"success":false,"message":"slot-max-level"})", 1500,
         texts::kUpgradeRefusedSecond},
        {"failed after the level rose", 500, "{}", 1500, texts::kUpgradeRequestFailed},
        {"refused before the level rose", 200, R"({"success":false,"message":"slot-busy"})", 0,
         texts::kUpgradeRefusedFirst},
    };
    for (const Case& c : cases) {
        peer->Post("/http/reset");
        // The wait below ends when this panel is active, so one left open by the case before would
        // end it at once.
        parts.effects->errorPanel->SetActive(false);
        PlayerStore::prices->balance = 50000;
        Show({Open(3, 2)});
        ScriptUpgrade(c.status, c.body, c.delayMs);
        view->UpgradeSlot(3);
        EXPECT_EQ(parts.Balance(), 50000 - UpgradeSlotsView::GetUpgradeCost(3, 2)) << c.what;
        // Small frames: the answer without a delay comes before the animation raises the level.
        ASSERT_TRUE(PumpUntil([&] { return parts.effects->errorPanel->activeSelf(); })) << c.what;
        // Frames after the toast let a still running animation finish; if it raised the level in
        // spite of the refusal, the checks below would see it.
        Steps(200);
        EXPECT_TRUE(parts.ErrorToast(c.toast)) << c.what;
        EXPECT_EQ(parts.Balance(), 50000) << c.what;
        EXPECT_EQ(parts.balanceLabel->text(), "50000") << c.what;
        // Records are found by position in the data: slot 3 is the only one given, so it sits at
        // 0, while its labels and images are at index 2.
        EXPECT_EQ(view->slotData->slots[0].level, 2) << c.what;
        EXPECT_EQ(view->levelLabels[2]->text(), FormatText(texts::kUpgradeLevelFormat, {"2"})) << c.what;
        EXPECT_EQ(view->slotImages[2]->sprite(), SetSprite(2, 1)) << c.what;
        EXPECT_TRUE(view->upgradeButtons[2]->interactable()) << c.what;
    }
}

// A key's number is not its slot number: Key4 belongs to slot 1 and Key8 to slot 10. A caller has
// to test for -1 before turning the answer into an index.
TEST_F(UpgradeSlots, LookUpsAnswerMinusOneForWhatTheyDoNotHold) {
    EXPECT_EQ(view->LookupSlotId(UpgradeSlotKey::Key4), 1);
    EXPECT_EQ(view->LookupSlotId(UpgradeSlotKey::Key8), 10);
    EXPECT_EQ(view->LookupSlotId(static_cast<UpgradeSlotKey>(12)), -1);
    EXPECT_EQ(view->GetSlotNumberForCounter(core_texts::kNamedCounterKey1), 4);
    EXPECT_EQ(view->GetSlotNumberForCounter("no such counter"), -1);
}

}  // namespace
