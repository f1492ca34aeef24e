// The category tabs panel: its ordering, its tabs, the rows paged at the scroll bottom, the popup's opening,
// and its two forms submitted to the web-service peer (checks, the body, the reply codes, a failed request).
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "api/ApiTexts.h"
#include "core/CoreTexts.h"
#include "core/TextFormat.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "screens/CategoryTabsPanel.h"
#include "screens/ScreensTexts.h"
#include "support/ApiPeerTest.h"
#include "ui/effects/UiEffects.h"
#include "ui/rewards/TabItemView.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::screens_texts;

namespace {

// Copied into strings because the constants are views and the tests pass and compare these as
// std::string.
const std::string kFirstKind(texts::kTabRequestKinds[0]);
const std::string kSecondKind(texts::kTabRequestKinds[1]);
const std::string kPath(api_texts::kProfileScreenPath);
// No range check: `tab` has to be an index into kCategoryTabs.
std::string Key(int tab) { return std::string(texts::kCategoryTabs[tab].key); }

// Wires a panel by hand, without a prefab, so each field it reads is set here. The base class
// provides the scripted web-service peer and the pumping that lets replies arrive.
class CategoryTabs : public testing_support::ApiPeerTest {
protected:
    CategoryTabs() {
        effects = GameObject::Create("effects")->AddComponent<UiEffects>();
        // The tuples hold the addresses of the members, so one loop body can create both toasts
        // and store them through the pointers.
        for (auto [toast, text, name] : {std::tuple{&effects->errorPanel, &effects->errorText, "error"},
                                         std::tuple{&effects->infoPanel, &effects->infoText, "info"}}) {
            GameObject* object = GameObject::CreateUI(name);
            *text = GameObject::CreateUI("text", object->transform())->AddComponent<TextMeshProUGUI>();
            // Hidden at first, so finding a toast active later shows that the panel raised it.
            object->SetActive(false);
            *toast = object;
        }
        auto* texture = Object::Create<Texture2D>(2, 2);
        plain = Sprite::Create(texture, Rect(0, 0, 2, 2), {0.5f, 0.5f});
        // A separate sprite object from `plain`; the tab tests tell the highlighted image from the
        // others by comparing these pointers.
        chosen = Sprite::Create(texture, Rect(0, 0, 1, 1), {0.5f, 0.5f});

        GameObject* host = GameObject::CreateUI("Tabs");
        // Kept inactive while the fields are being filled, so the panel does not start up half
        // wired. It is switched on at the end, and the frame after that runs its Start.
        host->SetActive(false);
        panel = host->AddComponent<CategoryTabsPanel>();
        panel->root = GameObject::CreateUI("Popup", host->transform());
        // The popup begins closed; the ordering test relies on this to see that no rows are built
        // while it is off.
        panel->root->SetActive(false);
        // Reads panel->root on each call, so the root has to be assigned before the first use.
        auto ui = [this](const char* name) { return GameObject::CreateUI(name, panel->root->transform()); };
        auto input = [&ui](const char* name) {
            auto* field = ui(name)->AddComponent<TMP_InputField>();
            // Each field starts out filled with "typed " and its name, so a form is complete
            // unless a test empties something, and the request body shows which field a text came
            // from.
            field->SetText(std::string("typed ") + name);
            return field;
        };
        for (int i = 0; i < 10; ++i) {
            GameObject* tab = ui(("Tab" + std::to_string(i)).c_str());
            panel->tabImages.emplace_back(tab->AddComponent<Image>());
        }
        panel->tabSprite = plain;
        panel->selectedTabSprite = chosen;
        panel->titleText = ui("Title")->AddComponent<TextMeshProUGUI>();
        for (const char* name : {"Label1", "Label2"}) panel->tabLabels.emplace_back(ui(name)->AddComponent<TextMeshProUGUI>());
        panel->submitButtonA = ui("SendA")->AddComponent<Button>();
        panel->submitButtonB = ui("SendB")->AddComponent<Button>();
        // The first kind of submission checks textInputA and detailInput for text, the second
        // textInputB and the extra inputs.
        panel->textInputA = input("textA");
        panel->detailInput = input("detail");
        panel->textInputB = input("textB");
        for (const char* name : {"x1", "x2", "x3", "x4"}) panel->extraInputs.emplace_back(input(name));
        GameObject* scroll = ui("Scroll");
        panel->scrollRect = scroll->AddComponent<ScrollRect>();
        panel->entryParent = GameObject::CreateUI("Entries", scroll->transform())->transform();
        // The clock stays pinned beyond this object's life unless it is released, which the
        // destructor does.
        engine::WallClock::PinUtc(kNowMicros);
        // The template is not a child of entryParent, so Rows does not count it.
        GameObject* row = GameObject::CreateUI("RowTemplate");
        GameObject* body = GameObject::CreateUI("Body", row->transform());  // the view sits below the row
        auto* view = body->AddComponent<TabItemView>();
        view->titleText = GameObject::CreateUI("Title", body->transform())->AddComponent<TextMeshProUGUI>();
        view->firstText = GameObject::CreateUI("First", body->transform())->AddComponent<TextMeshProUGUI>();
        view->secondText = GameObject::CreateUI("Second", body->transform())->AddComponent<TextMeshProUGUI>();
        view->alternatePart = GameObject::CreateUI("Alt", body->transform())->transform();
        panel->entryPrefab = row;
        host->SetActive(true);
        Step();  // Start: the scroll listener
    }
    ~CategoryTabs() override { engine::WallClock::Unpin(); }

