#pragma once
// The engine's JSON document type and the tolerant helpers game code reads documents with.
//
// Json is nlohmann's ordered_json: objects keep their members in document (or insertion) order, which is the
// wire order of request bodies and the "first member" order replies are read in.
//
// Reading members never throws. GetX(object, key, fallback) gives the member's value when `object` is an
// object that holds `key` with a value of the asked kind, and `fallback` otherwise (absent, null, another
// kind, or `object` not an object at all). There is no coercion between kinds: the string "5" is not an int,
// the number 5 is not a string.
//   - GetInt/GetInt64 take integer numbers, and floats with an integral value (3.0), that fit the type;
//     3.5, or a number too large for the type, gives the fallback (no rounding, no wrap).
//   - GetFloat/GetDouble take any number.
//   - GetBool takes only true/false.
//
//   Json reply = TryParse(text).value;               // null when the text is not JSON
//   int level = GetInt(reply, "level", 1);
//   for (const Json& row : GetArray(reply, "rows")) ...
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/JsonFwd.h"

namespace engine {

// Outcome of TryParse: on success `value` holds the document and `error` is empty; on failure `value` is null
// and `error` says where and why (never quoting the input, which may hold secrets).
struct ParseResult {
    Json value;
    std::string error;
    bool ok() const { return error.empty(); }
};

// The reader's error, for callers that want parse failures as exceptions.
class JsonParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// TryParse and Parse refuse documents nested deeper than this (writing them out would recurse too deep).
inline constexpr int kJsonMaxDepth = 512;

ParseResult TryParse(std::string_view text);
// Throws JsonParseError with the same text TryParse would give.
Json Parse(std::string_view text);

// True when `object` is an object with a member `key`, whatever its value (null included).
bool HasMember(const Json& object, std::string_view key);

std::string GetString(const Json& object, std::string_view key, std::string_view fallback = {});
int GetInt(const Json& object, std::string_view key, int fallback = 0);
std::int64_t GetInt64(const Json& object, std::string_view key, std::int64_t fallback = 0);
float GetFloat(const Json& object, std::string_view key, float fallback = 0.0f);
double GetDouble(const Json& object, std::string_view key, double fallback = 0.0);
bool GetBool(const Json& object, std::string_view key, bool fallback = false);
// The member when it is an object (or array); an empty object (or array) otherwise. The reference stays valid
// while `object` is neither changed nor destroyed.
const Json& GetObject(const Json& object, std::string_view key);
const Json& GetArray(const Json& object, std::string_view key);

// The same rules for a value itself (an array element, a token): nullopt when it is not an int that fits.
std::optional<int> AsInt(const Json& value);
std::optional<std::int64_t> AsInt64(const Json& value);

// The element-text rule: an object, array or number gives its compact JSON text; a string its value,
// unquoted; true and false give "True" and "False"; null gives an empty text.
std::string ElementText(const Json& value);

// Compact text, or indented by two spaces for logs. Invalid UTF-8 in strings is written as U+FFFD.
std::string Dump(const Json& value, bool indented = false);

// The value of an object's first member (document order) when that member is an int; nullopt when `object` is
// not an object, is empty, or its first member is something else.
std::optional<int> FirstMemberInt(const Json& object);
// An object's int members as name and value, in document order; members of other kinds are skipped.
std::vector<std::pair<std::string, int>> IntMembers(const Json& object);

}  // namespace engine
