#pragma once
// JSON records: a plain struct whose fields are declared once, then written and read as JSON objects.
//
//   struct Item { std::string name; int level = 1; };
//   TERN_RECORD(Item, name, level);
//
//   struct Reward {
//       std::string kind = "gold";
//       int amount = 0;
//       std::optional<Item> bonus;   // absent stays detectably absent
//       std::vector<int> ids;
//   };
//   TERN_RECORD(Reward, kind, amount, bonus, ids);
//
//   ToJsonText(Reward{})                   {"kind":"gold","amount":0,"ids":[]}
//   Reward reward;
//   if (auto read = FromJsonText(text, reward); !read.ok()) Log::Warning("reward: " + read.ErrorText());
//
// Writing: members in the order TERN_RECORD lists them, under the field names; an empty optional is left out.
// Reading never throws on input and follows these rules:
//   - an absent or null member keeps the field's value (its default); unknown members are ignored;
//   - a member of the wrong kind keeps the field's value and is reported in the result ("amount: expected an
//     integer, got string"); the other fields are still read;
//   - integer fields take integers (or integral floats like 3.0) that the field holds exactly; 3.5, or 1e10
//     for an int, is reported and the field kept (no rounding, no wrap). Float and double fields take any
//     number, bool fields only true/false, string fields only strings (no coercion between kinds);
//   - a vector takes an array whose elements all read; otherwise the field keeps its value and the first bad
//     element is reported. Wrong members inside a nested record are reported, and that record is still kept;
//   - a Json field takes any value as it is.
//
// TERN_RECORD goes at namespace scope in the struct's own namespace, after the struct, with every field that
// is part of the JSON form. It also defines to_json/from_json, so `Json json = reward;` and
// `json.get<Reward>()` work; get() reads by the same rules and drops the report.
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/json/Json.h"
#include "engine/json/detail/JsonNumbers.h"

namespace engine {

// A struct declared with TERN_RECORD.
template <typename T>
concept JsonRecord = requires {
    TernwickRecordFields(static_cast<const T*>(nullptr));
};

// What FromJson found wrong: one line per field that kept its value because of its kind, in reading order.
// Lines name the path ("bonus.level", "rows[2].id") and the kinds, never the values.
struct JsonReadResult {
    static constexpr std::size_t kMaxErrors = 20;  // further errors are only counted

    std::vector<std::string> errors;
    std::size_t omitted = 0;

    bool ok() const { return errors.empty(); }
    // The errors joined by "; ", for one log line.
    std::string ErrorText() const;
};

template <JsonRecord T>
Json ToJson(const T& record);
template <JsonRecord T>
std::string ToJsonText(const T& record, bool indented = false);

// Reads `json` into `record` by the rules above. A value that is not an object changes nothing and is
// reported.
template <JsonRecord T>
JsonReadResult FromJson(const Json& json, T& record);
// Parses and reads; a parse error changes nothing and is reported with the reader's message.
template <JsonRecord T>
JsonReadResult FromJsonText(std::string_view text, T& record);

}  // namespace engine

// ---- implementation ----

namespace engine::detail {

template <typename Record, typename Member>
struct RecordField {
    const char* name;
    Member Record::*member;
};

template <typename Record, typename Member>
constexpr RecordField<Record, Member> Field(const char* name, Member Record::*member) {
    return {name, member};
}

template <typename... Fields>
constexpr auto MakeRecordFields(int, Fields... fields) {
    return std::tuple<Fields...>(fields...);
}

template <typename T>
inline constexpr bool kIsOptional = false;
template <typename T>
inline constexpr bool kIsOptional<std::optional<T>> = true;
template <typename T>
inline constexpr bool kIsVector = false;
template <typename T, typename A>
inline constexpr bool kIsVector<std::vector<T, A>> = true;

// One step of the path to a member, kept on the stack; rendered only when something is reported.
struct JsonPath {
    const JsonPath* parent = nullptr;
    std::string_view name;
    std::size_t index = 0;
    bool isIndex = false;
};

class RecordReader {
public:
    explicit RecordReader(JsonReadResult& result) : result_(result) {}

