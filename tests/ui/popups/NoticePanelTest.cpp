/*
 * Checks a notice panel that chooses its layout and labels from the notice's kind, and enables a
 * button only when the right word is typed. The first fixture builds the panel by hand and
 * compares visible objects and texts after each notice. The second derives from it and adds a web
 * client, an error toast and an HTTP test peer, whose scripted replies decide how a confirmation
 * ends. In those tests the panel has to look the same after the reply as before it, so the outcome
 * is read from the log and from the requests the peer recorded.
 */
#include "ui/popups/NoticePanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/ApiService.h"
#include "api/ApiTexts.h"
#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "support/EngineTest.h"
#include "support/PatternLead.h"
#include "support/Peer.h"
#include "ui/effects/UiEffects.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
using engine::test::Peer;
using engine::test::SuitePeer;
using engine::test::PeerJson;
namespace texts = mossgrove::ui_texts;

namespace {

TextMeshProUGUI* Label(const char* name, Transform* parent) {
    return GameObject::CreateUI(name, parent)->AddComponent<TextMeshProUGUI>();
}

class NoticePanelTest : public testing_support::EngineTest {
protected:
    NoticePanelTest() {
        GameObject* host = GameObject::CreateUI("NoticePanel");
        panel = host->AddComponent<NoticePanel>();
        panel->panelRoot = GameObject::CreateUI("Root", host->transform());
        Transform* root = panel->panelRoot->transform();
        // The order matters: index 0 is the layout with one text and index 1 the layout with two.
        // The text labels below are parented to match.
        panel->layoutObjects = {GameObject::CreateUI("Single", root), GameObject::CreateUI("Double", root)};
        panel->headingLabel = Label("Heading", root);
        panel->detailLabel = Label("Detail", root);
        // These marker texts let a test tell a label that was left alone from one that was
        // written.
        panel->headingLabel->SetText("old heading");
        panel->detailLabel->SetText("old detail");
        panel->singleTextLabel = Label("SingleText", panel->layoutObjects[0]->transform());
        panel->primaryTextLabel = Label("Primary", panel->layoutObjects[1]->transform());
        panel->secondaryTextLabel = Label("Secondary", panel->layoutObjects[1]->transform());
        panel->confirmButton = GameObject::CreateUI("Confirm", root)->AddComponent<Button>();
        panel->confirmInput = GameObject::CreateUI("Input", root)->AddComponent<TMP_InputField>();
        Step();  // wires the input
    }
    // Which of the root and the two layouts are shown.
    std::vector<bool> Shown() const {
        return {panel->panelRoot->activeSelf(), panel->layoutObjects[0]->activeSelf(),
                panel->layoutObjects[1]->activeSelf()};
    }
    // Setting the text also has to raise the input's change event, since the button's state
    // follows from it.
    void Type(const std::string& text) { panel->confirmInput->SetText(text); }

    NoticePanel* panel = nullptr;
};

TEST_F(NoticePanelTest, ASingleTextNoticeShowsLayoutZeroAndKeepsTheKindLabels) {
    // The fourth field is filled on purpose although the single layout has one label only. The
    // tags in the third must be shown as plain characters.
    NoticeRecord notice{std::string(texts::kNoticeSingleKind), false, "<i>Welcome</i>", "unused"};
    panel->ShowNotice(&notice);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(panel->singleTextLabel->text(), "<i>Welcome</i>");
    EXPECT_FALSE(panel->singleTextLabel->richText());
    EXPECT_EQ(panel->headingLabel->text(), "old heading");
    EXPECT_EQ(panel->detailLabel->text(), "old detail");
    ASSERT_TRUE(panel->currentNotice());
    EXPECT_EQ(panel->currentNotice()->PrimaryText, "<i>Welcome</i>");
}

TEST_F(NoticePanelTest, TextKindsShowBothTextsWithTheirHeadingAndDetail) {
    // One index runs through three parallel tables, so kind k must give heading k and detail k.
    // The same panel is reused, so each pass also has to replace the labels of the one before.
    for (int k = 0; k < 3; ++k) {
        NoticeRecord notice{std::string(texts::kNoticeTextKinds[k]), false, "first", "second"};
        panel->ShowNotice(&notice);
        EXPECT_EQ(Shown(), (std::vector<bool>{true, false, true})) << k;
        EXPECT_EQ(panel->primaryTextLabel->text(), "first");
        EXPECT_EQ(panel->secondaryTextLabel->text(), "second");
        EXPECT_FALSE(panel->secondaryTextLabel->richText());
        EXPECT_EQ(panel->headingLabel->text(), texts::kNoticeHeadings[k]);
        EXPECT_EQ(panel->detailLabel->text(), texts::kNoticeDetails[k]);
    }
}

// The default texts exist only as return values of the two lookup methods here; showing the notice
// leaves the labels as they were.
TEST_F(NoticePanelTest, AnUnknownKindShowsTwoTextsAndKeepsTheLabels) {
    NoticeRecord notice{"something new", false, "a", "b"};
    panel->ShowNotice(&notice);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(panel->headingLabel->text(), "old heading");
    EXPECT_EQ(panel->GetHeadingText("something new"), texts::kNoticeDefaultHeading);
    EXPECT_EQ(panel->GetDetailText("something new"), texts::kNoticeDefaultDetail);
}

TEST_F(NoticePanelTest, NoticesThatHideThePanel) {
    NoticeRecord suppressed{std::string(texts::kNoticeTextKinds[1]), true, "a", "b"};
    NoticeRecord empty{"", false, "a", "b"};
    NoticeRecord hidden{std::string(texts::kNoticeHideKind), false, "a", "b"};
    NoticeRecord shown{std::string(texts::kNoticeTextKinds[0]), false, "a", "b"};
    // The cast gives the null entry the same pointer type as the others, which a braced list in a
    // range-for needs to deduce its element type.
    for (const NoticeRecord* notice : {&suppressed, &empty, &hidden, static_cast<NoticeRecord*>(nullptr)}) {
        // Opens the panel first, so that each of the four notices has something to hide. Otherwise
        // every pass after the first would succeed on a panel that was already closed.
        panel->ShowNotice(&shown);
        panel->ShowNotice(notice);
        EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false})) << (notice ? notice->Kind : "null");
    }
    // The null notice came last, so nothing may remain stored as the current one.
    EXPECT_FALSE(panel->currentNotice());
}

