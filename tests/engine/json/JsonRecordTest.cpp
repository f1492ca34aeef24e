/*
 * Checks how structs registered with TERN_RECORD are written as JSON and read back. Reading fills
 * an object that already exists, so a member that is absent, null or of the wrong kind leaves the
 * field's current value in place. Each wrong value adds an error that starts with its path, and
 * reading goes on with the remaining members. The number of stored errors is capped, and the rest
 * are only counted.
 */
#include "engine/json/JsonRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct Item {
    std::string name;
    int level = 1;
};
TERN_RECORD(Item, name, level);

// Several defaults differ from zero or empty, such as "gold", -1 and 0.5, so a test can tell a
// kept default from a field that was reset.
struct Reward {
    std::string kind = "gold";
    int amount = -1;
    std::optional<Item> bonus;
    std::vector<int> ids;
    std::vector<Item> items;
    std::int64_t total = 0;
    float rate = 0.5f;
    double exact = 0;
    bool claimed = false;
    engine::Json extra;
};
// The names stand in the same order as the fields, and the tests rely on this order in the written
// text.
TERN_RECORD(Reward, kind, amount, bonus, ids, items, total, rate, exact, claimed, extra);

struct Empty {};
TERN_RECORD(Empty);

}  // namespace game

using namespace engine;
using game::Item;
using game::Reward;

TEST(JsonRecord, WritesFieldsInDeclarationOrderAndLeavesOutAnEmptyOptional) {
    // Only the empty optional disappears. Empty vectors are written as [] and an unset Json as
    // null.
    EXPECT_EQ(ToJsonText(Reward{}),
              R"({"kind":"gold","amount":-1,"ids":[],"items":[],"total":0,"rate":0.5,"exact":0.0,)"
              R"("claimed":false,"extra":null})");
    Reward reward;
    reward.bonus = Item{"axe", 3};
    reward.rate = 0.1f;  // written as its shortest text, not as the widened double
    reward.items = {{"a", 2}};
    // This is 2^53 + 1, which a double cannot hold. Getting every digit back shows that the value
    // never passes through floating point.
    reward.total = 9007199254740993;
    Json json = ToJson(reward);
    EXPECT_EQ(Dump(json["bonus"]), R"({"name":"axe","level":3})");
    EXPECT_EQ(Dump(json["rate"]), "0.1");
    EXPECT_EQ(Dump(json["total"]), "9007199254740993");
    // Once it has a value, the optional takes its declared place, third, rather than being added
    // at the end.
    EXPECT_EQ(std::next(json.begin(), 2).key(), "bonus");
    EXPECT_EQ(ToJsonText(game::Empty{}), "{}");
    EXPECT_EQ(ToJsonText(Item{"x", 2}, true), "{\n  \"name\": \"x\",\n  \"level\": 2\n}");
}

TEST(JsonRecord, RoundTripsEveryKind) {
    Reward reward;
    reward.kind = "gems";
    reward.amount = std::numeric_limits<int>::min();
    reward.bonus = Item{"bow", 9};
    reward.ids = {3, 1, 2};
    reward.items = {{"a", 1}, {"b", 2}};
    reward.total = std::numeric_limits<std::int64_t>::max();
    reward.rate = 1.25e-3f;
    // The sum is not exactly 0.3 as a double, and it is compared with plain equality below, so a
    // single lost digit would fail the test.
    reward.exact = 0.1 + 0.2;
    reward.claimed = true;
    reward.extra = Json::parse(R"({"free":[1,"x"]})");

    Reward back;
    auto read = FromJsonText(ToJsonText(reward), back);
    ASSERT_TRUE(read.ok()) << read.ErrorText();
    EXPECT_EQ(back.kind, reward.kind);
    EXPECT_EQ(back.amount, reward.amount);
    ASSERT_TRUE(back.bonus);
    EXPECT_EQ(back.bonus->name, "bow");
    EXPECT_EQ(back.ids, reward.ids);
    ASSERT_EQ(back.items.size(), 2u);
    EXPECT_EQ(back.items[1].name, "b");
    EXPECT_EQ(back.total, reward.total);
    EXPECT_EQ(back.rate, reward.rate);
    EXPECT_EQ(back.exact, reward.exact);
    EXPECT_TRUE(back.claimed);
    EXPECT_EQ(back.extra, reward.extra);
}

TEST(JsonRecord, AbsentNullAndUnknownMembersKeepDefaults) {
    Reward reward;
    // A null for a plain field counts as absent and an unknown member is skipped; neither is an
    // error.
    auto read =
        FromJsonText(R"({"amount": 5, "unknown": {"x": 1}, "kind": null, "items": [{"name": "x"}]})", reward);
    EXPECT_TRUE(read.ok()) << read.ErrorText();
    EXPECT_EQ(reward.amount, 5);
    EXPECT_EQ(reward.kind, "gold");
    EXPECT_FALSE(reward.bonus.has_value());  // absent nested record stays absent
    ASSERT_EQ(reward.items.size(), 1u);
    EXPECT_EQ(reward.items[0].level, 1);  // nested defaults too

    Reward withNull;
    EXPECT_TRUE(FromJsonText(R"({"bonus": null})", withNull).ok());
    EXPECT_FALSE(withNull.bonus.has_value());
    // An empty object does create the nested record, filled with its defaults, whereas null left
    // the optional unset.
    EXPECT_TRUE(FromJsonText(R"({"bonus": {}})", withNull).ok());
    ASSERT_TRUE(withNull.bonus.has_value());
    EXPECT_EQ(withNull.bonus->level, 1);
}

