// Plays one note on an instrument, partial by partial.
#pragma once

#include "bake/sounds/instrument.h"
#include "bake/sounds/note.h"

namespace bake {

/// Every instrument comes out at about unit power, so that the levels in a recipe compare like with like.
Samples renderTone(const Instrument& instrument, const Note& note, Dice& dice);

}  // namespace bake
