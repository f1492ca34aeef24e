// Creation values of data records: what a record holds for a member the reply leaves out, and that reading
// and writing keep the members' order and those values.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "api/ApiReplyRecords.h"
#include "api/RankedListsReply.h"
#include "api/RankingEntry.h"
#include "core/CoreTexts.h"
#include "core/SessionRecord.h"
#include "core/UserDataRecord.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRecord.h"
#include "online/SessionPayloadRecord.h"
#include "screens/social/ConversationMessage.h"
#include "screens/GroupMemberRecord.h"
#include "screens/UpgradeSlotRecord.h"

using namespace engine;
using namespace mossgrove;

namespace {

// A failed read is reported but does not stop the test: the caller still gets the record, with
// whatever was filled in by then.
template <typename T>
T Read(const char* json) {
    T record;
    EXPECT_TRUE(FromJson(Parse(json), record).ok()) << json;
    return record;
}

// The case table below compares against these strings. It is built on the first call of
// CreationCases, after they have been initialised.
const std::string kPicture(core_texts::kDefaultPictureRef);
const std::string kDefault(core_texts::kRecordDefaultText);
const std::string kNote(core_texts::kOwnedItemNoteDefault);

// A record's creation values by field position (from 1, in declaration order); every other field starts
// empty.
struct CreationCase {
    std::string name;
    std::size_t fields;
    // Positions missing from this map are expected to be empty, so only the exceptions are listed.
    std::map<std::size_t, Json> values;
    std::function<Json()> created;                   // ToJson(T{})
    std::function<Json(const Json&, bool&)> reread;  // FromJson into a fresh T, then ToJson
};

// T is used only inside the two lambdas, which lets cases for different record types share one
// vector.
template <typename T>
CreationCase Creation(std::string name, std::size_t fields, std::map<std::size_t, Json> values) {
    return {std::move(name), fields, std::move(values), [] { return ToJson(T{}); },
            [](const Json& json, bool& ok) {
                T record;
                // The outcome goes out through the reference, because the return value is taken by
                // the record written back.
                ok = FromJson(json, record).ok();
                return ToJson(record);
            }};
}

// Each entry gives the name, the number of fields and the exceptions: the upgrade slot has 8
// fields and its fourth starts at 1. The session payload lists its two empty arrays although
// IsEmpty accepts them, since being listed demands an array where null would pass too. Adding,
// removing or moving a field in one of these records means adjusting its entry.
const std::vector<CreationCase>& CreationCases() {
    static const std::vector<CreationCase> cases = {
        Creation<OwnedItemRecord>("owned item", 16,
                                  {{5, kDefault},
                                   {6, kDefault},
                                   {7, kDefault},
                                   {8, kDefault},
                                   {9, kDefault},
                                   {10, kDefault},
                                   {13, kDefault},
                                   {14, kNote}}),
        Creation<SessionPayloadRecord>("session payload", 14, {{9, Json::array()}, {13, Json::array()}}),
        Creation<UpgradeSlotRecord>("upgrade slot", 8, {{4, 1}}),
        Creation<UserIdReply>("user-id reply", 4, {{1, kDefault}, {3, kDefault}}),
        Creation<ConversationMessage>("conversation message", 16, {{12, kPicture}}),
        Creation<GroupMemberRecord>("group member", 18, {{14, -1}, {15, -1}}),
    };
    return cases;
}

// The kinds of emptiness a field may start with. An empty object is not among them, so a field
// starting as {} would have to be listed in the case's values.
bool IsEmpty(const Json& value) {
    return value.is_null() || value == false || value == 0 || value == "" || value == Json::array();
}

// A value of each member's kind that differs from its creation value, so a round trip shows each member is
// read back into itself.
Json Sample(const Json& created) {
    Json sample = Json::object();
    int index = 0;
    for (const auto& [name, value] : created.items()) {
        // Counts from 1 like the positions in CreationCase, and goes into the numbers and texts so
        // that two swapped members show up. An integer in field 4 becomes 104, a text in field 5
        // becomes "text 5".
        ++index;
        if (value.is_boolean())
            sample[name] = !value.get<bool>();
        else if (value.is_number_integer())
            sample[name] = 100 + index;
        else if (value.is_string())
            sample[name] = "text " + std::to_string(index);
        else if (value.is_array())
            sample[name] = Json::array();  // the element kinds differ; an empty list reads into any
        else
            sample[name] = Json{{"nested", index}};
    }
    return sample;
}

// Guards the table against the records: each field is looked up by its position in the written
// object, so the check relies on writing in declaration order.
TEST(RecordDefaults, EachRecordStartsWithItsCreationValuesAndEveryOtherFieldEmpty) {
    for (const CreationCase& record : CreationCases()) {
        SCOPED_TRACE(record.name);
        const Json created = record.created();
        // Checked first and fatally, because one field more or less could shift the positions
        // after it and make the later messages misleading.
        ASSERT_EQ(created.size(), record.fields);
        std::size_t position = 0;
        for (const auto& [name, value] : created.items()) {
            ++position;
            if (auto given = record.values.find(position); given != record.values.end())
                EXPECT_EQ(value, given->second) << "field " << position << " (" << name << ")";
            else
                EXPECT_TRUE(IsEmpty(value)) << "field " << position << " (" << name << "): " << Dump(value);
        }
    }
}

// Sends each record three replies: an empty one, a complete one in reverse order, and one lacking
// just the members with creation values.
TEST(RecordDefaults, ReadingKeepsCreationValuesForOmittedMembersAndWritingKeepsTheDeclarationOrder) {
    for (const CreationCase& record : CreationCases()) {
        SCOPED_TRACE(record.name);
        const Json created = record.created();
        bool ok = false;
        EXPECT_EQ(record.reread(Json::object(), ok), created);  // nothing sent: the creation values
        EXPECT_TRUE(ok);

        // Every member sent, in reverse order: each lands in itself and is written back in declaration order.
        const Json sample = Sample(created);
        // Json objects are expected to keep the order in which members were added, so filling this
        // one from the back really changes the order sent.
        Json reversed = Json::object();
        std::vector<std::string> names;
        for (const auto& [name, value] : sample.items()) names.push_back(name);
        for (auto name = names.rbegin(); name != names.rend(); ++name) reversed[*name] = sample[*name];
        // Comparing the dumped text makes order part of the check: the same members written in
        // another order would fail.
        EXPECT_EQ(Dump(record.reread(reversed, ok)), Dump(sample));
        EXPECT_TRUE(ok);

        // A reply without the members that have creation values leaves those values in place.
        Json partial = sample;
        std::size_t position = 0;
        // The position advances inside the condition, once per name, so it must be evaluated for
        // each of them. For the upgrade slot only the fourth member is erased.
        for (const std::string& name : names)
            if (record.values.contains(++position)) partial.erase(name);
        const Json read = record.reread(partial, ok);
        // The second pass counts from the start again; going on from the old value would look up
        // positions past the last field.
        position = 0;
        for (const std::string& name : names) {
            const bool hasCreationValue = record.values.contains(++position);
            // For the upgrade slot the fourth member must read 1 again, its creation value, while
            // the others carry their sample values, such as 105 for an integer in field 5.
            EXPECT_EQ(read[name], hasCreationValue ? created[name] : sample[name]) << name;
        }
    }
}

// Defaults must also reach records nested in lists: each element starts from its own creation
// values, not only the reply around it.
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
    // Only earlierValue was sent, so its counterpart stays at zero and is not copied from it.
    EXPECT_EQ(reply.secondList[0].laterValue, 0);
    EXPECT_EQ(reply.thirdList[0].count, 0);
}

// Same default picture as in the ranked lists, though the member has another name here.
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
    // An empty text that was sent counts as sent and replaces the default; only a missing member
    // keeps it.
    EXPECT_EQ(Read<UserIdReply>(R"({"status": "ok", "message": ""})").message, "");
}

// Covers both sides on one record type: the first reply omits kind and state, the second sends
// them, one of them empty.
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
    // The list must be written as [] even when it was never sent; null would be a different value
    // to whoever reads it.
    EXPECT_EQ(Dump(Json(record)["entries"]), "[]");
    // An entry read on its own gets the shared picture default too.
    EXPECT_EQ(Read<SessionEntry>(R"({"id": "x"})").pictureRef, kPicture);
}

}  // namespace
