// The marked-entry requests on the shipped panel: the socket event and the web request the test peer receives,
// and the details request with its busy row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/ApiService.h"
#include "api/ApiTexts.h"
#include "core/CoreTexts.h"
#include "core/TextFormat.h"
#include "core/SessionDataStore.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/serial/AssetProject.h"
#include "engine/serial/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/ApiPeerTest.h"
#include "support/SocketManagerFixture.h"
#include "ui/effects/UiEffects.h"

using namespace engine;
using namespace mossgrove;
using engine::test::PeerJson;
namespace texts = mossgrove::api_texts;

namespace {

// Marks entries on the shipped panel by clicking them, submits the marks over the socket or as a
// web request, and compares what the test peer received. Marks live in the entries' marker
// objects, which the client gathers into one joined text and then switches off. The socket route
// needs a session text, while the web route sends the local seat. A reply is scripted before the
// request that uses it, and whatever crosses the network is waited for, not read at once.
std::string Region(int i) { return std::string(core_texts::kRegionPairs[i].display); }

class MarkedEntriesTest : public testing_support::SocketManagerTest {
protected:
    MarkedEntriesTest() {
        peer->Post("/http/reset");
        EXPECT_TRUE(AssetProject::Open(TERNWICK_ASSETS_DIR));
        ApiService::SetTimeouts({});
        api = GameObject::Create("api")->AddComponent<ApiService>();
        ApiService::SetBaseAddress(peer->HttpUrl());
        session = GameObject::Create("session")->AddComponent<SessionDataStore>();
        auto* prefab = Resources::Load<GameObject>("prefabs/MarkedEntries");
        EXPECT_NE(prefab, nullptr);
        // gtest's ASSERT macros do not compile in a constructor, so the failure is recorded above
        // and this return keeps a null prefab from being instantiated.
        if (!prefab) return;
        panel = Instantiate(prefab, nullptr);
        panel->SetActive(true);
        api->markedEntryPanel = panel->GetComponent<Image>();
        api->markedEntryApiPanel = panel;
        api->entryDetailsContent = panel->transform()->Find("Details")->gameObject();
        Step();
    }

    Transform* Entry(int i) const {
        return panel->transform()->Find(texts::kMarkedEntryContainer)->GetChild(i);
    }
    // The shipped entries toggle their marker on a click.
    void Mark(int i) { Entry(i)->GetComponent<Button>()->onClick.Invoke(); }
    // Reads in child order, so index i here is the same entry that Mark(i) clicks.
    std::vector<bool> Markers() const {
        std::vector<bool> on;
        Transform* container = panel->transform()->Find(texts::kMarkedEntryContainer);
        for (int i = 0; i < container->childCount(); ++i)
            on.push_back(container->GetChild(i)->Find(texts::kMarkedEntryMarker)->gameObject()->activeSelf());
        return on;
    }

    ApiService* api = nullptr;
    SessionDataStore* session = nullptr;
    GameObject* panel = nullptr;
};

TEST_F(MarkedEntriesTest, BySocketTheMarkedLabelsGoInOrderWithTheSessionAndEveryMarkerGoesOff) {
    ConnectSocket();
    session->entryIdText = "room-7";
    // Marked as 2 then 0, but sent as Region(0), separator, Region(2): the order comes from the
    // panel, not from the clicks.
    Mark(2);
    Mark(0);
    api->SubmitMarkedEntriesBySocket();
    ASSERT_TRUE(WaitReceived(std::string(texts::kEvtMarkedEntries), 1));
    // The first index picks the event; what it holds is the argument array, here one object with
    // two members.
    EXPECT_EQ(Received(std::string(texts::kEvtMarkedEntries))[0],
              (PeerJson::array({{{texts::kMarkedEntrySessionMember, "room-7"},
                                 {texts::kMarkedEntryEntriesMember,
                                  Region(0) + std::string(texts::kMarkedEntrySeparator) + Region(2)}}})));
    // Comparing vectors also compares their length, so this fixes the number of shipped entries at
    // four.
    EXPECT_EQ(Markers(), std::vector<bool>(4, false));
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(MarkedEntriesTest, BySocketWithNothingMarkedTheEmptyTextStillGoes) {
    ConnectSocket();
    session->entryIdText = "room-7";
    api->SubmitMarkedEntriesBySocket();
    ASSERT_TRUE(WaitReceived(std::string(texts::kEvtMarkedEntries), 1));
    EXPECT_EQ(Received(std::string(texts::kEvtMarkedEntries))[0][0][texts::kMarkedEntryEntriesMember], "");
}

TEST_F(MarkedEntriesTest, BySocketWithoutASessionNothingIsSentAndTheMarksStay) {
    ConnectSocket();
    Mark(1);
    api->SubmitMarkedEntriesBySocket();
    EXPECT_TRUE(log.Contains(texts::kMarkedEntryNoSession));
    // A later event on the same connection arrives after anything sent before it.
    session->entryIdText = "room-8";
    // No entry is clicked again, so Region(1) in this event proves that the refused submit left
    // its mark on.
    api->SubmitMarkedEntriesBySocket();
    ASSERT_TRUE(WaitReceived(std::string(texts::kEvtMarkedEntries), 1));
    auto received = Received(std::string(texts::kEvtMarkedEntries));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0][0][texts::kMarkedEntryEntriesMember], Region(1));
}