    // The panel turns both buttons off while a submission runs, so this also serves as the sign
    // that the reply has been handled.
    bool ButtonsBack() const {
        return panel->submitButtonA->interactable() && panel->submitButtonB->interactable();
    }
    std::vector<TabItemView*> Rows() const {
        // Rebuilding the list destroys the old rows, and those may remain children for a while.
        // They are skipped here so that a row is not counted both as old and as new.
        std::vector<TabItemView*> rows;
        for (Transform* child : panel->entryParent->children())
            if (!child->gameObject()->IsDestroying()) rows.push_back(child->GetComponentInChildren<TabItemView>(true));
        return rows;
    }
    std::vector<std::string> RowTexts() const {
        std::vector<std::string> shown;
        for (TabItemView* row : Rows()) shown.push_back(row->titleText->text());
        return shown;
    }
    // Submits and steps frames until the buttons come back.
    void SubmitAndWait(const std::string& kind) {
        panel->Submit(kind);
        // The buttons go off inside Submit itself. Were they still on here, the wait below would
        // succeed at once without any reply.
        EXPECT_FALSE(ButtonsBack());
        // A fatal failure leaves only this helper; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(PumpUntil([this] { return ButtonsBack(); })) << "the submission never came back";
    }

    // 2026-12-31 23:59:30 UTC: the added entry's time is read from the pinned clock.
    static constexpr std::int64_t kNowMicros = 1'798'761'570'000'000;
    // Nothing here hands it to the panel; the tests read the toasts from its error and info
    // objects.
    UiEffects* effects = nullptr;
    CategoryTabsPanel* panel = nullptr;
    Sprite* plain = nullptr;
    Sprite* chosen = nullptr;
};

TEST_F(CategoryTabs, EntriesAreKeptAnsweredFirstThenNewestAndShownOnceATabIsChosen) {
    // Both answered entries come first, 02-02 before 02-01, although three open ones include the
    // latest dates. The open ones follow as 04-01, 03-01 and 01-01.
    panel->SetItems({{"old open", Key(0), "2026-01-01", "open"},
                     {"new open", Key(0), "2026-03-01", "open"},
                     {"old answer", Key(0), "2026-02-01", std::string(texts::kTabAnsweredStatus)},
                     {"other tab", Key(1), "2026-04-01", "open"},
                     {"new answer", Key(0), "2026-02-02", std::string(texts::kTabAnsweredStatus)}});
    ASSERT_EQ(panel->allEntries.size(), 5u);
    EXPECT_EQ(panel->allEntries[0].text, "new answer");
    EXPECT_EQ(panel->allEntries[1].text, "old answer");
    // The order covers all categories together, so an entry of another tab stands between those of
    // the first.
    EXPECT_EQ(panel->allEntries[2].text, "other tab");
    EXPECT_EQ(panel->allEntries[3].text, "new open");
    Step();
    EXPECT_TRUE(Rows().empty());  // the popup is not on show

    panel->root->SetActive(true);
    // The same list is given again now that the popup is on; this call is what builds the rows.
    panel->SetItems(panel->allEntries);
    Step();
    // No tab was selected by the test, yet only the first category's entries are shown; "other
    // tab" is filtered out and the stored order is kept.
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"new answer", "old answer", "new open", "old open"}));
}

