// The ranking panel against the test peer: category requests over HTTP (scripted replies and delays),
// pooled rows built in batches by stepping frames, the panels, the tab strip and the fixed socket event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "api/ApiService.h"
#include "core/LoadingOverlay.h"
#include "engine/json/Json.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "support/SocketManagerFixture.h"
#include "ui/lists/ItemSpawner.h"
#include "ui/rows/RankedEntryRow.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
using engine::test::PeerJson;
namespace texts = mossgrove::ui_texts;

namespace {

// The spawner keeps the successful replies for these keys, so tests of the cache use them. Tests
// that need a real request on every call use "special", which is outside the set.
const std::string kKey1(texts::kRankingCategoryKeys[0]);
const std::string kKey2(texts::kRankingCategoryKeys[1]);

// A reply whose lists hold first, second and third entries named "<tag>-<list>-<i>" with falling counts.
std::string ReplyJson(const std::string& tag, int first, int second, int third, bool success = true) {
    // All three lists are present even when empty, and "success" can be set to false with the rows
    // left in place. ReplyJson("a", 20, 5, 0) gives a-1-0 to a-1-19 with counts 1000 down to 981.
    // Because the counts already fall, ranking leaves the order alone and the last number of a
    // name is the row's expected index.
    Json reply = {{"success", success},
                  {"firstList", Json::array()},
                  {"secondList", Json::array()},
                  {"thirdList", Json::array()}};
    for (int i = 0; i < first; ++i)
        reply["firstList"].push_back(
            {{"playerId", i}, {"count", 1000 - i}, {"name", tag + "-1-" + std::to_string(i)}});
    for (int i = 0; i < second; ++i)
        reply["secondList"].push_back({{"count", 1000 - i}, {"name", tag + "-2-" + std::to_string(i)}});
    // Entries of the third list are identified by "key" instead of "name", and the row shows that
    // text in the same nameText.
    for (int i = 0; i < third; ++i)
        reply["thirdList"].push_back({{"count", 1000 - i}, {"key", tag + "-3-" + std::to_string(i)}});
    return Dump(reply);
}

// Builds a spawner with three lists by hand and drives it in two ways: through RequestCategory,
// with replies scripted on the peer, or by starting BuildListsRoutine on a parsed reply. The same
// index, 0 to 2, picks a list's container, row prefab and pool.
class Ranking : public testing_support::SocketManagerTest {
protected:
    Ranking() {
        // The peer is shared by the tests of the suite, while the tests expect exact request
        // counts, so each test starts by resetting it.
        peer->Post("/http/reset");
        ApiService::SetTimeouts({});
        GameObject::Create("api")->AddComponent<ApiService>();
        ApiService::SetBaseAddress(peer->HttpUrl());

        GameObject* host = GameObject::CreateUI("ranking");
        // The host stays inactive until the marker, containers and prefabs are wired, so nothing
        // that runs on activation meets a half-filled spawner.
        host->SetActive(false);
        spawner = host->AddComponent<ItemSpawner>();
        spawner->loadingMarker = GameObject::CreateUI("loading", host->transform());
        spawner->loadingMarker->SetActive(false);
        for (int list = 0; list < 3; ++list) {
            spawner->rowContainers.emplace_back(
                GameObject::CreateUI("list" + std::to_string(list), host->transform())->transform());
            spawner->rowPrefabs.emplace_back(MakeRowPrefab(list));
        }
        host->SetActive(true);
        Step();
    }

    // Both texts are children of the prefab, so each row made from it has its own pair and can
    // show its own name and position.
    static GameObject* MakeRowPrefab(int list) {
        GameObject* prefab = GameObject::CreateUI("row prefab " + std::to_string(list));
        auto* row = prefab->AddComponent<RankedEntryRow>();
        row->nameText = GameObject::CreateUI("Name", prefab->transform())->AddComponent<TextMeshProUGUI>();
        row->positionText =
            GameObject::CreateUI("Position", prefab->transform())->AddComponent<TextMeshProUGUI>();
        return prefab;
    }

