// The request catalogue and the user-id requests against the HTTP side of the test peer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "api/ApiReplyRecords.h"
#include "api/ApiRequestBodies.h"
#include "api/ApiService.h"
#include "api/ApiTexts.h"
#include "core/TextFormat.h"
#include "engine/json/JsonRecord.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "screens/social/FeedListPanel.h"
#include "screens/PlayerListView.h"
#include "screens/group/RecordListScreen.h"
#include "screens/ScreensTexts.h"
#include "screens/TabScreenController.h"
#include "support/ApiPeerTest.h"

using namespace engine;
using namespace mossgrove;
using engine::test::PeerJson;
namespace texts = mossgrove::api_texts;

namespace {

struct Outcome {
    int successes = 0;
    int errors = 0;
    Json reply;
    std::string error;
};

template <typename T>
ApiService::SuccessCallback<T> Succeed(Outcome& outcome) {
    return [&outcome](const T& reply) {
        ++outcome.successes;
        outcome.reply = ToJson(reply);
    };
}
ApiService::ErrorCallback Fail(Outcome& outcome) {
    return [&outcome](const std::string& error) {
        ++outcome.errors;
        outcome.error = error;
    };
}

std::string P(std::string_view path) { return std::string(path); }
// The fixed start of a pattern, before its first hole.
std::string Stem(std::string_view pattern) { return std::string(pattern.substr(0, pattern.find("{}"))); }

class ApiCatalogue : public testing_support::ApiPeerTest {
protected:
    using Make = std::function<Routine(ApiService&, Outcome&)>;
    struct Case {
        std::string name;
        std::string path;     // as the peer sees it (no query)
        std::string method;
        PeerJson body;        // null: no body (GET)
        std::string failLog;  // what the error line holds
        Make make;
    };

