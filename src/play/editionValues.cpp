/*
 * Holds two constant tables, one per look of the play scene, and lends out a reference to the one
 * that an edition calls for. The colour rules in them are lambdas without captures, which convert
 * to the plain function pointers of `EditionValues` and so can sit in a constexpr table. The
 * tables last as long as the program, so a caller may keep the reference.
 */
#include "play/editionValues.h"

#include <algorithm>

namespace play {
namespace {

// Row 1 has the side's own colour, as its mixing amount is 0; row 4 of 4 gets 0.75 * 3 / 4 =
// 0.5625. Multiplying by 0.75 first keeps the division out of whole numbers.
constexpr EditionValues spinnerValues{
    .longestFrame = 33ms,
    .scoreLineSpeed = 32,
    .easingBase = 0.08,
    .easingSlope = 0.05,
    .canBlur = false,
    .scorebarRectAlphaOff = 0.5,
    .scorebarRectAlphaOn = 0.8,
    .ringOffAlpha = 0.5,
    .rowColour = [](core::RgbColour side, int row,
                    int sideRows) { return engine::mix(side, engine::grey(0.1), 0.75 * (row - 1) / sideRows); },
    .markerLightness = [](double lightness) { return std::min(lightness + 0.3, 1.0); },
    .emptyDotColour = engine::white.withAlpha(0.25),
    .pause = {.screen = engine::grey(1, 0.1), .button = engine::grey(0, 0.9), .icon = engine::grey(1, 0.4)},
    .promptStyle = PromptStyle::fillsFreeHalf,
    .hasGreyHelps = false,
    .helpPulse = {.saturation = 0.7, .swing = 0.2, .lightness = 0.5, .step = 0.1},
};

constexpr EditionValues ringValues{
    .longestFrame = engine::Millis::max(),
    .scoreLineSpeed = 40,
    .easingBase = 0.015,
    .easingSlope = 0.033,
    .canBlur = true,
    .scorebarRectAlphaOff = 0.3,
    .scorebarRectAlphaOn = 0.6,
    .ringOffAlpha = 0.2,
    .rowColour =
        [](core::RgbColour side, int row, int /*sideRows*/) {
            // Row 1 gets no lift, and row 3 gets 0.3 on all three channels, however many rows
            // there are.
            const double lift = 0.15 * (row - 1);
            return core::RgbColour{side.r + lift, side.g + lift, side.b + lift};
        },
    .markerLightness = [](double lightness) { return lightness * 0.6; },
    .emptyDotColour = engine::black.withAlpha(64 * core::colour255),
    .pause = {.screen = engine::grey(0, 0.6), .button = engine::grey(250 * core::colour255), .icon = engine::grey(0.4)},
    .promptStyle = PromptStyle::besideTarget,
    .hasGreyHelps = true,
    .helpPulse = {.saturation = 0.3, .swing = 0.25, .lightness = 0.4, .step = 0.05},
};

}  // namespace

core::RgbColour EditionValues::markerColour(core::RgbColour side) const {
    core::HslColour colour = core::rgb_to_hsl(side);
    // Hue and saturation stay the side's own. A lightness of 0.5 becomes 0.8 with the spinner rule
    // and 0.3 with the ring rule.
    colour.l = markerLightness(colour.l);
    return core::HSLtoRGB(colour);
}

const EditionValues& valuesOf(core::Edition edition) {
    // Any edition but `ring` gets the spinner table.
    return edition == core::Edition::ring ? ringValues : spinnerValues;
}

}  // namespace play
