#pragma once
// Colours: float RGBA in [0, 1] and 8-bit RGBA.
#include <cstdint>
#include <string>

namespace engine {

struct Color32;

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    Color(Color32 c);  // NOLINT: implicit, as in the engine

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color grey() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }

    static Color Lerp(Color a, Color b, float t);
    static Color LerpUnclamped(Color a, Color b, float t);
    // "#RRGGBB" or "#RRGGBBAA" (the '#' optional); false on anything else, leaving `out` unchanged.
    static bool TryParseHtml(const std::string& text, Color& out);
    std::string ToHtmlRGBA() const;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color& o) const;
};

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    Color32(Color c);  // NOLINT: implicit, as in the engine
    bool operator==(const Color32&) const = default;
};

}  // namespace engine
