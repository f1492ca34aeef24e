// The quantity popup: plus and minus, the request against the HTTP test peer, the counter it spends, the
// reveal stepped on the manual clock, and the claim that adds the rewards once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "api/ApiService.h"
#include "api/ApiTexts.h"
#include "core/LoadingOverlay.h"
#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "core/UserDataRecord.h"
#include "engine/media/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/controller/OnlineGameController.h"
#include "support/ApiPeerTest.h"
#include "support/Peer.h"
#include "ui/rewards/QuantityPopup.h"
#include "ui/rewards/RewardLabelView.h"
#include "ui/effects/UiEffects.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
using engine::test::PeerJson;
namespace texts = mossgrove::ui_texts;

namespace {

// Each test drives a popup built in code, with a scripted HTTP reply behind its request. Submit
// reads the quantity text and starts a request routine; an accepted reply lowers the spent
// counter, shows the result object and hands the rewards to the reveal routine. The rewards stay
// unclaimed until the claim button adds them to PlayerStore::prices, the static counters the tests
// read back. Real time passes while PumpUntil waits for the peer, whereas reveal and panel
// animations advance through RunFor, so a test must finish the request before it steps the
// animation.
const std::string kPath = "/" + std::string(api_texts::kPopupPath);
const std::string kCoins(core_texts::kNamedCounterKey9);
const std::string kHelper1(core_texts::kNamedCounterKey1);
const std::string kSpentKey(texts::kSpentCounterKey);

// Builds the popup with its collaborators and prefabs by hand, then gives the tests short helpers
// for scripting replies and reading results. The raw pointers refer to components on created game
// objects; the fixture does not delete them itself.
class QuantityPopupTest : public testing_support::ApiPeerTest {
protected:
    QuantityPopupTest() {
        // The counters are static, so a new set per test keeps amounts from leaking from one test
        // into the next.
        PlayerStore::prices = std::make_shared<PlayerCounters>();

        effects = GameObject::Create("effects")->AddComponent<UiEffects>();
        // The tuples hold addresses of the effects' own fields, so one loop body fills both the
        // error and the info toast. Both panels start hidden, which lets a later active panel
        // prove that a toast was shown.
        for (auto [panel, text, name] : {std::tuple{&effects->errorPanel, &effects->errorText, "error"},
                                         std::tuple{&effects->infoPanel, &effects->infoText, "info"}}) {
            GameObject* object = GameObject::CreateUI(name);
            *text = GameObject::CreateUI("text", object->transform())->AddComponent<TextMeshProUGUI>();
            object->SetActive(false);
            *panel = object;
        }
        controller = GameObject::Create("controller")->AddComponent<OnlineGameController>();
        overlay = GameObject::Create("overlay")->AddComponent<LoadingOverlay>();

        auto* root = GameObject::CreateUI("Quantity");
        popup = root->AddComponent<QuantityPopup>();
        GameObject* panel = GameObject::CreateUI("Panel", root->transform());
        panel->SetActive(false);
        popup->panel = panel;
        popup->quantityText =
            GameObject::CreateUI("Count", panel->transform())->AddComponent<TextMeshProUGUI>();
        popup->quantityText->SetText("1");
        popup->claimButton = GameObject::CreateUI("Claim", panel->transform())->AddComponent<Button>();
        popup->countersOwner = controller;
        popup->busyOverlay = overlay;
        GameObject* result = GameObject::CreateUI("Result", panel->transform());
        result->SetActive(false);
        popup->resultObject = result;
        popup->firstContainer = GameObject::CreateUI("Outcome", result->transform())->transform();
        popup->rewardContainer = GameObject::CreateUI("Rewards", result->transform())->transform();

        GameObject* outcome = GameObject::CreateUI("OutcomeTemplate");
        // The outcome text of a reply names the animator parameter to set, so the template must
        // declare a bool called Open for replies whose outcome is Open.
        outcome->AddComponent<Animator>()->AddParameter({"Open", AnimatorParameterType::Bool});
        popup->firstPrefab = outcome;
        GameObject* item = GameObject::CreateUI("RewardTemplate");
        auto* label = item->AddComponent<RewardLabelView>();
        label->amountText =
            GameObject::CreateUI("Amount", item->transform())->AddComponent<TextMeshProUGUI>();
        label->iconImage = GameObject::CreateUI("Icon", item->transform())->AddComponent<Image>();
        popup->rewardItemPrefab = item;
    }

