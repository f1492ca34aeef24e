/*
 * Checks the JSON helpers: typed member readers with a fallback, parsing, and conversion to text.
 * The readers never convert between kinds, and give the fallback when a member is missing or does
 * not fit. Parsing comes in two forms, one that returns an error and one that throws. Member order
 * is kept throughout, and the tests for dumping and for the first member depend on that.
 */
#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

using namespace engine;

namespace {

// Shared by the reader tests and never modified. Some values are chosen to expose a silent
// conversion: "text" holds a digit and "zero" could pass for false.
const Json kDocument = Parse(R"({
    "text": "7", "int": 7, "negative": -3, "integralFloat": 3.0, "fraction": 3.5, "big": 5000000000,
    "huge": 18446744073709551615, "flag": true, "zero": 0, "null": null, "object": {"a": 1}, "array": [1, 2]
})");

}  // namespace

TEST(JsonRead, IntegersTakeOnlyNumbersThatFitExactly) {
    struct Case {
        const char* key;
        int asInt;
        std::int64_t asInt64;
    };
    // The fallback is -1 in every call and no member holds that value, so -1 in a row means the
    // reader refused. "huge" is the largest unsigned 64-bit number and so lies above the signed
    // range.
    const Case cases[] = {
        {"int", 7, 7},           {"negative", -3, -3},
        {"integralFloat", 3, 3}, {"fraction", -1, -1},  // no rounding
        {"big", -1, 5000000000},                        // too large for int: no wrap
        {"huge", -1, -1},                               // too large for int64
        {"text", -1, -1},                               // no coercion from strings
        {"flag", -1, -1},                               // booleans are not numbers
        {"null", -1, -1},        {"object", -1, -1},
        {"array", -1, -1},       {"absent", -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetInt(kDocument, c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(GetInt64(kDocument, c.key, -1), c.asInt64) << c.key;
    }
}

TEST(JsonRead, OtherKindsGiveTheFallbackForEverythingButTheirOwn) {
    EXPECT_EQ(GetString(kDocument, "text", "d"), "7");
    EXPECT_EQ(GetString(kDocument, "int", "d"), "d");
    EXPECT_EQ(GetString(kDocument, "null", "d"), "d");
    EXPECT_FLOAT_EQ(GetFloat(kDocument, "fraction", -1), 3.5f);
    EXPECT_FLOAT_EQ(GetFloat(kDocument, "int", -1), 7.0f);
    EXPECT_FLOAT_EQ(GetFloat(kDocument, "text", -1), -1.0f);
    EXPECT_DOUBLE_EQ(GetDouble(kDocument, "big", -1), 5e9);
    EXPECT_DOUBLE_EQ(GetDouble(kDocument, "flag", -1), -1.0);
    EXPECT_TRUE(GetBool(kDocument, "flag", false));
    // The fallback is true here because reading 0 as false would otherwise go unnoticed.
    EXPECT_TRUE(GetBool(kDocument, "zero", true));  // 0 is not false
    EXPECT_EQ(GetObject(kDocument, "object"), Json({{"a", 1}}));
    // A wrong kind yields an empty object, not null, so the result can be used as an object
    // without a check.
    EXPECT_EQ(GetObject(kDocument, "array"), Json::object());
    EXPECT_EQ(GetArray(kDocument, "array").size(), 2u);
    EXPECT_TRUE(GetArray(kDocument, "object").is_array());
    EXPECT_TRUE(GetArray(kDocument, "object").empty());
}

TEST(JsonRead, AnythingButAnObjectGivesTheFallback) {
    // The key "0" looks like an index, so the array [1] would show up a reader that took it for
    // element 0.
    for (const Json& notObject : {Json(), Json::array({1}), Json("text"), Json(3)}) {
        EXPECT_EQ(GetInt(notObject, "0", -1), -1);
        EXPECT_EQ(GetString(notObject, "0", "d"), "d");
        EXPECT_FALSE(HasMember(notObject, "0"));
        EXPECT_TRUE(GetObject(notObject, "0").empty());
    }
    // A member that holds null still counts as present, although the typed readers give their
    // fallback for it.
    EXPECT_TRUE(HasMember(kDocument, "null"));
    EXPECT_FALSE(HasMember(kDocument, "absent"));
}

TEST(JsonParse, TryParseGivesNullAndTheReaderErrorWithoutQuotingTheInput) {
    auto good = TryParse(R"({"b":1,"a":2})");
    ASSERT_TRUE(good.ok());
    EXPECT_EQ(Dump(good.value), R"({"b":1,"a":2})");  // member order kept

    // Two inputs break off in or at the word s3cr3t, where a parser's message would tend to repeat
    // the text it last read.
    for (const char* bad : {"", "{", R"({"token":"s3cr3t)", "{\"k\":s3cr3t}", "[1,]", "{} trailing"}) {
        auto parsed = TryParse(bad);
        EXPECT_FALSE(parsed.ok()) << bad;
        EXPECT_TRUE(parsed.value.is_null()) << bad;
        EXPECT_NE(parsed.error.find("parse error"), std::string::npos) << parsed.error;
        EXPECT_EQ(parsed.error.find("s3cr3t"), std::string::npos) << parsed.error;
        EXPECT_EQ(parsed.error.find("json.exception"), std::string::npos) << parsed.error;
    }
    EXPECT_THROW(Parse("{"), JsonParseError);
}

TEST(JsonParse, RefusesDeepNestingButNotBracketsInStrings) {
    // The brackets are balanced, so depth alone can make this fail: one level beyond the limit is
    // refused, while exactly the limit passes below.
    std::string deep(kJsonMaxDepth + 1, '[');
    deep += std::string(kJsonMaxDepth + 1, ']');
    EXPECT_FALSE(TryParse(deep).ok());
    std::string fine(kJsonMaxDepth, '[');
    fine += std::string(kJsonMaxDepth, ']');
    EXPECT_TRUE(TryParse(fine).ok());
    // Brackets inside a string add no depth. The escaped quote after them must not be taken for
    // the end of the string.
    EXPECT_TRUE(TryParse("[\"" + std::string(2000, '[') + "\\\"\"]").ok());
}

TEST(JsonText, ElementTextRule) {
    // A string gives its bare content, booleans are capitalised and a null gives empty text.
    // Objects and arrays stay compact JSON, so a null inside them is still written as null.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a":[1,{"b":null}]})", R"({"a":[1,{"b":null}]})"},
        {R"([1, "two"])", R"([1,"two"])"},
        {"42", "42"},
        {"-1.5", "-1.5"},
        {R"("say \"hi\"")", R"(say "hi")"},
        {R"("")", ""},
        {"true", "True"},
        {"false", "False"},
        {"null", ""},
    };
    for (const auto& [json, text] : cases) EXPECT_EQ(ElementText(Parse(json)), text) << json;
}

TEST(JsonText, DumpIndentsByTwoAndReplacesInvalidUtf8) {
    Json value = {{"a", 1}, {"b", {1, 2}}};
    EXPECT_EQ(Dump(value, true), "{\n  \"a\": 1,\n  \"b\": [\n    1,\n    2\n  ]\n}");
    // The byte 0xff cannot occur in UTF-8 and is replaced by U+FFFD, whose three bytes are EF BF
    // BD. Below, 0xc3 opens a two-byte sequence that never ends and is replaced in the same way.
    Json broken = std::string("ok\xff");
    EXPECT_EQ(Dump(broken), "\"ok\xEF\xBF\xBD\"");
    EXPECT_EQ(ElementText(Json::array({std::string("\xc3")})), "[\"\xEF\xBF\xBD\"]");
}

TEST(JsonMembers, FirstMemberAndIntMembersFollowDocumentOrder) {
    Json object = Parse(R"({"z": 7, "name": "x", "a": 2, "f": 1.5, "n": null})");
    EXPECT_EQ(FirstMemberInt(object), 7);
    EXPECT_EQ(FirstMemberInt(Json::object()), std::nullopt);
    // Only the very first member is considered: "name" is a string, so the integer in "a" is not
    // used instead.
    EXPECT_EQ(FirstMemberInt(Parse(R"({"name": "x", "a": 2})")), std::nullopt);
    EXPECT_EQ(FirstMemberInt(Json::array({1})), std::nullopt);
    using Members = std::vector<std::pair<std::string, int>>;
    // Members that are not integers are left out, including 1.5 and null, and the others keep
    // their order.
    EXPECT_EQ(IntMembers(object), (Members{{"z", 7}, {"a", 2}}));
    EXPECT_TRUE(IntMembers(Json(5)).empty());
}
