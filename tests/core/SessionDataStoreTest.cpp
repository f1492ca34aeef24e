/*
 * Checks how SessionDataStore turns a session record, or the JSON form of one, into its list of
 * seat entries. ApplySessionJson accepts or refuses a payload as a whole, while ApplySessionData
 * numbers the entries by their slot and stores copies that replace the previous list. The fixture
 * creates one store component for each test and works on it through Instance().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreTexts.h"
#include "core/SessionDataStore.h"
#include "engine/json/Json.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "support/EngineTest.h"
#include "support/PatternLead.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::core_texts;

namespace {

SessionEntry Seat(std::string id, std::string name) {
    SessionEntry entry;
    entry.id = std::move(id);
    entry.name = std::move(name);
    entry.level = 12;
    entry.frameTier = 2;
    // Set so that the clone test can show this value being left behind.
    entry.local = "runtime only";
    return entry;
}

class SessionDataStoreTest : public testing_support::EngineTest {
protected:
    SessionDataStoreTest() {
        GameObject::Create("session")->AddComponent<SessionDataStore>();
        // The instance is already registered when AddComponent returns, so no frame has to pass
        // first.
        store = SessionDataStore::Instance();
    }

    std::vector<int> Seats() const {
        std::vector<int> seats;
        for (const auto& entry : store->entries) seats.push_back(entry.seat);
        return seats;
    }

    SessionDataStore* store = nullptr;
};

TEST_F(SessionDataStoreTest, TheFirstCopyIsTheInstanceAndSurvivesSceneLoads) {
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(SessionDataStore::GetInstance(), store);
    EXPECT_EQ(store->gameObject()->scene()->name(), "DontDestroyOnLoad");
    GameObject::Create("second")->AddComponent<SessionDataStore>();
    // The later copy removes itself, and the count is taken after a frame so that the removal has
    // happened.
    Step();
    EXPECT_EQ(SessionDataStore::Instance(), store);
    EXPECT_EQ(FindObjectsOfType<SessionDataStore>().size(), 1u);
}

TEST_F(SessionDataStoreTest, AppliesThePresentSeatsAsIndependentCopies) {
    SessionRecord record;
    record.value1 = 99;
    record.localSeat = 3;
    record.seat1 = Seat("a", "Rowan");
    record.seat3 = Seat("c", "Ash");
    record.seat3->item = SessionEntryItem{31};

    store->ApplySessionData(&record);
    EXPECT_EQ(store->localSeat, 3);
    EXPECT_EQ(store->value1, 99);
    // The list holds only the seats that are present, with no gap for seat 2. Seat 3 is therefore
    // the second element, and FindEntryByKey looks it up by seat number, not position.
    EXPECT_EQ(Seats(), (std::vector<int>{1, 3}));
    EXPECT_EQ(store->FindEntryByKey(2), nullptr);
    // The record's own entries carry their seats now.
    EXPECT_EQ(record.seat1->seat, 1);
    EXPECT_EQ(record.seat3->seat, 3);

    SessionEntry* third = store->FindEntryByKey(3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->name, "Ash");
    EXPECT_EQ(third->level, 12);
    EXPECT_EQ(third->frameTier, 2);
    EXPECT_EQ(third->item->itemId, 31);
    // Changing the stored entry must not reach the record it was copied from.
    third->name = "changed";
    EXPECT_EQ(record.seat3->name, "Ash");
}

TEST_F(SessionDataStoreTest, ACopyLeavesTheLocalValueAndNeverLacksItsSubRecords) {
    SessionEntry source = Seat("a", "Rowan");
    SessionEntry copy = SessionDataStore::CloneEntry(source);
    EXPECT_TRUE(copy.local.is_null());
    // The source has no item of its own, so the copy gets one with id 0 and callers can read it
    // without a check.
    ASSERT_TRUE(copy.item.has_value());
    EXPECT_EQ(copy.item->itemId, 0);
    ASSERT_TRUE(copy.extra.has_value());
    EXPECT_EQ(copy.id, "a");
    EXPECT_EQ(copy.pictureRef, texts::kDefaultPictureRef);
}

TEST_F(SessionDataStoreTest, ASecondRecordReplacesAllEntriesOfTheFirst) {
    SessionRecord first;
    first.seat1 = Seat("a", "Rowan");
    first.seat2 = Seat("b", "Wren");
    store->ApplySessionData(&first);
    SessionRecord second;
    second.seat3 = Seat("c", "Ash");
    store->ApplySessionData(&second);
    EXPECT_EQ(Seats(), (std::vector<int>{3}));
    EXPECT_EQ(store->FindEntryByKey(1), nullptr);
}

TEST_F(SessionDataStoreTest, NoRecordOrABadPayloadChangesNothing) {
    SessionRecord record;
    record.localSeat = 2;
    record.seat2 = Seat("b", "Wren");
    store->ApplySessionData(&record);

    store->ApplySessionData(nullptr);
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 1u);
    // Several payloads start with a valid localSeat of 1 before the bad part. The seat must still
    // be 2 afterwards, so nothing is applied until the whole payload has been read. 4294967296 is
    // 2 to the power of 32 and would wrap to 0 in a 32-bit int, so it has to be refused as well.
    const std::vector<std::string> payloads = {
        R"([1, 2])",
        R"("session")",
        R"({"localSeat": "two"})",
        R"({"localSeat": 1, "seat1": {"id": "a", "level": 2.5}})",
        R"({"localSeat": 1, "seat1": {"id": "a", "item": {"itemId": "x"}}})",
        R"({"localSeat": 4294967296})",
        R"({"localSeat": 1, "seat2": []})",
    };
    for (const auto& text : payloads) {
        SCOPED_TRACE(text);
        // Cleared each time, so exactly one warning belongs to each payload.
        log.Clear();
        EXPECT_FALSE(store->ApplySessionJson(Parse(text)));
        EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 1u);
        EXPECT_TRUE(log.Contains(testing_support::PatternLead(texts::kSessionBadPayload)));
        EXPECT_EQ(store->localSeat, 2);
        EXPECT_EQ(Seats(), (std::vector<int>{2}));
    }
}

TEST_F(SessionDataStoreTest, AGoodPayloadIsAppliedAndNullsCountAsAbsent) {
    const char* text = R"({"value1": {"player": 5}, "localSeat": 1, "seat1": {"id": "a", "name": "Rowan",
        "seat": 3, "item": {"itemId": 40}, "frameTier": 3}, "seat2": null, "seat3": {"id": "c"}, "mode": "duel",
        "unknown": true})";
    // Unknown members are ignored, and a null seat2 counts as an empty slot instead of making the
    // payload bad.
    ASSERT_TRUE(store->ApplySessionJson(Parse(text)));
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_EQ(store->localSeat, 1);
    EXPECT_EQ(store->value1, Parse(R"({"player": 5})"));
    EXPECT_EQ(Seats(), (std::vector<int>{1, 3}));  // seats follow the slot, not the payload's own number
    EXPECT_EQ(store->FindEntryByKey(1)->item->itemId, 40);
    // Seat 3 came without an item, so this 0 is the default filled in by the copy.
    EXPECT_EQ(store->FindEntryByKey(3)->item->itemId, 0);
}

}  // namespace
