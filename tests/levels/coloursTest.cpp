/*
 * Checks where a level's look comes from: the generator's colours for worlds and levels, the fixed
 * palettes with the colours derived from them, and the picture of the spinner. Most expectations
 * are exact values, so a change in the order of random draws or in the colour arithmetic shows up
 * here. The palette test follows one level from its shared palette to colours of its own, which
 * take precedence.
 */
#include "levels/catalogue.h"
#include "levels/colourGenerator.h"
#include "levels/palettes.h"
#include "levels/skins.h"
#include "support/colourMatchers.h"

namespace levels {
namespace {

using core::HslColour;
using core::rgb255;
using support::isColour;
using testing::ElementsAre;
using testing::Field;

TEST(ColourGenerator, WorldsLookTheSameEverywhere) {
    // The three colours of a world differ in hue only and share one saturation and lightness.
    const auto world = [](double first, double second, double third, double s, double l) {
        return core::Numbered<HslColour>{{first, s, l}, {second, s, l}, {third, s, l}};
    };
    core::Random random(99);
    EXPECT_EQ(getWorldColours(random, 4), world(297, 340, 23, 0.9639253446028311, 0.5052445258258946));
    EXPECT_EQ(getWorldColours(random, 5), world(208, 272.5, 337, 0.970682677292566, 0.4545738918135348));
    EXPECT_THAT(getWorldColours(random, 6),
                ElementsAre(Field(&HslColour::h, 187), Field(&HslColour::h, 299), Field(&HslColour::h, 51)));

    // Asks for the eight positions of a world in order, each answer being the number of one of its
    // colours.
    const auto indexes = [&](int worldNumber) {
        std::vector<int> found;
        for (int position = 1; position <= 8; ++position)
            found.push_back(getWorldColourIndex(random, worldNumber, position));
        return found;
    };
    EXPECT_THAT(indexes(4), ElementsAre(1, 3, 3, 1, 2, 2, 3, 2));
    EXPECT_THAT(indexes(5), ElementsAre(3, 3, 1, 3, 1, 2, 1, 2));
}

TEST(ColourGenerator, PlayColoursSurroundTheButtonColour) {
    core::Random random(1);
    // The first colour is the button's own, and the others lie 37 degrees of hue to either side.
    // From hue 10 these are 333, with blue at 27/60 = 0.45, and 47, with green at 47/60 = 0.7833.
    EXPECT_THAT(getLevelColours(random, {10, 1, 0.5}),
                ElementsAre(isColour({1, 0.1667, 0}, 1e-4), isColour({1, 0, 0.45}), isColour({1, 0.7833, 0}, 1e-4)));
    // A saturation above 1 is no valid colour, and all the results then come out black.
    EXPECT_THAT(getLevelColours(random, {10, 1.2, 0.5}), testing::Each(engine::black));
}

TEST(Palettes, ALevelTakesItsColoursFromItsPaletteUnlessItHasItsOwn) {
    // The level is copied, because the catalogue is a temporary that ends with this statement.
    LevelDefinition level = Catalogue({}).levelDefv2[2];
    EXPECT_EQ(levelColorsOf(level).particleColors(), palettes(1));
    EXPECT_EQ(sideColour(level, core::Side::left), rgb255(181, 190, 48));
    EXPECT_EQ(vignetteColour(level), rgb255(61, 155, 194));

    constexpr core::RgbColour red{1, 0, 0};
    constexpr core::RgbColour green{0, 1, 0};
    constexpr core::RgbColour blue{0, 0, 1};
    // Gives the level an instrument for both hands, so that the right side has a colour to ask for
    // below.
    level.rings = {1, 2};
    level.levelColours = Palette{red, green, blue};
    // The level's own palette now wins over its numbered one, and its three colours are spread
    // over the six parts.
    EXPECT_EQ(levelColorsOf(level),
              (LevelColors{.pr = red, .t = green, .sl = blue, .tar = blue, .fill = red, .held = blue}));
    EXPECT_EQ(sideColour(level, core::Side::right), green);
    EXPECT_EQ(vignetteColour(level), red);
}

TEST(Palettes, PagesBeyondTheWorldsTakeTheNearestWorldsBackdrop) {
    EXPECT_THAT(worldParticleColors(3), ElementsAre(rgb255(113, 30, 152), rgb255(250, 172, 24), rgb255(51, 153, 25.5)));
    // Page numbers outside 1 to 4 are clamped to the nearer end: 0 takes world 1 and 7 takes world
    // 4.
    EXPECT_EQ(worldParticleColors(0), worldParticleColors(1));
    EXPECT_EQ(worldParticleColors(7), worldParticleColors(4));
}

TEST(Skins, EachPageRowShiftsThemThreePlacesBack) {
    // Each pair is a level and the number of its image. Levels 1, 36 and 257 all show the first
    // one.
    for (const auto& [level, image] : {std::pair{1, 1}, {32, 32}, {33, 6}, {36, 1}, {51, 24}, {65, 3}, {257, 1}}) {
        EXPECT_EQ(whirrelName(placeOf(level)), whirrelImages()[image]) << level;
    }
}

}  // namespace
}  // namespace levels
