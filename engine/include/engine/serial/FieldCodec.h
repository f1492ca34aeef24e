/*
 * Turns component fields into Json and back, and copies them between an object and its clone, with
 * the compiler picking a codec from the field's type. TypeBuilder wraps each codec's Save, Load
 * and Copy into the FieldInfo functions. Plain values are converted on the spot, while references
 * go through the SerialWriter or SerialReader, and through the CloneMap when cloning. Vectors hand
 * each element to the element type's own codec, so references inside them take the same path. A
 * value of the wrong shape is reported through Mismatch and loading carries on.
 */
#pragma once
// How each field type is written to a file, read back, and copied by Instantiate.
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/json/JsonFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/object/Ref.h"

namespace engine {

class SerialWriter {
public:
    virtual ~SerialWriter() = default;
    // A reference as the file writes it: a path inside the file, an asset name, or null.
    virtual Json RefToJson(const Object* target) = 0;
};

class SerialReader {
public:
    virtual ~SerialReader() = default;
    // Resolves a written reference once every object of the file exists. `accept` is offered the referenced
    // game object, then each of its components, and returns true for the one it takes.
    virtual void ResolveRef(const Json& value, std::function<bool(Object*)> accept) = 0;
    // A value that does not fit its field: logged once with the field's place, the field keeps its value.
    virtual void Mismatch(const std::string& what) = 0;
};

// The primary template stays undefined, so a field of an unsupported type fails to compile. Its
// second parameter defaults to void in TypeRegistry.h, which includes this header at its end; a
// default may not be given twice.
template <typename T, typename>
struct FieldCodec;

namespace detail {
// Json converts vectors by itself, so the record codec tests this to leave them to the vector
// codec, which handles references.
template <typename T>
inline constexpr bool IsVector = false;
template <typename T, typename A>
inline constexpr bool IsVector<std::vector<T, A>> = true;
}  // namespace detail

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_same_v<T, std::string>>> {
    static Json Save(const T& value, SerialWriter&) { return value; }
    static void Load(T& value, const Json& in, SerialReader& reader) {
        // bool also counts as an integral type, so it has to be tested before the integer branch.
        if constexpr (std::is_same_v<T, bool>) {
            if (in.is_boolean())
                value = in.get<bool>();
            else
                reader.Mismatch("expected a boolean");
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (in.is_string())
                value = in.get<std::string>();
            else
                reader.Mismatch("expected a string");
        } else if constexpr (std::is_integral_v<T>) {
            // 45.0 is refused because it is stored as a float. For an 8-bit unsigned field, 300
            // fails the upper bound and -1 the lower. Unsigned numbers are compared as uint64:
            // 9223372036854775808 read as int64 would turn negative and slip under an int64
            // field's maximum.
            if (in.is_number_integer() && in.get<std::int64_t>() >= std::numeric_limits<T>::min() &&
                (in.is_number_unsigned()
                     ? in.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<T>::max())
                     : in.get<std::int64_t>() <= std::int64_t(std::numeric_limits<T>::max())))
                value = in.get<T>();
            else
                reader.Mismatch("expected an integer in range");
        } else {
            // Whole numbers are accepted too, so 45 loads into a float field.
            if (in.is_number())
                value = in.get<T>();
            else
                reader.Mismatch("expected a number");
        }
    }
    static void Copy(const T& from, T& to, const CloneMap&) { to = from; }
};

// Enumerators are written as numbers, so renumbering them changes what existing files mean.
template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    using U = std::underlying_type_t<T>;
    static Json Save(const T& value, SerialWriter&) { return static_cast<std::int64_t>(value); }
    static void Load(T& value, const Json& in, SerialReader& reader) {
        if (in.is_number_integer())
            value = static_cast<T>(in.get<U>());
        else
            reader.Mismatch("expected an enumeration number");
    }
    static void Copy(const T& from, T& to, const CloneMap&) { to = from; }
};

namespace detail {
// Math types are arrays of floats.
template <typename T, std::size_t N>
struct FloatArrayCodec {
    static Json Save(const T& value, SerialWriter&) {
        // T must be exactly N floats in a row, without padding or other members. Their declaration
        // order is the order in the file.
        const float* f = reinterpret_cast<const float*>(&value);
        Json out = Json::array();
        for (std::size_t i = 0; i < N; ++i) out.push_back(f[i]);
        return out;
    }
    static void Load(T& value, const Json& in, SerialReader& reader) {
        // Everything is checked before the first write, so [1, "a", 3] leaves a Vector3 as it was,
        // not half changed.
        if (!in.is_array() || in.size() != N)
            return reader.Mismatch("expected an array of " + std::to_string(N));
        for (auto& element : in)
            if (!element.is_number()) return reader.Mismatch("expected numbers");
        float* f = reinterpret_cast<float*>(&value);
        for (std::size_t i = 0; i < N; ++i) f[i] = in[i].get<float>();
    }
    static void Copy(const T& from, T& to, const CloneMap&) { to = from; }
};
}  // namespace detail