    // Hides the base version to fix the path, so tests give just the status, the body and an
    // optional delay in milliseconds.
    static void Script(int status, const std::string& body, int delayMs = 0) {
        ApiPeerTest::Script(kPath, status, body, delayMs);
    }
    static std::vector<PeerJson> Sent() { return Received(kPath); }
    // Submits and steps frames until the request routine ended.
    void SubmitAndWait(const std::string& text) {
        popup->quantityText->SetText(text);
        popup->Submit();
        // The in-flight check comes straight after Submit, so a text that was rejected fails here
        // instead of passing the wait below at once.
        ASSERT_TRUE(popup->requestInFlight());
        ASSERT_TRUE(PumpUntil([&] { return !popup->requestInFlight(); }));
    }
    // The rewards argument is raw JSON, normally an array, and is pasted in unquoted; this lets a
    // test send unknown kinds or negative amounts.
    static std::string Accepted(const std::string& rewards) {
        return R"({"success":true,"status":"","result":{"outcome":"Open","rewards":)" + rewards + "}}";
    }
    // Children already marked for destruction are skipped, so the count covers the live labels in
    // container order.
    std::vector<RewardLabelView*> Labels() const {
        std::vector<RewardLabelView*> labels;
        for (Transform* child : popup->rewardContainer->children())
            if (!child->gameObject()->IsDestroying())
                labels.push_back(child->GetComponent<RewardLabelView>());
        return labels;
    }
    bool ErrorToast() const { return effects->errorPanel->activeSelf(); }
    bool InfoToast() const { return effects->infoPanel->activeSelf(); }
    // Returns a reference into the current counters, so tests both set the starting amount and
    // read the result through it.
    int& Spent() const { return PlayerStore::prices->quantityCount; }

    UiEffects* effects = nullptr;
    OnlineGameController* controller = nullptr;
    LoadingOverlay* overlay = nullptr;
    QuantityPopup* popup = nullptr;
};

TEST_F(QuantityPopupTest, PlusAndMinusStayWithinTheBoundsAndWriteOnEveryPress) {
    std::vector<std::string> shown;
    // Starting from 1, nine presses reach 10 and the last three write 10 again, which gives the
    // twelve texts expected below.
    for (int i = 0; i < 12; ++i) {
        popup->Increase();
        shown.push_back(popup->quantityText->text());
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"2", "3", "4", "5", "6", "7", "8", "9", "10", "10", "10", "10"}));
    for (int i = 0; i < 9; ++i) popup->Decrease();
    EXPECT_EQ(popup->quantityText->text(), "1");
    // The text is spoiled on purpose: a minus at the lower bound must still write, or the x would
    // stay on screen.
    popup->quantityText->SetText("x");
    popup->Decrease();
    EXPECT_EQ(popup->quantityText->text(), "1");  // written again at the bound
}

TEST_F(QuantityPopupTest, OpenHoldsTheOverlayAndCloseReleasesItAndHidesThePanel) {
    popup->Open();
    EXPECT_TRUE(popup->panel->activeSelf());
    EXPECT_EQ(overlay->PrimaryCount(), 1u);
    // The open animation scales the panel, so the scale is compared after half a second has been
    // stepped.
    runtime->RunFor(0.5, 0.05);
    EXPECT_NEAR(popup->panel->transform()->localScale().x, 1.0f, 1e-4);
    popup->Close();
    // The overlay is released as soon as Close is called, while the panel is checked for being
    // hidden after its closing animation has had time to run.
    EXPECT_EQ(overlay->PrimaryCount(), 0u);
    runtime->RunFor(0.4, 0.05);
    EXPECT_FALSE(popup->panel->activeSelf());
}

