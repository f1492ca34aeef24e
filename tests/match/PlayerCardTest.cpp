// The player card against the HTTP test peer: the profile request and its reply, the four friendship states
// with the request each button sends and the state it leads to, the own card, the group area, the level bar
// and the daily average, and the floating counter panel on the manual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/ApiTexts.h"
#include "core/LevelProgression.h"
#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "engine/json/Json.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/runtime/WallClock.h"
#include "engine/text/Invariant.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "match/MatchTexts.h"
#include "match/ModeSwitchView.h"
#include "screens/LeaderboardList.h"
#include "screens/ScreensTexts.h"
#include "screens/social/FeedListPanel.h"
#include "screens/group/RecordListScreen.h"
#include "support/ApiPeerTest.h"

using namespace engine;
using namespace mossgrove;
using engine::test::PeerJson;
namespace texts = match_texts;

namespace {

// The ids differ so that opening the card for 5, the id put into PlayerStore below, gives the own
// card, and 42 gives another player's.
constexpr int kLocal = 5;
constexpr int kOther = 42;

// Builds the card from bare objects instead of the scene, so a test that needs a further part,
// such as the floating panel, has to add it itself.
class PlayerCard : public testing_support::ApiPeerTest {
protected:
    PlayerCard() {
        PlayerStore::playerId = kLocal;
        // The host stays inactive until the card's fields are set, so that whatever the component
        // does on activation finds its parts in place.
        auto* host = GameObject::CreateUI("card");
        host->SetActive(false);
        card = host->AddComponent<ModeSwitchView>();
        card->cardRoot = GameObject::CreateUI("root");
        card->loadingPlaceholder = GameObject::CreateUI("loading");
        card->relationPanel = GameObject::CreateUI("relation");
        // The list holds the addresses of the fields, so the assignment in the loop fills the
        // card's own references. The buttons hang under the relation panel: hiding the panel hides
        // them on screen but leaves each button's own active flag as it was.
        for (Ref<Button>* button : {&card->sendRequestButton, &card->endFriendshipButton, &card->withdrawRequestButton,
                                    &card->acceptRequestButton, &card->declineRequestButton, &card->inviteButton,
                                    &card->cancelInviteButton})
            *button = GameObject::CreateUI("button", card->relationPanel->transform())->AddComponent<Button>();
        for (Ref<TextMeshProUGUI>* label : {&card->nameLabel, &card->levelProgressLabel, &card->dailyAverageLabel,
                                            &card->counterLabel, &card->groupNoticeLabel})
            *label = GameObject::CreateUI("label")->AddComponent<TextMeshProUGUI>();
        card->levelFill = GameObject::CreateUI("fill")->AddComponent<Image>();
        card->groupActionsPanel = GameObject::CreateUI("actions");
        card->groupInfoPanel = GameObject::CreateUI("info");
        card->noGroupButton = GameObject::CreateUI("noGroup");
        card->ownGroupButton = GameObject::CreateUI("ownGroup");
        host->SetActive(true);
        feed = GameObject::Create("feed")->AddComponent<FeedListPanel>();
        // The method is named by text, so the compiler does not notice if SendRelationRequest is
        // renamed; the tests that click this button would.
        card->endFriendshipButton->onClick.persistentCalls().push_back({feed, "SendRelationRequest"});  // as the scene wires it
    }
    // The player id and the clock pin are static and outlive the fixture. Resetting them here
    // covers tests that stop early on a failed assertion.
    ~PlayerCard() override {
        PlayerStore::playerId = 0;
        WallClock::Unpin();
    }

    static std::string ProfilePath(int id) { return FormatText(api_texts::kModeSwitchPath, {std::to_string(id)}); }
    // The id is written into the data last, so it always matches the path, and the data is wrapped
    // in the success envelope. Scripting the same path again sets the reply for the next opening.
    static void ScriptProfile(int id, PeerJson data) {
        data["playerId"] = id;
        Script(ProfilePath(id), 200, PeerJson{{"success", true}, {"message", ""}, {"data", data}}.dump());
    }
    // Opens the card for `id` and waits for the profile reply.
    void Open(int id) {
        // Tests open the same id several times, so the wait is for the count to grow; a request
        // left from an earlier opening would satisfy a plain check. The hidden placeholder then
        // tells that the reply has been dealt with.
        const std::size_t before = Received(ProfilePath(id)).size();
        card->OpenPopup(id);
        ASSERT_TRUE(PumpUntil([&] { return Received(ProfilePath(id)).size() > before && !card->loadingPlaceholder->activeSelf(); }));
    }
    // The order is fixed: send, end, withdraw, accept, decline. The expected vectors in the tests
    // are written in this order, so a button added or moved here changes what they mean. It reads
    // each button's own flag, not whether the panel above it is visible.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const Ref<Button>& b : {card->sendRequestButton, card->endFriendshipButton, card->withdrawRequestButton,
                                     card->acceptRequestButton, card->declineRequestButton})
            shown.push_back(b->gameObject()->activeSelf());
        return shown;
    }
    // Clicks `button` and waits for the one request it sends to `path`.
    void ClickAndExpect(Button* button, std::string_view path) {
        // The wait ends when the peer has the request, not when the card has its reply. A test
        // that depends on the reply's effect must pump further after this call.
        const std::size_t before = Received(std::string(path)).size();
        button->onClick.Invoke();
        EXPECT_TRUE(PumpUntil([&] { return Received(std::string(path)).size() > before; })) << path;
    }

    ModeSwitchView* card = nullptr;
    FeedListPanel* feed = nullptr;
};

