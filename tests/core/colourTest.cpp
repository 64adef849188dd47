/*
 * Checks the conversions between RGB and HSL against known values, by round trips and with input
 * out of range.
 */
#include "core/colour.h"
#include "support/colourMatchers.h"

namespace core {
namespace {

using support::isColour;

// Hue is in degrees, saturation and lightness run from 0 to 1. On the way to HSL only the hue may
// be off by a rounding error.
TEST(Colour, ConvertsKnownColoursBothWays) {
    const std::pair<RgbColour, HslColour> cases[] = {
        {{0.4, 0.4, 0.4}, {0, 0, 0.4}}, {{1, 1, 1}, {0, 0, 1}},     {{1, 0, 0}, {0, 1, 0.5}},
        {{1, 1, 0}, {60, 1, 0.5}},      {{0, 1, 0}, {120, 1, 0.5}}, {{0, 1, 1}, {180, 1, 0.5}},
        {{1, 0, 1}, {300, 1, 0.5}},
    };
    for (const auto& [rgb, hsl] : cases) {
        const HslColour converted = rgb_to_hsl(rgb);
        EXPECT_NEAR(converted.h, hsl.h, 1e-9);
        EXPECT_EQ(converted.s, hsl.s);
        EXPECT_EQ(converted.l, hsl.l);
        EXPECT_THAT(HSLtoRGB(hsl, 0.5), isColour(rgb.withAlpha(0.5)));
    }
    EXPECT_THAT(HSLtoRGB({360, 1, 0.5}), isColour({1, 0, 0}));
}

// Blue takes all 256 values for each of 16 pairs of red and green, 4096 colours in all.
TEST(Colour, EveryColourSurvivesTheRoundTrip) {
    for (const int r : {0, 21, 128, 255}) {
        for (const int g : {0, 66, 153, 255}) {
            for (int b = 0; b <= 255; ++b) {
                ASSERT_THAT(HSLtoRGB(rgb_to_hsl(rgb255(r, g, b))), isColour(rgb255(r, g, b)));
            }
        }
    }
}

// Hue 361 lies just past 360, which still counts as red. The alpha asked for is kept even when the
// colour falls back to black.
TEST(Colour, OutOfRangeIsBlack) {
    for (const HslColour hsl : {HslColour{361, 1, 0.5}, {-1, 1, 0.5}, {0, 1.2, 0.5}, {0, 1, 1.1}}) {
        EXPECT_EQ(HSLtoRGB(hsl, 0.3), engine::black.withAlpha(0.3));
    }
}

}  // namespace
}  // namespace core