TEST_F(CategoryTabs, ATabSetsItsCategoryTitleAndLabelsAndMatchesKeysInAnyCase) {
    std::string upper = Key(3);
    // Works for lower-case letters only: 'b' - 'a' + 'A' is 'B', but a digit or a space would turn
    // into some other character.
    for (char& c : upper) c = static_cast<char>(c - 'a' + 'A');
    // Assigned directly, past SetItems, so nothing sorts them. The rows checked below come in this
    // order, although "exact" has the later time and would lead a newest-first list.
    panel->allEntries = {{"upper", upper, "1", "open"}, {"exact", Key(3), "2", "open"}, {"zero", Key(0), "3", "open"}};
    panel->SelectTab(3);
    Step();
    EXPECT_EQ(panel->category, Key(3));
    EXPECT_EQ(panel->titleText->text(), texts::kCategoryTabs[3].title);
    for (const auto& label : panel->tabLabels) EXPECT_EQ(label->text(), texts::kCategoryTabs[3].label);
    // Checks all ten, so a highlight left behind on an earlier tab would show up as well.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(panel->tabImages[i]->sprite(), i == 3 ? chosen : plain) << i;
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"upper", "exact"}));

    // Beyond the ten: the category stays, nothing is highlighted, title and labels stay; the list is rebuilt.
    panel->allEntries.push_back({"late", Key(3), "4", "open"});
    panel->SelectTab(12);
    Step();
    EXPECT_EQ(panel->category, Key(3));
    EXPECT_EQ(panel->titleText->text(), texts::kCategoryTabs[3].title);
    for (const auto& image : panel->tabImages) EXPECT_EQ(image->sprite(), plain);
    // The third row is "late", added just before, which proves the rows were built again and not
    // merely left standing.
    EXPECT_EQ(RowTexts().size(), 3u);

    // With fewer tab images than the tab: the category changes, the title does not.
    panel->tabImages.resize(2);
    // 5 is past the two images that are left but still one of the ten categories.
    panel->SelectTab(5);
    EXPECT_EQ(panel->category, Key(5));
    EXPECT_EQ(panel->titleText->text(), texts::kCategoryTabs[3].title);
}

// 45 entries: 20 rows, then 40 after a scroll to the bottom, then 45; a scroll during a page starts none.
TEST_F(CategoryTabs, RowsArePagedAtTheScrollBottom) {
    // The texts are numbered so that the final check can find a row that is missing, doubled or
    // out of place.
    for (int i = 0; i < 45; ++i) panel->allEntries.push_back({"entry " + std::to_string(i), Key(0), "", "open"});
    panel->SelectTab(0);
    // The count is set within SelectTab, before any frame has run.
    EXPECT_EQ(panel->shownCount, 20u);
    panel->scrollRect->onValueChanged.Invoke({0, 0.5f});  // not the bottom
    EXPECT_EQ(panel->shownCount, 20u);
    // Pages add 20 rows: 20 + 20 is 40, then 60 is cut to the 45 there are, and the last pass
    // finds nothing more to add.
    for (std::size_t expected : {40u, 45u, 45u}) {
        // The vertical position is 0 at the bottom; 0.01 is close enough to count, so the panel
        // does not need an exact 0.
        panel->scrollRect->onValueChanged.Invoke({0, 0.01f});
        EXPECT_EQ(panel->shownCount, expected);
        panel->scrollRect->onValueChanged.Invoke({0, 0});  // the same frame: the page is still under way
        EXPECT_EQ(panel->shownCount, expected);
        Step();
        // One frame ends the page and frees the list for the next scroll. Without that, the
        // following pass would be ignored.
        EXPECT_FALSE(panel->loading);
    }
    Step();
    const std::vector<std::string> shown = RowTexts();
    ASSERT_EQ(shown.size(), 45u);
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], "entry " + std::to_string(i));

    // A page stopped in its wait (the panel hidden) leaves the list free.
    panel->SelectTab(0);
    panel->OnScrolled({0, 0});
    // The page waits for a frame that is not run here, so the panel is hidden in the middle of it.
    // If the flag stayed set, later scrolls would load nothing.
    EXPECT_TRUE(panel->loading);
    panel->gameObject()->SetActive(false);
    EXPECT_FALSE(panel->loading);
}