    std::vector<Case> Cases() {
        using M = RecordListMode;
        return {
            {"ProfileList", P(texts::kProfileListPath), "POST", {{"id", 4}}, Stem(texts::kProfileListFailed),
             [](ApiService& a, Outcome& o) {
                 return a.ProfileListRoutine(4, Succeed<ProfileListReply>(o), Fail(o));
             }},
            {"ListA", P(texts::kModeListPath), "POST", {{"mode", 2}}, Stem(texts::kModeListFailed),
             [](ApiService& a, Outcome& o) {
                 return a.RecordListRoutineA(2, Succeed<ModeListReply>(o), Fail(o));
             }},
            {"ListB", P(texts::kSingleStringPath), "POST", {{"text", P(texts::kSingleStringText)}},
             Stem(texts::kSingleStringFailed),
             [](ApiService& a, Outcome& o) { return a.RecordListRoutineB(Succeed<SingleStringReply>(o), Fail(o)); }},
            {"ListC", P(texts::kSelectionListPath), "POST", {{"count", 0}}, Stem(texts::kSelectionListFailed),
             [](ApiService& a, Outcome& o) { return a.RecordListRoutineC(Succeed<SelectionListReply>(o), Fail(o)); }},
            {"SubmitSelection", P(screens_texts::kSelectionPath), "POST", {{"count", 3}},
             Stem(texts::kSubmitSelectionFailed),
             [](ApiService& a, Outcome& o) {
                 return a.SubmitSelectionRoutine(3, Succeed<SelectionReply>(o), Fail(o));
             }},
            {"ListD", P(texts::kRecordCreatePath), "POST",
             {{"name", "a"}, {"description", "b"}, {"optionText", "c"}, {"joinType", "d"}, {"optionValue", 7}},
             Stem(texts::kRecordCreateFailed),
             [](ApiService& a, Outcome& o) {
                 return a.RecordListRoutineD("a", "b", "c", 7, "d", Succeed<FourTextReplyA>(o), Fail(o));
             }},
            {"FeedList", P(texts::kFeedListPath), "POST", {{"playerId", 9}}, Stem(texts::kFeedListFailed),
             [](ApiService& a, Outcome& o) { return a.FeedListRoutine(9, Succeed<FeedListReply>(o), Fail(o)); }},
            {"ListE", P(texts::kRecordUpdatePath), "POST",
             {{"name", "a"}, {"description", "b"}, {"optionText", "c"}, {"joinType", "d"}, {"optionValue", 1}},
             Stem(texts::kRecordUpdateFailed),
             [](ApiService& a, Outcome& o) {
                 return a.RecordListRoutineE("a", "b", "c", 1, "d", Succeed<FourTextReplyB>(o), Fail(o));
             }},
            {"ListF", P(texts::kRecordSummaryPath), "GET", nullptr, Stem(texts::kRecordSummaryFailed),
             [](ApiService& a, Outcome& o) { return a.RecordListRoutineF(Succeed<ListReplyF>(o), Fail(o)); }},
            {"ListG", P(texts::kRecordMembersPath), "GET", nullptr, Stem(texts::kRecordMembersFailed),
             [](ApiService& a, Outcome& o) { return a.RecordListRoutineG(Succeed<ListReplyG>(o), Fail(o)); }},
            {"ListH", P(texts::kRecordRequestsPath), "POST",
             {{"name", ""}, {"description", ""}, {"optionText", ""}, {"joinType", ""}, {"optionValue", 0}},
             Stem(texts::kRecordRequestsFailed),
             [](ApiService& a, Outcome& o) { return a.RecordListRoutineH(Succeed<ListReplyH>(o), Fail(o)); }},
            {"TabScreen", P(texts::kTabScreenPath), "GET", nullptr, Stem(texts::kTabScreenFailed),
             [](ApiService& a, Outcome& o) {
                 return a.TabScreenRoutine(nullptr, Succeed<TabScreenReply>(o), Fail(o));
             }},
            {"ProfileListB", P(texts::kProfileListBPath), "GET", nullptr, Stem(texts::kProfileListBFailed),
             [](ApiService& a, Outcome& o) { return a.ProfileListRoutineB(Succeed<ProfileListReplyB>(o), Fail(o)); }},
            {"ModeSwitch", FormatText(texts::kModeSwitchPath, {"6"}), "GET", nullptr, Stem(texts::kModeSwitchFailed),
             [](ApiService& a, Outcome& o) { return a.ModeSwitchRoutine(6, Succeed<ModeSwitchReply>(o), Fail(o)); }},
            {"SharedList", P(texts::kSharedListPath), "GET", nullptr, Stem(texts::kSharedListFailed),
             [](ApiService& a, Outcome& o) { return a.SharedListRoutine(Succeed<SharedListReply>(o), Fail(o)); }},
            {"PlainGet", P(texts::kPlainGetPath), "GET", nullptr, Stem(texts::kPlainGetFailed),
             [](ApiService& a, Outcome& o) { return a.PlainGetRoutine(Succeed<PlainGetReply>(o), Fail(o)); }},
            {"FeedRefresh", P(texts::kFeedRefreshPath), "GET", nullptr, Stem(texts::kFeedRefreshFailed),
             [](ApiService& a, Outcome& o) {
                 return a.FeedRefreshRoutine(nullptr, Succeed<FeedRefreshReply>(o), Fail(o));
             }},
            {"ListI", P(texts::kOtherModeListPath), "POST", {{"mode", 5}}, Stem(texts::kOtherModeListFailed),
             [](ApiService& a, Outcome& o) {
                 return a.RecordListRoutineI(5, Succeed<ModeListReply>(o), Fail(o));
             }},
            {"ListJ", P(texts::kRecordGroupPath), "POST", {{"groupId", 12}},
             FormatText(texts::kRecordGroupFailed, {"12", ""}).substr(0, 22),
             [](ApiService& a, Outcome& o) { return a.RecordListRoutineJ(12, Succeed<ReplyJ>(o), Fail(o)); }},
            {"ListK", P(texts::kRecordStatusPath), "POST", PeerJson::object(), Stem(texts::kRecordStatusFailed),
             [](ApiService& a, Outcome& o) { return a.RecordListRoutineK(Succeed<ReplyK>(o), Fail(o)); }},
            {"ListL", P(texts::kRecordDecisionPath), "POST", {{"mode", "reject"}, {"id", 8}},
             Stem(texts::kRecordDecisionFailed),
             [](ApiService& a, Outcome& o) {
                 return a.RecordListRoutineL(8, M::Reject, Succeed<ModeNameReply>(o), Fail(o));
             }},
            {"ListM", P(texts::kRecordValuePath), "POST", {{"playerId", 3}, {"value", "-40"}, {"text", "t"}},
             Stem(texts::kRecordValueFailed),
             [](ApiService& a, Outcome& o) {
                 return a.RecordListRoutineM(3, -40, "t", Succeed<ValueTextReply>(o), Fail(o));
             }},
            {"ProfileListC", P(texts::kProfileListCPath), "POST", {{"id", 2}}, Stem(texts::kProfileListCFailed),
             [](ApiService& a, Outcome& o) {
                 return a.ProfileListRoutineC(2, Succeed<ProfileListReplyC>(o), Fail(o));
             }},
            {"RecordSubmit", P(texts::kRecordSubmitPath), "GET", nullptr, Stem(texts::kRecordSubmitFailed),
             [](ApiService& a, Outcome& o) {
                 return a.RecordSubmitRoutine("a b&c", 1, 2, 3, "k", "n=1", Succeed<RecordSubmitReply>(o), Fail(o));
             }},
            {"Reward", P(texts::kRewardPath), "POST", {{"slot", 1}}, Stem(texts::kRewardFailed),
             [](ApiService& a, Outcome& o) { return a.RewardRoutine(1, Succeed<RewardReply>(o), Fail(o)); }},
            {"UpgradeSlot", P(texts::kUpgradeSlotPath), "POST", {{"slot", 2}}, Stem(texts::kUpgradeSlotFailed),
             [](ApiService& a, Outcome& o) {
                 return a.UpgradeSlotRoutine(2, Succeed<UpgradeSlotReply>(o), Fail(o));
             }},
            {"ProfileScreen", P(texts::kProfileScreenPath), "POST",
             {{"text", "hi"}, {"categoryKey", "cat"}, {"kind", "short"}, {"detail", "d"},
              {"extraTexts", {"1", "", "3", "4"}}},
             Stem(texts::kProfileScreenFailed),
             [this](ApiService& a, Outcome& o) {
                 return a.ProfileScreenRoutine("hi", Inputs({"1", "", "3", "4"}), "short", "cat", "d",
                                               Succeed<ProfileScreenReply>(o), Fail(o));
             }},
        };
    }

