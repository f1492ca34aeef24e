/*
 * Parses and writes JSON text and reads members with fallbacks. Parsing first measures the
 * nesting, then runs the library parser and turns its exceptions into an error text; Parse turns
 * that text back into a JsonParseError. The getters share one lookup, which treats a value that is
 * not an object like a missing member, so they return the fallback instead of throwing on badly
 * shaped data.
 */
#include "engine/json/Json.h"

#include "engine/json/detail/JsonNumbers.h"

namespace engine {

namespace {

// The result points into the object and is valid only while that object lives unchanged. Checking
// the type first matters for input such as an array, where a lookup by key makes no sense.
const Json* FindMember(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// Depth of the deepest array or object in the text, ignoring brackets inside strings. Stops counting at
// limit+1.
int NestingDepth(std::string_view text, int limit) {
    // For [[1],{"a":"["}] the depth goes 1, 2, 1, 2 and the result is 2, since the bracket in
    // quotes is skipped.
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            // The flag covers exactly one character, so in \\" the second backslash is consumed
            // and the quote still ends the string.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // The right side runs only on a new maximum; it stores that maximum and leaves early
            // once it passes the limit.
            if (++depth > deepest && (deepest = depth) > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closing bracket cannot push the depth below zero; malformed text is left for
            // the parser to report.
            --depth;
        }
    }
    return deepest;
}

// nlohmann's message with its "[json.exception...]" tag and the quoted input ("last read: '...'") taken out:
// the quote may be part of a token or password.
std::string ReaderMessage(std::string_view what) {
    std::string message(what);
    if (message.starts_with("[json.exception.")) {
        auto close = message.find("] ");
        if (close != std::string::npos) message.erase(0, close + 2);
    }
    constexpr std::string_view kQuote = "; last read: '";
    auto quote = message.find(kQuote);
    if (quote != std::string::npos) {
        // Example: "x; last read: 'ab'; expected end of input" becomes "x; expected end of input".
        // The search runs from the back because the quoted input may contain the same marker.
        constexpr std::string_view kExpected = "'; expected ";
        auto expected = message.rfind(kExpected);
        // The + 1 skips the closing apostrophe. Without an expected part, everything from the
        // quote on is dropped.
        std::string rest = expected != std::string::npos && expected >= quote + kQuote.size()
                               ? message.substr(expected + 1)
                               : std::string();
        message.erase(quote);
        message += rest;
    }
    return message;
}

// A function-local static, so the getters can return a reference that outlives the call.
const Json& EmptyObject() {
    static const Json empty = Json::object();
    return empty;
}

const Json& EmptyArray() {
    static const Json empty = Json::array();
    return empty;
}

}  // namespace

ParseResult TryParse(std::string_view text) {
    // Checked before parsing, so text that is too deep is refused without building a tree for it.
    if (NestingDepth(text, kJsonMaxDepth) > kJsonMaxDepth) {
        return {Json(), "nesting deeper than " + std::to_string(kJsonMaxDepth) + " levels"};
    }
    try {
        return {Json::parse(text), {}};
    } catch (const Json::exception& error) {
        return {Json(), ReaderMessage(error.what())};
    }
}

// Throwing form of TryParse, with the same depth limit and the same cleaned message.
Json Parse(std::string_view text) {
    auto parsed = TryParse(text);
    if (!parsed.ok()) throw JsonParseError(parsed.error);
    return std::move(parsed.value);
}

// A member whose value is null counts as present.
bool HasMember(const Json& object, std::string_view key) {
    return FindMember(object, key) != nullptr;
}

// No conversion takes place: a number under the key gives the fallback, not its digits.
std::string GetString(const Json& object, std::string_view key, std::string_view fallback) {
    const Json* member = FindMember(object, key);
    if (member && member->is_string()) return member->get_ref<const std::string&>();
    return std::string(fallback);
}

// The fallback covers both a missing member and one that AsInt cannot turn into an int.
int GetInt(const Json& object, std::string_view key, int fallback) {
    const Json* member = FindMember(object, key);
    return member ? AsInt(*member).value_or(fallback) : fallback;
}

std::int64_t GetInt64(const Json& object, std::string_view key, std::int64_t fallback) {
    const Json* member = FindMember(object, key);
    return member ? AsInt64(*member).value_or(fallback) : fallback;
}

float GetFloat(const Json& object, std::string_view key, float fallback) {
    const Json* member = FindMember(object, key);
    return member ? detail::JsonToFloating<float>(*member).value_or(fallback) : fallback;
}

double GetDouble(const Json& object, std::string_view key, double fallback) {
    const Json* member = FindMember(object, key);
    return member ? detail::JsonToFloating<double>(*member).value_or(fallback) : fallback;
}

bool GetBool(const Json& object, std::string_view key, bool fallback) {
    const Json* member = FindMember(object, key);
    return member && member->is_boolean() ? member->get<bool>() : fallback;
}

// Returns a reference into the argument or to the shared empty object, so the argument must
// outlive the result; do not pass a temporary.
const Json& GetObject(const Json& object, std::string_view key) {
    const Json* member = FindMember(object, key);
    return member && member->is_object() ? *member : EmptyObject();
}

// The same lifetime rule as for GetObject applies.
const Json& GetArray(const Json& object, std::string_view key) {
    const Json* member = FindMember(object, key);
    return member && member->is_array() ? *member : EmptyArray();
}

std::optional<int> AsInt(const Json& value) {
    return detail::JsonToIntegral<int>(value);
}

std::optional<std::int64_t> AsInt64(const Json& value) {
    return detail::JsonToIntegral<std::int64_t>(value);
}

// Strings come out without quotes, booleans capitalised and null as empty text; the rest is
// compact JSON, so [1,2] gives "[1,2]".
std::string ElementText(const Json& value) {
    switch (value.type()) {
        case Json::value_t::string:
            return value.get_ref<const std::string&>();
        case Json::value_t::boolean:
            return value.get<bool>() ? "True" : "False";
        case Json::value_t::null:
        case Json::value_t::discarded:
            return {};
        default:
            return Dump(value);
    }
}

// An indent of -1 writes a single line. Invalid UTF-8 is written as the replacement character,
// where the library's default handler would throw.
std::string Dump(const Json& value, bool indented) {
    return value.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

// Looks only at the first member in iteration order; if that one is not an int the result is
// empty, even when a later one would fit.
std::optional<int> FirstMemberInt(const Json& object) {
    if (!object.is_object() || object.empty()) return std::nullopt;
    return AsInt(object.begin().value());
}

// Members that are not ints are skipped silently: {"a":1,"b":"x","c":3} gives a and c.
std::vector<std::pair<std::string, int>> IntMembers(const Json& object) {
    std::vector<std::pair<std::string, int>> members;
    if (!object.is_object()) return members;
    for (const auto& [name, value] : object.items()) {
        if (auto number = AsInt(value)) members.emplace_back(name, *number);
    }
    return members;
}

}  // namespace engine
