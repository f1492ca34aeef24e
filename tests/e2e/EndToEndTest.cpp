// The whole game end to end: the player program of this build tree replays scripts of player input against
// the local game service (tests/peers/service.js), and each run is held to the same rules: it exits 0 at the
// script's end, its log has no warning or error line, and no token or password value shows in its output,
// its log or its dumps. Each scenario then checks the state its script dumped at chosen steps, and what the
// service saw through its control API. Scenarios join script parts from tests/e2e/scripts/.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "PlayerRun.h"
#include "api/ApiTexts.h"
#include "api/session/SessionTexts.h"
#include "core/TextFormat.h"
#include "engine/net/SocketIOTexts.h"
#include "online/OnlineTexts.h"
#include "screens/shop/ShopTexts.h"
#include "support/Peer.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using e2e::Dump;
using e2e::PlayerRun;
using e2e::Trigger;
using engine::test::PeerJson;

constexpr const char* kServiceScript = "service.js";
constexpr int kPlayer = 101;                      // ann, whom the scripts sign in
constexpr int kRequested = 104;                   // dee, whom FriendRequest.json asks for friendship
constexpr int kBoughtItem = 27;                   // the item after ann's own, bought by Purchase.json
constexpr const char* kPassword = "moss-road-1";  // ann's password, typed by SignIn.json
constexpr int kGroup = 7;                         // ann's group in the service's seed
constexpr const char* kGroupName = "Moss Wardens";
constexpr const char* kGroupMessage = "Lanterns at the ford";  // typed and sent by GroupChat.json
// The service's token values: "at-" or "rt-" and 32 base64url characters.
const std::regex kTokenValue("(at|rt)-[A-Za-z0-9_-]{32}");

class EndToEnd : public ::testing::Test {
protected:
    static void SetUpTestSuite() { service.Start({}, kServiceScript); }
    static void TearDownTestSuite() { service.Stop(); }
    static inline engine::test::SuitePeer service;

    // Plays the script parts, joined, against the service and holds the run to the rules every run keeps.
    // `expected` lists the warnings the scenario provokes on purpose, by their text (the line's end): each
    // shows, and no other warning or error line does but those of `allowed`, which may show or not as the
    // timing of the provocation falls.
    PlayerRun Play(const std::vector<std::string>& parts, std::vector<Trigger> triggers = {},
                   std::vector<std::string> expected = {}, const std::vector<std::string>& allowed = {}) {
        std::vector<fs::path> files;
        for (const std::string& part : parts)
            files.push_back(fs::path(TERNWICK_E2E_SCRIPTS_DIR) / (part + ".json"));
        const fs::path script = folder.path() / "script.json";
        e2e::JoinScripts(files, script);
        return PlayFile(script, std::move(triggers), std::move(expected), allowed);
    }

    PlayerRun PlayFile(const fs::path& script, std::vector<Trigger> triggers = {},
                       std::vector<std::string> expected = {}, const std::vector<std::string>& allowed = {}) {
        PlayerRun run =
            e2e::RunPlayer(folder.path(), script, {"--service", service->HttpUrl()}, std::move(triggers));
        EXPECT_EQ(run.exitCode, 0) << run.output << run.log;
        const auto endsWith = [](const std::string& line, const std::string& text) {
            return line.size() >= text.size() &&
                   line.compare(line.size() - text.size(), text.size(), text) == 0;
        };
        std::vector<std::string> unexpected;
        const auto listed = [&](const std::vector<std::string>& texts, const std::string& line) {
            return std::any_of(texts.begin(), texts.end(),
                               [&](const auto& text) { return endsWith(line, text); });
        };
        for (const std::string& line : e2e::WarningLines(run.log))
            if (!listed(expected, line) && !listed(allowed, line)) unexpected.push_back(line);
        EXPECT_EQ(unexpected, std::vector<std::string>{}) << run.log;
        for (const std::string& text : expected)
            EXPECT_NE(run.log.find(text), std::string::npos) << "no warning " << text;
        auto expectNoSecret = [](const std::string& text, const std::string& where) {
            EXPECT_EQ(text.find(kPassword), std::string::npos) << "the password in " << where;
            EXPECT_FALSE(std::regex_search(text, kTokenValue)) << "a token in " << where;
        };
        expectNoSecret(run.output, "the output");
        expectNoSecret(run.log, "the log");
        for (const auto& file : fs::directory_iterator(run.dumps))
            expectNoSecret(Dump(file.path()).text(), file.path().filename().string());
        return run;
    }

