// The text request panel against the HTTP test peer: the trimmed text in a JSON body, the full sign-out an
// accepted request ends in, the refusal messages by code, and failures that leave the popup as it was; and
// the frame-rate label on the manual clock.
#include <gtest/gtest.h>

#include <string>

#include "api/session/SessionManager.h"
#include "core/CoreTexts.h"
#include "core/LoadingOverlay.h"
#include "core/TextFormat.h"
#include "engine/net/WebRequestPump.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "screens/ScreensTexts.h"
#include "screens/textrequest/FrameRateLabel.h"
#include "screens/textrequest/NoticeLogger.h"
#include "screens/textrequest/TextRequestPanel.h"
#include "support/ApiPeerTest.h"
#include "ui/effects/UiEffects.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::screens_texts;

namespace {

// Tests a popup that sends a typed text to the service, and a label that shows the frame rate. The
// popup tests use a real session manager, loading overlay and toasts, so the effects of an answer
// can be read from their state: an accepted text ends the session, a refusal shows a message and a
// failed request is logged. Submitting follows a fixed order of open, type and press, then the
// tests wait for the peer and for the reply. The label tests step frames of known length.
const std::string kPath(texts::kTextRequestPath);

class TextRequest : public testing_support::ApiPeerTest {
protected:
    TextRequest() {
        effects = GameObject::Create("effects")->AddComponent<UiEffects>();
        // The pairs hold addresses of the fields, not their values, so one loop body can fill both
        // the error and the info toast.
        for (auto [panel, text] : {std::pair{&effects->errorPanel, &effects->errorText},
                                   std::pair{&effects->infoPanel, &effects->infoText}}) {
            *panel = GameObject::CreateUI("toast");
            *text = GameObject::CreateUI("text", (*panel)->transform())->AddComponent<TextMeshProUGUI>();
            (*panel)->SetActive(false);
        }
        overlay = GameObject::Create("overlay")->AddComponent<LoadingOverlay>();

        // Being a real session manager, it clears the stored token, shows the signed-out panel and
        // logs through the notice logger, which is what the tests look at.
        session = GameObject::Create("session")->AddComponent<SessionManager>();
        session->apiService = api;
        session->signedOutPanel = GameObject::Create("signed out");
        session->signedOutPanel->SetActive(false);
        session->noticeLogger = GameObject::Create("notices")->AddComponent<NoticeLogger>();

        GameObject* root = GameObject::CreateUI("text request");
        textPanel = root->AddComponent<TextRequestPanel>();
        textPanel->panel = GameObject::CreateUI("popup", root->transform());
        textPanel->panel->SetActive(false);
        textPanel->inputField = GameObject::CreateUI("input", root->transform())->AddComponent<TMP_InputField>();
        textPanel->submitButton = GameObject::CreateUI("submit", root->transform())->AddComponent<Button>();
        textPanel->closeButton = GameObject::CreateUI("close", root->transform())->AddComponent<Button>();
        textPanel->overlay = overlay;
        textPanel->sessionManager = session;
        textPanel->api = api;
        Step();  // Start adds the listeners
        // The stored token stands for a signed-in player; whether the key still exists tells the
        // tests if a sign-out took place.
        PlayerPrefs::SetString(core_texts::kKeyAccessToken, "token");
    }

    // The text is set after Open because Open empties the input. One second on the clock lets the
    // opening animation finish before the button is pressed.
    void OpenAndSubmit(const std::string& typed) {
        textPanel->Open();
        runtime->RunFor(1);
        textPanel->inputField->SetText(typed);
        textPanel->submitButton->onClick.Invoke();
    }
    // Call this once the peer has received the request: before a request starts the count is
    // already 0 and the wait would end at once.
    bool AwaitAnswer() {
        return PumpUntil([] { return WebRequestPump::Current().ActiveCount() == 0; });
    }
    // A closed popup stays active at scale 0, so the active flag alone does not tell open from
    // closed.
    bool PopupOpen() const {
        return textPanel->panel->activeSelf() && textPanel->panel->transform()->localScale().x > 0.5f;
    }

    UiEffects* effects = nullptr;
    LoadingOverlay* overlay = nullptr;
    SessionManager* session = nullptr;
    TextRequestPanel* textPanel = nullptr;
};

}  // namespace

TEST_F(TextRequest, AnAcceptedTextIsSentTrimmedAndSignsThePlayerOutFully) {
    Script(kPath, 200, R"({"success": true, "code": "", "value": "R-42"})");
    // Quotes and backslashes reach the service as the player typed them.
    OpenAndSubmit("  say \"hi\" \\ ok \t");
    ASSERT_TRUE(PumpUntil([&] { return Received(kPath).size() == 1; }));
    ASSERT_TRUE(AwaitAnswer());
    runtime->RunFor(1);

    auto body = nlohmann::json::parse(Received(kPath)[0]["body"].get<std::string>());
    EXPECT_EQ(body, (nlohmann::json{{"text", "say \"hi\" \\ ok"}}));
    // Open raised the overlay's count to 1; closing after the accepted answer has to bring it back
    // to 0.
    EXPECT_EQ(overlay->PrimaryCount(), 0u);
    EXPECT_TRUE(textPanel->panel->activeSelf());
    EXPECT_FLOAT_EQ(textPanel->panel->transform()->localScale().x, 0);
    EXPECT_TRUE(effects->infoPanel->activeSelf());
    // The value from the answer, R-42, is filled into the info toast.
    EXPECT_EQ(effects->infoText->text(), FormatText(texts::kTextRequestAccepted, {"R-42"}));
    EXPECT_FALSE(PlayerPrefs::HasKey(core_texts::kKeyAccessToken));
    EXPECT_TRUE(session->signedOutPanel->activeSelf());
    EXPECT_TRUE(log.Contains(texts::kSecondNotice));
}

