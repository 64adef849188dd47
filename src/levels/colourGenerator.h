// The colours of generated worlds and their levels. Worlds count from 0.
#pragma once

#include "core/colour.h"
#include "core/numbered.h"
#include "core/random.h"
#include "levels/levelPlace.h"

namespace levels {

/// A world's three colours, the same in every run. Seeds the generator.
core::Numbered<core::HslColour> getWorldColours(core::Random& random, int worldNumber);

/// Which of those three belongs to place 1 to 8 of the world. Seeds the generator.
int getWorldColourIndex(core::Random& random, int worldNumber, int positionInWorld);

/// The colour of a generated level's button. Seeds the generator.
core::HslColour buttonColour(core::Random& random, const LevelPlace& place);

/// Three colours to play in: the button's, and a hue on either side of it that varies from launch to launch.
core::Numbered<core::RgbColour> getLevelColours(core::Random& random, core::HslColour button);

}  // namespace levels