    // The path must be put together exactly as in Requests, or the request would miss its script.
    // The body is sent as plain text, which lets a test script a reply that is not JSON.
    static void Script(const std::string& key, const std::string& body, int delayMs = 0, int status = 200) {
        peer->Post("/http/script", {{"path", "/" + std::string(texts::kRankingPathPrefix) + key},
                                    {"status", status},
                                    {"body", body},
                                    {"delayMs", delayMs}});
    }
    // Asks the peer for its request list on each call and counts exact path matches. It tells that
    // a request has arrived, not that its reply has been delivered or built.
    static std::size_t Requests(const std::string& key) {
        std::size_t count = 0;
        for (const PeerJson& request : peer->Get("/http/requests"))
            if (request["path"] == "/" + std::string(texts::kRankingPathPrefix) + key) ++count;
        return count;
    }

    Transform* Container(int list) const {
        return spawner->rowContainers[static_cast<std::size_t>(list)].Get();
    }
    // Pooled rows are detached from the container, so this counts only the rows placed in the
    // list.
    std::size_t Rows(int list) const { return Container(list)->children().size(); }
    // The names the rows of a list show, in sibling order.
    std::vector<std::string> Names(int list) const {
        std::vector<std::string> names;
        // Each row needs a RankedEntryRow with its nameText set. Tests with plain rows must use
        // Rows instead.
        for (Transform* row : Container(list)->children())
            names.push_back(row->gameObject()->GetComponent<RankedEntryRow>()->nameText->text());
        return names;
    }
    // Every row of every list shows an entry of the reply tagged `tag`.
    bool AllRowsFrom(const std::string& tag) const {
        // The dash after the tag keeps "a" from matching a longer tag, and rfind from position 0
        // tests only the start of the name. With no rows the answer is true, so callers check the
        // row count as well.
        for (int list = 0; list < 3; ++list)
            for (const std::string& name : Names(list))
                if (name.rfind(tag + "-", 0) != 0) return false;
        return true;
    }
    // Both conditions are needed: the first list can be full while the others are still being
    // filled. If the list already has this many rows and no build is running, the condition holds
    // at once, so callers wait for a count that differs from the one on show.
    bool AwaitBuilt(std::size_t firstRows) {
        return PumpUntil([&] { return Rows(0) == firstRows && !spawner->IsBuilding(); });
    }

    ItemSpawner* spawner = nullptr;
};

// The limit of fifteen is shared by the lists, not given to each. Of 25 rows, the first frame
// places 10 + 5 and the second the remaining 10. The routine is started directly, so no request or
// cache takes part.
TEST_F(Ranking, RowsAreSpawnedFifteenPerFrame) {
    auto reply = std::make_shared<RankedListsReply>();
    ASSERT_TRUE(FromJson(engine::Parse(ReplyJson("a", 20, 5, 0)), *reply).ok());
    spawner->StartCoroutine(spawner->BuildListsRoutine(reply));
    // The first frame: rows 1 to 10 of the first list and 1 to 5 of the second.
    EXPECT_EQ(Rows(0), 10u);
    // No frame has been stepped yet: StartCoroutine itself runs the routine as far as its first
    // wait, which places the first batch.
    EXPECT_EQ(Rows(1), 5u);
    EXPECT_EQ(Rows(2), 0u);
    Step();
    EXPECT_EQ(Rows(0), 20u);
    EXPECT_EQ(Rows(1), 5u);
    const auto names = Names(0);
    EXPECT_EQ(names.front(), "a-1-0");
    EXPECT_EQ(names.back(), "a-1-19");
    // Positions are shown from one, so the row at index 19 reads "#20".
    auto* last = Container(0)->children().back()->gameObject()->GetComponent<RankedEntryRow>();
    EXPECT_EQ(last->positionText->text(), "#20");
}

TEST_F(Ranking, ListsAreRankedByCountAndEqualCountsKeepTheReplyOrder) {
    const std::string body = R"({"success": true,
        "firstList": [{"name": "low", "count": 1}, {"name": "tieA", "count": 5}, {"name": "top", "count": 9},
                      {"name": "tieB", "count": 5}],
        "secondList": [{"name": "s1", "count": 2}, {"name": "s2", "count": 3}],
        "thirdList": [{"key": "k1", "count": 4}, {"key": "k2", "count": 4}, {"key": "k3", "count": 7}]})";
    // Written out by hand because the counts from ReplyJson already fall and could not tell
    // sorting from keeping the reply order.
    Script(kKey1, body);
    spawner->RequestCategory(kKey1);
    ASSERT_TRUE(AwaitBuilt(4));
    // Counts 1, 5, 9, 5 become 9, 5, 5, 1. The sort has to be stable, or tieB could come before
    // tieA.
    EXPECT_EQ(Names(0), (std::vector<std::string>{"top", "tieA", "tieB", "low"}));
    EXPECT_EQ(Names(1), (std::vector<std::string>{"s2", "s1"}));
    EXPECT_EQ(Names(2), (std::vector<std::string>{"k3", "k1", "k2"}));
}