    // Both report and return false.
    bool WrongKind(const JsonPath& path, std::string_view expected, const Json& found);
    bool OutOfRange(const JsonPath& path, std::string_view kind);

    // Reads `json` into `out`; false (and reported) when `json` is not of the field's kind.
    template <typename T>
    bool Read(const Json& json, T& out, const JsonPath& path);

    template <typename T>
    void ReadFields(const Json& object, T& record, const JsonPath& path);

private:
    void Report(const JsonPath& path, std::string text);

    JsonReadResult& result_;
};

template <typename T>
void WriteValue(Json& out, const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> || std::is_same_v<T, Json> ||
                  std::is_same_v<T, double>) {
        out = value;
    } else if constexpr (std::integral<T>) {
        out = value;
    } else if constexpr (std::is_same_v<T, float>) {
        out = WidenFloat(value);
    } else if constexpr (kIsOptional<T>) {
        if (value)
            WriteValue(out, *value);
        else
            out = nullptr;
    } else if constexpr (kIsVector<T>) {
        out = Json::array();
        for (const auto& element : value) {
            WriteValue(out.emplace_back(), static_cast<const typename T::value_type&>(element));
        }
    } else if constexpr (JsonRecord<T>) {
        out = Json::object();
        std::apply(
            [&](const auto&... fields) {
                (
                    [&] {
                        const auto& member = value.*(fields.member);
                        if constexpr (kIsOptional<std::remove_cvref_t<decltype(member)>>) {
                            if (!member) return;
                        }
                        WriteValue(out[fields.name], member);
                    }(),
                    ...);
            },
            TernwickRecordFields(static_cast<const T*>(nullptr)));
    } else {
        static_assert(sizeof(T) == 0, "this field type has no JSON form (see JsonRecord.h for the kinds)");
    }
}

template <typename T>
bool RecordReader::Read(const Json& json, T& out, const JsonPath& path) {
    if constexpr (std::is_same_v<T, Json>) {
        out = json;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return WrongKind(path, "a boolean", json);
        out = json.get<bool>();
    } else if constexpr (std::integral<T>) {
        if (!json.is_number()) return WrongKind(path, "an integer", json);
        auto number = JsonToIntegral<T>(json);
        if (!number) return OutOfRange(path, "an integer");
        out = *number;
    } else if constexpr (std::floating_point<T>) {
        if (!json.is_number()) return WrongKind(path, "a number", json);
        auto number = JsonToFloating<T>(json);
        if (!number) return OutOfRange(path, "a number");
        out = *number;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return WrongKind(path, "a string", json);
        out = json.get_ref<const std::string&>();
    } else if constexpr (kIsOptional<T>) {
        if (json.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type value{};
        if (!Read(json, value, path)) return false;
        out = std::move(value);
    } else if constexpr (kIsVector<T>) {
        if (!json.is_array()) return WrongKind(path, "an array", json);
        T values;
        values.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            typename T::value_type value{};
            if (!Read(json[i], value, JsonPath{&path, {}, i, true})) return false;
            values.push_back(std::move(value));
        }
        out = std::move(values);
    } else if constexpr (JsonRecord<T>) {
        if (!json.is_object()) return WrongKind(path, "an object", json);
        ReadFields(json, out, path);
    } else {
        static_assert(sizeof(T) == 0, "this field type has no JSON form (see JsonRecord.h for the kinds)");
    }
    return true;
}

template <typename T>
void RecordReader::ReadFields(const Json& object, T& record, const JsonPath& path) {
    std::apply(
        [&](const auto&... fields) {
            (
                [&] {
                    auto found = object.find(std::string_view(fields.name));
                    if (found == object.end() || found->is_null()) return;
                    auto& member = record.*(fields.member);
                    std::remove_cvref_t<decltype(member)> value = member;
                    if (Read(*found, value, JsonPath{&path, fields.name})) member = std::move(value);
                }(),
                ...);
        },
        TernwickRecordFields(static_cast<const T*>(nullptr)));
}

}  // namespace engine::detail