TEST_F(QuantityPopupTest, ATextThatIsNotAQuantityFromOneToTenSendsNothing) {
    Script(200, Accepted("[]"));
    // The whole text has to be an integer from 1 to 10. A lenient parser would take 3 from 3x, 2
    // from 2.5 or 1 from 1e1, so those forms are listed next to the plain out-of-range values 0,
    // -1 and 11.
    for (const char* text : {"", "abc", "0", "-1", "11", "3x", "2.5", "1e1", " "}) {
        popup->quantityText->SetText(text);
        popup->Submit();
        EXPECT_FALSE(popup->requestInFlight()) << text;
    }
    SubmitAndWait(" 10 ");  // surrounding spaces are allowed
    std::vector<PeerJson> sent = Sent();
    // One received request covers both halves of the test: the nine rejected texts sent nothing
    // and the padded 10 was sent, as the number 10 without its spaces.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(PeerJson::parse(sent[0]["body"].get<std::string>()), PeerJson({{"quantity", 10}}));
}

TEST_F(QuantityPopupTest, AnAcceptedReplySpendsTheQuantityRevealsTheRewardsAndClaimsThemOnce) {
    // Fewer are stored than the request spends, so this also covers the lower limit of the
    // counter.
    Spent() = 2;
    PlayerStore::prices->balance = 10;
    // The unknown kind stands between two known ones, to show that it gets a label like the others
    // and does not stop the helper reward after it from being claimed.
    Script(200, Accepted(R"([{"kind":"coins","amount":5},{"kind":"mystery","amount":2},)"
                         R"({"kind":"helper-1","amount":3}])"));
    SubmitAndWait("3");
    EXPECT_EQ(Spent(), 0);  // 2 - 3, not below zero
    // The log names the requested change of -3 together with the clamped result 0, not the 2 that
    // were really taken.
    EXPECT_TRUE(log.Contains("'" + kSpentKey + "' by -3 to 0"));
    EXPECT_TRUE(popup->resultObject->activeSelf());
    ASSERT_EQ(popup->firstContainer->childCount(), 1);
    EXPECT_TRUE(popup->firstContainer->GetChild(0)->GetComponent<Animator>()->GetBool("Open"));

    // The labels come after 0.72 + 0.5 s, one every 0.2 s, each popping in from scale zero.
    runtime->RunFor(1.2, 0.01);
    EXPECT_TRUE(Labels().empty());
    runtime->RunFor(0.05, 0.01);
    ASSERT_EQ(Labels().size(), 1u);
    EXPECT_EQ(Labels()[0]->amountText->text(), "5");
    runtime->RunFor(0.45, 0.01);
    ASSERT_EQ(Labels().size(), 3u);
    EXPECT_EQ(Labels()[2]->amountText->text(), "3");
    // The third label appeared at about 1.62 s, so it needs this extra time to finish growing to
    // full scale.
    runtime->RunFor(0.6, 0.05);
    EXPECT_NEAR(Labels()[2]->transform()->localScale().x, 1.0f, 1e-4);

    const std::size_t warningsBefore = log.Entries().size();
    popup->claimButton->onClick.Invoke();
    // 10 stored plus 5 coins gives 15, and the helper counter goes from 0 to 3; the unknown kind
    // is logged and skipped.
    EXPECT_EQ(PlayerStore::prices->balance, 15);
    EXPECT_EQ(PlayerStore::prices->helper1Count, 3);
    EXPECT_TRUE(log.Contains("reward 'mystery' of 2 matches no counter"));
    popup->claimButton->onClick.Invoke();  // a second press adds nothing
    EXPECT_EQ(PlayerStore::prices->balance, 15);
    EXPECT_EQ(PlayerStore::prices->helper1Count, 3);
    EXPECT_TRUE(log.Contains(std::string(texts::kQuantityClaimed)));
    EXPECT_GT(log.Entries().size(), warningsBefore);
    // The claim listener stays attached after a claim. A repeated press is harmless because the
    // rewards have already been taken from the list, not because the button lost its listener.
    EXPECT_EQ(popup->claimButton->onClick.GetListenerCount(), 1);
    EXPECT_TRUE(log.Errors().empty());
}

