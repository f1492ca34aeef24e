/*
 * Checks the message popup, its keypad entry and the sending of a typed code. One builder makes
 * the popup with its overlay and keypad for both fixtures: the first drives it with plain frames,
 * the second connects it to a Socket.IO test peer and reads what the peer received. Text goes from
 * the keypad into the entry label, and submitting reads it from there. The code itself must not
 * appear in the log, which is checked both in a test and whenever the socket fixture is destroyed.
 */
#include "ui/popups/MessagePopup.h"

#include <gtest/gtest.h>

#include <string>

#include "core/LoadingOverlay.h"
#include "core/TextFormat.h"
#include "engine/json/Json.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "support/EngineTest.h"
#include "support/SocketManagerFixture.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
using engine::test::PeerJson;

namespace {

// Eight characters long, which is the number expected in the log line for a submitted code.
constexpr const char* kCode = "QZ7-K4M9";

TextMeshProUGUI* Label(const char* name, Transform* parent) {
    return GameObject::CreateUI(name, parent)->AddComponent<TextMeshProUGUI>();
}

// A message popup with its panels, labels, overlay and action button, and a keypad on its entry text.
MessagePopup* MakePopup(LoadingOverlay*& overlay, KeypadText*& keypad) {
    // The overlay and the keypad are handed back through the reference parameters, the popup as
    // the return value. Both panels start inactive so that a test can see them open.
    auto* overlayHost = GameObject::CreateUI("LoadingOverlay");
    overlay = overlayHost->AddComponent<LoadingOverlay>();
    overlay->primaryOverlay = GameObject::CreateUI("Primary", overlayHost->transform());

    GameObject* root = GameObject::CreateUI("MessagePopup");
    auto* popup = root->AddComponent<MessagePopup>();
    popup->busyOverlay = overlay;
    popup->entryPanel = GameObject::CreateUI("EntryPanel", root->transform());
    popup->entryPanel->SetActive(false);
    popup->entryText = Label("Entry", popup->entryPanel->transform());
    popup->messagePanel = GameObject::CreateUI("MessagePanel", root->transform());
    popup->messagePanel->SetActive(false);
    popup->captionLabel = Label("Caption", popup->messagePanel->transform());
    popup->messageLabel = Label("Message", popup->messagePanel->transform());
    popup->actionButton = GameObject::CreateUI("Action", root->transform())->AddComponent<Button>();
    keypad = popup->entryPanel->AddComponent<KeypadText>();
    // The keypad writes straight into the popup's entry label, so typed keys and the submitted
    // text share one place and nothing has to be copied between them.
    keypad->keypadTarget = popup->entryText;
    return popup;
}

class MessagePopupTest : public testing_support::EngineTest {
protected:
    MessagePopupTest() {
        popup = MakePopup(overlay, keypad);
        Step();
    }
    Vector3 MessageScale() const { return popup->messagePanel->transform()->localScale(); }

