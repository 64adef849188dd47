/*
 * Works out a button's colour and whether it offers an advert from the level's place. Hand-made
 * levels read their palette from the catalogue, and generated ones ask the colour generator, with
 * a random source made for that call.
 */
#include "levelselect/levelLook.h"

#include <cmath>

#include "levels/colourGenerator.h"
#include "levels/palettes.h"

namespace levelselect {
namespace {

int colourIndex(const levels::Catalogue& catalogue, int level) {
    const levels::LevelPlace place = levels::placeOf(level);
    if (!place.isGenerated()) return catalogue.levelDefv2[level].set.palette;
    core::Random random;
    return levels::getWorldColourIndex(random, place.worldNumber, place.positionInWorld);
}

}  // namespace

core::HslColour levelColour(const levels::Catalogue& catalogue, int level) {
    const levels::LevelPlace place = levels::placeOf(level);
    if (!place.isGenerated()) return core::rgb_to_hsl(levels::palettes(colourIndex(catalogue, level))[1]);
    core::Random random;  // not the game's own, which would be seeded afresh by whatever scrolls into view
    return levels::buttonColour(random, place);
}

core::HslColour pulsed(core::HslColour colour, double phase) {
    constexpr double depth = 0.07;
    // Moves part of the way toward white, so the colour never gets darker than its own: a
    // lightness of 0.5 swings between 0.5 and 0.57.
    colour.l += (1 - colour.l) * depth * (1 + std::sin(phase));
    return colour;
}

bool offersAdvert(core::Edition edition, const levels::Catalogue& catalogue, int level) {
    if (level <= levels::levelsPerWorld) return false;
    if (edition == core::Edition::ring) return true;

    const int index = colourIndex(catalogue, level);
    // Starts at the world's first level: for level 23 in third place it compares 21 and 22. A
    // world's first level has nothing to compare, and so offers an advert.
    for (int earlier = level - levels::placeOf(level).positionInWorld + 1; earlier < level; ++earlier) {
        if (colourIndex(catalogue, earlier) == index) return false;
    }
    return true;
}

}  // namespace levelselect
