// Every level of this run, by level number.
#pragma once

#include "core/numbered.h"
#include "core/soundFormat.h"
#include "levels/levelDefinition.h"

namespace levels {

struct Catalogue {
    /// The hand-made levels, for right-handed play. The simulator cuts each down to its first two sections.
    explicit Catalogue(const core::SoundFormat& sounds, bool isSimulator = false);

    /// Mirrors everything for the other hand. Doing it again undoes it.
    void swapHandedness();

    core::Numbered<LevelSet> levelSets;
    /// An added world holds copies of the levels a page row above until its own are generated.
    core::Numbered<LevelDefinition> levelDefv2;
};

}  // namespace levels