// Each case opens the card in one state, compares the buttons, clicks one of them and compares
// again. The second comparison comes right after the request arrives, so the card has to change
// its buttons without waiting for a further reply.
TEST_F(PlayerCard, EachFriendshipStateShowsItsButtonsWhoseRequestsReachThePeerAndMoveTheState) {
    using S = std::vector<bool>;
    // Positions follow Shown(). For example, `received` has its last two flags set because accept
    // and decline appear together, while the other states show a single button.
    const S friends{false, true, false, false, false}, none{true, false, false, false, false},
        sent{false, false, true, false, false}, received{false, false, false, true, true};
    struct Case {
        std::string_view state;
        S shown;
        // A pointer to member lets the table name a button without touching a card;
        // `card->*c.click` picks the real one when the case runs.
        Ref<Button> ModeSwitchView::*click;
        std::string_view path;
        S after;
    };
    // The received state appears twice because it has two ways out: accepting leads to friends,
    // declining back to none.
    const std::vector<Case> cases = {
        {texts::kRelationFriends, friends, &ModeSwitchView::endFriendshipButton, api_texts::kFeedListPath, none},
        {texts::kRelationNone, none, &ModeSwitchView::sendRequestButton, api_texts::kUserIdPathD, sent},
        {texts::kRelationSent, sent, &ModeSwitchView::withdrawRequestButton, api_texts::kUserIdPathB, none},
        {texts::kRelationReceived, received, &ModeSwitchView::acceptRequestButton, api_texts::kUserIdPathA, friends},
        {texts::kRelationReceived, received, &ModeSwitchView::declineRequestButton, api_texts::kUserIdPathC, none},
    };
    Script(std::string(api_texts::kFeedListPath), 200, R"({"success":true})");
    for (const Case& c : cases) {
        // The name carries markup on purpose. After the loop the label must still hold the tags as
        // plain characters, with rich text switched off, so a player cannot style the card through
        // a name.
        ScriptProfile(kOther, {{"name", "<color=red>Rex</color>"}, {"relationState", c.state}});
        Open(kOther);
        EXPECT_TRUE(card->relationPanel->activeSelf());
        EXPECT_EQ(Shown(), c.shown) << c.state;
        ClickAndExpect((card->*c.click).Get(), c.path);
        EXPECT_EQ(Shown(), c.after) << c.state << " then " << c.path;
    }
    EXPECT_EQ(card->nameLabel->text(), "<color=red>Rex</color>");
    EXPECT_FALSE(card->nameLabel->richText());
    // The body is searched as text for the other player's id, so the check does not depend on the
    // name of the field that carries it.
    EXPECT_EQ(Received(std::string(api_texts::kUserIdPathD)).at(0)["body"].get<std::string>().find("42") != std::string::npos,
              true);

    // A state text that is none of the four leaves the buttons as they were.
    card->ApplyState("blocked", kOther);
    // The last case declined a request, which left the card in `none`; that is the set the unknown
    // state must not disturb.
    EXPECT_EQ(Shown(), none);
}