template <>
struct FieldCodec<Vector2> : detail::FloatArrayCodec<Vector2, 2> {};
template <>
struct FieldCodec<Vector3> : detail::FloatArrayCodec<Vector3, 3> {};
template <>
struct FieldCodec<Vector4> : detail::FloatArrayCodec<Vector4, 4> {};
template <>
struct FieldCodec<Quaternion> : detail::FloatArrayCodec<Quaternion, 4> {};
template <>
struct FieldCodec<Rect> : detail::FloatArrayCodec<Rect, 4> {};

// Colours are "#RRGGBBAA" text or an array of four floats.
template <>
struct FieldCodec<Color> {
    static Json Save(const Color& value, SerialWriter&) { return "#" + value.ToHtmlRGBA(); }
    static void Load(Color& value, const Json& in, SerialReader& reader) {
        if (in.is_string()) {
            if (!Color::TryParseHtml(in.get<std::string>(), value))
                reader.Mismatch("expected a colour #RRGGBB[AA]");
            return;
        }
        detail::FloatArrayCodec<Color, 4>::Load(value, in, reader);
    }
    static void Copy(const Color& from, Color& to, const CloneMap&) { to = from; }
};

template <typename T>
struct FieldCodec<Ref<T>> {
    static Json Save(const Ref<T>& value, SerialWriter& writer) { return writer.RefToJson(value.Get()); }
    static void Load(Ref<T>& value, const Json& in, SerialReader& reader) {
        if (in.is_null()) {
            // An explicit null clears the field, even one with a default; a reference that finds
            // no match leaves it alone.
            value = nullptr;
            return;
        }
        // The callback keeps the field's address and may run after Load returns, so the field must
        // not move before then. A Ref<Transform> declines the game object offered first and takes
        // its transform.
        reader.ResolveRef(in, [&value](Object* object) {
            T* typed = dynamic_cast<T*>(object);
            if (typed) value = Ref<T>(typed);
            return typed != nullptr;
        });
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, const CloneMap& map) {
        // A target inside the cloned tree becomes its clone; one outside stays shared, and null
        // stays null.
        to = Ref<T>(dynamic_cast<T*>(map.Map(from.Get())));
    }
};

template <typename T>
struct FieldCodec<std::vector<T>> {
    static Json Save(const std::vector<T>& value, SerialWriter& writer) {
        Json out = Json::array();
        for (auto& element : value) out.push_back(FieldCodec<T>::Save(element, writer));
        return out;
    }
    static void Load(std::vector<T>& value, const Json& in, SerialReader& reader) {
        if (!in.is_array()) return reader.Mismatch("expected an array");
        // Clearing first gives every element a fresh default: [1, "x", 3] loads into integers as
        // 1, 0, 3 with one mismatch. The full size is set before any element loads, because
        // pending references hold element addresses.
        value.clear();
        value.resize(in.size());
        for (std::size_t i = 0; i < in.size(); ++i) FieldCodec<T>::Load(value[i], in[i], reader);
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CloneMap& map) {
        to.resize(from.size());
        // Elements are copied singly, as assigning the whole vector would leave its references
        // pointing at the originals.
        for (std::size_t i = 0; i < from.size(); ++i) FieldCodec<T>::Copy(from[i], to[i], map);
    }
};

// Records: any other type that converts to and from Json (nlohmann's to_json / from_json). References inside
// records are not remapped by Instantiate.
template <typename T>
    struct FieldCodec < T,
    std::enable_if_t < !std::is_arithmetic_v<T> && !std::is_enum_v<T> && !std::is_same_v<T, std::string> &&
        !detail::IsVector<T> && std::is_convertible_v<T, Json> && requires(const Json& j) {
    // Without the exclusions above, a std::string would match two specialisations and be
    // ambiguous.
    j.template get<T>();
} >> {static Json Save(const T& value, SerialWriter&){return Json(value);
}  // namespace engine
static void Load(T& value, const Json& in, SerialReader& reader) {
    try {
        // A failed conversion throws before the assignment, so the field keeps its value.
        value = in.template get<T>();
    } catch (const std::exception& error) {
        reader.Mismatch(error.what());
    }
}
static void Copy(const T& from, T& to, const CloneMap&) {
    to = from;
}
}
;

}  // namespace engine