TEST_F(MarkedEntriesTest, ByApiTheLocalSeatAndTheMarkedLabelsArePosted) {
    testing_support::ScriptHttpReply(*peer, std::string(texts::kMarkedEntriesPath), 200,
                                     R"({"status":"ok","message":"saved"})");
    session->localSeat = 2;
    Mark(1);
    Mark(3);
    api->SubmitMarkedEntriesByApi();
    // The log line carries values from the reply, so once it appears the post has reached the peer
    // and can be read back.
    ASSERT_TRUE(PumpUntil([&] { return log.Contains(FormatText(texts::kMarkedEntriesReplied, {"ok", "saved"})); }));
    auto posts = testing_support::HttpRequestsTo(*peer, std::string(texts::kMarkedEntriesPath));
    ASSERT_EQ(posts.size(), 1u);
    // The peer records the body as text; parsing it keeps spacing out of the comparison.
    EXPECT_EQ(PeerJson::parse(posts[0]["body"].get<std::string>()),
              (PeerJson{{"playerNumber", 2},
                        {"entries", Region(1) + std::string(texts::kMarkedEntrySeparator) + Region(3)}}));
    EXPECT_EQ(Markers(), std::vector<bool>(4, false));
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(MarkedEntriesTest, ByApiAFailureIsLoggedWithItsPrefix) {
    testing_support::ScriptHttpReply(*peer, std::string(texts::kMarkedEntriesPath), 500, "{}");
    api->SubmitMarkedEntriesByApi();
    // Keeps the template's text up to its first placeholder, so the match does not depend on the
    // error details; without a placeholder, find returns npos and the whole text stays.
    const std::string stem(texts::kMarkedEntriesFailed.substr(0, texts::kMarkedEntriesFailed.find("{}")));
    ASSERT_TRUE(PumpUntil([&] { return log.Contains(stem); }));
}

TEST_F(MarkedEntriesTest, DetailsAreAskedByPositionWithABusyRowUntilTheReply) {
    auto* effects = GameObject::Create("effects")->AddComponent<UiEffects>();
    auto* row = GameObject::Create("row template");
    row->SetActive(false);
    effects->rowPrefab = row;
    // Positions in the path count from one: child index 2 asks for 3.
    const std::string path = FormatText(texts::kEntryDetailsPath, {"3"});
    testing_support::ScriptHttpReply(*peer, path, 200, R"({"success":true,"message":"here","entries":[]})", 200);
    Transform* slot = panel->transform()->Find("Details")->Find(texts::kEntryDetailsSlot);

    api->RequestEntryDetails(Entry(2)->gameObject());
    // Read without a frame in between: the busy row must be added within the call itself.
    EXPECT_EQ(slot->childCount(), 1);
    const std::string replied = FormatText(texts::kEntryDetailsReplied, {"true", "here"});
    // Two values are filled in; the text is cut at any placeholder still left, and the match
    // covers what comes before it.
    ASSERT_TRUE(PumpUntil([&] { return log.Contains(replied.substr(0, replied.find("{}"))); }));
    Step();
    EXPECT_EQ(slot->childCount(), 0);
    EXPECT_EQ(testing_support::HttpRequestsTo(*peer, path).size(), 1u);
}

}  // namespace