TEST_F(CategoryTabs, OpeningPopsThePopupInAndChoosesTheFirstTabThroughItsButton) {
    // Only counts clicks and is not wired to SelectTab, so the count shows that Open goes through
    // the button.
    auto* first = panel->tabImages[0]->gameObject()->AddComponent<Button>();
    int firstClicks = 0;
    first->onClick.AddListener([&] { ++firstClicks; });
    panel->openButton = GameObject::CreateUI("Open")->AddComponent<Button>();
    int opens = 0;
    panel->openButton->onClick.AddListener([&] {
        ++opens;
        panel->Open();  // a scene that wires the button back to Open does not recurse
    });
    panel->Open();
    EXPECT_TRUE(panel->root->activeSelf());
    // Open clicks the open button, whose listener calls Open again. One click on each button shows
    // that the inner call does not start the sequence over.
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(firstClicks, 1);
    // 30 frames of 0.05 s are 1.5 s, enough for the pop-in to end at exactly full scale.
    Steps(30, 0.05);
    EXPECT_EQ(panel->root->transform()->localScale(), Vector3::one());

    panel->Close();
    // Closing is animated too, so the root is looked at only after the frames have run.
    Steps(30, 0.05);
    EXPECT_FALSE(panel->root->activeSelf());

    // Without a button on the first tab image, Open selects tab 0 itself.
    Object::DestroyImmediate(first);
    // Set to another category first, so that the check below cannot pass on a value left from the
    // earlier opening.
    panel->category = Key(4);
    panel->Open();
    EXPECT_EQ(panel->category, Key(0));
}

TEST_F(CategoryTabs, OneViewAtATime) {
    panel->firstView = GameObject::CreateUI("V1");
    panel->secondView = GameObject::CreateUI("V2");
    panel->thirdView = GameObject::CreateUI("V3");
    // The three new objects start out active, so this first call has to turn two of them off and
    // not just one on.
    panel->ShowSecondView();
    EXPECT_FALSE(panel->firstView->activeSelf());
    EXPECT_TRUE(panel->secondView->activeSelf());
    EXPECT_FALSE(panel->thirdView->activeSelf());
    panel->ShowThirdView();
    EXPECT_TRUE(panel->thirdView->activeSelf());
    panel->ShowFirstView();
    EXPECT_TRUE(panel->firstView->activeSelf());
    EXPECT_FALSE(panel->thirdView->activeSelf());
}

// An incomplete form or an unknown kind ends in its error toast; nothing is sent and the buttons stay on.
TEST_F(CategoryTabs, AnIncompleteFormIsRefusedBeforeAnythingIsSent) {
    struct Case {
        std::string kind;
        // Null when the case is about the kind itself and no field is to be emptied.
        TMP_InputField* emptied;
        std::string_view toast;
    };
    // The third of the four extra inputs is emptied, so the check has to look beyond the first
    // one.
    for (const Case& c : {Case{kFirstKind, panel->textInputA.Get(), texts::kTabTextMissing},
                          Case{kFirstKind, panel->detailInput.Get(), texts::kTabDetailMissing},
                          Case{kSecondKind, panel->textInputB.Get(), texts::kTabTextMissing},
                          Case{kSecondKind, panel->extraInputs[2].Get(), texts::kTabFieldMissing},
                          Case{"another kind", nullptr, texts::kTabWrongKind}}) {
        std::string kept;
        if (c.emptied) {
            // The text is put back after the case, so each form has just one gap and the toast can
            // be traced to it.
            kept = c.emptied->text();
            c.emptied->SetText("");
        }
        panel->Submit(c.kind);
        // Checked without waiting for a frame: a refused form does not switch the buttons off even
        // briefly.
        EXPECT_TRUE(ButtonsBack()) << c.toast;
        EXPECT_TRUE(effects->errorPanel->activeSelf());
        // The error toast may still be up from the case before, so its text is what tells the
        // cases apart.
        EXPECT_EQ(effects->errorText->text(), c.toast);
        if (c.emptied) c.emptied->SetText(kept);
    }
    // Gives a request sent by mistake time to reach the peer; an immediate look could miss it.
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(Received(kPath).empty());
}

