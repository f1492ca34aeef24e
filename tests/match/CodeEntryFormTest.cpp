// The code-entry form: the code boxes acting as one field, the three steps against the HTTP test peer with
// their request bodies, the error-code tables, the refusals that send nothing, and the token that is never
// logged and does not outlive the flow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "match/CodeEntryForm.h"
#include "match/MatchTexts.h"
#include "support/ApiPeerTest.h"

using namespace engine;
using namespace mossgrove;
using engine::test::PeerJson;
namespace texts = mossgrove::match_texts;

namespace {

// The token and the final value are distinctive strings so that a search of the log can't match
// them by accident. Both are spliced unescaped into JSON literals below, so neither may contain a
// quote or a backslash.
const std::string kToken = "tok-7f3a-secret";
const std::string kFinalValue = "n3w-value";

// Each test starts with a wired form of the full code length showing its first step. Most tests
// drive it through its buttons and fields; some call the reply handlers directly to skip the
// network.
class CodeEntryFormTest : public testing_support::ApiPeerTest {
protected:
    CodeEntryFormTest() { Build(CodeEntryForm::kCodeLength); }

    // May be called again within a test: it builds a second form under a new root and repoints the
    // form member, so Box, Boxes and the other helpers then read the new one.
    void Build(int boxCount) {
        GameObject* root = GameObject::CreateUI("CodeEntry");
        // The root stays inactive while the references are assigned, so the form wakes with all of
        // them in place. Activating it earlier would start it on empty fields.
        root->SetActive(false);
        form = root->AddComponent<CodeEntryForm>();
        auto child = [root](const std::string& name) { return GameObject::CreateUI(name, root->transform()); };
        auto input = [&](const std::string& name) { return child(name)->AddComponent<TMP_InputField>(); };
        auto button = [&](const std::string& name) { return child(name)->AddComponent<Button>(); };
        auto label = [&](const std::string& name) { return child(name)->AddComponent<TextMeshProUGUI>(); };
        form->identifierStep = child("IdentifierStep");
        form->codeStep = child("CodeStep");
        form->finalStep = child("FinalStep");
        form->identifierInput = input("Identifier");
        form->sendIdentifierButton = button("SendIdentifier");
        // The order of insertion is the order of the code: index 0 holds the first character, and
        // pasted digits run towards higher indices.
        for (int i = 0; i < boxCount; ++i) form->codeBoxes.emplace_back(input("Box" + std::to_string(i)));
        form->verifyCodeButton = button("Verify");
        form->backToIdentifierButton = button("BackToIdentifier");
        form->finalValueInput = input("FinalValue");
        form->submitFinalButton = button("Submit");
        form->backToCodeButton = button("BackToCode");
        form->identifierMessage = label("IdentifierMessage");
        form->codeMessage = label("CodeMessage");
        form->finalMessage = label("FinalMessage");
        form->api = api;
        root->SetActive(true);
        Step();  // Start
    }

    TMP_InputField* Box(int i) const { return form->codeBoxes[std::size_t(i)].Get(); }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> shown;
        for (const auto& box : form->codeBoxes) shown.push_back(box->text());
        return shown;
    }
    // Gives the index of the first focused box, or -1 when none has the focus.
    int Focused() const {
        for (std::size_t i = 0; i < form->codeBoxes.size(); ++i)
            if (form->codeBoxes[i]->isFocused()) return int(i);
        return -1;
    }
    // Joins the names of all active steps, so comparing with a single name also proves that the
    // other two are hidden. Two visible steps would give something like "IdentifierStepCodeStep".
    std::string StepShown() const {
        std::string shown;
        for (const auto& step : {form->identifierStep, form->codeStep, form->finalStep})
            if (step->activeSelf()) shown += step->GetName();
        return shown;
    }
    // Fills the boxes without raising their change events, so the form neither spreads characters
    // nor moves the focus. That lets a test leave a box empty or put two characters in one.
    void TypeCode(const std::vector<std::string>& characters) {
        for (std::size_t i = 0; i < characters.size(); ++i) Box(int(i))->SetTextWithoutNotify(characters[i]);
    }
    // Clicks and waits for the button to be usable again (one of the request's callbacks ran).
    void ClickAndWait(const Ref<Button>& button) {
        // The click must disable the button at once, before any reply can arrive; only then does
        // its becoming usable again show that the request ended. The reply has to be scripted
        // before this is called.
        button->onClick.Invoke();
        ASSERT_FALSE(button->interactable());
        ASSERT_TRUE(PumpUntil([&] { return button->interactable(); }));
    }
    // Takes the newest request on the path. The peer records the body as a string, so it is parsed
    // again here, which makes comparisons ignore spacing and key order. With no request it returns
    // a null value, which equals none of the expected bodies.
    PeerJson LastBody(std::string_view path) const {
        std::vector<PeerJson> requests = Received(std::string(path));
        return requests.empty() ? PeerJson() : PeerJson::parse(requests.back()["body"].get<std::string>());
    }
    bool AnyLogMentions(const std::string& text) const {
        for (const LogEntry& entry : log.Entries())
            if (entry.text.find(text) != std::string::npos) return true;
        return false;
    }