TEST_F(Ranking, ACachedCategoryIsRebuiltFromPooledRowsWithoutARequest) {
    Script(kKey1, ReplyJson("a", 3, 2, 1));
    spawner->RequestCategory(kKey1);
    EXPECT_TRUE(spawner->loadingMarker->activeSelf());
    ASSERT_TRUE(AwaitBuilt(3));
    EXPECT_FALSE(spawner->loadingMarker->activeSelf());
    // The row objects are remembered so that the second build can be shown to use these same ones.
    const std::vector<Transform*> firstRows = Container(0)->children();

    // Nothing is awaited after this call. The cached reply is built at once, and its 3 + 2 + 1
    // rows fit in one batch of fifteen, so the checks below already see the finished lists.
    spawner->RequestCategory(kKey1);
    EXPECT_EQ(Requests(kKey1), 1u);
    EXPECT_FALSE(spawner->loadingMarker->activeSelf());
    ASSERT_EQ(Rows(0), 3u);
    for (Transform* row : firstRows)  // the same objects, back from the pool
        EXPECT_EQ(row->parent(), Container(0));
    // Three rows went into the pool and three were needed again, so none is left over.
    EXPECT_TRUE(spawner->rowPool(0).empty());
    EXPECT_NE(spawner->GetCachedReply(kKey1), nullptr);
    EXPECT_EQ(spawner->GetCachedReply("other"), nullptr);
}

TEST_F(Ranking, AKeyOutsideTheThreeIsRequestedEveryTime) {
    Script("special", ReplyJson("s", 1, 1, 1));
    spawner->RequestCategory("special");
    ASSERT_TRUE(AwaitBuilt(1));
    spawner->RequestCategory("special");
    // Waits for the request and not for rows, since the list already shows one row and
    // AwaitBuilt(1) could pass before the second request was made.
    ASSERT_TRUE(PumpUntil([&] { return Requests("special") == 2; }));
    EXPECT_EQ(spawner->GetCachedReply("special"), nullptr);
}

TEST_F(Ranking, ClearedRowsWaitDeactivatedAndDetachedInTheirPool) {
    Script(kKey1, ReplyJson("a", 4, 0, 0));
    Script(kKey2, ReplyJson("b", 1, 0, 0));
    spawner->RequestCategory(kKey1);
    ASSERT_TRUE(AwaitBuilt(4));
    spawner->RequestCategory(kKey2);
    ASSERT_TRUE(AwaitBuilt(1));
    // Four rows were cleared and one was taken out again for the new list, which leaves three.
    ASSERT_EQ(spawner->rowPool(0).size(), 3u);
    for (const auto& row : spawner->rowPool(0)) {
        EXPECT_FALSE(row->activeSelf());
        EXPECT_EQ(row->transform()->parent(), nullptr);
    }
    EXPECT_EQ(Names(0), (std::vector<std::string>{"b-1-0"}));
}

