/*
 * Checks what the controller does with a session payload: the store, the player slots and the
 * response flags change within the call, while the panels are filled by a continuation that waits
 * for the next frame. The fixture builds the three components by hand and the tests read the
 * outcome from them and from the captured log. A continuation shows itself only through its log
 * line, so a test has to call Step() before it can expect one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SessionDataStore.h"
#include "core/TextFormat.h"
#include "engine/object/GameObject.h"
#include "match/PlayerSlotView.h"
#include "online/OnlineTexts.h"
#include "online/controller/OnlineGameController.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace mossgrove;
namespace texts = online_texts;

namespace {

Json Seat(const std::string& id) { return Json{{"id", id}, {"name", "player " + id}}; }

// A controller with the session store and the player slots, recording each filling of the panels.
class SessionRecordTest : public testing_support::EngineTest {
protected:
    SessionRecordTest() {
        store = GameObject::Create("session")->AddComponent<SessionDataStore>();
        controller = GameObject::Create("controller")->AddComponent<OnlineGameController>();
        controller->playerSlots = GameObject::Create("slots")->AddComponent<PlayerSlotView>();
        Step();
        log.Clear();
    }

    SessionDataStore* store = nullptr;
    OnlineGameController* controller = nullptr;
    // The start of each session record continuation that ran, in order.
    std::vector<int> Fills() {
        std::vector<int> starts;
        // Formatting with an empty argument leaves the fixed part of the line, so the start index
        // is the number right after it. std::stoi throws if no number follows.
        const std::string prefix = FormatText(texts::kSessionContinuing, {""});
        for (const LogEntry& entry : log.Entries())
            if (const auto at = entry.text.find(prefix); at != std::string::npos)
                starts.push_back(std::stoi(entry.text.substr(at + prefix.size())));
        return starts;
    }
};

TEST_F(SessionRecordTest, APayloadIsStoredShownAndFillsThePanelsOnTheNextFrame) {
    controller->requestBusy = true;
    controller->searching = true;
    controller->ApplySessionPayload(Json{{"localSeat", 2}, {"seat1", Seat("a")}, {"seat3", Seat("c")}});
    EXPECT_TRUE(controller->responseReceived);
    EXPECT_TRUE(controller->responseOk);
    EXPECT_FALSE(controller->requestBusy);
    EXPECT_FALSE(controller->searching);
    ASSERT_EQ(store->entries.size(), 2u);
    EXPECT_EQ(store->localSeat, 2);
    ASSERT_EQ(controller->playerSlots->records.size(), 2u);
    EXPECT_EQ(controller->playerSlots->records[1].id, "c");
    EXPECT_TRUE(Fills().empty());  // queued, not run at once
    Step();
    EXPECT_EQ(Fills(), (std::vector<int>{0}));
}

TEST_F(SessionRecordTest, AnUnreadablePayloadIsReportedAndChangesNothing) {
    // One good payload leaves one entry in the store, so the size check below can tell "unchanged"
    // from "emptied". Its own continuation is run and its lines dropped before the bad payloads
    // come.
    controller->ApplySessionPayload(Json{{"seat1", Seat("a")}});
    Step();
    log.Clear();
    for (const Json& bad : {Json::array({1}), Json{{"localSeat", "two"}}, Json()}) {
        SCOPED_TRACE(bad.dump());
        // Both flags start at the opposite of what is expected, so each pass proves that the call
        // wrote them.
        controller->responseOk = true;
        controller->responseReceived = false;
        controller->ApplySessionPayload(bad);
        EXPECT_TRUE(controller->responseReceived);
        EXPECT_FALSE(controller->responseOk);
        EXPECT_FALSE(controller->responseError.empty());
        EXPECT_EQ(store->entries.size(), 1u);
    }
    Step();
    EXPECT_TRUE(Fills().empty());
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 3u);
}

TEST_F(SessionRecordTest, ApplyFromStartsAtTheGivenEntryUnlessTheRecordRestartsAndSetsNoFlags) {
    // Both calls ask for entry 2. The first keeps it, while the restart mode of the second sends
    // the start back to 0.
    controller->ApplySessionPayloadFrom(Json{{"seat1", Seat("a")}, {"mode", "play"}}, 2);
    controller->ApplySessionPayloadFrom(
        Json{{"seat1", Seat("a")}, {"mode", std::string(texts::kSessionRestartMode)}}, 2);
    Step();
    EXPECT_EQ(Fills(), (std::vector<int>{2, 0}));
    EXPECT_FALSE(controller->responseReceived);
    EXPECT_FALSE(controller->responseOk);
}

TEST_F(SessionRecordTest, AnEmptyEntryCollectionQueuesNothing) {
    // No payload was applied, so the store has no entries.
    controller->ApplySessionRecord(1);
    Step();
    EXPECT_TRUE(Fills().empty());
    EXPECT_TRUE(log.Contains(texts::kSessionEmpty));
}

}  // namespace
