// Points, sizes and rectangles in content units: x runs right, y runs down, and angles turn clockwise.
#pragma once

#include <cmath>
#include <numbers>

namespace engine {

struct Vec2 {
    double x = 0;
    double y = 0;

    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

inline double length(Vec2 vector) {
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

/// The unit vector at an angle from the x axis.
inline Vec2 direction(double angleInRadians) {
    return {std::cos(angleInRadians), std::sin(angleInRadians)};
}

constexpr double toRadians(double degrees) {
    return degrees * (std::numbers::pi / 180);
}

constexpr double toDegrees(double radians) {
    return radians * (180 / std::numbers::pi);
}

/// An upright rectangle, from its top-left to its bottom-right corner.
struct Bounds {
    Vec2 min;
    Vec2 max;

    bool operator==(const Bounds&) const = default;
    [[nodiscard]] constexpr Vec2 size() const { return max - min; }
    [[nodiscard]] constexpr Vec2 centre() const { return (min + max) / 2; }
    [[nodiscard]] constexpr bool contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    [[nodiscard]] constexpr bool overlaps(const Bounds& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

}  // namespace engine