namespace engine {

template <JsonRecord T>
Json ToJson(const T& record) {
    Json json;
    detail::WriteValue(json, record);
    return json;
}

template <JsonRecord T>
std::string ToJsonText(const T& record, bool indented) {
    return Dump(ToJson(record), indented);
}

template <JsonRecord T>
JsonReadResult FromJson(const Json& json, T& record) {
    JsonReadResult result;
    detail::RecordReader reader(result);
    detail::JsonPath root;
    if (!json.is_object())
        reader.WrongKind(root, "an object", json);
    else
        reader.ReadFields(json, record, root);
    return result;
}

template <JsonRecord T>
JsonReadResult FromJsonText(std::string_view text, T& record) {
    auto parsed = TryParse(text);
    if (!parsed.ok()) {
        JsonReadResult result;
        result.errors.push_back(std::move(parsed.error));
        return result;
    }
    return FromJson(parsed.value, record);
}

}  // namespace engine

// ---- TERN_RECORD(Type, field...) ----

#define TERN_RECORD_PARENS_ ()
// Each level rescans four times the one below: 256 rescans, so up to 256 fields (the helper re-arms itself
// once per rescan).
#define TERN_RECORD_EXPAND_(...) \
    TERN_RECORD_EXPAND3_(TERN_RECORD_EXPAND3_(TERN_RECORD_EXPAND3_(TERN_RECORD_EXPAND3_(__VA_ARGS__))))
#define TERN_RECORD_EXPAND3_(...) \
    TERN_RECORD_EXPAND2_(TERN_RECORD_EXPAND2_(TERN_RECORD_EXPAND2_(TERN_RECORD_EXPAND2_(__VA_ARGS__))))
#define TERN_RECORD_EXPAND2_(...) \
    TERN_RECORD_EXPAND1_(TERN_RECORD_EXPAND1_(TERN_RECORD_EXPAND1_(TERN_RECORD_EXPAND1_(__VA_ARGS__))))
#define TERN_RECORD_EXPAND1_(...) \
    TERN_RECORD_EXPAND0_(TERN_RECORD_EXPAND0_(TERN_RECORD_EXPAND0_(TERN_RECORD_EXPAND0_(__VA_ARGS__))))
#define TERN_RECORD_EXPAND0_(...) __VA_ARGS__
// ", ::engine::detail::Field("a", &TernRecord_::a), ::engine::detail::Field("b", &TernRecord_::b)"
#define TERN_RECORD_FIELDS_(...) __VA_OPT__(TERN_RECORD_EXPAND_(TERN_RECORD_FIELDS_HELPER_(__VA_ARGS__)))
#define TERN_RECORD_FIELDS_HELPER_(field, ...)             \
    , ::engine::detail::Field(#field, &TernRecord_::field) \
          __VA_OPT__(TERN_RECORD_FIELDS_AGAIN_ TERN_RECORD_PARENS_(__VA_ARGS__))
#define TERN_RECORD_FIELDS_AGAIN_() TERN_RECORD_FIELDS_HELPER_

#define TERN_RECORD(Type, ...)                                                         \
    [[maybe_unused]] inline constexpr auto TernwickRecordFields(const Type*) {         \
        using TernRecord_ [[maybe_unused]] = Type;                                     \
        return ::engine::detail::MakeRecordFields(0 TERN_RECORD_FIELDS_(__VA_ARGS__)); \
    }                                                                                  \
    [[maybe_unused]] inline void to_json(::engine::Json& json, const Type& record) {   \
        json = ::engine::ToJson(record);                                               \
    }                                                                                  \
    [[maybe_unused]] inline void from_json(const ::engine::Json& json, Type& record) { \
        ::engine::FromJson(json, record);                                              \
    }                                                                                  \
    static_assert(true)
