// The action board against the HTTP test peer: entry states and their countdowns on the manual clock, the
// opening of locked slots, claims on an entry, and bundle purchases with their flying icons.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/TextFormat.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "match/ActionBoardView.h"
#include "screens/shop/LowBalancePanel.h"
#include "match/MatchTexts.h"
#include "match/BoardKinds.h"
#include "screens/UpgradeSlotsView.h"
#include "support/ApiPeerTest.h"
#include "support/EconomyParts.h"
#include "ui/rewards/RewardClaimButton.h"
#include "ui/rewards/RewardSequence.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::match_texts;

namespace {

const std::string kKind0(kBoardKinds[0]);  // slot 4
// The peer scripts and records addresses with a leading slash, which the text constants lack. This
// path also ends in the kind, so it matches state requests for kind 0 alone. It must stay below
// kKind0, because namespace-scope objects in one file are initialised from top to bottom.
const std::string kEntryPath = "/" + std::string(texts::kEntryStatePath) + kKind0;
const std::string kBundlePath = "/" + std::string(texts::kBundlePath);
const std::string kClaimPath = "/board/claim";

// Builds the service's answer about one entry. The flag is written as a bare JSON word and the
// numbers without quotes, so the fields arrive with their proper types.
std::string EntryState(bool available, int total, int remaining, int slot, int count) {
    return R"({"success":true,"message":"ok","available":)" + std::string(available ? "true" : "false") +
           R"(,"totalSeconds":)" + std::to_string(total) + R"(,"remainingSeconds":)" + std::to_string(remaining) +
           R"(,"slotNumber":)" + std::to_string(slot) + R"(,"count":)" + std::to_string(count) + "}";
}

// The board with its nine entries, the upgrade-slots view (slot 6 locked with an intro, slot 7 locked
// without one, slot 10 absent), the reward sequence and the economy parts.
class ActionBoard : public testing_support::ApiPeerTest {
protected:
    // The economy parts are built before the body runs, which takes the controller and the balance
    // label from them. Purchase tests count from this starting balance of 100000.
    ActionBoard() : parts(100000) {
        GameObject* slotsHost = GameObject::Create("slots");
        slots = slotsHost->AddComponent<UpgradeSlotsView>();
        UpgradeSlotData data;
        for (int number : {1, 2, 3, 4, 5, 6, 7, 8, 9})
            data.slots.push_back(testing_support::SlotRecord(number, 1, 1, number == 6 || number == 7 ? 0 : 1));
        slots->slotData = data;
        // Markers are stored by position, so slot 4, the slot of kind 0, has its marker at index
        // 3.
        for (int i = 0; i < UpgradeSlotsView::kSlotCount; ++i)
            slots->readyMarkers.emplace_back(GameObject::Create("ready", slotsHost->transform()));
        // Slot 6 gets an intro of two entries. Slot 7 is locked as well but has none, which is the
        // failing case for kind 5.
        slots->intros = {RewardRecord{6, {{"first", "second"}}}};
        sequence = GameObject::CreateUI("sequence")->AddComponent<RewardSequence>();

        GameObject* host = GameObject::CreateUI("board");
        host->SetActive(false);  // filled before it wakes, as a scene file would
        board = host->AddComponent<ActionBoardView>();
        board->panel = GameObject::CreateUI("panel", host->transform());
        board->panel->SetActive(false);
        board->waitingIndicator = GameObject::CreateUI("waiting", host->transform());
        board->api = api;
        board->controller = parts.controller;
        // Entries are added in the order of kBoardKinds, so one index picks the kind, its entry
        // and its label.
        for (int k = 0; k < kBoardKindCount; ++k) {
            RewardEntryView entry;
            entry.kindObject = GameObject::CreateUI(std::string(kBoardKinds[static_cast<std::size_t>(k)]), host->transform());
            Transform* root = entry.kindObject->transform();
            GameObject* claim = GameObject::CreateUI("claim", root);
            claim->AddComponent<Button>();
            entry.claimButton = claim;
            entry.waitingObject = GameObject::CreateUI("waiting", root);
            entry.dayText = GameObject::CreateUI("day", root)->AddComponent<TextMeshProUGUI>();
            entry.timeText = GameObject::CreateUI("time", root)->AddComponent<TextMeshProUGUI>();
            entry.countText = GameObject::CreateUI("count", root)->AddComponent<TextMeshProUGUI>();
            entry.progressImage = GameObject::CreateUI("progress", root)->AddComponent<Image>();
            entry.statusText = GameObject::CreateUI("status", root)->AddComponent<TextMeshProUGUI>();
            board->entries.push_back(entry);
        }
        // Entry 0's claim button claims from the service.
        Transform* claimRoot = board->entries[0].claimButton->transform();
        // This component goes on entry 0's button alone, so claim tests have to work with kind 0.
        claimer = board->entries[0].claimButton->AddComponent<RewardClaimButton>();
        claimer->flyer = GameObject::CreateUI("flyer", claimRoot)->transform();
        claimer->target = GameObject::CreateUI("target", claimRoot)->transform();
        // The component's address is written without the leading slash that the peer's path
        // carries.
        claimer->requestAddress = kClaimPath.substr(1);
        claimer->counterKey = kKind0;
        claimer->api = api;

        // Bundles.
        board->confirmPanel = GameObject::CreateUI("confirm", host->transform());
        board->confirmPanel->SetActive(false);
        board->confirmText = GameObject::CreateUI("confirm text", host->transform())->AddComponent<TextMeshProUGUI>();
        board->confirmButton = GameObject::CreateUI("confirm button", host->transform())->AddComponent<Button>();
        board->cancelButton = GameObject::CreateUI("cancel button", host->transform())->AddComponent<Button>();
        // The icon serves as a template and stays inactive. It has no parent, so it is never
        // counted among the children of iconParent.
        GameObject* icon = GameObject::CreateUI("icon");
        icon->AddComponent<Image>();
        icon->SetActive(false);
        board->iconPrefab = icon;
        board->kindSprites = testing_support::MakeTestSprites(kBoardKindCount, "kind");
        board->fallbackSprite = testing_support::MakeTestSprite("fallback");
        // The three origins lie far apart on the x axis, so an icon's position tells which of them
        // it started from.
        for (auto [origin, x] : {std::pair{&board->originSingle, 10.0f}, std::pair{&board->originTen, 200.0f},
                                 std::pair{&board->originHundred, 400.0f}}) {
            *origin = GameObject::CreateUI("origin", host->transform())->transform();
            (*origin)->SetPosition({x, 0, 0});
        }
        board->flyTarget = GameObject::CreateUI("fly target", host->transform())->transform();
        board->flyTarget->SetPosition({0, 500, 0});
        // The labels start at "0" because arriving icons raise the number shown there.
        for (int k = 0; k < kBoardKindCount; ++k) {
            board->kindLabels.emplace_back(GameObject::CreateUI("kind label", host->transform())->AddComponent<TextMeshProUGUI>());
            board->kindLabels.back()->SetText("0");
        }
        // The board writes to the same label that the economy parts hold, so tests can read the
        // balance text through either.
        board->balanceLabel = parts.balanceLabel;
        board->iconParent = GameObject::CreateUI("icons", host->transform());
        GameObject* lowBalance = GameObject::CreateUI("low balance", host->transform());
        lowBalance->SetActive(false);
        board->lowBalancePanel = lowBalance->AddComponent<LowBalancePanel>();
        board->lowBalancePanel->panel = lowBalance;
        // The board wakes here, after its references are filled in. The step that follows gives it
        // a first frame before a test begins.
        host->SetActive(true);
        Step();
    }

