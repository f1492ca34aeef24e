// The lobby's small panels: the player stats (bonus, level picture, countdown, requests against the HTTP test
// peer), the kind toggle, the random phrases, the record cache and the bundle button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "api/ApiTexts.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "match/ActionBoardView.h"
#include "match/MatchTexts.h"
#include "match/BoardKinds.h"
#include "screens/BundleBuyButton.h"
#include "screens/KindTogglePanel.h"
#include "screens/PlayerStatsPanel.h"
#include "screens/RandomPhrasePicker.h"
#include "screens/RecordCache.h"
#include "screens/ScreensTexts.h"
#include "screens/UpgradeSlotsView.h"
#include "screens/shop/LowBalancePanel.h"
#include "support/ApiPeerTest.h"
#include "support/EconomyParts.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::screens_texts;

namespace {

const std::string kStatsPath(api_texts::kRecordSummaryPath);
const std::string kClaimPath(api_texts::kSingleStringPath);

// ---- Player stats ----

PlayerStatsRecord Stats(int level, int countdown = 0, int period = 0) {
    // The record counts as a successful reply. Its defaults leave no countdown running, which is
    // the state in which the reward can be claimed.
    PlayerStatsRecord record;
    record.success = true;
    record.level = level;
    record.countdownSeconds = countdown;
    record.countdownPeriod = period;
    return record;
}

class PlayerStats : public testing_support::ApiPeerTest {
protected:
    // The balance starts at 500; the claim test relies on it when it expects 750.
    PlayerStats() : parts(500) {
        GameObject* slotsHost = GameObject::Create("slots");
        slots = slotsHost->AddComponent<UpgradeSlotsView>();
        // The panel takes its level pictures from set 7, so eight sets are needed for that index
        // to exist. The panel is not handed this view anywhere in the fixture.
        slots->SpriteSets.resize(8);
        slots->SpriteSets[7].sprites = testing_support::MakeTestSprites(5, "level");

        GameObject* root = GameObject::CreateUI("stats");
        panel = root->AddComponent<PlayerStatsPanel>();
        auto label = [root](const char* name) {
            return GameObject::CreateUI(name, root->transform())->AddComponent<TextMeshProUGUI>();
        };
        panel->statAText = label("a");
        panel->statBText = label("b");
        panel->statCText = label("c");
        panel->bonusText = label("bonus");
        panel->percentText = label("percent");
        panel->totalText = label("total");
        panel->levelText = label("level");
        panel->clockText = label("clock");
        panel->daysText = label("days");
        panel->loadingMarker = GameObject::CreateUI("loading", root->transform());
        panel->countdownGroup = GameObject::CreateUI("countdown", root->transform());
        panel->claimButton = GameObject::CreateUI("claim", root->transform())->AddComponent<Button>();
        panel->levelImage = GameObject::CreateUI("level image", root->transform())->AddComponent<Image>();
        panel->levelImage->gameObject()->SetActive(false);
        panel->countdownFill = GameObject::CreateUI("fill", root->transform())->AddComponent<Image>();
        panel->noLevelMarker = GameObject::CreateUI("no level", root->transform());
        panel->onlineController = parts.controller;
        // Runs a frame only after all labels, images and the controller are set.
        Step();
    }
    // The index is zero-based while levels count from 1: level 4 shows Level(3).
    Sprite* Level(int index) { return slots->SpriteSets[7].sprites[static_cast<std::size_t>(index)].Get(); }