// The spent counter is never a reward; any other amount is added as the server sent it.
TEST_F(QuantityPopupTest, TheSpentKeyIsNotAddedAndOtherAmountsAreAddedAsSent) {
    Spent() = 5;
    Script(200, Accepted(R"([{"kind":"quantity","amount":4},{"kind":"coins","amount":-7}])"));
    PlayerStore::prices->balance = 9;
    SubmitAndWait("1");
    // The claim is pressed before any label has appeared: the rewards are claimable from the start
    // of the reveal, whatever the animation has shown so far.
    popup->claimButton->onClick.Invoke();
    // 5 minus the 1 spent is 4. Had the quantity reward been added as well, this would read 8. The
    // negative coins are applied as they are: 9 - 7 = 2.
    EXPECT_EQ(Spent(), 4);
    EXPECT_EQ(PlayerStore::prices->balance, 2);
    EXPECT_TRUE(log.Contains("reward 'quantity' of 4 matches no counter"));
}

TEST_F(QuantityPopupTest, ASuccessWithoutAReadableResultChangesNothingAndIsShownAsAFailure) {
    // The bodies all claim success, but the result is absent, null, of the wrong type, or holds
    // rewards that cannot be read. In the last one a single amount sent as a string makes the
    // whole result unreadable, so nothing is spent or kept for a claim.
    for (const std::string& body :
         {std::string(R"({"success":true,"status":"ok"})"), std::string(R"({"success":true,"result":null})"),
          std::string(R"({"success":true,"result":"x"})"),
          std::string(R"({"success":true,"result":{"outcome":"Open","rewards":"lots"}})"),
          std::string(R"({"success":true,"result":{"rewards":[{"kind":"coins","amount":"5"}]}})")}) {
        // Counter, toast and log are put back for each body, otherwise a toast or error left by
        // the previous body could satisfy the checks below.
        Spent() = 4;
        effects->errorPanel->SetActive(false);
        log.Clear();
        Script(200, body);
        SubmitAndWait("2");
        EXPECT_EQ(Spent(), 4) << body;
        EXPECT_FALSE(popup->resultObject->activeSelf()) << body;
        EXPECT_TRUE(ErrorToast()) << body;
        EXPECT_EQ(log.Errors().size(), 1u) << body;
        EXPECT_EQ(popup->UnclaimedCount(), 0u);
    }
}

TEST_F(QuantityPopupTest, ARefusalShowsItsStatusToastAndSpendsNothing) {
    struct Case {
        std::string status;
        std::string toast;
    };
    // The first three statuses have toasts of their own, matched by index in the two tables. Any
    // other status falls back to the general toast with the server's text filled in, which the odd
    // status with markup characters exercises.
    for (const Case& c :
         {Case{std::string(texts::kQuantityStatuses[0]), std::string(texts::kQuantityStatusToasts[0])},
          Case{std::string(texts::kQuantityStatuses[1]), std::string(texts::kQuantityStatusToasts[1])},
          Case{std::string(texts::kQuantityStatuses[2]), std::string(texts::kQuantityStatusToasts[2])},
          Case{"<b>odd</b>", FormatText(texts::kQuantityOtherStatusToast, {"<b>odd</b>"})}}) {
        Spent() = 4;
        Script(200, R"({"success":false,"status":")" + c.status + R"("})");
        SubmitAndWait("2");
        EXPECT_EQ(Spent(), 4);
        EXPECT_TRUE(InfoToast());
        EXPECT_EQ(effects->infoText->text(), c.toast);
        EXPECT_FALSE(popup->resultObject->activeSelf());
    }
}

