// The mapping from an object's own coordinates to those of its parent or of the screen.
#pragma once

#include <algorithm>
#include <array>

#include "engine/maths/vec2.h"

namespace engine {

struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns, then moves.
    static Transform placing(Vec2 position, double degrees, Vec2 scale) {
        const Vec2 turn = degrees == 0 ? Vec2{1, 0} : direction(toRadians(degrees));
        return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
    }

    Vec2 operator()(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }

    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const {
        const Transform turnOnly{xAxis, yAxis, {}};
        return {turnOnly(inner.xAxis), turnOnly(inner.yAxis), (*this)(inner.origin)};
    }

    /// Clockwise from the top left.
    [[nodiscard]] std::array<Vec2, 4> corners(const Bounds& box) const {
        return {(*this)(box.min), (*this)({box.max.x, box.min.y}), (*this)(box.max), (*this)({box.min.x, box.max.y})};
    }

    /// The smallest upright rectangle that holds `box` once it is transformed.
    [[nodiscard]] Bounds around(const Bounds& box) const {
        const Vec2 half = box.size() / 2;
        const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                         std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
        const Vec2 centre = (*this)(box.centre());
        return {centre - reach, centre + reach};
    }

    [[nodiscard]] Vec2 scale() const { return {length(xAxis), length(yAxis)}; }
};

inline Bounds merged(const Bounds& a, const Bounds& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

}  // namespace engine
