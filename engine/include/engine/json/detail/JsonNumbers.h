#pragma once
// Exact number conversions shared by the tolerant readers and JSON records. Not part of the public API.
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "engine/json/Json.h"

namespace engine::detail {

// An integer or an integral float that the target type holds exactly; nullopt for anything else.
template <std::integral T>
std::optional<T> JsonToIntegral(const Json& value) {
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        if (std::in_range<T>(number)) return static_cast<T>(number);
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        auto number = value.get<std::int64_t>();
        if (std::in_range<T>(number)) return static_cast<T>(number);
        return std::nullopt;
    }
    if (value.is_number_float()) {
        double number = value.get<double>();
        if (!std::isfinite(number) || std::trunc(number) != number) return std::nullopt;
        const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
        const double low = std::is_signed_v<T> ? -limit : 0.0;
        if (number < low || number >= limit) return std::nullopt;
        return static_cast<T>(number);
    }
    return std::nullopt;
}

// Any number, as a float or double; nullopt when it is not a number or lies outside the type's range.
template <std::floating_point T>
std::optional<T> JsonToFloating(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    double number = value.get<double>();
    if (std::isfinite(number) && std::fabs(number) > static_cast<double>(std::numeric_limits<T>::max())) {
        return std::nullopt;
    }
    return static_cast<T>(number);
}

// The double whose shortest text is the float's shortest text, so 0.1f is written as 0.1, not 0.100000001.
inline double WidenFloat(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, value);
    double wide = 0.0;
    std::from_chars(text, written.ptr, wide);
    return wide;
}

}  // namespace engine::detail
