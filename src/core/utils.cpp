/*
 * Plain functions of their arguments for rounding, bearings and splitting text, with no state
 * between calls.
 */
#include "core/utils.h"

#include <cmath>

namespace core {

// -1 by 360 floors the quotient to -1 and gives 359, where std::fmod would give -1.
double flooredMod(double value, double divisor) {
    return value - std::floor(value / divisor) * divisor;
}

int roundHalfUp(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

double smallestAngleDiff(double a, double b) {
    const double difference = a - b;
    if (difference > 180) return difference - 360;
    if (difference < -180) return difference + 360;
    return difference;
}

double angleBetween(engine::Vec2 from, engine::Vec2 to) {
    if (from.x == to.x) return to.y > from.y ? 180 : 0;
    const double slope = engine::toDegrees(std::atan((to.y - from.y) / (to.x - from.x)));
    // The arctangent spans only -90 to 90, so the side picks the half: (0, 0) to (1, 1) is 45 + 90
    // = 135.
    return from.x < to.x ? slope + 90 : slope - 90;
}

std::vector<std::string> explode(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match at 0 for ever, so the text then comes back whole.
    while (!separator.empty()) {
        const auto match = text.find(separator);
        if (match == std::string_view::npos) break;
        pieces.emplace_back(text.substr(0, match));
        text.remove_prefix(match + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

}  // namespace core
