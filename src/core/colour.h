// Colours by component or by hue, and the way from one to the other.
#pragma once

#include "engine/maths/colour.h"

namespace core {

using RgbColour = engine::Colour;

struct HslColour {
    double h = 0;  ///< Degrees, 0 to 360.
    double s = 0;  ///< 0 to 1.
    double l = 0;  ///< 0 to 1.

    bool operator==(const HslColour&) const = default;
};

inline constexpr double colour255 = 1.0 / 255;

/// A colour written with components from 0 to 255.
constexpr RgbColour rgb255(double r, double g, double b) {
    return {r * colour255, g * colour255, b * colour255};
}

/// Black when the hue, saturation or lightness is out of range.
RgbColour HSLtoRGB(HslColour colour, double alpha = 1);

HslColour rgb_to_hsl(RgbColour colour);

}  // namespace core