    // Not owned here: the component belongs to its game object, and Build replaces the pointer.
    CodeEntryForm* form = nullptr;
};

// Each row types into one box and gives the contents of all four boxes and the focused index
// afterwards.
TEST_F(CodeEntryFormTest, DigitsSpreadOverTheBoxesFromTheOneTypedIntoAndTheFocusMovesOn) {
    struct Case {
        const char* what;
        int box;
        std::string typed;
        std::vector<std::string> boxes;
        int focused;
    };
    // In the row pasted from box 2, "1" and "2" fill indices 2 and 3, the other four digits are
    // dropped and the focus stops at 3, the last box. The Arabic-Indic digits take two bytes each
    // in UTF-8, so the text has to be split by character and not by byte.
    const std::vector<Case> cases{
        {"one digit", 1, "7", {"", "7", "", ""}, 2},
        {"four pasted", 0, "1234", {"1", "2", "3", "4"}, 3},
        {"six pasted from box 2", 2, "123456", {"", "", "1", "2"}, 3},
        {"the last box keeps its digit", 3, "5", {"", "", "", "5"}, 3},
        {"Arabic-Indic digits", 0, "\u0661\u0662", {"\u0661", "\u0662", "", ""}, 2},
        {"a letter after the digit", 1, "7a", {"", "7", "", ""}, 2},
        {"a letter alone clears its box", 2, "x", {"", "", "", ""}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one form, so text and focus are cleared first. Without the deactivation,
        // the row expecting -1 would see the focus left by the row before it.
        for (const auto& box : form->codeBoxes) {
            box->SetTextWithoutNotify("");
            box->DeactivateInputField();
        }
        // SetText raises the change event, unlike the silent clearing above, and so sets off the
        // spreading.
        Box(c.box)->SetText(c.typed);
        Step();
        EXPECT_EQ(Boxes(), c.boxes);
        EXPECT_EQ(Focused(), c.focused);
        EXPECT_FALSE(form->IsTyping());
    }
}

// The paste fills all four boxes and leaves the focus on index 3. Emptying index 1 must not pull
// "3" and "4" to the left, nor move the focus to the emptied box.
TEST_F(CodeEntryFormTest, DeletingADigitLeavesTheOtherBoxesAndTheFocus) {
    Box(0)->SetText("1234");
    Step();
    Box(1)->SetText("");
    Step();
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"1", "", "3", "4"}));
    EXPECT_EQ(Focused(), 3);
}

