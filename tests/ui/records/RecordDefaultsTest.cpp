// Creation values of data records: what a record holds for a member the reply leaves out.
#include <gtest/gtest.h>

#include <string>

#include "api/ApiReplyRecords.h"
#include "api/RankedListsReply.h"
#include "api/RankingEntry.h"
#include "core/CoreTexts.h"
#include "core/SessionRecord.h"
#include "core/UserDataRecord.h"
#include "engine/json/Json.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;

namespace {

template <typename T>
T Read(const char* json) {
    T record;
    EXPECT_TRUE(FromJson(Parse(json), record).ok()) << json;
    return record;
}

const std::string kPicture(core_texts::kDefaultPictureRef);
const std::string kDefault(core_texts::kRecordDefaultText);
// Records and the collection grid start their texts with one shared default.
static_assert(core_texts::kRecordDefaultText == ui_texts::kGridDefaultText);

TEST(RecordDefaults, RankedListEntriesWithoutAPictureNameGetTheSharedDefault) {
    const auto reply = Read<RankedListsReply>(R"({"success": true,
        "firstList": [{"name": "a", "count": 3}, {"name": "b", "pictureName": "b.png"}],
        "secondList": [{"name": "c", "earlierValue": 1}],
        "thirdList": [{"key": "k"}]})");
    ASSERT_EQ(reply.firstList.size(), 2u);
    EXPECT_EQ(reply.firstList[0].pictureName, kPicture);
    EXPECT_EQ(reply.firstList[1].pictureName, "b.png");
    ASSERT_EQ(reply.secondList.size(), 1u);
    EXPECT_EQ(reply.secondList[0].pictureName, kPicture);
    EXPECT_EQ(reply.secondList[0].laterValue, 0);
    EXPECT_EQ(reply.thirdList[0].count, 0);
}

TEST(RecordDefaults, ARankingEntryWithoutAPictureGetsTheSharedDefault) {
    const auto entry = Read<RankingEntry>(R"({"userId": 3, "name": "Ann"})");
    EXPECT_EQ(entry.pictureUrl, kPicture);
    EXPECT_EQ(entry.name, "Ann");
    EXPECT_EQ(entry.position, 0);
}

TEST(RecordDefaults, TheUserIdReplyStartsItsTextsWithTheRecordDefault) {
    const auto reply = Read<UserIdReply>(R"({"error": true})");
    EXPECT_EQ(reply.status, kDefault);
    EXPECT_EQ(reply.message, kDefault);
    EXPECT_TRUE(reply.error);
    EXPECT_EQ(Read<UserIdReply>(R"({"status": "ok", "message": ""})").message, "");
}

TEST(RecordDefaults, OwnedItemTextsTheReplyLeavesOutKeepTheRecordDefault) {
    const auto item = Read<OwnedItemRecord>(R"({"id": 26, "flag": 1})");
    EXPECT_EQ(item.id, 26);
    EXPECT_EQ(item.kind, kDefault);
    EXPECT_EQ(item.state, kDefault);
    const auto given = Read<OwnedItemRecord>(R"({"kind": "frame", "state": ""})");
    EXPECT_EQ(given.kind, "frame");
    EXPECT_EQ(given.state, "");
}

TEST(RecordDefaults, ASessionPayloadWithoutEntriesStillHasAnEmptyList) {
    const auto record = Read<SessionRecord>(R"({"localSeat": 2})");
    EXPECT_TRUE(record.entries.empty());
    EXPECT_EQ(Dump(Json(record)["entries"]), "[]");
    EXPECT_EQ(Read<SessionEntry>(R"({"id": "x"})").pictureRef, kPicture);
}

}  // namespace
