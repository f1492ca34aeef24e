// The reward claim button against the HTTP test peer on loopback: frames are pumped with bounded real-time
// waits until the claim is answered, then the flight runs on the manual clock.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "api/ApiService.h"
#include "core/CoreTexts.h"
#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "engine/object/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/controller/OnlineGameController.h"
#include "screens/UpgradeSlotsView.h"
#include "support/ApiPeerTest.h"
#include "support/Peer.h"
#include "ui/rewards/RewardClaimButton.h"
#include "ui/timers/TimedRevealWidget.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
using engine::test::PeerJson;

namespace {

// A click on the claim button posts its counter key to a scripted peer, and a grant then updates
// the slot record, uncovers the slot, hides the button and sends an icon flying to the counter.
// The amount is credited when the flight lands, and the pending grant must still be paid once if
// the flight is cut short. A refusal or failure brings the button back with a pulsing hint.
// Waiting for the answer takes real time through PumpUntil, while the flight advances with Run, so
// the two phases are stepped separately.
const std::string kClaimPath = "/" + std::string(ui_texts::kRewardClaimPath);
const std::string kKey1(core_texts::kCounterKey1);  // slot 1
constexpr int kSlots = 7;
// Tolerance for positions that should be back at their starting values after the flight.
constexpr float kNear = 1e-3f;

// The new value is text stored in the slot record, while the amount is a number credited to the
// counter; the two are independent of each other.
std::string Granted(int amount, const std::string& newValue = "3/5") {
    return R"({"success":true,"message":"ok","newValue":")" + newValue + R"(","amount":)" +
           std::to_string(amount) + "}";
}

// A claim button with its flyer, target, label, hint and two hide-on-arrival objects; the online controller
// holding the counter; the upgrade-slot view with its record, seven locks and seven slot items (each under a
// hidden slot part).
class RewardClaim : public testing_support::ApiPeerTest {
protected:
    RewardClaim() {
        controller = GameObject::Create("controller")->AddComponent<OnlineGameController>();
        PlayerStore::prices = std::make_shared<PlayerCounters>();

        GameObject* slotsHost = GameObject::CreateUI("slots");
        view = slotsHost->AddComponent<UpgradeSlotsView>();
        // The record needs a slot state inside it, because a grant writes its new value there; one
        // test removes it to cover that case.
        view->data = UpgradeSlotsRecord{SlotStateRecord{}};
        for (int i = 0; i < kSlots; ++i) {
            GameObject* part = GameObject::CreateUI("part", slotsHost->transform());
            // The item's parent starts hidden, so an active parent later shows that the claim
            // uncovered that slot.
            part->SetActive(false);
            view->slotItems.emplace_back(GameObject::CreateUI("item", part->transform())->transform());
            view->lockObjects.emplace_back(GameObject::CreateUI("lock", slotsHost->transform()));
        }

        GameObject* canvas = GameObject::CreateUI("canvas");
        flyer = GameObject::CreateUI("flyer", canvas->transform())->transform();
        // Position and scale differ from the usual defaults, so the check after landing can tell a
        // restored flyer from one merely reset to zero and one.
        flyer->SetPosition({10, 20, 0});
        flyer->SetLocalScale({2, 2, 2});
        flyer->gameObject()->SetActive(false);
        target = GameObject::CreateUI("target", canvas->transform())->transform();
        target->SetPosition({500, 300, 0});
        label = GameObject::CreateUI("label", canvas->transform())->AddComponent<TextMeshProUGUI>();
        label->SetText("5");
        hideA = GameObject::CreateUI("hide A", canvas->transform());
        hideB = GameObject::CreateUI("hide B", canvas->transform());

        GameObject* hintHost = GameObject::CreateUI("hint", canvas->transform());
        hint = hintHost->AddComponent<TimedRevealWidget>();
        hint->pulseTarget = GameObject::CreateUI("pulse", hintHost->transform())->transform();
        hint->secondElement = GameObject::CreateUI("second", hintHost->transform())->transform();

        GameObject* buttonHost = GameObject::CreateUI("claim", canvas->transform());
        // The host stays inactive until all fields are wired, so code that runs on activation does
        // not see a half-filled claim button.
        buttonHost->SetActive(false);
        button = buttonHost->AddComponent<Button>();
        claim = buttonHost->AddComponent<RewardClaimButton>();
        claim->flyer = flyer;
        claim->target = target;
        claim->counterLabel = label;
        claim->hideOnArrivalA = hideA;
        claim->hideOnArrivalB = hideB;
        claim->hint = hint;
        claim->controller = controller;
        buttonHost->SetActive(true);
    }
    // Timeouts and counters are static and would outlive the test, so both are put back here.
    ~RewardClaim() override {
        ApiService::SetTimeouts({});
        PlayerStore::prices.reset();
    }