    std::vector<Ref<TMP_InputField>> Inputs(std::vector<std::string> values) {
        std::vector<Ref<TMP_InputField>> inputs;
        for (const std::string& value : values) {
            auto* field = GameObject::Create("input")->AddComponent<TMP_InputField>();
            field->SetTextWithoutNotify(value);
            inputs.emplace_back(field);
        }
        return inputs;
    }

    // Runs `routine` on a host of its own until it ends.
    bool Run(Routine routine) {
        Coroutine running = host->StartCoroutine(std::move(routine));
        return PumpUntil([&running] { return running.IsDone(); });
    }

    MonoBehaviour* host = GameObject::Create("host")->AddComponent<MonoBehaviour>();
};

TEST_F(ApiCatalogue, EachRequestSendsItsBodyToItsPathAndEndsInOneCallback) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        peer->Post("/http/reset");
        Script(c.path, 200, R"({"success":true,"message":"m","status":"ok"})");
        Outcome ok;
        ASSERT_TRUE(Run(c.make(*api, ok)));
        EXPECT_EQ(ok.successes, 1);
        EXPECT_EQ(ok.errors, 0);
        EXPECT_EQ(GetString(ok.reply, "message"), "m");
        std::vector<PeerJson> sent = Received(c.path);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]["method"], c.method);
        if (c.body.is_null())
            EXPECT_EQ(sent[0]["body"], "");
        else
            EXPECT_EQ(PeerJson::parse(sent[0]["body"].get<std::string>()).dump(), c.body.dump());

        Script(c.path, 500, "down");
        Outcome failed;
        log.Clear();
        ASSERT_TRUE(Run(c.make(*api, failed)));
        EXPECT_EQ(failed.successes, 0);
        EXPECT_EQ(failed.errors, 1);
        bool logged = false;
        for (const LogEntry& entry : log.Errors()) logged = logged || entry.text.find(c.failLog) != std::string::npos;
        EXPECT_TRUE(logged);
    }
}

TEST_F(ApiCatalogue, ARequestNeverStartedSendsNothing) {
    Outcome outcome;
    for (const Case& c : Cases()) {
        Script(c.path, 200, "{}");
        Routine unused = c.make(*api, outcome);
    }
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(peer->Get("/http/requests").empty());
    EXPECT_EQ(outcome.successes + outcome.errors, 0);
}

TEST_F(ApiCatalogue, TheSubmissionQueryEscapesEveryValue) {
    Script(P(texts::kRecordSubmitPath), 200, "{}");
    Outcome outcome;
    ASSERT_TRUE(Run(api->RecordSubmitRoutine("a b&c", 1, 2, 3, "k", "n=1", Succeed<RecordSubmitReply>(outcome),
                                             Fail(outcome))));
    std::vector<PeerJson> sent = Received(P(texts::kRecordSubmitPath));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["query"], PeerJson({{"name", "a b&c"}, {"first", "1"}, {"second", "2"}, {"third", "3"},
                                          {"kind", "k"}, {"note", "n=1"}}));
}

