/*
 * Converts between RGB and HSL by way of chroma, the distance between the highest and the lowest
 * component. Going to RGB, a pure hue is built at that chroma and then lifted evenly to the
 * lightness. Going back, the highest component tells which part of the colour circle the hue lies
 * in.
 */
#include "core/colour.h"

#include <algorithm>
#include <cmath>

#include "core/utils.h"

namespace core {
namespace {

// A NaN fails these comparisons too, so it counts as out of range.
bool isInRange(HslColour colour) {
    return colour.h >= 0 && colour.h <= 360 && colour.s >= 0 && colour.s <= 1 && colour.l >= 0 && colour.l <= 1;
}

/// The hue at a chroma, before lightness is added. A sextant is 60 degrees.
RgbColour pureHue(double sextant, double chroma) {
    // Rises and falls between 0 and the chroma as the hue crosses each pair of sextants. Hue 30 is
    // sextant 0.5, which at chroma 1 gives 0.5, so the colour is {1, 0.5, 0}.
    const double between = chroma * (1 - std::abs(flooredMod(sextant, 2) - 1));
    if (sextant < 1) return {chroma, between, 0};
    if (sextant < 2) return {between, chroma, 0};
    if (sextant < 3) return {0, chroma, between};
    if (sextant < 4) return {0, between, chroma};
    if (sextant < 5) return {between, 0, chroma};
    // Also takes hue 360: sextant 6 makes `between` 0, which gives the same red as hue 0.
    return {chroma, 0, between};
}

double hueOf(RgbColour colour, double highest, double chroma) {
    // A grey has no hue, and the divisions below would be by zero.
    if (chroma <= 0) return 0;
    // Starts from blue as the highest. The second conditions settle ties: for yellow {1, 1, 0} the
    // red line is passed over and the green one gives 2 - 1 = 1, which is 60 degrees.
    double sextant = 4 + (colour.r - colour.g) / chroma;
    if (highest == colour.r && highest != colour.g) sextant = (colour.g - colour.b) / chroma;
    if (highest == colour.g && highest != colour.b) sextant = 2 + (colour.b - colour.r) / chroma;
    const double turns = sextant / 6;
    return (turns < 0 ? turns + 1 : turns) * 360;
}

}  // namespace

RgbColour HSLtoRGB(HslColour colour, double alpha) {
    if (!isInRange(colour)) return engine::black.withAlpha(alpha);
    const double chroma = (1 - std::abs(2 * colour.l - 1)) * colour.s;
    const RgbColour pure = pureHue(colour.h / 60, chroma);
    // With lightness 0.75 and saturation 1 the chroma is 0.5 and the lift 0.5, so hue 0 becomes
    // {1, 0.5, 0.5}.
    const double lift = colour.l - chroma / 2;
    return {pure.r + lift, pure.g + lift, pure.b + lift, alpha};
}

HslColour rgb_to_hsl(RgbColour colour) {
    const auto [lowest, highest] = std::minmax({colour.r, colour.g, colour.b});
    const double chroma = highest - lowest;
    const double lightness = (lowest + highest) / 2;
    double saturation = 0;
    // Black and white match neither line and keep saturation 0, as the divisor would be 0 for
    // both.
    if (lightness > 0 && lightness < 0.5) saturation = chroma / (highest + lowest);
    if (lightness >= 0.5 && lightness < 1) saturation = chroma / (2 - highest - lowest);
    // Rounding can leave a full saturation just above 1, which would come back from HSLtoRGB as black.
    return {hueOf(colour, highest, chroma), std::min(saturation, 1.0), lightness};
}

}  // namespace core
