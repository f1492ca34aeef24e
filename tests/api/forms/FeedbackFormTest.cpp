// The shipped feedback form against the HTTP side of the test peer: its checks in order, the form it posts, the
// busy state while it runs, and what each reply shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/ApiTexts.h"
#include "api/forms/FeedbackForm.h"
#include "core/CoreTexts.h"
#include "core/TextFormat.h"
#include "engine/json/Json.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/serial/AssetProject.h"
#include "engine/serial/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "support/ApiPeerTest.h"

using namespace engine;
using namespace mossgrove;
using engine::test::PeerJson;
namespace texts = mossgrove::api_texts;

namespace {

// Fills in the shipped form, presses its button through the click event, and checks the message
// shown, the controls and the body the peer received. Input checks run within the click, and a
// failing one stops before any request. A valid form turns busy and posts, and the reply then
// decides between the thanks panel and an error text. The phone number must not reach the log,
// whether the post succeeds or fails. Usable describes the idle state the form has to return to,
// and tests wait on it before reading results.
constexpr const char* kPhone = "+44 1632 960123";
const std::string kPath(texts::kFeedbackPath);

class FeedbackFormTest : public testing_support::ApiPeerTest {
protected:
    FeedbackFormTest() {
        EXPECT_TRUE(AssetProject::Open(TERNWICK_ASSETS_DIR));
        auto* prefab = Resources::Load<GameObject>("prefabs/FeedbackForm");
        EXPECT_NE(prefab, nullptr);
        if (!prefab) return;
        host = GameObject::Create("host");
        form = Instantiate(prefab, nullptr)->GetComponent<FeedbackForm>();
        form->hostPanel = host;
        form->Open();
        Steps(30);
    }

    void Enter(std::string name, std::string email, std::string phone, std::string_view region) {
        form->firstInput->SetText(std::move(name));
        form->secondInput->SetText(std::move(email));
        form->thirdInput->SetText(std::move(phone));
        // The region is chosen by its label. If none matches, the dropdown keeps the choice it
        // had, so an unknown region must be added to the options first.
        const auto& options = form->optionDropdown->options();
        for (std::size_t i = 0; i < options.size(); ++i)
            if (options[i].text == region) form->optionDropdown->SetValue(static_cast<int>(i));
    }
    void EnterValid() { Enter("Rowan Ashe", "rowan@example.org", kPhone, "Hartwood"); }
    void Send() { form->sendButton->onClick.Invoke(); }
    // busyBehaviour is enabled while the form is idle and disabled during a post, the opposite of
    // busyMarker.
    bool Usable() const {
        return !form->busy && form->sendButton->interactable() && form->busyBehaviour->enabled() &&
               !form->busyMarker->activeSelf();
    }
    void SendAndWaitUntilUsable() {
        Send();
        // Busy is set within the click, so this cannot succeed before a started post has ended; a
        // press refused by the checks passes at once.
        ASSERT_TRUE(PumpUntil([&] { return Usable(); }));
    }
    std::string Shown() const { return form->messageText->text(); }