// An accepted submission: the typed texts reach the body as written, the form is cleared, and the entry joins
// the category current when the reply comes, at once.
TEST_F(CategoryTabs, AnAcceptedSubmissionJoinsTheCurrentCategoryAtOnce) {
    Script(kPath, 200, R"({"success":true,"message":""})", 150);
    panel->allEntries = {{"before", Key(2), "2026-01-01", "open"}};
    panel->SelectTab(1);
    // Quotes, a line break, a tag and braces: characters that break a body put together without
    // escaping, or a label that interprets markup.
    panel->textInputB->SetText("He said \"hi\"\n<b>{x}</b>");
    panel->Submit(kSecondKind);
    // The request has already been made up with tab 1, while the new entry takes the category
    // found when the reply arrives, tab 2.
    panel->SelectTab(2);  // another tab while the request runs
    ASSERT_TRUE(PumpUntil([this] { return ButtonsBack(); }));

    const auto sent = Received(kPath);
    ASSERT_EQ(sent.size(), 1u);
    // The peer records the body as a string, so it is parsed a second time before its fields can
    // be compared.
    const auto body = test::PeerJson::parse(sent[0]["body"].get<std::string>());
    EXPECT_EQ(body["text"], "He said \"hi\"\n<b>{x}</b>");
    EXPECT_EQ(body["categoryKey"], Key(1));
    EXPECT_EQ(body["kind"], kSecondKind);
    // The detail is sent with the second kind as well, although only the first kind requires it.
    EXPECT_EQ(body["detail"], "typed detail");
    EXPECT_EQ(body["extraTexts"], test::PeerJson::array({"typed x1", "typed x2", "typed x3", "typed x4"}));

    EXPECT_EQ(panel->textInputB->text(), "");
    for (const auto& field : panel->extraInputs) EXPECT_EQ(field->text(), "");
    // Belongs to the other form, so clearing after a submission must leave it alone.
    EXPECT_EQ(panel->textInputA->text(), "typed textA");
    ASSERT_EQ(panel->allEntries.size(), 2u);
    // The entry is appended without sorting again: by date it would come before "before", which is
    // from January.
    const CategoryEntry& added = panel->allEntries.back();
    EXPECT_EQ(added.text, "He said \"hi\"\n<b>{x}</b>");
    EXPECT_EQ(added.category, Key(2));
    EXPECT_EQ(added.status, texts::kTabAddedKind);
    // The pinned time is 23:59:30; the seconds are dropped, not rounded up into the new year.
    EXPECT_EQ(added.time, "2026-12-31 23:59 UTC");  // one fixed form, in UTC
    Step();
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"before", "He said \"hi\"\n<b>{x}</b>"}));
    // With rich text off, the typed <b> is shown as characters and does not turn the row bold.
    EXPECT_FALSE(Rows()[1]->titleText->richText());
    EXPECT_TRUE(effects->infoPanel->activeSelf());
    EXPECT_EQ(effects->infoText->text(), texts::kTabSentToast);
}

TEST_F(CategoryTabs, ARefusalShowsTheToastOfItsCodeAndAddsNothing) {
    // Runs one index past the table on purpose: the extra pass stands for a code the panel does
    // not know.
    for (std::size_t i = 0; i <= std::size(texts::kTabReplyCodes); ++i) {
        const bool known = i < std::size(texts::kTabReplyCodes);
        const std::string code = known ? std::string(texts::kTabReplyCodes[i]) : "<i>new</i>";
        // The status is 200 even for a refusal; the panel has to read the outcome from the body.
        Script(kPath, 200, test::PeerJson({{"success", false}, {"message", code}}).dump());
        // Cleared for each pass, so the search for the unknown-code line sees only what this reply
        // caused.
        log.Clear();
        SubmitAndWait(kFirstKind);
        // Codes and toasts are two tables matched by index, so they have to be kept in the same
        // order.
        EXPECT_EQ(effects->errorText->text(), known ? texts::kTabReplyToasts[i] : texts::kTabReplyGeneralToast);
        EXPECT_EQ(log.Contains("unknown reply code"), !known);
        EXPECT_TRUE(panel->allEntries.empty());
        // The form is kept after a refusal, so the player can send it again, unlike after an
        // accepted one.
        EXPECT_EQ(panel->textInputA->text(), "typed textA");
    }
}

// A failed request, a refused sign-in among them, gives the buttons back with one error line and a toast.
TEST_F(CategoryTabs, AFailedSubmissionGivesTheButtonsBack) {
    // A 401 takes the same path as a 500: the same log line, the same general toast and no entry
    // added.
    for (int status : {500, 401}) {
        Script(kPath, status, "{}");
        log.Clear();
        SubmitAndWait(kFirstKind);
        EXPECT_TRUE(log.Contains(FormatText(texts::kTabListFailed, {""}))) << status;
        EXPECT_EQ(effects->errorText->text(), texts::kTabReplyGeneralToast);
        EXPECT_TRUE(panel->allEntries.empty());
    }
}

}  // namespace