TEST_F(NoticePanelTest, TheButtonNeedsTheExactConfirmationWord) {
    EXPECT_FALSE(panel->confirmButton->interactable());  // on start
    std::string word(texts::kNoticeConfirmWord);
    std::string lower = word;
    // Changes only the first letter to lower case, using the fixed distance between the ASCII
    // cases: 'A' is 65 and 'a' is 97, so 32 is added. This holds only while the word begins with a
    // capital A to Z.
    lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
    struct Case {
        std::string typed;
        bool usable;
    };
    // Spaces and a tab around the word are accepted, but a different case, an extra letter or an
    // empty text is not. The usable cases come first, so the next one also shows the button being
    // switched off again.
    for (const Case& c : {Case{word, true}, Case{"  " + word + "\t", true}, Case{lower, false},
                          Case{word + "S", false}, Case{"", false}}) {
        Type(c.typed);
        EXPECT_EQ(panel->confirmButton->interactable(), c.usable) << "'" << c.typed << "'";
    }
}

// A suppressed notice must reset the input just as a shown one does, or a word typed for an
// earlier notice would leave the button usable for the next. The word is typed again in each pass,
// and the assertion makes sure there is something to reset.
TEST_F(NoticePanelTest, EveryNoticeClearsTheInputAndDisablesTheButton) {
    NoticeRecord shown{std::string(texts::kNoticeSingleKind), false, "a", ""};
    NoticeRecord suppressed{std::string(texts::kNoticeSingleKind), true, "a", ""};
    for (const NoticeRecord* notice : {&shown, &suppressed}) {
        Type(std::string(texts::kNoticeConfirmWord));
        ASSERT_TRUE(panel->confirmButton->interactable());
        panel->ShowNotice(notice);
        EXPECT_EQ(panel->confirmInput->text(), "");
        EXPECT_FALSE(panel->confirmButton->interactable());
    }
}

TEST_F(NoticePanelTest, WithoutInputOrButtonTheNoticeStillShows) {
    panel->confirmButton = nullptr;
    panel->confirmInput = nullptr;
    NoticeRecord notice{std::string(texts::kNoticeSingleKind), false, "a", ""};
    panel->ShowNotice(&notice);
    // Called directly because there is no input left to raise the event; with the button gone too,
    // it must return without touching either.
    panel->OnConfirmInputChanged("x");
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false}));
}

TEST_F(NoticePanelTest, ANoticeReadFromTheSignInReply) {
    NoticeRecord notice;
    // "Suppressed" arrives as a string where a boolean is expected. It stays false, so the notice
    // is shown instead of being hidden or rejected.
    FromJson(Parse(R"({"Kind":"single","Suppressed":"yes","PrimaryText":"hi"})"), notice);
    panel->ShowNotice(&notice);  // a wrong-kind member keeps its default
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(panel->singleTextLabel->text(), "hi");
}

TEST_F(NoticePanelTest, WithoutAWebClientTheConfirmationIsNotSent) {
    // The base fixture creates no ApiService, so the request has to end in a log entry.
    panel->SendNoticeRequest();
    EXPECT_TRUE(log.Contains(texts::kNoticeNoApi));
}