    // Returns a reference into the board's own list, so what a test reads is the live entry and
    // not a copy.
    RewardEntryView& Entry(int k = 0) { return board->entries[static_cast<std::size_t>(k)]; }
    // Opens kind 0 and pumps until its state is shown.
    void OpenKind0() {
        // The callback answers during the call itself, before the service has replied, so a true
        // answer does not mean the state is on screen. The waiting indicator going away marks
        // that. A failed ASSERT leaves this helper but not the test that called it.
        bool opened = false;
        board->PlayReward(0, [&](bool ok) { opened = ok; });
        EXPECT_TRUE(opened);
        ASSERT_TRUE(PumpUntil([&] { return !board->waitingIndicator->activeSelf(); }));
    }
    // Shown and usable are separate: while a claim runs the button is not interactable, whether or
    // not its object is active.
    bool ClaimShown() { return Entry().claimButton->activeSelf(); }
    bool ClaimUsable() { return Entry().claimButton->GetComponent<Button>()->interactable(); }

    // Owned by the fixture, unlike the raw pointers below, which refer to components that belong
    // to their game objects.
    testing_support::EconomyParts parts;
    UpgradeSlotsView* slots = nullptr;
    RewardSequence* sequence = nullptr;
    ActionBoardView* board = nullptr;
    RewardClaimButton* claimer = nullptr;
};

// ---- Entry states ----

TEST_F(ActionBoard, TheServicesEntryStateIsShownAndBounded) {
    // 90061 seconds is one day plus 3661, shown as "1" and "01:01:01". With a total of 0 the bar
    // is measured against seven days, 604800 seconds, so it is about 0.85 full. A remaining time
    // of 500 is cut to its total of 100, which gives "00:01:40" and an empty bar. With nothing
    // left to wait, the claim is offered even though the service says it is not available, but the
    // count falls back to x1 and the marker stays off.
    struct Case {
        const char* what;
        int status;
        std::string body;
        bool claim;
        std::string day, time, count;
        float fill;
        bool marker, error;
    } cases[] = {
        {"waiting, no total", 200, EntryState(false, 0, 90061, 4, 3), false, "1", "01:01:01", "x3",
         1.0f - 90061.0f / 604800.0f, false, false},
        {"waiting past its total", 200, EntryState(false, 100, 500, 4, 2), false, "0", "00:01:40", "x2", 0.0f, false,
         false},
        {"available", 200, EntryState(true, 50, 0, 4, 2), true, std::string(texts::kEntryAvailableDay),
         std::string(texts::kEntryAvailableTime), "x2", 1.0f, true, false},
        {"nothing left to wait", 200, EntryState(false, 50, 0, 4, 5), true, std::string(texts::kEntryAvailableDay),
         std::string(texts::kEntryAvailableTime), "x1", 1.0f, false, false},
        {"refused", 200, R"({"success":false,"message":"later"})", false, "7", "00:00:00", "x1", 0.0f, false, true},
        {"failed", 503, "{}", false, "7", "00:00:00", "x1", 0.0f, false, true},
    };
    for (const Case& c : cases) {
        // One board serves all the cases, so the log and slot 4's marker are cleared first.
        // Otherwise an error or marker from an earlier case would count for the next.
        log.Clear();
        slots->readyMarkers[3]->SetActive(false);
        Script(kEntryPath, c.status, c.body);
        OpenKind0();
        EXPECT_TRUE(Entry().kindObject->activeSelf()) << c.what;
        EXPECT_FALSE(Entry(1).kindObject->activeSelf()) << c.what;
        EXPECT_EQ(ClaimShown(), c.claim) << c.what;
        // The claim button and the waiting object exclude each other, so one flag in the table
        // covers both.
        EXPECT_EQ(Entry().waitingObject->activeSelf(), !c.claim) << c.what;
        EXPECT_EQ(Entry().dayText->text(), c.day) << c.what;
        EXPECT_EQ(Entry().timeText->text(), c.time) << c.what;
        EXPECT_EQ(Entry().countText->text(), c.count) << c.what;
        EXPECT_NEAR(Entry().progressImage->fillAmount(), c.fill, 1e-4f) << c.what;
        EXPECT_EQ(slots->readyMarkers[3]->activeSelf(), c.marker) << c.what;
        EXPECT_EQ(!log.Errors().empty(), c.error) << c.what;
    }
}

TEST_F(ActionBoard, ACountdownTicksOnceASecondAndEndsAvailable) {
    Script(kEntryPath, 200, EntryState(false, 10, 3, 4, 4));
    OpenKind0();
    EXPECT_EQ(Entry().timeText->text(), "00:00:03");
    Steps(61);  // just past one second
    EXPECT_EQ(Entry().timeText->text(), "00:00:02");
    EXPECT_FALSE(ClaimShown());
    // Together with the 61 steps before, this makes 186 steps, a little over the three seconds
    // that were left at 60 steps a second.
    Steps(125);
    EXPECT_TRUE(ClaimShown());
    EXPECT_TRUE(ClaimUsable());
    // The service sent a count of 4, but an entry that becomes available by its own countdown
    // shows x1.
    EXPECT_EQ(Entry().countText->text(), "x1");
    EXPECT_EQ(Entry().statusText->text(), texts::kKindAvailableTexts[0]);
}

TEST_F(ActionBoard, ANewStateStopsTheRunningCountdown) {
    Script(kEntryPath, 200, EntryState(false, 100, 50, 4, 1));
    OpenKind0();
    // The first answer left a countdown of 50 seconds running. The second makes the entry
    // available, and 200 steps are enough for a leftover countdown to tick three times.
    Script(kEntryPath, 200, EntryState(true, 100, 0, 4, 1));
    OpenKind0();
    Steps(200);
    EXPECT_EQ(Entry().timeText->text(), texts::kEntryAvailableTime);  // no countdown writes over it
}

TEST_F(ActionBoard, WithoutItsClientTheEntryWaitsSevenDaysAndTheIndicatorGoes) {
    // With no client there is no answer to wait for. The entry falls back to the same seven days
    // as after a failed request, and the indicator still has to go, or the helper's wait would
    // fail.
    board->api = nullptr;
    OpenKind0();
    EXPECT_EQ(Entry().dayText->text(), "7");
    EXPECT_TRUE(log.Contains(texts::kBoardNoClient));
}

TEST_F(ActionBoard, OpeningAKindThatCannotBeShownAnswersFalseOnce) {
    // 9 and -1 lie just outside the nine kinds. Kind 5 belongs to slot 7, which is locked without
    // an intro, and kind 8 to slot 10, which has no record.
    struct Case {
        int index;
        std::string error;
    } cases[] = {{9, FormatText(texts::kBoardIndexOutside, {texts::kKindFallbackName, "9"})},
                 {-1, FormatText(texts::kBoardIndexOutside, {texts::kKindFallbackName, "-1"})},
                 {5, FormatText(texts::kBoardIntroNotFound, {"7"})},
                 {8, FormatText(texts::kBoardSlotNotFound, {"10"})}};
    for (const Case& c : cases) {
        // Counting the answers catches a failure path that reports twice as well as one that never
        // reports.
        int answers = 0;
        bool opened = true;
        board->PlayReward(c.index, [&](bool ok) {
            ++answers;
            opened = ok;
        });
        EXPECT_EQ(answers, 1) << c.index;
        EXPECT_FALSE(opened) << c.index;
        EXPECT_TRUE(log.Contains(c.error)) << c.index;
    }
    EXPECT_TRUE(Received(kEntryPath).empty());
}

TEST_F(ActionBoard, ALockedSlotPlaysItsIntroInsteadOfOpening) {
    board->OpenBoard();
    Steps(60);
    bool opened = false;
    board->PlayReward(1, [&](bool ok) { opened = ok; });  // kind 1: slot 6
    // The answer is true although the entry does not open, because playing the intro also counts
    // as handling the request.
    EXPECT_TRUE(opened);
    EXPECT_EQ(sequence->currentReward.kind, 6);
    EXPECT_EQ(sequence->step, 0);
    Steps(60);
    // The board had been opened at the start of the test, and the intro closes it.
    EXPECT_FALSE(board->panel->activeSelf());

    int clicks = 0;
    board->slotButton6 = GameObject::CreateUI("slot 6 button")->AddComponent<Button>();
    board->slotButton6->onClick.AddListener([&] { ++clicks; });
    board->OpenSlot6();
    EXPECT_EQ(clicks, 0);  // still locked: the intro again
    // Records start at slot 1, so index 5 is slot 6. Once it is unlocked, OpenSlot6 runs the slot
    // button's listeners and the panel opens.
    slots->slotData->slots[5].unlocked = 1;
    board->OpenSlot6();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(board->panel->activeSelf());
}

// ---- Claims ----

TEST_F(ActionBoard, AfterAClaimEndsTheEntryShowsTheServicesStateAgain) {
    Script(kEntryPath, 200, EntryState(true, 50, 0, 4, 1));
    OpenKind0();
    struct Case {
        const char* what;
        int status;
        std::string body;
    } cases[] = {{"failed", 500, "{}"},
                 {"refused", 200, R"({"success":false,"message":"too soon"})"},
                 {"granted", 200, R"({"success":true,"message":"ok","newValue":"1/5","amount":1})"}};
    // A running total of state requests. Each case must add exactly one, which shows that the
    // board asks the service again whether the claim failed, was refused or was granted.
    std::size_t requests = Received(kEntryPath).size();
    for (const Case& c : cases) {
        Script(kClaimPath, c.status, c.body, 100);
        Entry().claimButton->GetComponent<Button>()->onClick.Invoke();
        // The button is locked as soon as the claim starts, which keeps a second press from
        // sending another one.
        EXPECT_FALSE(ClaimUsable()) << c.what;
        // The two waits have to come in this order. The indicator is still hidden while the claim
        // runs, so waiting for it first could end before the new state request has gone out.
        ASSERT_TRUE(PumpUntil([&] { return Received(kEntryPath).size() == requests + 1; })) << c.what;
        ASSERT_TRUE(PumpUntil([&] { return !board->waitingIndicator->activeSelf(); })) << c.what;
        Steps(120);
        ++requests;
        EXPECT_TRUE(ClaimShown()) << c.what;
        EXPECT_TRUE(ClaimUsable()) << c.what;
    }
}

// ---- Bundles ----

TEST_F(ActionBoard, BundlePricesFollowTheKindAndTheCount) {
    // Larger bundles cost less per piece: for kind 7, 100 pieces cost 400000 and not 100 * 5000.
    // For kind 8, 5 pieces cost 8000 in total, less than the 72000 for 10. An unknown kind still
    // gets a price, 9000 for ten, the same limit the next test uses for kind 0.
    struct Case {
        std::string kind;
        int count, price;
    } cases[] = {{std::string(kBoardKinds[7]), 1, 5000},   {std::string(kBoardKinds[7]), 100, 400000},
                 {std::string(kBoardKinds[8]), 10, 72000}, {std::string(kBoardKinds[8]), 5, 8000},
                 {kKind0, 100, 70000},                       {"no such kind", 10, 9000}};
    for (const Case& c : cases) EXPECT_EQ(ActionBoardView::BundlePrice(c.kind, c.count), c.price) << c.kind;
}

TEST_F(ActionBoard, TheConfirmationBuysOnlyWhenTheBalanceCoversThePrice) {
    // Ten of kind 0 cost 9000. A balance equal to the price is enough, and one less is not.
    for (int balance : {9000, 8999}) {
        // Clears the requests recorded in the previous round, so the count below covers this round
        // alone. The answer is scripted after the reset so that it is in place for the purchase.
        peer->Post("/http/reset");
        // The service refuses, so the balance stays the same in both rounds and the check at the
        // end of the loop holds for either.
        Script(kBundlePath, 200, R"({"success":false,"message":"later"})");
        PlayerStore::prices->balance = balance;
        board->lowBalancePanel->gameObject()->SetActive(false);
        // The purchase is passed in as an action and runs on confirmation, not when the panel
        // opens.
        board->ShowEntry(kKind0, 10, [&] { board->BuyBundle(kKind0, 10); });
        EXPECT_TRUE(board->confirmPanel->activeSelf());
        board->confirmButton->onClick.Invoke();
        EXPECT_FALSE(board->confirmPanel->activeSelf());
        // When the balance is too low no request goes out, so this wait ends at once.
        PumpUntil([&] { return !board->IsPurchasing(); });
        const bool enough = balance >= 9000;
        EXPECT_EQ(Received(kBundlePath).size(), enough ? 1u : 0u) << balance;
        EXPECT_EQ(board->lowBalancePanel->gameObject()->activeSelf(), !enough) << balance;
        EXPECT_EQ(parts.ErrorToast(texts::kBundleLowBalance), !enough) << balance;
        EXPECT_EQ(parts.Balance(), balance);
    }
}

TEST_F(ActionBoard, ABoughtBundleLowersTheBalanceOnceAndItsIconsRaiseTheKind) {
    // The answer carries a cost but no balance, so the board subtracts the cost itself: 100000 -
    // 1000 = 99000.
    Script(kBundlePath, 200, R"({"success":true,"message":"ok","kind":")" + kKind0 + R"(","cost":1000,"count":3})");
    board->BuyBundle(kKind0, 3);
    ASSERT_TRUE(PumpUntil([&] { return !board->IsPurchasing(); }));
    // The recorded body is a string inside the peer's own JSON, so it is parsed before being
    // compared.
    EXPECT_EQ(test::PeerJson::parse(Received(kBundlePath)[0]["body"].get<std::string>()),
              (test::PeerJson{{"kind", kKind0}, {"count", 3}}));
    EXPECT_EQ(parts.Balance(), 99000);
    EXPECT_EQ(parts.balanceLabel->text(), "99000");
    EXPECT_EQ(board->iconParent->transform()->childCount(), 1);  // one icon every 0.1 s
    // Two seconds cover the three launches, 0.1 s apart, and the flight of the last icon.
    Steps(120);
    EXPECT_EQ(board->kindLabels[0]->text(), "3");
    // The stored count of the kind rises along with its label.
    EXPECT_EQ(PlayerStore::prices->helper1Count, 3);
    EXPECT_EQ(board->iconParent->transform()->childCount(), 0);  // each destroyed on arrival
}

TEST_F(ActionBoard, TheServicesBalanceWinsAndTheBalanceNeverGoesBelowZero) {
    // In the first case 100000 - 1000 would give 99000, but the balance sent by the service
    // replaces that result. In the second the cost exceeds the balance, which stops at 0 instead
    // of going to -800000.
    struct Case {
        std::string body;
        int balance;
    } cases[] = {{R"({"success":true,"kind":"x","cost":1000,"count":1,"balance":4321})", 4321},
                 {R"({"success":true,"kind":"x","cost":900000,"count":1})", 0}};
    for (const Case& c : cases) {
        // Set again for each case, because the previous purchase has changed it.
        PlayerStore::prices->balance = 100000;
        Script(kBundlePath, 200, c.body);
        board->BuyBundle(kKind0, 1);
        ASSERT_TRUE(PumpUntil([&] { return !board->IsPurchasing(); }));
        EXPECT_EQ(parts.Balance(), c.balance);
        EXPECT_EQ(parts.balanceLabel->text(), std::to_string(c.balance));
    }
}

TEST_F(ActionBoard, AFailedOrRefusedBundleChangesNothingAndTheNextOneGoes) {
    Script(kBundlePath, 500, "{}");
    board->BuyBundle(kKind0, 1);
    // The first request is still in flight, so this call is dropped and not queued, as the single
    // recorded request shows.
    board->BuyBundle(kKind0, 1);  // one purchase at a time
    ASSERT_TRUE(PumpUntil([&] { return !board->IsPurchasing(); }));
    EXPECT_EQ(Received(kBundlePath).size(), 1u);
    EXPECT_EQ(parts.Balance(), 100000);

    // Here the service itself reports the low balance. The local balance of 100000 covers the
    // price, yet the panel and the toast appear as they do for a local refusal. That this request
    // goes out at all shows that the failure before it ended the purchase.
    Script(kBundlePath, 200, R"({"success":false,"message":")" + std::string(texts::kBundleServiceLowBalance) + R"("})");
    board->BuyBundle(kKind0, 1);
    ASSERT_TRUE(PumpUntil([&] { return !board->IsPurchasing(); }));
    EXPECT_EQ(Received(kBundlePath).size(), 2u);
    EXPECT_EQ(parts.Balance(), 100000);
    EXPECT_TRUE(board->lowBalancePanel->gameObject()->activeSelf());
    EXPECT_TRUE(parts.ErrorToast(texts::kBundleLowBalance));
}

TEST_F(ActionBoard, IconsOfAnUnknownKindUseTheFallbackSpriteAndStartAtTheirCountsOrigin) {
    // The kind in the answer decides which icons fly, not the kind that was bought, so an unknown
    // name here leads to the fallback sprite.
    Script(kBundlePath, 200, R"({"success":true,"kind":"no such kind","cost":0,"count":100})");
    board->BuyBundle(kKind0, 100);
    ASSERT_TRUE(PumpUntil([&] { return !board->IsPurchasing(); }));
    // Read right after the purchase ends, while the first icon is still close to its origin. The
    // tolerance of 20 below leaves room for a small offset.
    Transform* first = board->iconParent->transform()->GetChild(0);
    EXPECT_EQ(first->gameObject()->GetComponent<Image>()->sprite(), board->fallbackSprite.Get());
    EXPECT_NEAR(first->position().x, 400.0f, 20.0f);
    // A hundred icons at 0.1 s each take about 10 seconds to launch, and the rest of the 12 lets
    // the last ones land.
    Steps(60 * 12);
    EXPECT_EQ(board->iconParent->transform()->childCount(), 0);
    // Icons of an unknown kind have no label to raise, so each one keeps its starting "0".
    for (const auto& label : board->kindLabels) EXPECT_EQ(label->text(), "0");
    // A count that is neither ten nor a hundred starts from the single origin.
    EXPECT_EQ(board->OriginForCount(5), board->originSingle.Get());
}

}  // namespace