    static void Script(int status, const std::string& body, int delayMs = 0) {
        ApiPeerTest::Script(kClaimPath, status, body, delayMs);
    }
    static std::vector<PeerJson> Claims() { return Received(kClaimPath); }
    // Clicks and pumps until the claim has its answer.
    void ClaimAndWait() {
        button->onClick.Invoke();
        ASSERT_TRUE(PumpUntil([&] { return !claim->IsClaiming(); })) << "no answer from the test peer";
    }
    // The small threshold absorbs rounding from repeated subtraction of the step; without it a
    // leftover near zero could add one more frame and shift the timing checks.
    void Run(double seconds, double dt = 0.05) {
        for (double left = seconds; left > 1e-9; left -= dt) Step(dt);
    }
    // A slot key is not a named counter: its credit goes to the number the label shows.
    int Stored() { return OnlineGameController::ParseCounterText(label->text()); }
    bool ButtonShown() const { return button->gameObject()->activeSelf(); }
    int LocksShown() const {
        int shown = 0;
        for (const auto& lock : view->lockObjects) shown += lock->activeSelf() ? 1 : 0;
        return shown;
    }

    OnlineGameController* controller = nullptr;
    UpgradeSlotsView* view = nullptr;
    Transform* flyer = nullptr;
    Transform* target = nullptr;
    TextMeshProUGUI* label = nullptr;
    GameObject* hideA = nullptr;
    GameObject* hideB = nullptr;
    TimedRevealWidget* hint = nullptr;
    Button* button = nullptr;
    RewardClaimButton* claim = nullptr;
};

TEST_F(RewardClaim, AGrantedClaimRevealsTheSlotFliesTheIconAndCreditsTheCounter) {
    Script(200, Granted(3));
    button->onClick.Invoke();
    // Checked before any frame is pumped: the click itself must disable the button and mark the
    // claim as running.
    EXPECT_FALSE(button->interactable());
    EXPECT_TRUE(claim->IsClaiming());
    ASSERT_TRUE(PumpUntil([&] { return !claim->IsClaiming(); }));

    const std::vector<PeerJson> sent = Claims();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["method"], "POST");
    // The request names the counter by its key alone; the amount comes from the server's answer.
    EXPECT_EQ(PeerJson::parse(sent[0]["body"].get<std::string>()), PeerJson({{"text", kKey1}}));

    EXPECT_EQ(view->data->slotState->sparks, "3/5");
    EXPECT_TRUE(log.Contains("refreshed from the slot record"));
    EXPECT_FALSE(ButtonShown());
    // The key belongs to slot 1, so lock 1 goes and six of the seven remain. Slot 0 is checked
    // too, to catch an index that is off by one.
    EXPECT_FALSE(view->lockObjects[1]->activeSelf());
    EXPECT_EQ(LocksShown(), kSlots - 1);
    EXPECT_TRUE(view->slotItems[1]->parent()->gameObject()->activeSelf());
    EXPECT_FALSE(view->slotItems[0]->parent()->gameObject()->activeSelf());
    EXPECT_TRUE(flyer->gameObject()->activeSelf());
    EXPECT_EQ(Stored(), 5);  // credited on landing