TEST_F(ApiCatalogue, TheProfileFormRefusesBlankTextsBeforeSending) {
    struct Refusal {
        std::string text;
        std::vector<std::string> inputs;
        std::string mode;
        std::string_view error;
    };
    for (const Refusal& r : {Refusal{"  ", {"1", "2", "3", "4"}, "short", texts::kProfileScreenNoText},
                             Refusal{"hi", {"1", " ", "3", "4"}, std::string(texts::kProfileScreenCheckedMode),
                                     texts::kProfileScreenMissingInput},
                             Refusal{"hi", {"1", "2", "3"}, std::string(texts::kProfileScreenCheckedMode),
                                     texts::kProfileScreenMissingInput}}) {
        Outcome outcome;
        ASSERT_TRUE(Run(api->ProfileScreenRoutine(r.text, Inputs(r.inputs), r.mode, "c", "d",
                                                  Succeed<ProfileScreenReply>(outcome), Fail(outcome))));
        EXPECT_EQ(outcome.errors, 1);
        EXPECT_EQ(outcome.error, r.error);
    }
    EXPECT_TRUE(Received(P(texts::kProfileScreenPath)).empty());
}

TEST_F(ApiCatalogue, ScreenRepliesReachTheirScreens) {
    auto* tabs = GameObject::Create("tabs")->AddComponent<TabScreenController>();
    for (const char* name : {"home", "shop"}) {
        auto* panel = GameObject::Create(name)->AddComponent<CanvasGroup>();
        tabs->tabPanels.emplace_back(panel);
    }
    auto* feed = GameObject::Create("feed")->AddComponent<FeedListPanel>();
    auto* screen = GameObject::Create("records")->AddComponent<RecordListScreen>();
    auto* nameInput = GameObject::Create("name")->AddComponent<TMP_InputField>();
    screen->editNameInput = nameInput;

    Script(P(texts::kTabScreenPath), 200, R"({"success":true,"panel":"shop"})");
    Script(P(texts::kFeedRefreshPath), 200,
           R"({"message":"m","key":"k7","entries":[{"messageId":3,"displayText":"hi"},7,{"messageId":4}]})");
    Script(P(texts::kSharedListPath), 200, R"({"success":true,"group":{"nameLocked":1},"members":[1]})");
    Script(P(texts::kRecordMembersPath), 200, R"({"success":true,"count":5})");
    Outcome outcome;
    ASSERT_TRUE(Run(api->TabScreenRoutine(tabs, Succeed<TabScreenReply>(outcome), Fail(outcome))));
    ASSERT_TRUE(Run(api->FeedRefreshRoutine(feed, Succeed<FeedRefreshReply>(outcome), Fail(outcome))));
    ASSERT_TRUE(Run(api->SharedListRoutine(Succeed<SharedListReply>(outcome), Fail(outcome))));
    ASSERT_TRUE(Run(api->RecordListRoutineG(Succeed<ListReplyG>(outcome), Fail(outcome))));
    EXPECT_EQ(outcome.successes, 4);
    EXPECT_EQ(tabs->currentPanel, "shop");
    EXPECT_FALSE(tabs->tabPanels[0]->gameObject()->activeSelf());
    EXPECT_TRUE(tabs->tabPanels[1]->gameObject()->activeSelf());
    // The public chat's history, without the element that is no message; the refill has drawn it.
    ASSERT_EQ(feed->publicMessages.size(), 2u);
    EXPECT_EQ(feed->publicMessages[0].displayText, "hi");
    EXPECT_TRUE(log.Contains(screens_texts::kFeedRefreshRestart));
    ASSERT_TRUE(screen->sharedSettings().has_value());
    EXPECT_EQ(screen->sharedSettings()->members, Json::array({1}));
    EXPECT_FALSE(nameInput->interactable());
    EXPECT_EQ(screen->memberCount, 5);
}

// ---- User-id requests ----

