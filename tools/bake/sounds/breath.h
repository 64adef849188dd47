// The noise of air in a pipe or of a bow on a string.
#pragma once

#include "bake/sounds/instrument.h"
#include "bake/sounds/note.h"

namespace bake {

/// Steady noise as long as the note, at the breath's level against a tone of unit power.
Samples renderBreath(const Breath& breath, const Note& note, Dice& dice);

}  // namespace bake