    GameObject* host = nullptr;
    FeedbackForm* form = nullptr;
};

TEST_F(FeedbackFormTest, TheFirstFailingCheckIsShownAndNothingIsSent) {
    struct Case {
        std::string name, email, phone, region;
        std::string_view shown;
    };
    const std::string at100 = std::string(88, 'r') + "@example.org";  // 100 characters
    // Seven digits fail, and 1234-5678 fails for its dash although it has eight; kPhone with its
    // plus sign and spaces passes.
    const std::vector<Case> cases = {
        {"", "rowan@example.org", kPhone, "Hartwood", texts::kFeedbackAllRequired},
        {"Rowan", "rowan@example.org", kPhone, "Atlantis", texts::kFeedbackAllRequired},  // no known region
        {"Ro", "rowan@example.org", kPhone, "Hartwood", texts::kFeedbackNameInvalid},
        {"R2D2", "rowan@example.org", kPhone, "Hartwood", texts::kFeedbackNameInvalid},
        {"the Admin", "rowan@example.org", kPhone, "Hartwood", texts::kFeedbackNameNotAllowed},
        {"Rowan", "rowan@example.org", "1234567", "Hartwood", texts::kFeedbackPhoneInvalid},
        {"Rowan", "rowan@example.org", "1234-5678", "Hartwood", texts::kFeedbackPhoneInvalid},
        {"Rowan", "rowan@example", kPhone, "Hartwood", texts::kFeedbackEmailInvalid},
        {"Rowan", "x" + at100, kPhone, "Hartwood", texts::kFeedbackEmailInvalid},  // 101 characters
        // Two checks fail: only the earlier one shows.
        {"Ro", "rowan@example", "123", "Hartwood", texts::kFeedbackNameInvalid},
    };
    form->optionDropdown->AddOptions(std::vector<std::string>{"Atlantis"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " / " + c.email + " / " + c.phone + " / " + c.region);
        Enter(c.name, c.email, c.phone, c.region);
        Send();
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_TRUE(Usable());
    }
    // A request sent by mistake would need time to reach the peer; without this wait an empty list
    // would prove little.
    PumpFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(Received(kPath).empty());

    // The edges that pass: a three-letter name, eight digits, an address of exactly 100 characters.
    Script(kPath, 200, R"({"success":true})");
    // The first letter lies outside ASCII and takes two bytes in UTF-8, so the name check has to
    // accept it as a letter.
    Enter("Åsa", at100, "12345678", "Hartwood");
    SendAndWaitUntilUsable();
    EXPECT_EQ(Received(kPath).size(), 1u);
}

TEST_F(FeedbackFormTest, TheFourValuesArePostedInOrderAndASuccessShowsTheThanksPanel) {
    Script(kPath, 200, R"({"success":true,"message":"ok"})");
    EnterValid();
    SendAndWaitUntilUsable();
    auto posts = Received(kPath);
    ASSERT_EQ(posts.size(), 1u);
    // Form encoding turns spaces into + and the phone's own + into %2B, which keeps the two apart.
    // Phone goes before email although the form's inputs have email first, and the region is
    // posted as hartwood, not as its label Hartwood.
    EXPECT_EQ(posts[0]["body"], "name=Rowan+Ashe&phone=%2B44+1632+960123&email=rowan%40example.org&region=hartwood");
    Steps(30);  // the 0.3 s cross-fade
    EXPECT_TRUE(form->successPanel->activeSelf());
    EXPECT_FALSE(host->activeSelf());
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(log.Contains(kPhone));
}

TEST_F(FeedbackFormTest, WhileAPostRunsTheFormIsBusyAndASecondPressDoesNothing) {
    Script(kPath, 200, R"({"success":true})", 300);
    EnterValid();
    Send();
    EXPECT_TRUE(form->busy);
    EXPECT_FALSE(form->sendButton->interactable());
    EXPECT_FALSE(form->busyBehaviour->enabled());
    EXPECT_TRUE(form->busyMarker->activeSelf());
    // The event is invoked directly, so the disabled button does not stop it; the form's own busy
    // state has to.
    Send();
    ASSERT_TRUE(PumpUntil([&] { return Usable(); }));
    EXPECT_EQ(Received(kPath).size(), 1u);
}

TEST_F(FeedbackFormTest, EachServerRefusalShowsItsOwnTextAndAnyOtherTheDefault) {
    std::vector<std::pair<std::string, std::string_view>> cases;
    // Taken from the table itself, so a new row there is tested without a change here. An unlisted
    // message and an empty one must both fall to the default.
    for (const auto& entry : texts::kFeedbackReplies) cases.emplace_back(entry.match, entry.shown);
    cases.emplace_back("something new", texts::kFeedbackReplyDefault);
    cases.emplace_back("", texts::kFeedbackReplyDefault);
    for (const auto& [server, shown] : cases) {
        SCOPED_TRACE(server);
        // A refusal comes with status 200: success in the body decides, not the HTTP status.
        Script(kPath, 200, PeerJson{{"success", false}, {"message", server}}.dump());
        EnterValid();
        SendAndWaitUntilUsable();
        EXPECT_EQ(Shown(), shown);
        EXPECT_TRUE(log.Contains(FormatText(texts::kFeedbackRefused, {server})));
    }
    EXPECT_FALSE(form->successPanel->activeSelf());
}

TEST_F(FeedbackFormTest, ATransportFailureShowsTheFailureTextAndLeavesTheFormUsable) {
    Script(kPath, 503, "{}");
    EnterValid();
    SendAndWaitUntilUsable();
    EXPECT_EQ(Shown(), texts::kFeedbackFailed);
    EXPECT_FALSE(log.Errors().empty());
    EXPECT_FALSE(log.Contains(kPhone));
}

TEST_F(FeedbackFormTest, HidingTheFormDuringAPostLeavesItUsable) {
    Script(kPath, 200, R"({"success":true})", 300);
    EnterValid();
    Send();
    // Checked with no frame in between, while the reply is still held back: hiding has to end the
    // busy state itself, not leave it to the reply.
    form->gameObject()->SetActive(false);
    EXPECT_FALSE(form->busy);
    EXPECT_TRUE(form->sendButton->interactable());
}

}  // namespace
