/*
 * Draws colours from a random generator whose seed depends on the world number, so the order of
 * draws is part of the result. A world gets a base hue and two more settings, from which its three
 * hues are stepped; a seeded shuffle then deals them out to the places. Only `getLevelColours`
 * leaves the seed alone.
 */
#include "levels/colourGenerator.h"

#include <cmath>

#include "core/utils.h"

namespace levels {
namespace {

double baseHue(core::Random& random, int worldNumber) {
    constexpr double seedScale = 3.1;
    constexpr double minDegreesApart = 90;

    const double seed = worldNumber * seedScale;
    random.randomseed((seed - 1) * seedScale);
    const double avoided = random.random(360);

    random.randomseed(seed);
    double hue = random.random(360);
    while (std::abs(core::smallestAngleDiff(avoided, hue)) < minDegreesApart) hue = random.random(360);
    // The generator is left as the last draw left it, and the caller's further draws go on from
    // there.
    return hue;
}

}  // namespace

core::Numbered<core::HslColour> getWorldColours(core::Random& random, int worldNumber) {
    const double base = baseHue(random, worldNumber);
    const double step = random.random(25, 120);
    const double saturation = std::sin(random.random(engine::toRadians(90)));
    const double lightness = 0.4 + random.random() * 0.2;

    core::Numbered<core::HslColour> colours;
    for (int number = 1; number <= 3; ++number) {
        // With base 300 and step 50 the hues are 350, 40 and 90. Three steps add at most 360, so
        // one subtraction is enough.
        const double hue = base + step * number;
        colours.append({hue >= 360 ? hue - 360 : hue, saturation, lightness});
    }
    return colours;
}

int getWorldColourIndex(core::Random& random, int worldNumber, int positionInWorld) {
    core::Numbered<int> indexes{1, 1, 1, 2, 2, 2, 3, 3, 3};
    random.randomseed(worldNumber);
    // Places 1 to 8 read entries 2 to 9 of the shuffled list, so each colour appears two or three
    // times in a world.
    return random.shuffle(indexes)[positionInWorld + 1];
}

core::HslColour buttonColour(core::Random& random, const LevelPlace& place) {
    const auto colours = getWorldColours(random, place.worldNumber);
    return colours[getWorldColourIndex(random, place.worldNumber, place.positionInWorld)];
}

core::Numbered<core::RgbColour> getLevelColours(core::Random& random, core::HslColour button) {
    const double spread = random.random(25, 50);
    core::Numbered<core::RgbColour> colours;
    for (const double offset : {0.0, -spread, spread}) {
        double hue = button.h + offset;
        if (hue < 0) hue += 360;
        if (hue > 360) hue -= 360;
        colours.append(core::HSLtoRGB({hue, button.s, button.l}));
    }
    return colours;
}

}  // namespace levels