    Dump DumpAt(const PlayerRun& run, const std::string& name) const {
        Dump dump(run.dumps / (name + ".json"));
        EXPECT_TRUE(dump.ok()) << "no dump " << name;
        return dump;
    }

    // The service's view of things, through its control API.
    static PeerJson State() { return service->Get("/state"); }
    static int Tokens(const PeerJson& state, const char* kind) {
        int count = 0;
        for (const PeerJson& token : state["tokens"])
            count += token["playerId"] == kPlayer && token["kind"] == kind;
        return count;
    }

    // ann's request to dee, as the service keeps it for dee.
    static bool SentRequest(const PeerJson& state) {
        for (const PeerJson& request : state["requests"])
            if (request["from"] == kPlayer && request["to"] == kRequested) return true;
        return false;
    }
    static const PeerJson* Group(const PeerJson& state, int id) {
        for (const PeerJson& group : state["groups"])
            if (group["id"] == id) return &group;
        return nullptr;
    }
    static const PeerJson* Player(const PeerJson& state, int id) {
        for (const PeerJson& player : state["players"])
            if (player["playerId"] == id) return &player;
        return nullptr;
    }

    testing_support::TempFolder folder{"ternwick-e2e"};
};

TEST_F(EndToEnd, TheShippedRoadPlaysToItsEnd) {
    PlayerRun run = PlayFile(fs::path(TERNWICK_ASSETS_DIR) / "replay" / "Road.json");
    EXPECT_NE(run.output.find("replay finished"), std::string::npos) << run.output;
    EXPECT_TRUE(DumpAt(run, "final").ActiveInHierarchy("Canvas/Entry/SignedOut"));
}

// One mode a test, so the two matches play side by side.
class EachGameMode : public EndToEnd, public ::testing::WithParamInterface<const char*> {};

TEST_P(EachGameMode, PlaysAMatchToItsResult) {
    const auto matchesBefore = State()["matches"].size();
    PlayerRun run = Play({"SignIn", GetParam(), "Match", "SignOut"});
    const Dump home = DumpAt(run, "home");
    EXPECT_EQ(home.Text("Canvas/Entry/Home/Profile/Name"), "Ann");
    EXPECT_TRUE(DumpAt(run, "room").ActiveInHierarchy("Canvas/Room/RoomPanel"));
    EXPECT_TRUE(DumpAt(run, "result").ActiveInHierarchy("Canvas/Room/ResultPanel"));
    EXPECT_TRUE(DumpAt(run, "signed-out").ActiveInHierarchy("Canvas/Entry/SignedOut"));
    EXPECT_GT(State()["matches"].size(), matchesBefore);
}

INSTANTIATE_TEST_SUITE_P(EndToEnd, EachGameMode, ::testing::Values("ModeA", "ModeB"),
                         [](const auto& mode) { return std::string(mode.param); });

TEST_F(EndToEnd, AnAccessTokenThatRunsOutMidSessionIsRefreshed) {
    int expired = -1;
    const auto expire = [&] { expired = service->Post("/expire-token", {{"playerId", kPlayer}})["expired"]; };
    // The search after the expiry is answered 401 first: the client refreshes and asks again.
    PlayerRun run = Play({"SignIn", "FriendRequest"}, {{"dump home", expire}},
                         {std::string(mossgrove::api_texts::kUnauthorized)});
    EXPECT_GT(expired, 0);
    EXPECT_GE(Tokens(State(), "access"), 2);
    EXPECT_TRUE(SentRequest(State())) << State()["requests"].dump();
}