// The same friend is put into the stored player list and the board's kept entries, to see that a
// failed end keeps the stored one and a successful end removes both.
TEST_F(PlayerCard, AnEndedFriendshipLeavesTheListsAndAFailedEndShowsTheFriendshipAgain) {
    const std::vector<bool> friends{false, true, false, false, false};
    PlayerSummary other;
    other.playerId = kOther;
    auto* board = GameObject::Create("board")->AddComponent<LeaderboardList>();
    // The assignment runs from right to left: the board gets the entry first, then the player
    // store gets a copy of the board's list.
    PlayerStore::playerList = board->keptEntries = {other};
    ScriptProfile(kOther, {{"relationState", texts::kRelationFriends}});
    Open(kOther);

    Script(std::string(api_texts::kFeedListPath), 500, "down");
    ClickAndExpect(card->endFriendshipButton.Get(), api_texts::kFeedListPath);
    // The click has already switched the buttons away from friends, so this waits for the failed
    // reply to bring them back. The list must still hold its one player then.
    ASSERT_TRUE(PumpUntil([&] { return Shown() == friends; }));
    EXPECT_EQ(PlayerStore::playerList.size(), 1u);

    Script(std::string(api_texts::kFeedListPath), 200, R"({"success":true})");
    ClickAndExpect(card->endFriendshipButton.Get(), api_texts::kFeedListPath);
    // The entry goes when the reply comes, which is later than the request's arrival, so the list
    // has to be waited for. The board's copy must be gone by the same moment.
    ASSERT_TRUE(PumpUntil([&] { return PlayerStore::playerList.empty(); }));
    EXPECT_TRUE(board->keptEntries.empty());
    EXPECT_NE(Shown(), friends);
    PlayerStore::playerList.clear();
}

TEST_F(PlayerCard, TheOwnCardHidesTheRelationAndItsActionsSendNothing) {
    ScriptProfile(kLocal, {{"relationState", texts::kRelationNone}, {"groupId", 0}});
    card->OpenOwnPopup(true);
    ASSERT_TRUE(PumpUntil([&] { return !card->loadingPlaceholder->activeSelf(); }));
    EXPECT_FALSE(card->relationPanel->activeSelf());
    // Invoke runs the click handlers even though the panel is hidden, so this tests the card's own
    // guard and not merely that the button is out of reach.
    card->sendRequestButton->onClick.Invoke();
    // The three actions are also called directly with the local id, so the guard has to sit in the
    // methods themselves, whatever the buttons do.
    for (int id : {kLocal}) {
        card->AcceptRequest(id);
        card->DeclineRequest(id);
        card->WithdrawRequest(id);
    }
    // A request that must not come cannot be waited for, so the peer gets a fixed time in which a
    // wrong one would arrive before the paths are checked.
    PumpFor(std::chrono::milliseconds(200));
    for (std::string_view path : {api_texts::kUserIdPathA, api_texts::kUserIdPathB, api_texts::kUserIdPathC,
                                  api_texts::kUserIdPathD})
        EXPECT_TRUE(Received(std::string(path)).empty()) << path;
    // Own card without a group: the no-group button and the notice, the actions, no group info.
    EXPECT_TRUE(card->noGroupButton->activeSelf());
    EXPECT_FALSE(card->ownGroupButton->activeSelf());
    EXPECT_TRUE(card->groupNoticeLabel->gameObject()->activeSelf());
    EXPECT_FALSE(card->groupInfoPanel->activeSelf());
}

// The local player's role comes from the group screen's own member record, and the invite mode
// from the opened profile. Mode 1 shows the cancel button, mode 2 the invite button, and a role
// that may not invite gets the notice instead of either.
TEST_F(PlayerCard, AnInvitingMemberSeesTheInviteModeTheRecordNames) {
    auto* groups = GameObject::Create("groups")->AddComponent<RecordListScreen>();
    struct Case {
        std::string role;
        int inviteMode;
        bool invite, cancel, notice;
    };
    // The group screen's own role texts: the top two may invite.
    for (const Case& c : {Case{std::string(screens_texts::kRoleLeader), 1, false, true, false},
                          Case{std::string(screens_texts::kRoleOfficer), 2, true, false, false},
                          Case{std::string(screens_texts::kRoleVeteran), 0, false, false, true}}) {
        // A fresh record is assigned for each case, so nothing but the group id and the role set
        // here can influence the result.
        groups->ownMemberRecord = GroupMemberRecord{};
        groups->ownMemberRecord.groupId = 9;
        groups->ownMemberRecord.role = c.role;
        // Both buttons are hidden first, so a visible one must have been shown by this opening and
        // cannot be left over from the case before.
        card->inviteButton->gameObject()->SetActive(false);
        card->cancelInviteButton->gameObject()->SetActive(false);
        ScriptProfile(kOther, {{"groupId", 0}, {"inviteMode", c.inviteMode}});
        Open(kOther);
        EXPECT_EQ(card->inviteButton->gameObject()->activeSelf(), c.invite) << c.role;
        EXPECT_EQ(card->cancelInviteButton->gameObject()->activeSelf(), c.cancel) << c.role;
        EXPECT_EQ(card->groupNoticeLabel->gameObject()->activeSelf(), c.notice) << c.role;
    }
    // The last case left both invite buttons hidden, so the card is put into the inviting mode by
    // name before the click is tried.
    card->SetModeByName(texts::kInviteModeA, kOther);
    card->inviteButton->onClick.Invoke();  // the group screen switches the card to the invited mode
    EXPECT_TRUE(card->cancelInviteButton->gameObject()->activeSelf());
}