    testing_support::EconomyParts parts;
    UpgradeSlotsView* slots = nullptr;
    PlayerStatsPanel* panel = nullptr;
};

TEST_F(PlayerStats, TheBonusIsTheCeilingOfTheSinglePrecisionShare) {
    // 15% of 60 is exactly 9, and 1% of 1 is 0.01, which the ceiling lifts to 1. For 50 at 30%
    // exact arithmetic would give 15, but 0.3 in single precision is slightly too large, so the
    // product lands just above 15 and becomes 16. Computing in double or with integers would break
    // the last case.
    struct Case {
        int a, b, c, percent, bonus, total;
    } cases[] = {{10, 20, 30, 15, 9, 69}, {10, 20, 30, 0, 0, 60}, {1, 0, 0, 1, 1, 2}, {50, 0, 0, 30, 16, 66}};
    for (const Case& c : cases) {
        panel->statA = c.a;
        panel->statB = c.b;
        panel->statC = c.c;
        panel->equipmentBonus = c.percent;
        // Must run before the bonus is read, because this call is what sets it.
        EXPECT_EQ(panel->ComputeTotal(), c.total) << c.percent;
        EXPECT_EQ(panel->bonus, c.bonus) << c.percent;
    }
    // The stats add up to 1234; 10% is 123.4, rounded up to 124, and the total is 1358, shown in
    // the theme's number format.
    PlayerStatsRecord record = Stats(3);
    record.statA = 1000;
    record.statB = 200;
    record.statC = 34;
    record.percent = 10;
    panel->ApplyStats(record);
    EXPECT_EQ(panel->bonusText->text(), "124");
    EXPECT_EQ(panel->totalText->text(), ThemeCatalog::NumberFormat.Format(1358));
    EXPECT_EQ(panel->percentText->text(), "10" + std::string(texts::kStatsPercentSuffix));
}

TEST_F(PlayerStats, TheLevelPictureIsHeldToTheSpriteSet) {
    // Level 0 borrows the first picture and keeps the no-level marker. Levels from 1 use the
    // picture at level minus one. Level 150 is held to the last of the five pictures, index 4, and
    // is the only case that logs a warning.
    struct Case {
        int level;
        int sprite;
        bool marker, warned;
    } cases[] = {{0, 0, true, false}, {1, 0, false, false}, {4, 3, false, false}, {150, 4, false, true}};
    for (const Case& c : cases) {
        log.Clear();
        // Switched on before each case, so the levels above 0 have to hide it themselves and
        // cannot pass on what an earlier case left behind.
        panel->noLevelMarker->SetActive(true);
        panel->ApplyStats(Stats(c.level));
        EXPECT_EQ(panel->levelImage->sprite(), Level(c.sprite)) << c.level;
        EXPECT_EQ(panel->noLevelMarker->activeSelf(), c.marker) << c.level;
        EXPECT_EQ(log.Entries(LogLevel::Warning).size(), c.warned ? 1u : 0u) << c.level;
    }
}

TEST_F(PlayerStats, TheCountdownShowsDaysAndTimeThenGivesTheClaimButtonBack) {
    // With no seconds left the claim button shows, the countdown is hidden and the fill is full.
    panel->ApplyStats(Stats(1, 0));
    EXPECT_TRUE(panel->claimButton->gameObject()->activeSelf());
    EXPECT_FALSE(panel->countdownGroup->activeSelf());
    EXPECT_FLOAT_EQ(panel->countdownFill->fillAmount(), 1.0f);

    // 90061 seconds are 86400 + 3600 + 60 + 1: one day and 01:01:01. The period is twice that, so
    // the fill stands at one half.
    panel->ApplyStats(Stats(1, 90061, 180122));
    EXPECT_EQ(panel->daysText->text(), "1");
    EXPECT_EQ(panel->clockText->text(), "01:01:01");
    EXPECT_NEAR(panel->countdownFill->fillAmount(), 0.5f, 1e-4f);
    EXPECT_FALSE(panel->claimButton->gameObject()->activeSelf());

    panel->StartCountdown(2, 0);  // a period of 0 does not divide by zero
    // Enough frames for the two seconds to run out, after which the button returns without a new
    // reply.
    Steps(130);
    EXPECT_TRUE(panel->claimButton->gameObject()->activeSelf());
    EXPECT_FALSE(panel->countdownGroup->activeSelf());
}

TEST_F(PlayerStats, RefreshingAppliesTheServicesStatsAndHidesTheMarkerWhateverComes) {
    // The first three values are the stats, value6 is the level and value7 the percentage. The
    // stats sum to 15, half of that is 7.5, and the ceiling of 8 brings the total to 23.
    Script(kStatsPath, 200, R"({"success":true,"value1":4,"value2":5,"value3":6,"value6":2,"value7":50})");
    panel->RefreshStats();
    // The marker goes on inside the call, before any frame runs. The wait for it to go off
    // therefore cannot succeed before the request has ended.
    EXPECT_TRUE(panel->loadingMarker->activeSelf());
    ASSERT_TRUE(PumpUntil([&] { return !panel->loadingMarker->activeSelf(); }));
    EXPECT_EQ(panel->levelText->text(), "2");
    EXPECT_EQ(panel->total, 23);  // 15 and 50 % of it

    // A failed request hides the marker and logs an error but applies nothing: the level stays at
    // the 2 from the reply before.
    Script(kStatsPath, 500, "{}");
    panel->RefreshStats();
    ASSERT_TRUE(PumpUntil([&] { return !panel->loadingMarker->activeSelf(); }));
    EXPECT_FALSE(log.Errors().empty());
    EXPECT_EQ(panel->levelText->text(), "2");
}

TEST_F(PlayerStats, AClaimCreditsTheBalanceAndTheButtonComesBackWhateverTheOutcome) {
    // The amount is added to the balance, 500 + 250 = 750, while value and period start a new
    // countdown of 3600 out of 7200 seconds.
    Script(kClaimPath, 200, R"({"success":true,"message":"ok","amount":250,"value":3600,"period":7200})");
    panel->ClaimReward();
    // The button is locked within the call itself, so a second press cannot follow while the claim
    // is under way.
    EXPECT_FALSE(panel->claimButton->interactable());
    ASSERT_TRUE(PumpUntil([&] { return !panel->IsClaiming(); }));
    EXPECT_EQ(parts.Balance(), 750);
    EXPECT_EQ(parts.balanceLabel->text(), "750");
    EXPECT_TRUE(panel->countdownGroup->activeSelf());
    // Interactable is separate from visible: a running countdown hides the button's object, yet
    // the lock must be lifted so that it can be pressed once the countdown ends.
    EXPECT_TRUE(panel->claimButton->interactable());

    // One failure is an HTTP error, the other a well-formed refusal. Both must unlock the button
    // and leave the balance at 750.
    for (auto [status, body] : {std::pair{500, std::string("{}")},
                                std::pair{200, std::string(R"({"success":false,"message":"later"})")}}) {
        Script(kClaimPath, status, body);
        panel->ClaimReward();
        ASSERT_TRUE(PumpUntil([&] { return !panel->IsClaiming(); }));
        EXPECT_TRUE(panel->claimButton->interactable()) << status;
        EXPECT_EQ(parts.Balance(), 750) << status;
    }
}

// ---- Kind toggle, phrases, record cache, bundle button ----

class SmallPanels : public testing_support::EngineTest {
protected:
    // The balance starts at 0, which the bundle test needs to reach the low-balance popup.
    SmallPanels() : parts(0) {
        GameObject* root = GameObject::CreateUI("toggle");
        // Inactive until all parts and entries are set, so the panel wakes with a complete list.
        root->SetActive(false);
        toggle = root->AddComponent<KindTogglePanel>();
        toggle->panel = GameObject::CreateUI("panel", root->transform());
        toggle->pictureImage = GameObject::CreateUI("picture", root->transform())->AddComponent<Image>();
        toggle->descriptionText = GameObject::CreateUI("text", root->transform())->AddComponent<TextMeshProUGUI>();
        toggle->sendButton = GameObject::CreateUI("send", root->transform())->AddComponent<Button>();
        toggle->timerFill = GameObject::CreateUI("fill", root->transform())->AddComponent<Image>();
        toggle->onlineController = parts.controller;
        for (const char* key : {"first", "second"})
            toggle->entries.push_back({key, std::string("about ") + key, testing_support::MakeTestSprite(key),
                                       GameObject::CreateUI(key, root->transform())});
        root->SetActive(true);
        Step();
    }

