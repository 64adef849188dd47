// Makes up the levels beyond the hand-made ones. They grow harder across each page row of four worlds.
#pragma once

#include "core/random.h"
#include "core/soundFormat.h"
#include "levels/levelDefinition.h"
#include "levels/levelPlace.h"

namespace levels {

/// The level at a place, for right-handed play and without its colours. Seeds the generator.
/// Players keep their stars by level number alone, so the draws and their order must never change.
LevelDefinition generateLevel(core::Random& random, const LevelPlace& place, const core::SoundFormat& sounds);

}  // namespace levels
