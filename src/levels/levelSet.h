// How a level sounds and is dressed. Several levels share a set.
#pragma once

#include <string>
#include <string_view>

#include "core/numbered.h"
#include "core/soundFormat.h"
#include "levels/musicalKeys.h"

namespace levels {

struct LevelSet {
    std::string ringImage;      ///< Two digits, naming the ring's picture and its thumbnail.
    int ringShatter = 0;        ///< How many fragments the ring breaks into.
    std::string particleImage;  ///< Two digits, naming the sheet of fragments and backdrop particles.
    int palette = 1;
    int vigCol = 1;  ///< The vignette's colour in the palette.
    MusicalKey key;
    std::string stem;  ///< The family of loops, such as "C2". The sound paths below are made from it.
    std::string drone;
    core::PerSide<std::string> instruments;
    std::string chordInstrument;
    double droneVol = 0;

    bool operator==(const LevelSet&) const = default;
};

/// The twelve sets of the hand-made levels, for right-handed play.
core::Numbered<LevelSet> makeLevelSets(const core::SoundFormat& sounds);

/// The set of a generated level, for right-handed play. Only its key and its loops vary.
LevelSet makeGeneratedSet(KeyId key, std::string_view stem, const core::SoundFormat& sounds);

}  // namespace levels