TEST_F(CodeEntryFormTest, TheThreeStepsSendTheirBodiesAndTheTokenIsNeverLoggedNorKept) {
    // All three replies are scripted before the first click, each under its own path, so every
    // step finds its answer waiting.
    Script(std::string(texts::kCodeIdentifierPath), 200, R"({"success":true,"message":""})");
    Script(std::string(texts::kCodeVerifyPath), 200, R"({"success":true,"message":"","token":")" + kToken + R"("})");
    Script(std::string(texts::kCodeFinalPath), 200, R"({"success":true,"message":""})");
    EXPECT_EQ(StepShown(), "IdentifierStep");

    // The spaces around the address are trimmed in the request only; the field itself keeps the
    // text as typed, which is checked again at the end.
    form->identifierInput->SetText("  ada@example.org ");
    ClickAndWait(form->sendIdentifierButton);
    EXPECT_EQ(LastBody(texts::kCodeIdentifierPath), PeerJson::parse(R"({"identifier":"ada@example.org"})"));
    EXPECT_EQ(StepShown(), "CodeStep");

    // The third digit is Arabic-Indic and has to reach the peer as typed, not converted to an
    // ASCII 3.
    TypeCode({"1", "2", "\u0663", "4"});
    ClickAndWait(form->verifyCodeButton);
    EXPECT_EQ(LastBody(texts::kCodeVerifyPath),
              PeerJson::parse(R"({"identifier":"ada@example.org","code":"12)" "\u0663" R"(4"})"));
    EXPECT_EQ(StepShown(), "FinalStep");
    EXPECT_TRUE(form->HasVerificationToken());

    form->finalValueInput->SetText(kFinalValue);
    ClickAndWait(form->submitFinalButton);
    // The last request identifies the user by the token alone; the identifier is not sent again.
    EXPECT_EQ(LastBody(texts::kCodeFinalPath),
              PeerJson::parse(R"({"token":")" + kToken + R"(","value":")" + kFinalValue + R"("})"));
    EXPECT_EQ(StepShown(), "IdentifierStep");
    EXPECT_EQ(form->identifierInput->text(), "  ada@example.org ");
    EXPECT_FALSE(form->HasVerificationToken());
    EXPECT_TRUE(form->pendingIdentifier().empty());
    // Finding the completion line shows that the log did capture this flow, which gives the two
    // searches for secrets their meaning. They run last so that they cover all three requests and
    // replies.
    EXPECT_TRUE(log.Contains(texts::kCodeFinalDone));
    EXPECT_FALSE(AnyLogMentions(kToken));
    EXPECT_FALSE(AnyLogMentions(kFinalValue));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(CodeEntryFormTest, GoingBackForgetsTheTokenAndTheIdentifier) {
    form->identifierInput->SetText("ada");
    Script(std::string(texts::kCodeIdentifierPath), 200, R"({"success":true})");
    ClickAndWait(form->sendIdentifierButton);
    // Feeding the handler an accepted reply reaches the final step without a second request. The
    // fields are success, error code and token.
    form->OnCodeReply({true, "", kToken});
    form->backToCodeButton->onClick.Invoke();
    EXPECT_EQ(StepShown(), "CodeStep");
    EXPECT_FALSE(form->HasVerificationToken());
    // Going back one step drops only the token: the identifier is still needed to verify another
    // code.
    EXPECT_EQ(form->pendingIdentifier(), "ada");
    // A token is granted again so that the second way back also has one to forget. This one
    // returns to the start and clears the identifier too.
    form->OnCodeReply({true, "", kToken});
    form->backToIdentifierButton->onClick.Invoke();
    EXPECT_EQ(StepShown(), "IdentifierStep");
    EXPECT_FALSE(form->HasVerificationToken());
    EXPECT_TRUE(form->pendingIdentifier().empty());
}

TEST_F(CodeEntryFormTest, ARefusedReplyShowsItsStepsTextForTheCode) {
    // Texts are numbered from 1 and codes lettered from 'a', while both arrays start at 0: text(8)
    // reads index 7 and code('j') reads index 9.
    const auto text = [](int number) { return std::string(texts::kCodeTexts[number - 1]); };
    const auto code = [](char letter) { return std::string(texts::kCodeErrors[letter - 'a']); };
    struct Case {
        const char* step;
        std::string code;
        std::string shown;  // empty: the label keeps its text
    };
    // The same code can mean different things per step: 'd' changes nothing in the identifier
    // step, gives text 4 in the code step and text 9 in the final one. Unlisted codes fall back to
    // text 8 in the last two steps, but leave the identifier label alone.
    const std::vector<Case> cases{
        {"identifier", code('a'), text(1)}, {"identifier", code('b'), text(2)}, {"identifier", code('c'), text(3)},
        {"identifier", code('d'), ""},      {"identifier", "other", ""},        {"code", code('a'), text(1)},
        {"code", code('b'), text(8)},       {"code", code('d'), text(4)},       {"code", code('e'), text(5)},
        {"code", code('f'), text(6)},       {"code", code('g'), text(7)},       {"code", code('j'), text(8)},
        {"code", "", text(8)},              {"final", code('d'), text(9)},      {"final", code('e'), text(8)},
        {"final", code('h'), text(10)},     {"final", code('i'), text(11)},     {"final", code('j'), text(12)},
        {"final", code('f'), text(8)},      {"final", "other", text(8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.step) + " " + c.code);
        // The marker text tells a label that was left alone from one that was overwritten, even
        // with an empty string.
        for (const auto& label : {form->identifierMessage, form->codeMessage, form->finalMessage})
            label->SetText("before");
        TextMeshProUGUI* label = nullptr;
        if (c.step == std::string("identifier")) {
            form->OnIdentifierReply({false, c.code});
            label = form->identifierMessage.Get();
        } else if (c.step == std::string("code")) {
            form->OnCodeReply({false, c.code, ""});
            label = form->codeMessage.Get();
        } else {
            form->OnFinalReply({false, c.code});
            label = form->finalMessage.Get();
        }
        EXPECT_EQ(label->text(), c.shown.empty() ? "before" : c.shown);
        // A refusal never advances the form, whichever step's handler received it.
        EXPECT_EQ(StepShown(), "IdentifierStep");
    }
    EXPECT_FALSE(form->HasVerificationToken());
}

TEST_F(CodeEntryFormTest, IncompleteInputSendsNothingAndLeavesTheButtonUsable) {
    form->identifierInput->SetText("   ");
    form->sendIdentifierButton->onClick.Invoke();
    EXPECT_TRUE(log.Contains(texts::kCodeEmptyIdentifier));

    // One code lacks a character and the other has two in one box. The second has five characters
    // in all, so each box must be checked for exactly one.
    for (const std::vector<std::string>& code :
         {std::vector<std::string>{"1", "", "3", "4"}, std::vector<std::string>{"1", "22", "3", "4"}}) {
        TypeCode(code);
        form->verifyCodeButton->onClick.Invoke();
        EXPECT_TRUE(form->verifyCodeButton->interactable());
    }
    EXPECT_TRUE(log.Contains(texts::kCodeBoxIncomplete));

    form->finalValueInput->SetText(" ");
    form->submitFinalButton->onClick.Invoke();
    EXPECT_TRUE(form->submitFinalButton->interactable());
    // This refusal is shown to the player on the step's label, whereas the two before it are
    // looked for in the log.
    EXPECT_EQ(form->finalMessage->text(), texts::kCodeEmptyFinalText);

    // A request sent by mistake would need time to reach the peer, so the test waits before
    // checking that its list is empty.
    PumpFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(peer->Get("/http/requests").empty());
    EXPECT_TRUE(form->sendIdentifierButton->interactable());
}

TEST_F(CodeEntryFormTest, AFailedRequestLogsAnErrorAndFreesItsButton) {
    // The body is not JSON either, so the form has to end the request on the failure path.
    // ClickAndWait returning shows that this path re-enables the button too.
    Script(std::string(texts::kCodeIdentifierPath), 500, "down");
    form->identifierInput->SetText("ada");
    ClickAndWait(form->sendIdentifierButton);
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(StepShown(), "IdentifierStep");
}

TEST_F(CodeEntryFormTest, BoxesOtherThanFourAreNotWatched) {
    for (int count : {3, 5}) {
        SCOPED_TRACE(count);
        // The fixture has already built a form, and the first pass logs the same line, so the log
        // is emptied to make each count produce its own.
        log.Clear();
        Build(count);
        EXPECT_TRUE(log.Contains(texts::kCodeBoxesBad));
        // A watched form would split this into "1" and "2"; here the text stays whole in the first
        // box.
        Box(0)->SetText("12");
        Step();
        EXPECT_EQ(Box(0)->text(), "12");
        EXPECT_EQ(Box(1)->text(), "");
    }
}

}  // namespace
