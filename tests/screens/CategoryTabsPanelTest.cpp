// The category tabs panel's list-request callbacks: the reply handler (inputs cleared by kind, entry added,
// shown entries filtered by name, rows rebuilt, toasts by code), the error handler and the two predicates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "core/TextFormat.h"
#include "engine/runtime/WallClock.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "screens/CategoryTabsPanel.h"
#include "screens/ScreensTexts.h"
#include "support/EngineTest.h"
#include "ui/rows/RowFormat.h"
#include "ui/rewards/TabItemView.h"
#include "ui/effects/UiEffects.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::screens_texts;

namespace {

const std::string kFirstKind(texts::kTabRequestKinds[0]);
const std::string kSecondKind(texts::kTabRequestKinds[1]);

class CategoryTabs : public testing_support::EngineTest {
protected:
    CategoryTabs() {
        effects = GameObject::Create("effects")->AddComponent<UiEffects>();
        for (auto [toast, text, name] : {std::tuple{&effects->errorPanel, &effects->errorText, "error"},
                                         std::tuple{&effects->infoPanel, &effects->infoText, "info"}}) {
            GameObject* object = GameObject::CreateUI(name);
            *text = GameObject::CreateUI("text", object->transform())->AddComponent<TextMeshProUGUI>();
            object->SetActive(false);
            *toast = object;
        }
        auto* root = GameObject::CreateUI("Tabs");
        panel = root->AddComponent<CategoryTabsPanel>();
        auto input = [root](const char* name) {
            auto* field = GameObject::CreateUI(name, root->transform())->AddComponent<TMP_InputField>();
            field->SetText(std::string("typed ") + name);
            return field;
        };
        panel->firstButton = GameObject::CreateUI("Send1", root->transform())->AddComponent<Button>();
        panel->secondButton = GameObject::CreateUI("Send2", root->transform())->AddComponent<Button>();
        panel->firstButton->SetInteractable(false);
        panel->secondButton->SetInteractable(false);
        panel->firstInput = input("in1");
        panel->secondInput = input("in2");
        panel->thirdInput = input("in3");
        for (const char* name : {"t1", "t2"}) {
            auto* text = GameObject::CreateUI(name, root->transform())->AddComponent<TextMeshProUGUI>();
            text->SetText("x");
            panel->thirdTexts.emplace_back(text);
        }
        panel->entryContainer = GameObject::CreateUI("Entries", root->transform())->transform();
        engine::WallClock::PinUtc(kNowMicros);
        GameObject* row = GameObject::CreateUI("RowTemplate");
        auto* view = row->AddComponent<TabItemView>();
        view->titleText = GameObject::CreateUI("Title", row->transform())->AddComponent<TextMeshProUGUI>();
        view->firstText = GameObject::CreateUI("First", row->transform())->AddComponent<TextMeshProUGUI>();
        view->secondText = GameObject::CreateUI("Second", row->transform())->AddComponent<TextMeshProUGUI>();
        view->alternatePart = GameObject::CreateUI("Alt", row->transform())->transform();
        panel->entryPrefab = row;
        panel->currentName = "Mira";
        panel->entries = {{"older", "mira", "2026-01-01 10:00 UTC", "sent"},
                          {"other", "Tovan", "2026-01-02 10:00 UTC", "sent"}};
    }
    bool ButtonsBack() const {
        return panel->firstButton->interactable() && panel->secondButton->interactable();
    }
    std::vector<TabItemView*> Rows() const {
        std::vector<TabItemView*> rows;
        for (Transform* child : panel->entryContainer->children())
            if (!child->gameObject()->IsDestroying()) rows.push_back(child->GetComponent<TabItemView>());
        return rows;
    }

    ~CategoryTabs() override { engine::WallClock::Unpin(); }