    // At 0.75 s the flyer is still under way and the label keeps 5; after the next 0.1 s it has
    // landed and 5 + 3 = 8 is shown.
    Run(0.75);
    EXPECT_EQ(Stored(), 5);
    EXPECT_TRUE(hideA->activeSelf());
    Run(0.1);  // the flyer lands 0.8 s after the grant
    EXPECT_EQ(Stored(), 8);
    EXPECT_EQ(label->text(), "8");
    EXPECT_FALSE(hideA->activeSelf());
    EXPECT_FALSE(hideB->activeSelf());
    EXPECT_FALSE(flyer->gameObject()->activeSelf());
    // The flyer is hidden and returned to its starting place and size, ready for another flight.
    EXPECT_NEAR(flyer->position().x, 10, kNear);
    EXPECT_NEAR(flyer->position().y, 20, kNear);
    EXPECT_EQ(flyer->localScale(), Vector3(2, 2, 2));

    // The clock now stands at 1.1 s, which is 0.3 s after landing and so the peak of the punch;
    // another 0.3 s brings the scale back to 1.
    Run(0.25);  // the punch: 0.3 s up to 1.3, 0.3 s back
    EXPECT_NEAR(label->transform()->localScale().x, 1.3f, 0.02f);
    Run(0.3);
    EXPECT_NEAR(label->transform()->localScale().x, 1.0f, 0.02f);
    Run(1);
    EXPECT_EQ(label->transform()->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(Stored(), 8);  // credited once
    EXPECT_FALSE(hint->IsPulsing());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(RewardClaim, TheFlyerJumpsToTheTargetWhileShrinking) {
    Script(200, Granted(1));
    ClaimAndWait();
    // Half of the 0.8 s flight, where InOutQuad is at exactly one half: (2 + 0.3) / 2 = 1.15.
    Run(0.4);
    EXPECT_NEAR(flyer->localScale().x, 1.15f, 0.05f);        // half way from 2 to 0.3 (InOutQuad)
    EXPECT_GT(flyer->position().y, (20 + 300) / 2.0f + 50);  // the jump lifts it above the straight line
    // At 0.75 of 0.8 s the ease has covered about 0.992 of the way: 10 + 490 * 0.992 is about 496,
    // inside the tolerance of 5.
    Run(0.35);
    EXPECT_NEAR(flyer->position().x, 500, 5);
}

TEST_F(RewardClaim, ANamedCounterIsCreditedFromTheStoredValueWhateverTheLabelShows) {
    claim->counterKey = std::string(core_texts::kNamedCounterKey9);
    PlayerStore::prices->balance = 1234;
    label->SetText("1.234");  // a themed number format would never parse
    Script(200, Granted(3));
    ClaimAndWait();
    Run(1);
    // 1234 + 3 = 1237 comes from the stored balance, and the label is then rewritten from that
    // result.
    EXPECT_EQ(PlayerStore::prices->balance, 1237);
    EXPECT_EQ(label->text(), "1237");
}

struct KeyCase {
    std::string key;
    bool inTable;
    bool revealsSlot;
};

// A key can be known to the slot record without owning a lock, or be unknown altogether. Neither
// may block the grant: the record is updated where a field exists, no lock changes, and the icon
// still flies and credits the label.
TEST_F(RewardClaim, KeysOutsideTheSlotsOrTheTableStillFlyAndCredit) {
    const std::vector<KeyCase> cases = {
        {std::string(ui_texts::kCounterKey8), true, false},
        {std::string(ui_texts::kCounterKey9), true, false},
        {"unknown", false, false},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.key);
        // The previous round hid and disabled the button and filled the record, so all three are
        // put back before the next key.
        view->data = UpgradeSlotsRecord{SlotStateRecord{}};
        button->gameObject()->SetActive(true);
        button->SetInteractable(true);
        claim->counterKey = c.key;
        label->SetText("0");
        log.Clear();
        // The new value carries the key, so a value written to the wrong field would be noticed
        // below.
        Script(200, Granted(2, "v-" + c.key));
        ClaimAndWait();
        const SlotStateRecord& record = *view->data->slotState;
        EXPECT_EQ(record.ribbons, c.key == ui_texts::kCounterKey8 ? "v-" + c.key : "");
        EXPECT_EQ(record.pebbles, c.key == ui_texts::kCounterKey9 ? "v-" + c.key : "");
        EXPECT_EQ(log.Contains("refreshed from the slot record"), c.inTable);
        EXPECT_EQ(LocksShown(), kSlots);
        EXPECT_FALSE(ButtonShown());
        Run(1);
        EXPECT_EQ(Stored(), 2);
    }
}

TEST_F(RewardClaim, WithoutTheSlotViewOrItsRecordTheGrantIsStillCredited) {
    // The view is still there but its slot state is gone; the refresh is skipped with a log line,
    // and hiding the button and crediting must go on.
    view->data->slotState.reset();
    Script(200, Granted(4));
    ClaimAndWait();
    EXPECT_TRUE(log.Contains("no upgrade-slots view or slot record"));
    EXPECT_EQ(LocksShown(), kSlots);
    EXPECT_FALSE(ButtonShown());  // claimed: hidden, not left disabled on screen
    Run(1);
    EXPECT_EQ(Stored(), 9);

    // The second half removes the view altogether. The scripted reply is used again without a new
    // Script call, so the label goes from 9 to 13.
    Object::DestroyImmediate(view->gameObject());
    button->gameObject()->SetActive(true);
    button->SetInteractable(true);
    ClaimAndWait();
    Run(1);
    EXPECT_EQ(Stored(), 13);
    EXPECT_TRUE(log.Errors().empty());
}

// One bad answer with the number of error lines it should log and the text expected in the log.
struct FailureCase {
    const char* name;
    int status;
    std::string body;
    std::size_t errors;  // error lines: the claim's own for a failure, and the service's
    std::string logged;
};

TEST_F(RewardClaim, FailedOrRefusedClaimsBringTheButtonBackWithTheHint) {
    // A refusal is a valid answer and logs no error, and an object without a success field counts
    // as one. In the server error the status decides, although its body claims success with an
    // amount of 3.
    const std::vector<FailureCase> cases = {
        {"refused", 200, R"({"success":false,"message":"already claimed"})", 0,
         FormatText(ui_texts::kClaimRefused, {"already claimed"})},
        {"empty reply object", 200, "{}", 0, FormatText(ui_texts::kClaimRefused, {""})},
        {"server error", 500, R"({"success":true,"amount":3})", 1, FormatText(ui_texts::kClaimFailed, {""})},
        {"not JSON", 200, "granted!", 2, FormatText(ui_texts::kClaimFailed, {""})},
        // No session to refresh: the service reports it (two lines) and still ends the request in its error
        // callback, so the button comes back instead of staying disabled.
        {"unauthorized", 401, "{}", 3, FormatText(ui_texts::kClaimFailed, {""})},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        // The hint is stopped before each case, so a pulse seen afterwards was started by that
        // case.
        hint->ResetState();
        Script(c.status, c.body);
        ClaimAndWait();
        EXPECT_TRUE(ButtonShown());
        EXPECT_TRUE(button->interactable());
        EXPECT_TRUE(hint->IsPulsing());
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(log.Errors().size(), c.errors);
        EXPECT_FALSE(flyer->gameObject()->activeSelf());
        // A claim that was not granted must leave no trace: the record text stays empty, all locks
        // stay, and the label still shows 5 after the time a flight would have taken.
        EXPECT_EQ(view->data->slotState->sparks, "");
        EXPECT_EQ(LocksShown(), kSlots);
        Run(1);
        EXPECT_EQ(Stored(), 5);
    }
    // The next click resets the hint before it asks again.
    Script(200, Granted(1));
    button->onClick.Invoke();
    // Checked before the answer arrives, so it is the click that stops the pulse and not the
    // grant; the claim that follows works normally and gives 5 + 1 = 6.
    EXPECT_FALSE(hint->IsPulsing());
    ASSERT_TRUE(PumpUntil([&] { return !claim->IsClaiming(); }));
    Run(1);
    EXPECT_EQ(Stored(), 6);
}

TEST_F(RewardClaim, AClickWithoutFlyerOrTargetSendsNothingAndShowsTheHint) {
    // Without a target there is nowhere to fly, so the click is turned away before a request is
    // made and the button stays enabled.
    claim->target = nullptr;
    button->onClick.Invoke();
    EXPECT_TRUE(log.Contains("needs a flyer, a target and a button"));
    EXPECT_TRUE(hint->IsPulsing());
    EXPECT_TRUE(button->interactable());
    Run(0.5);
    EXPECT_TRUE(Claims().empty());
}

TEST_F(RewardClaim, ASecondClickWhileClaimingSendsNoSecondRequest) {
    Script(200, Granted(3), 200);
    button->onClick.Invoke();
    // The event is invoked directly, which reaches the handler although the button is already
    // disabled. The claim's own running check has to stop it, as the log line shows.
    button->onClick.Invoke();
    EXPECT_TRUE(log.Contains("still claiming"));
    ASSERT_TRUE(PumpUntil([&] { return !claim->IsClaiming(); }));
    Run(1);
    EXPECT_EQ(Claims().size(), 1u);
    EXPECT_EQ(Stored(), 8);
}

TEST_F(RewardClaim, AFlightCutShortStillCreditsTheGrantOnce) {
    Script(200, Granted(3));
    ClaimAndWait();
    Run(0.3);
    // Killing the tween must pay the grant at once: the label is read with no frame stepped in
    // between, and the later run shows that the planned landing does not pay it again.
    DOTween::Kill(flyer);  // killed mid-way
    EXPECT_EQ(Stored(), 8);
    EXPECT_FALSE(claim->HasPendingGrant());
    Run(2);
    EXPECT_EQ(Stored(), 8);

    button->gameObject()->SetActive(true);
    button->SetInteractable(true);
    ClaimAndWait();
    Run(0.3);
    // Here no kill callback arrives, so the credit depends on a later fallback. At 0.75 s the
    // grant is still pending; by 1.15 s it has been paid, 8 + 3 = 11.
    Object::DestroyImmediate(flyer->gameObject());  // its tweens are dropped without any callback
    Run(0.45);
    EXPECT_EQ(Stored(), 8);
    EXPECT_TRUE(claim->HasPendingGrant());
    Run(0.4);  // shortly after the planned landing
    EXPECT_EQ(Stored(), 11);
    EXPECT_FALSE(claim->HasPendingGrant());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(RewardClaim, DestroyingTheButtonMidFlightCreditsTheGrant) {
    Script(200, Granted(3));
    ClaimAndWait();
    Run(0.3);
    // Once the claim component is gone nothing is left to wait for the landing, so destruction
    // itself must pay the pending amount, and the remaining two seconds must add nothing.
    Object::DestroyImmediate(claim->gameObject());
    EXPECT_EQ(Stored(), 8);
    Run(2);
    EXPECT_EQ(Stored(), 8);
}

TEST_F(RewardClaim, AButtonHiddenDuringItsRequestIsUsableAgain) {
    Script(200, Granted(3), 300);
    button->onClick.Invoke();
    // Waits until the peer has received the request, so the button is hidden while the answer is
    // outstanding and not before anything was sent.
    ASSERT_TRUE(PumpUntil([&] { return !Claims().empty(); }));
    button->gameObject()->SetActive(false);
    // Hiding ends the claim at once and enables the button again; otherwise it would return
    // disabled, still waiting for an answer.
    EXPECT_FALSE(claim->IsClaiming());
    EXPECT_TRUE(button->interactable());
    EXPECT_TRUE(log.Contains("hidden during its request"));
    button->gameObject()->SetActive(true);
    ClaimAndWait();
    Run(1);
    // Two requests were sent but the label gains 3 once: the abandoned first claim credits
    // nothing, and the repeated one does.
    EXPECT_EQ(Stored(), 8);
}

TEST_F(RewardClaim, WithoutAControllerTheGrantIsReportedNotSilentlyLost) {
    // The controller does the crediting, so the flight still runs but the amount has nowhere to
    // go; the log must say so and the label stays at 5.
    claim->controller = nullptr;
    Script(200, Granted(3));
    ClaimAndWait();
    Run(1);
    EXPECT_TRUE(log.Contains("could not be credited"));
    EXPECT_EQ(Stored(), 5);
}

}  // namespace