// The player leaves a tab whose reply is slow: its late reply must not put rows under the tab on show.
TEST_F(Ranking, ALateReplyForATabThePlayerLeftIsNotShown) {
    // The delay makes the reply to the first request arrive after the reply to the second. Its 90
    // rows would need six frames, and its row count differs from the new tab's, so a mix-up would
    // show.
    Script(kKey1, ReplyJson("old", 30, 30, 30), 400);
    Script(kKey2, ReplyJson("new", 2, 2, 2), 0);
    spawner->RequestCategory(kKey1);
    spawner->RequestCategory(kKey2);
    ASSERT_TRUE(AwaitBuilt(2));
    EXPECT_TRUE(AllRowsFrom("new"));
    // The slow reply lands: one log line, nothing built, the rows of the tab on show stay.
    ASSERT_TRUE(PumpUntil([&] { return spawner->GetCachedReply(kKey1) != nullptr; }));
    // Gives a wrongly started build some frames in which to place rows before the lists are
    // checked again.
    Steps(5);
    EXPECT_EQ(Rows(0), 2u);
    EXPECT_TRUE(AllRowsFrom("new"));
    EXPECT_FALSE(spawner->loadingMarker->activeSelf());
    std::size_t lines = 0;
    for (const LogEntry& entry : log.Entries())
        if (entry.text.find("came after the player chose") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1u);
    // Back on the first tab: built from the reply kept, with no second request.
    spawner->RequestCategory(kKey1);
    // The late reply was cached although it was not shown, so going back to its tab needs only a
    // build.
    ASSERT_TRUE(AwaitBuilt(30));
    EXPECT_TRUE(AllRowsFrom("old"));
    EXPECT_EQ(Requests(kKey1), 1u);
}

TEST_F(Ranking, ChoosingATabStopsTheRunningBuild) {
    Script(kKey1, ReplyJson("old", 40, 40, 40));
    Script(kKey2, ReplyJson("new", 3, 3, 3));
    // This category is loaded first so that its reply is in the cache. Choosing it later then
    // starts its build within the call, with no reply to wait for.
    spawner->RequestCategory(kKey2);
    ASSERT_TRUE(AwaitBuilt(3));
    spawner->RequestCategory(kKey1);
    ASSERT_TRUE(PumpUntil([&] { return spawner->IsBuilding(); }));  // 120 rows: eight frames
    spawner->RequestCategory(kKey2);                                // from the cache, mid-build
    // The running build was stopped, and the nine rows of the new one fit in a single batch, so no
    // build is left when the call returns.
    EXPECT_FALSE(spawner->IsBuilding());
    // More than the eight frames of the full old build, so rows from a build that had kept running
    // would have turned up by now.
    Steps(10);
    EXPECT_EQ(Rows(0), 3u);
    EXPECT_TRUE(AllRowsFrom("new"));
}

// Two replies for the tab on show (a key outside the three is requested each time): the second stops the
// first build, and the containers hold the rows of one reply only.
TEST_F(Ranking, ASecondReplyStopsTheRunningBuild) {
    // The delay leaves the first request unanswered while the second goes out, so both replies
    // come in for the same tab.
    Script("special", ReplyJson("s", 40, 40, 40), 100);
    spawner->RequestCategory("special");
    spawner->RequestCategory("special");
    ASSERT_TRUE(PumpUntil([&] { return Requests("special") == 2; }));
    ASSERT_TRUE(PumpUntil([&] { return Rows(0) == 40 && Rows(2) == 40 && !spawner->IsBuilding(); }));
    // Outlasts a whole build of eight frames, so rows still being added by the first one would
    // spoil the counts below.
    Steps(10);
    // Both replies have the same text, so the tag cannot tell them apart. Rows from two builds
    // would show as more than 40 entries or as names out of order.
    for (int list = 0; list < 3; ++list) {
        const auto names = Names(list);
        ASSERT_EQ(names.size(), 40u);
        for (int i = 0; i < 40; ++i)
            EXPECT_EQ(names[static_cast<std::size_t>(i)],
                      "s-" + std::to_string(list + 1) + "-" + std::to_string(i));
    }
}