TEST(JsonRecord, WrongKindsKeepTheFieldAndAreReportedByPath) {
    struct Case {
        const char* json;
        const char* error;  // empty: reads cleanly
    };
    // Integers are judged by value, not by spelling: 7.0 fits an int, 2.5 does not. The range is
    // that of the field, so 5000000000 is refused for amount but accepted for total. Paths join
    // members with dots and elements with brackets, as in items[0].level.
    const Case cases[] = {
        {R"({"amount": "5"})", "amount: expected an integer, got string"},
        {R"({"amount": 5000000000})", "amount: expected an integer that fits the field"},
        {R"({"amount": 2.5})", "amount: expected an integer that fits the field"},
        {R"({"amount": 7.0})", ""},
        {R"({"total": 5000000000})", ""},
        {R"({"kind": 3})", "kind: expected a string, got number"},
        {R"({"claimed": 1})", "claimed: expected a boolean, got number"},
        {R"({"rate": "0.5"})", "rate: expected a number, got string"},
        {R"({"rate": 1e300})", "rate: expected a number that fits the field"},
        {R"({"ids": [1, "2", 3]})", "ids[1]: expected an integer, got string"},
        {R"({"ids": {"0": 1}})", "ids: expected an array, got object"},
        {R"({"bonus": [1]})", "bonus: expected an object, got array"},
        {R"({"bonus": {"level": "high"}})", "bonus.level: expected an integer, got string"},
        {R"({"items": [{"level": 2}, 5]})", "items[1]: expected an object, got number"},
        {R"({"items": [{"level": true}]})", "items[0].level: expected an integer, got boolean"},
        {R"([1, 2])", "(document): expected an object, got array"},
        {R"({"amount": )", "parse error"},
    };
    for (const auto& c : cases) {
        Reward reward;
        auto read = FromJsonText(c.json, reward);
        if (*c.error == '\0') {
            EXPECT_TRUE(read.ok()) << c.json << " -> " << read.ErrorText();
            continue;
        }
        // Stops the test on a wrong count, because the first error is read on the next line.
        ASSERT_EQ(read.errors.size(), 1u) << c.json << " -> " << read.ErrorText();
        // Position 0 means the message must begin with the expected text. More may follow, which
        // lets the malformed document be matched by "parse error" alone.
        EXPECT_EQ(read.errors[0].find(c.error), 0u) << c.json << " -> " << read.errors[0];
    }
}

TEST(JsonRecord, AWrongMemberKeepsOnlyItsOwnDefault) {
    Reward reward;
    auto read = FromJsonText(
        R"({"kind": "gems", "amount": "lots", "ids": [1, null], "bonus": {"name": "x", "level": []},)"
        R"( "items": [{"name": "a", "level": "b"}], "claimed": true})",
        reward);
    // The four are amount, ids[1], bonus.level and items[0].level. A null inside an array is an
    // error, unlike a null member.
    EXPECT_EQ(read.errors.size(), 4u) << read.ErrorText();
    EXPECT_EQ(reward.kind, "gems");
    EXPECT_EQ(reward.amount, -1);
    // One bad element rejects the whole list of numbers: [1, null] does not leave {1}. An array of
    // records keeps its element when only a field inside that element is wrong, as items shows
    // below.
    EXPECT_TRUE(reward.ids.empty());
    ASSERT_TRUE(reward.bonus);
    EXPECT_EQ(reward.bonus->name, "x");
    EXPECT_EQ(reward.bonus->level, 1);
    ASSERT_EQ(reward.items.size(), 1u);
    EXPECT_EQ(reward.items[0].name, "a");
    EXPECT_TRUE(reward.claimed);
}

TEST(JsonRecord, ReportsAreCappedAndNeverQuoteValues) {
    std::string rows = "[";
    // Each of the 50 rows has two wrong members, a number for name and a string for level, which
    // makes 100 errors.
    for (int i = 0; i < 50; ++i) rows += std::string(i ? "," : "") + R"({"name": 1, "level": "s3cr3t"})";
    rows += "]";
    Reward reward;
    auto read = FromJsonText(R"({"items": )" + rows + "}", reward);
    EXPECT_EQ(read.errors.size(), JsonReadResult::kMaxErrors);
    EXPECT_EQ(read.omitted, 100u - JsonReadResult::kMaxErrors);
    EXPECT_EQ(read.ErrorText().find("s3cr3t"), std::string::npos);
    // With 80 of the 100 errors left out, this text also ties the cap to 20.
    EXPECT_NE(read.ErrorText().find("and 80 more"), std::string::npos);
}

TEST(JsonRecord, ComposesWithTheDocumentType) {
    Json json = Item{"axe", 4};
    EXPECT_EQ(Dump(json), R"({"name":"axe","level":4})");
    Json list = std::vector<Item>{{"a", 1}, {"b", 2}};
    EXPECT_EQ(list[1]["name"], "b");
    // This route hands back only the record, so the wrong level can be noticed by nothing but its
    // default of 1.
    auto item = Parse(R"({"level": "bad", "name": "z"})").get<Item>();  // tolerant like FromJson
    EXPECT_EQ(item.name, "z");
    EXPECT_EQ(item.level, 1);
}
