// Plays a written piece.
#pragma once

#include "bake/sounds/samples.h"
#include "bake/sounds/score.h"

namespace bake {

/// In stereo. A looped piece begins with whatever still rings at its end; any other fades into silence.
Sound perform(const Piece& piece);

}  // namespace bake