TEST_F(Ranking, AFailedOrUnsuccessfulReplyOnlyHidesTheMarker) {
    // Puts good rows on show first, so each failure below has something it could wrongly clear.
    Script(kKey1, ReplyJson("a", 2, 0, 0));
    spawner->RequestCategory(kKey1);
    ASSERT_TRUE(AwaitBuilt(2));

    struct Case {
        std::string body;
        int status;
    };
    // The three ways to fail are an error status, a well-formed reply that says it did not succeed
    // although it holds five entries, and a successful status with a body that cannot be parsed.
    for (const Case& c : {Case{"", 500}, Case{ReplyJson("x", 5, 0, 0, false), 200}, Case{"not json", 200}}) {
        SCOPED_TRACE(c.body);
        Script("special", c.body, 0, c.status);
        // The peer's count keeps growing across the cases, so each one is measured against the
        // count just before it.
        const std::size_t before = Requests("special");
        spawner->RequestCategory("special");
        EXPECT_TRUE(spawner->loadingMarker->activeSelf());
        ASSERT_TRUE(PumpUntil([&] { return !spawner->loadingMarker->activeSelf(); }));
        EXPECT_EQ(Requests("special"), before + 1);
        EXPECT_EQ(Names(0), (std::vector<std::string>{"a-1-0", "a-1-1"}));
    }
    // An unsuccessful reply is not cached: the key is asked for again.
    Script(kKey2, ReplyJson("b", 1, 0, 0, false));
    // This key is one whose replies are normally kept, so the missing cache entry comes from the
    // success flag and not from the key.
    spawner->RequestCategory(kKey2);
    ASSERT_TRUE(PumpUntil([&] { return !spawner->loadingMarker->activeSelf(); }));
    EXPECT_EQ(spawner->GetCachedReply(kKey2), nullptr);
}

TEST_F(Ranking, ARowWithoutARankedRowIsPlacedUnfilledAndCounted) {
    // Replaced before any row exists, so every row of the first list comes from this prefab. It
    // has no RankedEntryRow, so there is no text to fill and only the row count can be checked.
    spawner->rowPrefabs[0] = GameObject::CreateUI("plain row");
    auto reply = std::make_shared<RankedListsReply>();
    ASSERT_TRUE(FromJson(engine::Parse(ReplyJson("a", 16, 0, 0)), *reply).ok());
    spawner->StartCoroutine(spawner->BuildListsRoutine(reply));
    // Unfilled rows use up the batch like filled ones: 15 in the first frame, the 16th in the
    // next.
    EXPECT_EQ(Rows(0), 15u);
    Step();
    EXPECT_EQ(Rows(0), 16u);
}

// ---- Panels, tabs, the fixed event ----

class RankingPanels : public Ranking {
protected:
    RankingPanels() {
        GameObject* overlayHost = GameObject::CreateUI("overlay");
        overlay = overlayHost->AddComponent<LoadingOverlay>();
        spawner->busyOverlay = overlay;
        spawner->rankingPanel = GameObject::CreateUI("panel");
        spawner->rankingPanel->SetActive(false);
        spawner->secondPanel = GameObject::CreateUI("second");
        spawner->secondPanel->SetActive(false);
        spawner->defaultTabButton = GameObject::CreateUI("default tab")->AddComponent<Button>();
        // Counts presses of the default tab. Opening the ranking panel is expected to invoke this
        // button from code, while opening the second panel is not.
        spawner->defaultTabButton->onClick.AddListener([this] { ++defaultClicks; });
        Script(kKey1, ReplyJson("a", 1, 1, 1));
    }
    // The overlay count changes at once on opening and closing, while the panel's own state
    // follows its animation: full scale within 0.5 s of opening, inactive within 0.4 s of closing.
    // Call it once per test, since it expects defaultClicks to be exactly one.
    void ExpectOpensAndCloses() {
        spawner->OpenRankingPanel();
        EXPECT_TRUE(spawner->rankingPanel->activeSelf());
        EXPECT_EQ(overlay->PrimaryCount(), 1u);
        EXPECT_EQ(defaultClicks, 1);
        runtime->RunFor(0.5, 1.0 / 60.0);
        EXPECT_EQ(spawner->rankingPanel->transform()->localScale(), Vector3::one());
        spawner->CloseRankingPanel();
        EXPECT_EQ(overlay->PrimaryCount(), 0u);
        runtime->RunFor(0.4, 1.0 / 60.0);
        EXPECT_FALSE(spawner->rankingPanel->activeSelf());
    }
    LoadingOverlay* overlay = nullptr;
    int defaultClicks = 0;
};