TEST_F(EndToEnd, AMatchGoesOnAfterTheServiceDropsTheSocket) {
    int dropped = -1;
    // The drop is told as one warning. When it lands as the home loading's ready falls due, that ready is not
    // sent, which is told too.
    const std::vector<std::string> expected = {mossgrove::FormatText(
        mossgrove::online_texts::kSocketDisconnected, {engine::socketio_texts::kTransportClose})};
    const std::vector<std::string> allowed = {std::string(mossgrove::session_texts::kPlayerReadyNotSent)};
    PlayerRun run = Play({"SignIn", "ModeA", "Match", "SignOut"},
                         {{"dump room",
                           [&] {
                               dropped = service->Post("/drop-socket", {{"playerId", kPlayer}})["dropped"];
                           }}},
                         expected, allowed);
    EXPECT_GT(dropped, 0);
    EXPECT_TRUE(DumpAt(run, "result").ActiveInHierarchy("Canvas/Room/ResultPanel"));
}

TEST_F(EndToEnd, APurchaseChangesTheBalanceInTheServiceAndOnScreen) {
    namespace shop = mossgrove::screens_texts;
    const int before = (*Player(State(), kPlayer))["balance"];
    PlayerRun run = Play({"SignIn", "Purchase"});
    const PeerJson state = State();
    const int after = (*Player(state, kPlayer))["balance"];
    ASSERT_EQ(state["purchases"].size(), 1u);
    EXPECT_EQ(state["purchases"][0]["itemId"], kBoughtItem);
    EXPECT_EQ(after, before - state["purchases"][0]["price"].get<int>());
    const Dump open = DumpAt(run, "shop-open");
    EXPECT_EQ(open.Text("Canvas/ItemShop/Balance"), std::to_string(before));
    EXPECT_EQ(open.Text("Canvas/ItemShop/Action/Label"), shop::kShopEquippedLabel);
    const Dump bought = DumpAt(run, "bought");
    EXPECT_EQ(bought.Text("Canvas/ItemShop/Balance"), std::to_string(after));
    EXPECT_EQ(bought.Text("Canvas/ItemShop/Action/Label"), shop::kShopEquipLabel);
    EXPECT_EQ(bought.Text("Canvas/ItemShop/Price"), "");
}

TEST_F(EndToEnd, AFriendRequestSentFromTheSearchReachesTheOtherPlayer) {
    PlayerRun run = Play({"SignIn", "FriendRequest"});
    EXPECT_TRUE(SentRequest(State())) << State()["requests"].dump();
    const std::string row =
        "Canvas/FeedPopup/FeedList/Slide/Search/Results/Viewport/Content/PlayerSearchRow(Clone)";
    const Dump dump = DumpAt(run, "request-sent");
    EXPECT_FALSE(dump.ActiveInHierarchy(row + "/Accept"));
    EXPECT_TRUE(dump.ActiveInHierarchy(row + "/Decline"));
}

TEST_F(EndToEnd, AGroupChatMessageReachesTheServiceAndShowsInTheGroupFeed) {
    PlayerRun run = Play({"SignIn", "GroupChat"});
    const PeerJson state = State();
    const PeerJson* group = Group(state, kGroup);
    ASSERT_NE(group, nullptr);
    const PeerJson& messages = (*group)["messages"];
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back()["from"], kPlayer);
    EXPECT_EQ(messages.back()["text"], kGroupMessage);
    // The home loading handed the screen ann's group, and the service's echo is the row the feed shows.
    const std::string own = "RecordLists/GroupScreen/GroupOwn";
    const Dump dump = DumpAt(run, "group-chat");
    EXPECT_TRUE(dump.ActiveInHierarchy(own));
    EXPECT_FALSE(dump.ActiveInHierarchy("RecordLists/GroupScreen/GroupBrowser"));
    EXPECT_EQ(dump.Text(own + "/Name"), kGroupName);
    EXPECT_EQ(dump.Text(own + "/Feed/RecordRow(Clone)/Name"), "Ann");
    EXPECT_EQ(dump.Text(own + "/Feed/RecordRow(Clone)/Note"), kGroupMessage);
    EXPECT_EQ(dump.Text(own + "/ChatInput"), "");
}

}  // namespace