// ---- The confirmation against the HTTP test peer ----

class NoticeRequest : public NoticePanelTest {
protected:
    // The peer is started once for the whole suite and shared by its tests, which is why each
    // test's constructor resets it.
    static void SetUpTestSuite() { peer.Start(); }
    static void TearDownTestSuite() {
        peer.Stop();
    }
    NoticeRequest() {
        // Clears the replies and requests left on the shared peer by an earlier test. The stored
        // preferences and the player data in memory also outlive a test and are cleared before the
        // web client is created.
        peer->Post("/http/reset");
        PlayerPrefs::DeleteAll();
        PlayerStore::ResetMemory();
        GameObject::Create("api")->AddComponent<ApiService>();
        ApiService::SetBaseAddress(peer->HttpUrl());
        GameObject* effectsHost = GameObject::CreateUI("UiEffects");
        effects = effectsHost->AddComponent<UiEffects>();
        effects->errorPanel = GameObject::CreateUI("ErrorToast", effectsHost->transform());
        // The toast starts hidden, so finding it active later means that an error was shown to the
        // player.
        effects->errorPanel->SetActive(false);
        effects->errorText = Label("Text", effects->errorPanel->transform());
    }
    // Sets the status and body the peer will answer with on the notice path. It has to run before
    // the request is sent.
    static void Script(int status, const std::string& body) {
        peer->Post("/http/script", {{"path", kPath}, {"status", status}, {"body", body}});
    }
    static std::vector<PeerJson> Received() {
        std::vector<PeerJson> found;
        // The peer records requests for every path, so only those for the notice path are kept.
        for (const PeerJson& request : peer->Get("/http/requests"))
            if (request["path"] == kPath) found.push_back(request);
        return found;
    }
    // A notice on show before the reply arrives: the reply, whatever it is, leaves it as it is and shows
    // no error toast.
    void ShowTextNotice() {
        NoticeRecord notice{std::string(texts::kNoticeTextKinds[2]), false, "Old server", "New server"};
        panel->ShowNotice(&notice);
    }
    void ExpectPanelUntouched() const {
        EXPECT_EQ(Shown(), (std::vector<bool>{true, false, true}));
        EXPECT_EQ(panel->primaryTextLabel->text(), "Old server");
        EXPECT_EQ(panel->headingLabel->text(), texts::kNoticeHeadings[2]);
        EXPECT_FALSE(effects->errorPanel->activeSelf());
    }

    static inline const std::string kPath = "/" + std::string(api_texts::kNoticePath);
    static inline SuitePeer peer;
    UiEffects* effects = nullptr;
};

TEST_F(NoticeRequest, AnAcceptedConfirmationSendsAnEmptyObjectAndChangesNothing) {
    ShowTextNotice();
    Script(200, R"({"success":true,"message":""})");
    panel->SendNoticeRequest();
    ASSERT_TRUE(PumpUntil([] { return !Received().empty(); }));
    // The recorded body is itself JSON inside a string. It is parsed before the comparison, so
    // spacing does not matter, but it must be an object without members.
    EXPECT_EQ(PeerJson::parse(Received().at(0)["body"].get<std::string>()), PeerJson::object());
    // The request reaching the peer does not mean the reply has been handled, so the test also
    // waits for the log entry of the reply. The three frames after it leave room for a late change
    // to the panel.
    EXPECT_TRUE(
        PumpUntil([&] { return log.Contains(testing_support::PatternLead(api_texts::kReplyReceived)); }));
    Steps(3);
    ExpectPanelUntouched();
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
}

// The transport fails here, with status 500 and a body that is not JSON. Exactly one error may be
// logged, and the extra frames would reveal a second.
TEST_F(NoticeRequest, AFailedConfirmationIsLoggedOnce) {
    ShowTextNotice();
    Script(500, "server down");
    panel->SendNoticeRequest();
    ASSERT_TRUE(
        PumpUntil([&] { return log.Contains(testing_support::PatternLead(api_texts::kNoticeFailed)); }));
    Steps(3);
    EXPECT_EQ(log.Errors().size(), 1u);
    ExpectPanelUntouched();
}

// The status is 200, so the refusal is known only from the false success flag in the body. The
// server's message must be carried into the log entry, while the player sees neither a toast nor a
// changed notice.
TEST_F(NoticeRequest, ARefusedConfirmationIsLoggedWithTheServersMessage) {
    ShowTextNotice();
    Script(200, R"({"success":false,"message":"already confirmed"})");
    panel->SendNoticeRequest();
    ASSERT_TRUE(
        PumpUntil([&] { return log.Contains(FormatText(texts::kNoticeRefused, {"already confirmed"})); }));
    EXPECT_TRUE(log.Contains("already confirmed"));
    Steps(3);
    ExpectPanelUntouched();
}

}  // namespace
