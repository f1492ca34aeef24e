#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "api/ApiReplyRecords.h"
#include "api/ApiRequestBodies.h"
#include "engine/json/JsonRecord.h"

using namespace mossgrove;
using engine::Json;

namespace {

// A value of each member's kind that differs from every default, so a round trip shows each field is read
// back into itself (and not into a neighbour of the same kind).
Json Sample(const Json& defaults) {
    Json sample = Json::object();
    int index = 0;
    for (const auto& [name, value] : defaults.items()) {
        ++index;
        if (value.is_boolean())
            sample[name] = true;
        else if (value.is_number_integer())
            sample[name] = 100 + index;
        else if (value.is_string())
            sample[name] = "text " + std::to_string(index);
        else if (value.is_array())
            sample[name] = Json::array({"item " + std::to_string(index)});
        else
            sample[name] = Json{{"nested", index}};
    }
    return sample;
}

struct RecordCase {
    std::string name;
    std::string defaults;                            // the record as written with nothing set
    std::function<Json()> writeDefault;              // ToJson(T{})
    std::function<Json(const Json&, bool&)> reread;  // FromJson into a fresh T, then ToJson
};

template <typename T>
RecordCase Case(std::string name, std::string defaults) {
    return RecordCase{std::move(name), std::move(defaults), [] { return engine::ToJson(T{}); },
                      [](const Json& json, bool& ok) {
                          T record;
                          ok = engine::FromJson(json, record).ok();
                          return engine::ToJson(record);
                      }};
}

const std::vector<RecordCase>& Records() {
    static const std::vector<RecordCase> cases = {
        // Request bodies.
        Case<SingleStringRequestBody>("SingleStringRequestBody", R"({"text":""})"),
        Case<UserIdBody>("UserIdBody", R"({"firstId":0,"secondId":0,"thirdId":0})"),
        Case<ModeNameBody>("ModeNameBody", R"({"mode":"","id":0})"),
        Case<FourTextBodyA>("FourTextBodyA",
                            R"({"name":"","description":"","optionText":"","joinType":"","optionValue":0})"),
        Case<FourTextBodyB>("FourTextBodyB",
                            R"({"name":"","description":"","optionText":"","joinType":"","optionValue":0})"),
        Case<GridPageBody>("GridPageBody", R"({"slotType":0,"itemId":0})"),
        Case<ValueTextBody>("ValueTextBody", R"({"playerId":0,"value":"","text":""})"),
        Case<ProfileScreenBody>("ProfileScreenBody",
                                R"({"text":"","categoryKey":"","kind":"","detail":"","extraTexts":[]})"),
        Case<ReplyCallbackBody>("ReplyCallbackBody", R"({"kind":"","key":"","text":""})"),
        Case<ProfileListBody>("ProfileListBody", R"({"id":0})"),
        Case<ModeBody>("ModeBody", R"({"mode":0})"),
        Case<IdBody>("IdBody", R"({"id":0})"),
        Case<SelectionBody>("SelectionBody", R"({"count":0})"),
        Case<FeedListBody>("FeedListBody", R"({"playerId":0})"),
        Case<SingleIntBodyJ>("SingleIntBodyJ", R"({"groupId":0})"),
        Case<PopupBody>("PopupBody", R"({"quantity":0})"),
        Case<ProfileListBodyC>("ProfileListBodyC", R"({"id":0})"),
        Case<RewardBody>("RewardBody", R"({"slot":0})"),
        Case<UpgradeSlotBody>("UpgradeSlotBody", R"({"slot":0})"),
        Case<EmptyBodyK>("EmptyBodyK", R"({})"),
        // Replies.
        Case<AuthorizedQueryReply>("AuthorizedQueryReply", R"({"message":"","entries":null})"),
        Case<FeedListReply>("FeedListReply", R"({"success":false,"message":""})"),
        Case<FeedRefreshReply>("FeedRefreshReply", R"({"message":"","key":"","entries":null})"),
        Case<FetchAllReply>("FetchAllReply", R"({"success":false,"message":"","entries":null})"),
        Case<FetchByIdReply>("FetchByIdReply", R"({"success":false,"message":"","entry":null})"),
        Case<FourTextReplyA>(
            "FourTextReplyA",
            R"({"success":false,"message":"","value1":0,"value2":0,"text1":"","text2":"","data":null})"),
        Case<FourTextReplyB>("FourTextReplyB", R"({"success":false,"message":"","name":""})"),
        Case<GridLoadReply>(
            "GridLoadReply",
            R"({"success":false,"message":"","ownedItems":null,"slots":null,"currentItem":null})"),
        Case<GridPageReply>("GridPageReply", R"({"success":false,"message":""})"),
        Case<ItemSpawnerReply>("ItemSpawnerReply",
                               R"({"success":false,"firstList":null,"secondList":null,"thirdList":null})"),
        Case<ListReplyF>("ListReplyF",
                         R"({"success":false,"message":"","value1":0,"value2":0,"value3":0,"value4":0,)"
                         R"("data1":null,"value5":0,"value6":0,"value7":0,"value8":0,"data2":null,"value9":0})"),
        Case<ListReplyG>("ListReplyG", R"({"success":false,"count":0,"message":"","members":null})"),
        Case<ListReplyH>("ListReplyH", R"({"success":false,"message":"","requests":null})"),
        Case<ModeListReply>("ModeListReply", R"({"success":false,"message":""})"),
        Case<ModeNameReply>("ModeNameReply", R"({"success":false,"message":"","data1":null,"data2":null})"),
        Case<ModeSwitchReply>("ModeSwitchReply", R"({"success":false,"message":"","data":null})"),
        Case<NoticeReply>("NoticeReply", R"({"success":false,"message":""})"),
        Case<PlainGetReply>("PlainGetReply", R"({"success":false,"message":"","data":null})"),
        Case<PopupReply>("PopupReply", R"({"success":false,"status":"","result":null})"),
        Case<ProfileListReply>("ProfileListReply", R"({"success":false,"message":""})"),
        Case<ProfileListReplyB>("ProfileListReplyB",
                                R"({"success":false,"message":"","entriesA":null,"entriesB":null})"),
        Case<ProfileListReplyC>("ProfileListReplyC", R"({"success":false,"message":""})"),
        Case<ProfileScreenReply>("ProfileScreenReply", R"({"success":false,"message":""})"),
        Case<RecordSubmitReply>("RecordSubmitReply", R"({"success":false,"message":"","groups":null})"),
        Case<ReplyCallbackReply>("ReplyCallbackReply", R"({"success":false,"message":""})"),
        Case<ReplyJ>(
            "ReplyJ",
            R"({"success":false,"message":"","value1":0,"value2":0,"text1":"","text2":"","data":null})"),
        Case<ReplyK>("ReplyK", R"({"success":false,"message":""})"),
        Case<RewardReply>("RewardReply", R"({"success":false,"message":""})"),
        Case<SelectionListReply>("SelectionListReply", R"({"success":false,"message":"","reward":null})"),
        Case<SelectionReply>("SelectionReply", R"({"success":false,"message":"","counterName":"","delta":0,)"
                                               R"("value1":0,"value2":0,"value3":0})"),
        Case<SessionContinuationReply>("SessionContinuationReply", R"({"session":null})"),
        Case<SharedListReply>("SharedListReply",
                              R"({"success":false,"message":"","group":null,"members":null,)"
                              R"("messages":null,"progress":null,"groups":null})"),
        Case<SingleStringReply>("SingleStringReply", R"({"success":false,"message":"","text1":"","amount":0,)"
                                                     R"("value":0,"text2":"","text3":"","data":null,"period":0})"),
        Case<TabScreenReply>("TabScreenReply", R"({"success":false,"message":"","panel":""})"),
        Case<UpgradeSlotReply>("UpgradeSlotReply", R"({"success":false,"message":"","data":null})"),
        Case<UserIdReply>("UserIdReply", R"({"status":"-","error":false,"message":"-","user":null})"),
        Case<ValueTextReply>("ValueTextReply", R"({"success":false,"message":""})"),
    };
    return cases;
}

// The wire format: member names, order and kinds of every record as written with nothing set.
TEST(ApiRecords, UnsetRecordsWriteTheirWireLayoutWithDefaults) {
    for (const RecordCase& record : Records()) {
        EXPECT_EQ(engine::Dump(record.writeDefault()), record.defaults) << record.name;
    }
}

TEST(ApiRecords, EveryFieldRoundTripsIntoItself) {
    for (const RecordCase& record : Records()) {
        Json sample = Sample(engine::Parse(record.defaults));
        bool ok = false;
        Json back = record.reread(sample, ok);
        EXPECT_TRUE(ok) << record.name;
        EXPECT_EQ(engine::Dump(back), engine::Dump(sample)) << record.name;
    }
}

TEST(ApiRecords, AbsentMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    for (const RecordCase& record : Records()) {
        bool ok = false;
        Json back = record.reread(Json{{"unknownMember", 5}}, ok);
        EXPECT_TRUE(ok) << record.name;
        EXPECT_EQ(engine::Dump(back), record.defaults) << record.name;
    }
}

TEST(ApiRecords, BodiesSendOnlyWhatTheRequestSet) {
    UserIdBody body;
    body.secondId = 42;
    EXPECT_EQ(engine::ToJsonText(body), R"({"firstId":0,"secondId":42,"thirdId":0})");
    EXPECT_EQ(engine::ToJsonText(EmptyBodyK{}), "{}");
    ModeNameBody decision{LowerCaseName(RecordListMode::Reject), 7};
    EXPECT_EQ(engine::ToJsonText(decision), R"({"mode":"reject","id":7})");
    EXPECT_EQ(LowerCaseName(RecordListMode::Accept), "accept");
    EXPECT_EQ(LowerCaseName(static_cast<RecordListMode>(9)), "9");
}

}  // namespace