TEST_F(TextRequest, WhiteSpaceOnlyIsNeverSent) {
    OpenAndSubmit("   ");
    // Gives a request sent by mistake time to reach the peer, so the empty list is real evidence.
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(Received(kPath).empty());
    EXPECT_TRUE(log.Contains(texts::kTextRequestEmpty));
    EXPECT_TRUE(PopupOpen());
}

TEST_F(TextRequest, RefusalsShowTheirMessageByCodeAndLeaveTheSessionAlone) {
    struct Case {
        std::string code;
        std::string message;  // empty: no toast
    };
    // The last two codes match none of the known ones: the refusal is still logged, but no toast
    // appears.
    const Case cases[] = {
        {std::string(texts::kTextRequestCodeTaken), std::string(texts::kTextRequestTakenMessage)},
        {std::string(texts::kTextRequestCodeInvalid), std::string(texts::kTextRequestInvalidMessage)},
        {std::string(texts::kTextRequestCodeLimit), std::string(texts::kTextRequestLimitMessage)},
        {"text_taken", ""},  // codes compare exactly
        {"SOMETHING_ELSE", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Clears the recorded requests, so that waiting for a count of 1 works in every pass. The
        // toast is hidden as well, or one left from the previous case would count for this one.
        peer->Post("/http/reset");
        effects->errorPanel->SetActive(false);
        Script(kPath, 200, nlohmann::json{{"success", false}, {"code", c.code}, {"value", ""}}.dump());
        OpenAndSubmit("name");
        ASSERT_TRUE(PumpUntil([&] { return Received(kPath).size() == 1; }));
        ASSERT_TRUE(AwaitAnswer());
        EXPECT_TRUE(log.Contains(FormatText(texts::kTextRequestRefused, {c.code})));
        EXPECT_EQ(effects->errorPanel->activeSelf(), !c.message.empty());
        if (!c.message.empty()) {
            EXPECT_EQ(effects->errorText->text(), c.message);
        }
        EXPECT_TRUE(PopupOpen());
        // A refusal must not sign the player out, so the token stays and the signed-out panel
        // remains hidden.
        EXPECT_TRUE(PlayerPrefs::HasKey(core_texts::kKeyAccessToken));
        EXPECT_FALSE(session->signedOutPanel->activeSelf());
    }
}

TEST_F(TextRequest, ATransportFailureIsLoggedAndKeepsThePopupAndItsText) {
    Script(kPath, 500, "down");
    OpenAndSubmit("name");
    ASSERT_TRUE(PumpUntil([&] { return Received(kPath).size() == 1; }));
    ASSERT_TRUE(AwaitAnswer());
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.Contains("Text request: the request failed"));
    EXPECT_TRUE(PopupOpen());
    EXPECT_EQ(textPanel->inputField->text(), "name");
    // The count of 1 belongs to the popup, which is still open; the failed request leaves nothing
    // extra behind.
    EXPECT_EQ(overlay->PrimaryCount(), 1u);
    EXPECT_FALSE(effects->errorPanel->activeSelf());
}

TEST_F(TextRequest, OpenEmptiesTheInputAndCloseTwiceLeavesItActiveAtScaleZero) {
    textPanel->inputField->SetText("old");
    textPanel->Open();
    EXPECT_EQ(textPanel->inputField->text(), "");
    EXPECT_EQ(overlay->PrimaryCount(), 1u);
    runtime->RunFor(1);
    textPanel->closeButton->onClick.Invoke();
    runtime->RunFor(1);
    // Closes a popup that is already closed: the overlay's count has to stay at 0 and the scale at
    // 0.
    textPanel->Close();
    runtime->RunFor(1);
    EXPECT_TRUE(textPanel->panel->activeSelf());
    EXPECT_FLOAT_EQ(textPanel->panel->transform()->localScale().x, 0);
    EXPECT_EQ(overlay->PrimaryCount(), 0u);
}

// The label is assigned before the first frame is stepped, so the component has it from the start.
class FrameRate : public testing_support::EngineTest {
protected:
    FrameRate() {
        rate = GameObject::Create("fps")->AddComponent<FrameRateLabel>();
        rate->label = GameObject::CreateUI("label")->AddComponent<TextMeshProUGUI>();
    }
    FrameRateLabel* rate = nullptr;
};

TEST_F(FrameRate, AWindowOfHalfASecondShowsFramesPerSecondAndStartsAgain) {
    Steps(3, 0.125);  // the first frame runs Start before its Update
    EXPECT_EQ(rate->label->text(), "");
    // Four frames of 0.125 s make 0.5 s, and 4 / 0.5 gives 8. After three frames, at 0.375 s, the
    // label was still empty.
    Step(0.125);  // the window reaches exactly 0.5 s
    EXPECT_EQ(rate->label->text(), FormatText(texts::kFrameRateFormat, {"8"}));
    EXPECT_EQ(rate->frameCount, 0);
    EXPECT_FLOAT_EQ(rate->timeLeft, 0.5f);
    // Ten frames of 0.05 s fill the next window: 10 / 0.5 gives 20. Frames left over from the
    // first window would change this number.
    Steps(10, 0.05);
    EXPECT_EQ(rate->label->text(), FormatText(texts::kFrameRateFormat, {"20"}));
}

// Without a label there is nothing to write to, but the counters must still start again, or they
// would keep growing.
TEST_F(FrameRate, TheWindowRestartsWithoutALabel) {
    rate->label = nullptr;
    Steps(4, 0.125);
    EXPECT_EQ(rate->frameCount, 0);
    EXPECT_FLOAT_EQ(rate->accumulatedTime, 0);
}
