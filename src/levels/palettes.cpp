/*
 * Keeps the fixed colour tables and picks from them by palette number, page number or level. A
 * level uses its own three colours when levelColours is set, and otherwise the palette that its
 * set names. Palettes count from 1, both by number and by entry, while the page tables count from
 * 0.
 */
#include "levels/palettes.h"

#include <algorithm>
#include <array>

#include "levels/levelPlace.h"

namespace levels {
namespace {

using core::rgb255;

struct Components {
    double r;
    double g;
    double b;
};

constexpr std::array<std::array<Components, 5>, 12> paletteTable{{
    {{{103, 164, 54}, {181, 190, 48}, {180, 60, 131}, {61, 155, 194}, {220, 125, 55}}},
    {{{220, 65, 0}, {220, 0, 0}, {220, 110, 0}, {220, 165, 0}, {220, 220, 0}}},
    {{{228, 228, 17}, {255, 153, 0}, {204, 255, 66}, {115, 189, 30}, {254, 221, 88}}},
    {{{255, 99, 128}, {253, 118, 98}, {255, 164, 99}, {254, 211, 99}, {251, 255, 100}}},
    {{{0, 116, 165}, {132, 21, 122}, {176, 23, 3}, {221, 166, 0}, {45, 174, 36}}},
    {{{160, 160, 160}, {200, 200, 200}, {140, 140, 140}, {180, 180, 180}, {220, 220, 220}}},
    {{{113, 30, 152}, {188, 23, 90}, {162, 9, 74}, {97.5, 54, 118.5}, {229, 31, 59}}},
    {{{250, 172, 24}, {241, 104, 110}, {95, 53, 40}, {190, 194, 49}, {112, 198, 176}}},
    {{{51, 153, 25.5}, {102, 153, 51}, {71, 194, 35.5}, {125, 209, 62.5}, {153, 153, 51}}},
    {{{219, 164, 1}, {221, 180, 56}, {224, 196, 112}, {226, 213, 169}, {110, 177, 229}}},
    {{{178, 112, 74}, {142, 56, 37}, {105, 0, 0}, {214, 169, 112}, {251, 225, 149}}},
    {{{184, 208, 77}, {136, 202, 90}, {72, 187, 183}, {74, 177, 201}, {73, 149, 209}}},
}};

// Indexed directly by page number, 0 to 5. Entry 0 also serves as the outline and main text
// colour.
constexpr std::array ringPages{rgb255(55, 55, 55), rgb255(21, 66, 16), rgb255(13, 54, 75),
                               rgb255(46, 25, 55), rgb255(60, 38, 10), rgb255(55, 55, 55)};
constexpr std::array spinnerPages{rgb255(255, 255, 255), rgb255(228, 228, 17), rgb255(0, 116, 165),
                                  rgb255(51, 153, 26),   rgb255(219, 164, 1),  rgb255(255, 255, 255)};

}  // namespace

Palette palettes(int number) {
    Palette palette;
    // A number outside 1 to 12 makes at() throw std::out_of_range.
    for (const auto& [r, g, b] : paletteTable.at(number - 1)) palette.append(rgb255(r, g, b));
    return palette;
}

core::RgbColour pageColour(core::Edition edition, int pageNumber) {
    return (edition == core::Edition::ring ? ringPages : spinnerPages).at(pageNumber);
}

core::RgbColour screenBackground(core::Edition edition) {
    return edition == core::Edition::ring ? engine::white : engine::black;
}

core::RgbColour outlineColor(core::Edition edition) {
    return pageColour(edition, 0);
}

core::RgbColour mainTextColor(core::Edition edition) {
    return outlineColor(edition);
}

LevelColors levelColorsOf(const LevelDefinition& level) {
    // The argument of value_or is worked out even when levelColours is set, so the set's palette
    // number must be valid in either case.
    Palette colours = level.levelColours.value_or(palettes(level.set.palette));
    // Three own colours become five by repeating the third, so tar and held then equal sl. A
    // palette already has five and stays as it is.
    colours.growTo(5, colours[3]);
    return {
        .pr = colours[1], .t = colours[2], .sl = colours[3], .tar = colours[4], .fill = colours[1], .held = colours[5]};
}

core::RgbColour sideColour(const LevelDefinition& level, core::Side side) {
    const int instrument = level.instrumentNumber(side);
    // Own colours go straight by instrument number; only palette colours pass through ringColours.
    if (level.levelColours) return (*level.levelColours)[instrument];
    return palettes(level.set.palette)[level.ringColours[instrument]];
}

core::RgbColour vignetteColour(const LevelDefinition& level) {
    return level.levelColours ? (*level.levelColours)[1] : palettes(level.set.palette)[level.set.vigCol];
}

Palette worldParticleColors(int world) {
    // Each world takes three consecutive palettes: world 2 gives last = 6, and so the first
    // colours of palettes 4, 5 and 6.
    const int last = 3 * std::clamp(world, 1, maxWorlds);
    return {palettes(last - 2)[1], palettes(last - 1)[1], palettes(last)[1]};
}

}  // namespace levels