    LoadingOverlay* overlay = nullptr;
    KeypadText* keypad = nullptr;
    MessagePopup* popup = nullptr;
};

// The markup must come out as literal characters, so rich text is expected to be off on both
// labels. Right after the call the scale is still zero because no frame has run; half a second
// later the pop has reached full size.
TEST_F(MessagePopupTest, AMessagePopsInWithItsTextsShownAsWritten) {
    MessagePopupRecord record{"Use <b>this</b> code", "<color=red>Gift</color>"};
    popup->PopUp(&record);
    EXPECT_TRUE(popup->messagePanel->activeSelf());
    EXPECT_EQ(popup->messageLabel->text(), "Use <b>this</b> code");
    EXPECT_EQ(popup->captionLabel->text(), "<color=red>Gift</color>");
    EXPECT_FALSE(popup->messageLabel->richText());
    EXPECT_FALSE(popup->captionLabel->richText());
    EXPECT_EQ(MessageScale(), Vector3::zero());
    runtime->RunFor(0.5);
    EXPECT_EQ(MessageScale(), Vector3::one());
}

// The scale is read without a frame in between, so a restarted pop would be caught here at zero.
TEST_F(MessagePopupTest, ASecondMessageOnlyReplacesTheTexts) {
    MessagePopupRecord first{"first", "one"};
    MessagePopupRecord second{"second", "two"};
    popup->PopUp(&first);
    runtime->RunFor(0.5);
    popup->PopUp(&second);
    EXPECT_EQ(MessageScale(), Vector3::one());  // no second pop-in from zero
    EXPECT_EQ(popup->messageLabel->text(), "second");
    EXPECT_EQ(popup->captionLabel->text(), "two");
}

TEST_F(MessagePopupTest, ANullMessageIsLoggedAndIgnored) {
    popup->PopUp(nullptr);
    EXPECT_TRUE(log.Contains(ui_texts::kMessageNull));
    EXPECT_FALSE(popup->messagePanel->activeSelf());
}

// The unknown member in the reply must not keep the two known ones from being read.
TEST_F(MessagePopupTest, AMessageReadFromServerJson) {
    MessagePopupRecord record;
    FromJson(Parse(R"({"MessageText":"hello","CaptionText":"news","extra":1})"), record);
    popup->PopUp(&record);
    EXPECT_EQ(popup->messageLabel->text(), "hello");
    EXPECT_EQ(popup->captionLabel->text(), "news");
}

// The first part types 1, 2, 3 and removes one, leaving "12". The accented letter takes two UTF-8
// bytes; removing just one byte would leave a broken sequence behind the "12" instead of the plain
// text. Three removals then empty a text of two characters, the last one finding nothing. With no
// target, both calls must do nothing and log no error.
TEST_F(MessagePopupTest, KeypadAppendsAndRemovesWholeCharacters) {
    for (const char* key : {"1", "2", "3"}) keypad->AppendText(key);
    keypad->RemoveLastCharacter();
    EXPECT_EQ(popup->entryText->text(), "12");
    keypad->AppendText("\xC3\xA9");  // é, two bytes
    keypad->RemoveLastCharacter();
    EXPECT_EQ(popup->entryText->text(), "12");
    keypad->RemoveLastCharacter();
    keypad->RemoveLastCharacter();
    keypad->RemoveLastCharacter();  // from an empty text: nothing
    EXPECT_EQ(popup->entryText->text(), "");
    keypad->keypadTarget = nullptr;
    keypad->AppendText("4");
    keypad->RemoveLastCharacter();
    EXPECT_TRUE(log.Errors().empty());
}

// A second open must not take a second hold on the overlay. The count stays at 1, so the single
// close brings it to 0; if each open were counted, one hold would remain and the overlay would
// stay up.
TEST_F(MessagePopupTest, OpeningTwiceAndClosingOnceReleasesTheOverlay) {
    popup->OpenPanel();
    popup->OpenPanel();
    EXPECT_EQ(overlay->PrimaryCount(), 1u);
    EXPECT_TRUE(popup->entryPanel->activeSelf());
    runtime->RunFor(0.5);
    popup->ClosePanel();
    EXPECT_EQ(overlay->PrimaryCount(), 0u);
    runtime->RunFor(0.4);
    EXPECT_FALSE(popup->entryPanel->activeSelf());
}

TEST_F(MessagePopupTest, WithoutAnOverlayTheEntryPanelStillOpensAndCloses) {
    popup->busyOverlay = nullptr;
    popup->OpenPanel();
    runtime->RunFor(0.5);
    EXPECT_EQ(popup->entryPanel->transform()->localScale(), Vector3::one());
    popup->ClosePanel();
    // The panel is deactivated only after its closing animation, so the check needs these frames.
    runtime->RunFor(0.4);
    EXPECT_FALSE(popup->entryPanel->activeSelf());
}

TEST_F(MessagePopupTest, TheActionButtonShowsAndHides) {
    popup->HideActionButton();
    EXPECT_FALSE(popup->actionButton->gameObject()->activeSelf());
    EXPECT_FALSE(popup->actionButton->interactable());
    popup->ShowActionButton();
    EXPECT_TRUE(popup->actionButton->gameObject()->activeSelf());
    EXPECT_TRUE(popup->actionButton->interactable());
}

// This fixture sets up no socket manager, so the submission has to end in a log entry. The loop
// then searches every entry for the code, whatever its level.
TEST_F(MessagePopupTest, ACodeWithoutASocketManagerIsNotSentNorLogged) {
    popup->entryText->SetText(kCode);
    popup->SubmitCode();
    EXPECT_TRUE(log.Contains(ui_texts::kCodeNoSocket));
    for (const LogEntry& entry : log.Entries()) EXPECT_EQ(entry.text.find(kCode), std::string::npos);
}

TEST_F(MessagePopupTest, TheFirstCopySurvivesAndLaterCopiesGo) {
    EXPECT_EQ(MessagePopup::Instance(), popup);
    // A raw pointer would dangle once the later copy is destroyed. The Ref can still be tested
    // afterwards and turns false, which is how the removal is seen.
    const Ref<MessagePopup> later(GameObject::Create("later")->AddComponent<MessagePopup>());
    Step();
    EXPECT_EQ(MessagePopup::Instance(), popup);
    EXPECT_FALSE(later);
}

// ---- The code event against the Socket.IO test peer ----

class CodeSubmission : public testing_support::SocketManagerTest {
protected:
    CodeSubmission() { popup = MakePopup(overlay, keypad); }
    // Runs after each test of this fixture. The two halves are searched for separately as well, so
    // an entry holding only part of the code, on either side of the dash, also fails.
    ~CodeSubmission() override {
        // Whatever a test did, the code never reached the log, neither whole nor as typed keys.
        for (const LogEntry& entry : log.Entries()) {
            EXPECT_EQ(entry.text.find(kCode), std::string::npos) << entry.text;
            EXPECT_EQ(entry.text.find("QZ7"), std::string::npos) << entry.text;
            EXPECT_EQ(entry.text.find("K4M9"), std::string::npos) << entry.text;
        }
    }
    // Sends one key per byte, as the keypad buttons would. That suits ASCII codes only, since a
    // longer UTF-8 character would be split.
    void Type(const std::string& code) {
        for (char c : code) keypad->AppendText(std::string(1, c));
    }