    // 2026-12-31 23:59:30 UTC: the added entry's time is read from the pinned clock.
    static constexpr std::int64_t kNowMicros = 1'798'761'570'000'000;
    UiEffects* effects = nullptr;
    CategoryTabsPanel* panel = nullptr;
};

TEST_F(CategoryTabs, AnAcceptedReplyAddsTheEntryAndShowsThisPlayersEntries) {
    panel->OnListReply(StatusReply{true, ""}, kFirstKind, "a new note");
    EXPECT_TRUE(ButtonsBack());
    EXPECT_EQ(panel->firstInput->text(), "");
    EXPECT_EQ(panel->secondInput->text(), "");
    EXPECT_EQ(panel->thirdInput->text(), "typed in3");
    ASSERT_EQ(panel->entries.size(), 3u);
    const TabEntryRecord& added = panel->entries.back();
    EXPECT_EQ(added.title, "a new note");
    EXPECT_EQ(added.firstLine, "Mira");
    EXPECT_EQ(added.stateText, texts::kTabAddedKind);
    EXPECT_EQ(added.secondLine, "2026-12-31 23:59 UTC");  // one fixed form, in UTC

    ASSERT_EQ(panel->shownEntries.size(), 2u);  // "mira" and "Mira", not "Tovan"
    EXPECT_EQ(panel->shownEntries[0].title, "older");
    Step();
    ASSERT_EQ(Rows().size(), 2u);
    EXPECT_EQ(Rows()[1]->titleText->text(), "a new note");
    EXPECT_TRUE(Rows()[1]->firstText->gameObject()->activeSelf());
    EXPECT_TRUE(effects->infoPanel->activeSelf());
    EXPECT_EQ(effects->infoText->text(), texts::kTabSentToast);
}

TEST_F(CategoryTabs, TheSecondKindClearsTheThirdInputAndItsTexts) {
    panel->OnListReply(StatusReply{true, ""}, kSecondKind, "v");
    EXPECT_EQ(panel->firstInput->text(), "typed in1");
    EXPECT_EQ(panel->thirdInput->text(), "");
    for (const auto& text : panel->thirdTexts) EXPECT_EQ(text->text(), "");
}

TEST_F(CategoryTabs, ARefusalShowsTheErrorToastOfItsCodeAndChangesNoEntry) {
    for (std::size_t i = 0; i <= std::size(texts::kTabReplyCodes); ++i) {
        const bool known = i < std::size(texts::kTabReplyCodes);
        log.Clear();
        panel->firstButton->SetInteractable(false);
        panel->OnListReply(StatusReply{false, known ? std::string(texts::kTabReplyCodes[i]) : "<i>new</i>"},
                           kFirstKind, "v");
        EXPECT_TRUE(ButtonsBack());
        EXPECT_TRUE(effects->errorPanel->activeSelf());
        EXPECT_EQ(effects->errorText->text(),
                  known ? texts::kTabReplyToasts[i] : texts::kTabReplyGeneralToast);
        EXPECT_EQ(log.Contains("unknown reply code"), !known);
        EXPECT_EQ(panel->entries.size(), 2u);
        EXPECT_EQ(panel->firstInput->text(), "typed in1");
    }
}

TEST_F(CategoryTabs, AFailedRequestGivesTheButtonsBackWithOneErrorLineAndAToast) {
    panel->OnListError("timeout (0)");
    EXPECT_TRUE(ButtonsBack());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].text.find(FormatText(texts::kTabListFailed, {"timeout (0)"})),
              std::string::npos);
    EXPECT_EQ(effects->errorText->text(), texts::kTabListErrorToast);
}

TEST_F(CategoryTabs, ThePredicates) {
    auto byName = CategoryTabsPanel::NameMatches("mira");
    EXPECT_TRUE(byName({"", "MIRA", "", ""}));
    EXPECT_TRUE(byName({"", "Mira", "", ""}));
    EXPECT_FALSE(byName({"", "Mira ", "", ""}));
    EXPECT_FALSE(byName({"", "Mir", "", ""}));
    // Only A-Z fold: other letters compare exactly.
    EXPECT_TRUE(CategoryTabsPanel::NameMatches("élan")({"", "éLAN", "", ""}));
    EXPECT_FALSE(CategoryTabsPanel::NameMatches("élan")({"", "ÉLAN", "", ""}));

    const auto& byKind = CategoryTabsPanelLambdaCache::Get().matchesFixedKind;
    EXPECT_EQ(&byKind, &CategoryTabsPanelLambdaCache::Get().matchesFixedKind);  // made once
    EXPECT_TRUE(byKind({"", "", "", std::string(texts::kTabAddedKind)}));
    EXPECT_FALSE(byKind({"", "", "", "Sent"}));
}

TEST_F(CategoryTabs, RebuildingReplacesTheRows) {
    panel->shownEntries = panel->entries;
    panel->RebuildEntries();
    Step();
    panel->shownEntries.resize(1);
    panel->RebuildEntries();
    Step();
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0]->titleText->text(), "older");
}

// The list grows a page at a time; the flag that keeps a second page from starting lasts one frame, and a
// step stopped during it does not leave the list locked.
TEST_F(CategoryTabs, LoadingMoreAddsThePagesInOrderAndHoldsTheFlagForAFrame) {
    for (int i = 0; i < 45; ++i) panel->shownEntries.push_back({"entry " + std::to_string(i), "mira", "", "sent"});
    for (std::size_t expected : {20u, 40u, 45u, 45u}) {
        panel->StartCoroutine(panel->LoadMoreRoutine());
        EXPECT_TRUE(panel->loading);
        Step();
        EXPECT_FALSE(panel->loading);
        ASSERT_EQ(Rows().size(), expected);
    }
    for (std::size_t i = 0; i < 45; ++i) EXPECT_EQ(Rows()[i]->titleText->text(), "entry " + std::to_string(i));

    panel->StartCoroutine(panel->LoadMoreRoutine());
    panel->gameObject()->SetActive(false);
    EXPECT_FALSE(panel->loading);
}

}  // namespace
