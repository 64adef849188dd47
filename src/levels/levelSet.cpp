/*
 * Turns short recipes into full level sets. Hand-made sets are appended in table order, so a
 * recipe's position is its set number. Generated sets start as a copy of the first recipe, get
 * their own key and stem, and go through the same makeSet.
 */
#include "levels/levelSet.h"

#include <array>

#include <fmt/core.h>

namespace levels {
namespace {

struct Recipe {
    std::string_view image;
    int ringShatter;
    int palette;
    int vigCol;
    KeyId key;
    std::string_view stem;
    double droneVol;
};

// clang-format off
constexpr std::array<Recipe, 12> recipes{{
    {"01", 10,  1, 4, KeyId::c,   "C1",  0.3},
    {"04",  8,  4, 2, KeyId::c,   "C2",  0.3},
    {"07",  8, 10, 5, KeyId::c,   "C3",  0.3},
    {"02",  6,  2, 3, KeyId::a,   "A1",  0.3},
    {"05", 10,  5, 1, KeyId::a,   "A2",  0.3},
    {"08",  8, 11, 1, KeyId::a,   "A3",  0.3},
    {"03",  8,  3, 3, KeyId::efm, "Eb1", 0.3},
    {"06", 10,  6, 1, KeyId::efm, "Eb2", 0.3},
    {"09",  8, 12, 3, KeyId::efm, "Eb3", 0.3},
    {"10",  6,  7, 1, KeyId::g,   "G1",  0.3},
    {"11",  8,  8, 1, KeyId::g,   "G2",  0.35},
    {"12",  6,  9, 1, KeyId::a,   "A4",  0.35},
}};
// clang-format on

LevelSet makeSet(const Recipe& recipe, const core::SoundFormat& sounds) {
    // Stem C1 and part Drone give the name Loop_C1_Drone, which sounds turns into a path.
    const auto loop = [&](std::string_view part) { return sounds.path(fmt::format("Loop_{}_{}", recipe.stem, part)); };
    return {
        .ringImage = std::string(recipe.image),
        .ringShatter = recipe.ringShatter,
        .particleImage = std::string(recipe.image),
        .palette = recipe.palette,
        .vigCol = recipe.vigCol,
        .key = musicalKeys(recipe.key),
        .stem = std::string(recipe.stem),
        .drone = loop("Drone"),
        .instruments = {loop("Left"), loop("Right")},
        .chordInstrument = loop("Chord"),
        .droneVol = recipe.droneVol,
    };
}

}  // namespace

core::Numbered<LevelSet> makeLevelSets(const core::SoundFormat& sounds) {
    core::Numbered<LevelSet> sets;
    for (const Recipe& recipe : recipes) sets.append(makeSet(recipe, sounds));
    return sets;
}

LevelSet makeGeneratedSet(KeyId key, std::string_view stem, const core::SoundFormat& sounds) {
    // Pictures, fragment count, palette and drone volume stay those of the first recipe, even for
    // stems G2 and A4, whose own recipes have a volume of 0.35.
    Recipe recipe = recipes.front();
    recipe.key = key;
    // Only a view is stored, so the caller's characters must last until makeSet has copied them.
    recipe.stem = stem;
    return makeSet(recipe, sounds);
}

}  // namespace levels