TEST_F(QuantityPopupTest, AFailedRequestIsShownAsAFailure) {
    Spent() = 4;
    Script(500, "down");
    SubmitAndWait("2");
    EXPECT_EQ(Spent(), 4);
    EXPECT_TRUE(ErrorToast());
    EXPECT_EQ(effects->errorText->text(), texts::kQuantityFailedToast);
    // A failed request uses the error toast; the info toast belongs to refusals, where the server
    // did answer.
    EXPECT_FALSE(InfoToast());
    EXPECT_FALSE(popup->resultObject->activeSelf());
    EXPECT_EQ(log.Errors().size(), 1u);
    // Formatting with an empty detail leaves the fixed wording, so the check does not depend on
    // the exact error text of the request.
    EXPECT_TRUE(log.Contains(FormatText(texts::kQuantityRequestFailed, {""})));
}

TEST_F(QuantityPopupTest, ASecondSendWhileTheFirstIsUnderWaySendsNothing) {
    Spent() = 4;
    // The 200 ms delay keeps the first request open while the second Submit is made.
    Script(200, Accepted("[]"), 200);
    popup->quantityText->SetText("1");
    popup->Submit();
    popup->Submit();
    ASSERT_TRUE(PumpUntil([&] { return !popup->requestInFlight(); }));
    EXPECT_EQ(Sent().size(), 1u);
    // One accepted request of quantity 1 takes 4 to 3; a second one slipping through would have
    // left 2.
    EXPECT_EQ(Spent(), 3);
    SubmitAndWait("1");  // free again once the reply came
    EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(QuantityPopupTest, AStoppedRequestFreesThePopup) {
    // The reply is delayed by two seconds so that the request is still open when the coroutines
    // are stopped.
    Script(200, Accepted("[]"), 2000);
    popup->quantityText->SetText("1");
    popup->Submit();
    ASSERT_TRUE(popup->requestInFlight());
    popup->StopAllCoroutines();
    // The flag must drop although the routine never reached its normal end; otherwise later
    // submits would be turned away as if a request were still running.
    EXPECT_FALSE(popup->requestInFlight());
}

TEST_F(QuantityPopupTest, RewardsLeftUnclaimedGoWithTheNextClaim) {
    // The routine is started directly, without a request. No frame is stepped before the count is
    // read, so each start must record its rewards and attach the listener before its first wait.
    popup->StartCoroutine(popup->RevealRewardsRoutine("Open", {{kCoins, 4}}));
    popup->StartCoroutine(popup->RevealRewardsRoutine("Open", {{kHelper1, 2}, {kCoins, 1}}));
    EXPECT_EQ(popup->UnclaimedCount(), 3u);
    EXPECT_EQ(popup->claimButton->onClick.GetListenerCount(), 1);
    popup->claimButton->onClick.Invoke();
    popup->claimButton->onClick.Invoke();
    // Both reveals are paid by one press: coins 4 + 1 = 5 and helper 2. The second press finds an
    // empty list, and a listener added twice would have shown up in the count above.
    EXPECT_EQ(PlayerStore::prices->balance, 5);
    EXPECT_EQ(PlayerStore::prices->helper1Count, 2);
    EXPECT_EQ(popup->UnclaimedCount(), 0u);
}

TEST_F(QuantityPopupTest, AClaimWithoutCountersKeepsTheRewardsForALaterPress) {
    popup->StartCoroutine(popup->RevealRewardsRoutine("", {{kCoins, 4}}));
    popup->countersOwner = nullptr;
    popup->claimButton->onClick.Invoke();
    // A claim that cannot reach the counters logs one error and leaves the list untouched, so the
    // same reward is paid once the owner is back.
    EXPECT_EQ(popup->UnclaimedCount(), 1u);
    EXPECT_EQ(log.Errors().size(), 1u);
    popup->countersOwner = controller;
    popup->claimButton->onClick.Invoke();
    EXPECT_EQ(PlayerStore::prices->balance, 4);
}

}  // namespace
