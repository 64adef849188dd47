// Small helpers for numbers, angles, lists and texts.
#pragma once

#include <iterator>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "engine/maths/vec2.h"

namespace core {

/// The remainder with the divisor's sign, fraction kept.
double flooredMod(double value, double divisor);

/// The nearest whole number. A half goes up, below zero too.
int roundHalfUp(double value);

/// `a - b` in degrees, wrapped once: from -180 to 180 for angles that are within a turn of each other.
double smallestAngleDiff(double a, double b);

/// The bearing from one point to another in degrees: 0 up, 90 right, -90 left, 180 down, and 0 for equal points.
double angleBetween(engine::Vec2 from, engine::Vec2 to);

/// The pieces between the separators, empty ones included.
std::vector<std::string> explode(std::string_view text, std::string_view separator);

template <typename List>
auto sum(const List& list) {
    return std::accumulate(std::begin(list), std::end(list), typename List::value_type{});
}

template <typename List>
double average(const List& list) {
    return static_cast<double>(sum(list)) / static_cast<double>(std::size(list));
}

}  // namespace core
