/// The small geometry of a flat game. Everywhere x runs right, y runs up and angles are degrees,
/// anticlockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>

namespace tusk {

using Vec2 = glm::vec2;

inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// Not clamped, so that an easing may overshoot.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float LengthSquared(Vec2 v) {
    return Dot(v, v);
}
inline float Length(Vec2 v) {
    return std::sqrt(Dot(v, v));
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
inline float AngleOf(Vec2 v) {
    return Degrees(std::atan2(v.y, v.x));
}
inline Vec2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

/// A vector too short to have a direction gives zero.
inline Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec2{};
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    const float distance = Distance(from, to);
    return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

/// Rounds to the nearest integer, a half to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    Vec2 Nearest(Vec2 p) const { return {std::clamp(p.x, min.x, max.x), std::clamp(p.y, min.y, max.y)}; }
    Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    bool operator==(const Rect&) const = default;
};

/// A change of coordinates: where the two axes and the origin end up.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{};

    /// Scales, then turns, then moves.
    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
        const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
        return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
    }

    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 operator*(Vec2 point) const { return origin + Vector(point); }
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.x), Vector(inner.y), *this * inner.origin};
    }

    /// The upright rectangle that holds the transformed one.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.Size();
        return Rect::Around(*this * rect.Centre(), {std::abs(x.x) * size.x + std::abs(y.x) * size.y,
                                                    std::abs(x.y) * size.x + std::abs(y.y) * size.y});
    }

    /// A collapsed transform has no inverse, and gives one that sends every point to zero.
    Affine Inverse() const {
        const float area = x.x * y.y - x.y * y.x;
        if (area == 0) return {{}, {}, {}};
        Affine inverse{Vec2{y.y, -x.y} / area, Vec2{-y.x, x.x} / area, {}};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }
};

/// Channels run from 0 to 1, and alpha is not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromHex(unsigned rgba) {
        const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
        return {channel(24), channel(16), channel(8), channel(0)};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};

}  // namespace tusk
