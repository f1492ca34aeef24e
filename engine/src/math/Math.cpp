/*
 * Implements interpolation, rotation and colour conversion for the math types. Quaternion
 * operations other than normalized and Angle take their inputs as they are, so rotating, comparing
 * and extracting angles expect unit length. Euler and eulerAngles share one rotation order and
 * must change together. Colour text passes through the 8-bit form in both directions, which rounds
 * channels to steps of 1/255.
 */
#include <cmath>
#include <cstdio>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

// Clamping keeps the result between the ends: t = 1.5 gives b, where LerpUnclamped would
// overshoot.
Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}
Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

// A quaternion holds half the angle: 90 degrees about (0, 1, 0) gives about (0, 0.707, 0, 0.707).
// The axis is normalized first, so its length does not scale the rotation.
Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

// The rightmost factor acts first on a vector: z, then x, then y.
Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    return AngleAxis(yDeg, Vector3::up()) * AngleAxis(xDeg, Vector3::right()) *
           AngleAxis(zDeg, Vector3::forward());
}

// Hamilton product, which is not commutative; a * b applies b first and then a.
Quaternion Quaternion::operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Expands q * v * conjugate(q) into two cross products, which costs less than two full quaternion
// products. It holds only for unit quaternions.
Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::normalized() const {
    float m = std::sqrt(Dot(*this, *this));
    // A length near zero has no direction to keep, so it becomes the identity and the division is
    // avoided.
    return m < 1e-6f ? identity() : Quaternion{x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    // q and -q are the same rotation; flipping b when the dot product is negative takes the
    // shorter way round.
    float sign = Dot(a, b) < 0 ? -1.0f : 1.0f;
    return Quaternion{a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t,
                      a.z + (sign * b.z - a.z) * t, a.w + (sign * b.w - a.w) * t}
        .normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float cosTheta = Dot(a, b);
    if (cosTheta < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    // For nearly equal rotations sin(theta) approaches zero and the divisions below lose
    // precision, so the normalized linear blend takes over.
    if (cosTheta > 0.9995f) return Lerp(a, b, t);
    float theta = std::acos(cosTheta);
    // With cosTheta 0.5, theta is 60 degrees; at t = 0.5 both weights are sin(30)/sin(60), about
    // 0.577.
    float sa = std::sin((1 - t) * theta) / std::sin(theta);
    float sb = std::sin(t * theta) / std::sin(theta);
    return {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value treats q and -q alike, and the cap at 1 keeps rounding from handing acos
    // a value outside its domain.
    float dot = std::fmin(std::fabs(Dot(a.normalized(), b.normalized())), 1.0f);
    // A dot of 0.7071 gives 45 degrees, doubled to 90. Angles below about 0.16 degrees read as 0.
    return dot > 0.999999f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

// Compares rotations, not components: q equals -q. Values that are not of unit length break the
// threshold.
bool Quaternion::operator==(Quaternion o) const {
    return std::fabs(Dot(*this, o)) > 0.999999f;
}

Vector3 Quaternion::eulerAngles() const {
    // Rotation matrix entries of R = Ry * Rx * Rz.
    float m00 = 1 - 2 * (y * y + z * z), m02 = 2 * (x * z + w * y);
    float m10 = 2 * (x * y + w * z), m11 = 1 - 2 * (x * x + z * z), m12 = 2 * (y * z - w * x);
    float m20 = 2 * (x * z - w * y), m22 = 1 - 2 * (x * x + y * y);
    // In this order m12 is -sin(x); the clamp absorbs rounding before asin.
    float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ex = std::asin(sx), ey, ez;
    if (std::fabs(sx) < 0.99999f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // With x at +90 or -90 degrees, y and z turn about the same axis and cannot be told apart,
        // so z is set to 0 and y carries the whole turn.
        ey = std::atan2(-m20, m00);
        ez = 0;
    }
    auto wrap = [](float radians) {
        float d = radians * Mathf::Rad2Deg;
        d = std::fmod(d, 360.0f);
        // Moves angles into 0 to 360, so -90 becomes 270; values within rounding of 360 become 0.
        if (d < 0) d += 360.0f;
        return d >= 359.9999f ? 0.0f : d;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

Color::Color(Color32 c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

Color32::Color32(Color c) {
    // Clamped, then rounded to nearest: 0.5 gives 127.5 and so 128.
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    r = byte(c.r);
    g = byte(c.g);
    b = byte(c.b);
    a = byte(c.a);
}

Color Color::LerpUnclamped(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Color Color::Lerp(Color a, Color b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

bool Color::operator==(const Color& o) const {
    return std::fabs(r - o.r) < 1e-5f && std::fabs(g - o.g) < 1e-5f && std::fabs(b - o.b) < 1e-5f &&
           std::fabs(a - o.a) < 1e-5f;
}

// Accepts six or eight hex digits, with or without a leading #. "#FF8000" gives 255, 128, 0 and
// the preset alpha 255. On failure out is left unchanged.
bool Color::TryParseHtml(const std::string& text, Color& out) {
    std::string hex = !text.empty() && text[0] == '#' ? text.substr(1) : text;
    if (hex.size() != 6 && hex.size() != 8) return false;
    unsigned value[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned byte = 0;
        for (std::size_t k = i; k < i + 2; ++k) {
            char c = hex[k];
            unsigned digit;
            if (c >= '0' && c <= '9')
                digit = static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                digit = static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                digit = static_cast<unsigned>(c - 'A' + 10);
            else
                return false;
            byte = byte * 16 + digit;
        }
        value[i / 2] = byte;
    }
    out = Color32(static_cast<std::uint8_t>(value[0]), static_cast<std::uint8_t>(value[1]),
                  static_cast<std::uint8_t>(value[2]), static_cast<std::uint8_t>(value[3]));
    return true;
}

std::string Color::ToHtmlRGBA() const {
    Color32 c(*this);
    // Eight digits and the terminator need nine bytes. The text has no leading #.
    char buffer[10];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return buffer;
}

}  // namespace engine