    LoadingOverlay* overlay = nullptr;
    KeypadText* keypad = nullptr;
    MessagePopup* popup = nullptr;
};

TEST_F(CodeSubmission, TheServerReceivesTheTypedCodeAsTheEventsOneArgument) {
    ConnectSocket();
    popup->OpenPanel();
    Type(kCode);
    popup->SubmitCode();
    ASSERT_TRUE(WaitReceived(std::string(ui_texts::kCodeEvent), 1));
    // The payload must be an array with exactly one string, not an object or a list of single
    // keys.
    EXPECT_EQ(Received(std::string(ui_texts::kCodeEvent)).at(0), PeerJson::array({kCode}));
    EXPECT_TRUE(log.Contains(FormatText(ui_texts::kCodeSubmitted, {"8"})));
    EXPECT_EQ(popup->entryText->text(), kCode);  // kept, and the panel stays open
    EXPECT_TRUE(popup->entryPanel->activeSelf());
}

// Two ways of being empty are tried: an entry that was never typed into, and one typed and then
// removed again. The log size is taken just before the second attempt, so even a harmless entry
// would be noticed.
TEST_F(CodeSubmission, AnEmptyEntrySendsAndLogsNothing) {
    ConnectSocket();
    popup->SubmitCode();
    Type("1");
    keypad->RemoveLastCharacter();
    std::size_t before = log.Entries().size();
    popup->SubmitCode();
    EXPECT_EQ(log.Entries().size(), before);
    Type(kCode);
    popup->SubmitCode();  // a later event shows the empty ones were never sent
    ASSERT_TRUE(WaitReceived(std::string(ui_texts::kCodeEvent), 1));
    EXPECT_EQ(Received(std::string(ui_texts::kCodeEvent)).size(), 1u);
}

// The first submission happens before the connection and must not be queued for later. The entry
// keeps its text, so the extra key makes the second code one character longer. The received list
// must hold that longer code alone; a queued first attempt would add another element.
TEST_F(CodeSubmission, NotConnectedTheCodeIsNotSent) {
    Type(kCode);
    popup->SubmitCode();
    ConnectSocket();
    Type("1");
    popup->SubmitCode();
    ASSERT_TRUE(WaitReceived(std::string(ui_texts::kCodeEvent), 1));
    EXPECT_EQ(Received(std::string(ui_texts::kCodeEvent)),
              std::vector<PeerJson>{PeerJson::array({std::string(kCode) + "1"})});
}

}  // namespace