TEST_F(RankingPanels, TheRankingPanelOpensWithoutAnAdsManager) {
    // States the precondition: with no AdsManager in the scene, the panel must still open and
    // close without logging an error.
    ASSERT_EQ(AdsManager::Instance(), nullptr);
    ExpectOpensAndCloses();
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(RankingPanels, TheRankingPanelOpensWithAnAdsManager) {
    GameObject::Create("ads")->AddComponent<AdsManager>();
    ASSERT_NE(AdsManager::Instance(), nullptr);
    ExpectOpensAndCloses();
}

TEST_F(RankingPanels, TheSecondPanelOpensAndClosesWithoutTheTabClick) {
    spawner->OpenSecondPanel();
    EXPECT_TRUE(spawner->secondPanel->activeSelf());
    EXPECT_EQ(defaultClicks, 0);
    EXPECT_EQ(overlay->PrimaryCount(), 1u);
    runtime->RunFor(0.5, 1.0 / 60.0);
    spawner->CloseSecondPanel();
    runtime->RunFor(0.4, 1.0 / 60.0);
    EXPECT_FALSE(spawner->secondPanel->activeSelf());
    EXPECT_EQ(overlay->PrimaryCount(), 0u);
}

TEST_F(RankingPanels, TheChosenTabMovesAndTurnsWhite) {
    Transform* selected = GameObject::CreateUI("selected")->transform();
    Transform* normal = GameObject::CreateUI("normal")->transform();
    spawner->selectedTabParent = selected;
    spawner->normalTabParent = normal;
    spawner->normalTabColor = Color{0.5f, 0.5f, 0.5f, 1};
    std::vector<Image*> images;
    for (int i = 0; i < 3; ++i) {
        // All three tabs start under the selected parent, so tabs 0 and 2 must be moved away while
        // tab 1, the second counted from zero, has to end up there.
        images.push_back(GameObject::CreateUI("tab" + std::to_string(i), selected)->AddComponent<Image>());
        spawner->tabGraphics.emplace_back(images.back());
    }
    spawner->SelectSecondTab();
    EXPECT_EQ(images[1]->transform()->parent(), selected);
    EXPECT_EQ(images[1]->color(), (Color{1, 1, 1, 1}));
    for (int i : {0, 2}) {
        EXPECT_EQ(images[static_cast<std::size_t>(i)]->transform()->parent(), normal);
        EXPECT_EQ(images[static_cast<std::size_t>(i)]->color(), (Color{0.5f, 0.5f, 0.5f, 1}));
    }
}

TEST_F(Ranking, TheFixedEventGoesOutWithAnEmptyPayload) {
    ConnectSocket();
    spawner->EmitFixedEvent();
    const std::string event(texts::kRankingEvent);
    ASSERT_TRUE(WaitReceived(event, 1));
    const auto received = Received(event);
    ASSERT_EQ(received.size(), 1u);
    // The peer records an event's arguments as an array, so an empty payload arrives as one empty
    // object inside it.
    EXPECT_EQ(received[0], PeerJson::parse(R"([{}])"));
}

}  // namespace