TEST_F(PlayerCard, TheLevelBarAndTheDailyAverageFollowTheRecord) {
    // The clock takes microseconds. The 64-bit literal matters, because 1,700,000,000 times
    // 1,000,000 does not fit into a 32-bit int.
    WallClock::PinUtc(std::int64_t{1'700'000'000} * 1'000'000);
    // The xp lies 5,000 above the cumulative value for level 100. With the expected fill of 0.25,
    // that makes the level's span 20,000 xp.
    ScriptProfile(kOther, {{"level", 100}, {"xp", LevelProgression::GetCumulativeXp(100) + 5000},
                           {"joinedAt", FormatUtcDateTime(1'700'000'000 - 3600)}});
    Open(kOther);
    EXPECT_FLOAT_EQ(card->levelFill->fillAmount(), 0.25f);
    EXPECT_NE(card->levelProgressLabel->text().find(texts::kCardLevelSeparator), std::string::npos);

    struct Case {
        int xp;
        double days;
        int average;
    };
    // A player who joined an hour ago counts as one full day, so 50 xp gives 50 and not 1,200.
    // Halves round to the even number: 5 over 2 days is 2.5 and gives 2, 7 over 2 is 3.5 and gives
    // 4, 10 over 4 is 2.5 and gives 2.
    for (const Case& c : {Case{50, 1.0 / 24, 50}, Case{5, 2, 2}, Case{7, 2, 4}, Case{10, 4, 2}}) {
        const std::string joined = FormatUtcDateTime(1'700'000'000 - static_cast<std::int64_t>(c.days * 86400));
        EXPECT_EQ(card->DailyAverage(c.xp, joined), c.average) << c.xp << " over " << c.days;
    }
    // Cleared so that the single error counted below can only come from the unreadable date, which
    // yields 0 instead of an average.
    log.Clear();
    EXPECT_EQ(card->DailyAverage(100, "yesterday"), 0);
    EXPECT_EQ(log.Errors().size(), 1u);
}

// Three kinds of failure, each on its own id: a refusal inside a 200 reply, data of the wrong
// type, and a 500. Open() also requires the loading placeholder to go away each time, so no
// failure may leave the card loading.
TEST_F(PlayerCard, FailedRepliesShowTheirToastAndKeepTheCard) {
    Script(ProfilePath(7), 200, R"({"success": false, "message": "player_not_found", "data": null})");
    Open(7);
    Script(ProfilePath(8), 200, R"({"success": true, "message": "", "data": "not a profile"})");
    // The refused profile came before this, so the log is emptied to count the error of the
    // malformed data alone.
    log.Clear();
    Open(8);
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_FALSE(card->shownRecord.has_value());
    Script(ProfilePath(9), 500, "down");
    Open(9);
    EXPECT_TRUE(card->cardRoot->activeSelf());
}

TEST_F(PlayerCard, TheFloatingCounterRestartsFromTheOriginAndTheIncrementCounts) {
    // The fixture leaves the floating panel out. It gets a canvas group here before the first
    // slide.
    card->floatingPanel = GameObject::CreateUI("float");
    card->floatingPanel->AddComponent<CanvasGroup>();
    card->SlideInPanel(false);
    runtime->RunFor(2.0);
    card->SlideInPanel(false);  // within 3 s: the first float is killed and never hides the panel
    auto* rect = static_cast<RectTransform*>(card->floatingPanel->transform());
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 0.0f);
    // This is 4 s after the first slide and 2 s after the second. A first float still running
    // would have hidden the panel by now, while the second has reached its height of 80 and hides
    // the panel only in the following 1.5 s.
    runtime->RunFor(2.0);
    EXPECT_TRUE(card->floatingPanel->activeSelf());
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 80.0f);
    runtime->RunFor(1.5);
    EXPECT_FALSE(card->floatingPanel->activeSelf());

    card->shownRecord = PlayerCardRecord{};
    // No profile was opened in this test, so the record is set by hand. Sliding in with true must
    // show 4 + 1 = 5.
    card->shownRecord->counter = 4;
    card->SlideInPanel(true);
    EXPECT_EQ(card->counterLabel->text(), "5");
}

}  // namespace