    testing_support::EconomyParts parts;
    KindTogglePanel* toggle = nullptr;
};

TEST_F(SmallPanels, ASelectionShowsItsEntryAndHidesItselfAfterFortyFiveSeconds) {
    toggle->SelectItem("second", true);
    EXPECT_EQ(toggle->SelectedKey(), "second");
    EXPECT_TRUE(toggle->panel->activeSelf());
    EXPECT_EQ(toggle->pictureImage->sprite(), toggle->entries[1].picture.Get());
    EXPECT_FALSE(toggle->entries[0].marker->activeSelf());
    EXPECT_TRUE(toggle->entries[1].marker->activeSelf());
    EXPECT_TRUE(toggle->sendButton->interactable());
    // One-second frames: after 44 of them one of the 45 seconds is left, so the fill is 1/45. Two
    // more pass the end and the panel closes.
    Steps(44, 1.0);
    EXPECT_TRUE(toggle->panel->activeSelf());
    EXPECT_NEAR(toggle->timerFill->fillAmount(), 1.0f / 45.0f, 0.01f);
    Steps(2, 1.0);
    EXPECT_FALSE(toggle->panel->activeSelf());

    // An unknown key falls back to the default text as the selection and closes the panel, instead
    // of keeping the entry chosen before.
    toggle->SelectItem("no such key", true);
    EXPECT_EQ(toggle->SelectedKey(), core_texts::kRecordDefaultText);
    EXPECT_FALSE(toggle->panel->activeSelf());
    // Drops whatever the steps above logged, so the check covers Send() alone.
    log.Clear();
    toggle->Send();  // nothing selected: nothing sent, nothing logged
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
}

TEST_F(SmallPanels, AKindFromTheServerLowersItsCounterButNotBelowZero) {
    // The first key lowers the A counter from 2 to 1 and the second one concerns the B counter,
    // which must end at 0 and not at -1. A key that is neither leaves the A counter at 1 and keeps
    // the panel and the send button hidden.
    PlayerStore::prices->kindACount = 2;
    toggle->ApplyKindAndShow(std::string(core_texts::kNamedCounterKey12));
    EXPECT_EQ(PlayerStore::prices->kindACount, 1);
    toggle->ApplyKindAndShow(std::string(core_texts::kNamedCounterKey13));
    EXPECT_EQ(PlayerStore::prices->kindBCount, 0);
    toggle->ApplyKindAndShow("other");
    EXPECT_EQ(PlayerStore::prices->kindACount, 1);
    EXPECT_FALSE(toggle->panel->activeSelf());
    EXPECT_FALSE(toggle->sendButton->gameObject()->activeSelf());
}

TEST_F(SmallPanels, ARandomPhraseIsOneOfTheTwelve) {
    auto* text = GameObject::CreateUI("phrase")->AddComponent<TextMeshProUGUI>();
    // The choice is random, so one draw proves little. Twenty draws check that each phrase comes
    // from the table, not that all of them turn up.
    for (int i = 0; i < 20; ++i) {
        RandomPhrasePicker::ShowRandomPhrase(text);
        EXPECT_NE(std::find(texts::kRandomPhrases.begin(), texts::kRandomPhrases.end(), text->text()),
                  texts::kRandomPhrases.end());
    }
    // A missing label must be tolerated; the test passes if the call simply returns.
    RandomPhrasePicker::ShowRandomPhrase(nullptr);
}

TEST_F(SmallPanels, TheRecordCacheKeepsRecordsInArrivalOrderPerKey) {
    RecordCache* cache = GameObject::Create("cache")->AddComponent<RecordCache>();
    cache->AddRecord("k", Json{{"n", 1}});
    cache->AddRecord("k", Json{{"n", 2}});
    EXPECT_EQ(cache->GetRecords("k"), (std::vector<Json>{Json{{"n", 1}}, Json{{"n", 2}}}));
    EXPECT_TRUE(cache->GetRecords("absent").empty());
    cache->RemoveKey("k");
    EXPECT_TRUE(cache->GetRecords("k").empty());
    // A new key is needed because "k" is already empty, and clearing would then prove nothing.
    cache->AddRecord("j", Json{{"n", 3}});
    cache->ClearAll();
    EXPECT_TRUE(cache->GetRecords("j").empty());
}

TEST_F(SmallPanels, ABundleButtonAsksForConfirmationAndTheConfirmationBuys) {
    GameObject* boardHost = GameObject::CreateUI("board");
    // The board wakes only after its panels, text and button are assigned. The confirm panel and
    // the popup are hidden by their own flags, so they stay closed when the host is activated.
    boardHost->SetActive(false);
    auto* board = boardHost->AddComponent<ActionBoardView>();
    board->confirmPanel = GameObject::CreateUI("confirm", boardHost->transform());
    board->confirmPanel->SetActive(false);
    board->confirmText = GameObject::CreateUI("confirm text", boardHost->transform())->AddComponent<TextMeshProUGUI>();
    board->confirmButton = GameObject::CreateUI("yes", boardHost->transform())->AddComponent<Button>();
    GameObject* lowBalance = GameObject::CreateUI("low balance", boardHost->transform());
    lowBalance->SetActive(false);
    board->lowBalancePanel = lowBalance->AddComponent<LowBalancePanel>();
    // The popup component sits on the very object it shows and hides, so that object's active flag
    // tells whether the popup is open.
    board->lowBalancePanel->panel = lowBalance;
    boardHost->SetActive(true);

    GameObject* buttonHost = GameObject::CreateUI("bundle");
    buttonHost->SetActive(false);
    Button* button = buttonHost->AddComponent<Button>();
    // The bundle gets its kind, count and board before its host is activated. No field is set to
    // the Button; the two are connected only by sitting on the same object.
    auto* bundle = buttonHost->AddComponent<BundleBuyButton>();
    bundle->kind = std::string(kBoardKinds[8]);
    bundle->count = 10;
    bundle->board = board;
    buttonHost->SetActive(true);
    Step();

    // The first press buys nothing: it opens the confirmation, whose text names the count of 10
    // and the readable name of the kind.
    button->onClick.Invoke();
    EXPECT_TRUE(board->confirmPanel->activeSelf());
    EXPECT_EQ(board->confirmText->text(),
              FormatText(match_texts::kBundleConfirmFormat, {"10", ThemeCatalog::MapKeyToText(kBoardKinds[8])}));
    board->confirmButton->onClick.Invoke();  // a balance of 0: the low-balance popup
    // The refusal shows in two places, the popup and an error toast, and both are expected.
    EXPECT_TRUE(board->lowBalancePanel->gameObject()->activeSelf());
    EXPECT_TRUE(parts.ErrorToast(match_texts::kBundleLowBalance));
}

}  // namespace