class UserIdRequests : public testing_support::ApiPeerTest {
protected:
    UserIdRequests() {
        for (std::string_view path : {texts::kUserIdPathA, texts::kUserIdPathB, texts::kUserIdPathC,
                                      texts::kUserIdPathD})
            Script(std::string(path), 200, R"({"status":"ok","user":{"playerId":41,"name":"Ann"}})");
    }
    PeerJson SentBody(std::string_view path) {
        std::vector<PeerJson> sent = Received(std::string(path));
        if (sent.size() != 1) return nullptr;
        return PeerJson::parse(sent[0]["body"].get<std::string>());
    }
    bool AllAnswered(std::size_t count) {
        return PumpUntil([count] { return peer->Get("/http/requests").size() >= count; }) &&
               (Steps(5), true);
    }
};

TEST_F(UserIdRequests, EachEndpointPutsTheIdInItsOwnField) {
    api->UserIdRequestA(41);
    api->UserIdRequestB(42);
    api->UserIdRequestC(43);
    api->UserIdRequestD(44);
    ASSERT_TRUE(AllAnswered(4));
    EXPECT_EQ(SentBody(texts::kUserIdPathA), PeerJson({{"firstId", 0}, {"secondId", 0}, {"thirdId", 41}}));
    EXPECT_EQ(SentBody(texts::kUserIdPathB), PeerJson({{"firstId", 42}, {"secondId", 0}, {"thirdId", 0}}));
    EXPECT_EQ(SentBody(texts::kUserIdPathC), PeerJson({{"firstId", 0}, {"secondId", 43}, {"thirdId", 0}}));
    EXPECT_EQ(SentBody(texts::kUserIdPathD), PeerJson({{"firstId", 44}, {"secondId", 0}, {"thirdId", 0}}));
}

TEST_F(UserIdRequests, AnIdOfZeroOrAnItemNotListedSendsNothing) {
    auto* list = GameObject::Create("list")->AddComponent<PlayerListView>();
    GameObject* row = GameObject::Create("row");
    GameObject* stranger = GameObject::Create("stranger");
    list->entries.push_back({row, 77});
    api->UserIdRequestA(0);
    api->UserIdRequestC(0);
    api->UserIdRequestBForItem(row);  // no list view on the service yet
    api->listView = list;
    api->UserIdRequestDForItem(stranger);
    api->UserIdRequestAForItem(nullptr);
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(peer->Get("/http/requests").empty());
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 5u);

    api->UserIdRequestDForItem(row);
    ASSERT_TRUE(AllAnswered(1));
    EXPECT_EQ(SentBody(texts::kUserIdPathD), PeerJson({{"firstId", 77}, {"secondId", 0}, {"thirdId", 0}}));
}

TEST_F(UserIdRequests, AnAcceptedPlayerBecomesAFriendOnceAndThePanelShowsTwentyAtMost) {
    auto* feed = GameObject::Create("feed")->AddComponent<FeedListPanel>();
    feed->friendsContainer = GameObject::Create("friends")->transform();
    feed->friendRowPrefab = GameObject::Create("row template");
    for (int i = 0; i < 20; ++i) PlayerStore::playerList.push_back(PlayerSummary{i + 1, "p", 1, "pic", 0, {}, {}});
    api->UserIdRequestA(41);
    api->UserIdRequestA(41);  // answered twice: still one friend
    ASSERT_TRUE(AllAnswered(2));
    ASSERT_EQ(PlayerStore::playerList.size(), 21u);
    EXPECT_EQ(PlayerStore::playerList.back().playerId, 41);
    EXPECT_EQ(PlayerStore::playerList.back().playerName, "Ann");
    EXPECT_EQ(feed->friendRows.size(), texts::kFeedSummaryLimit);
    EXPECT_FALSE(feed->friendRows.contains(41));
}

TEST_F(UserIdRequests, ARefusedReplyIsOnlyWarnedAbout) {
    auto* feed = GameObject::Create("feed")->AddComponent<FeedListPanel>();
    Script(std::string(texts::kUserIdPathA), 200, R"({"status":"no","message":"busy"})");
    bool failed = false;
    api->UserIdRequestA(41, [&failed] { failed = true; });
    ASSERT_TRUE(AllAnswered(1));
    EXPECT_TRUE(failed);
    EXPECT_TRUE(feed->friendRows.empty());
    EXPECT_TRUE(PlayerStore::playerList.empty());
    bool warned = false;
    for (const LogEntry& entry : log.Entries(LogLevel::Warning))
        warned = warned || entry.text == FormatText(texts::kUserIdRefused, {"busy"});
    EXPECT_TRUE(warned);
}

}  // namespace
