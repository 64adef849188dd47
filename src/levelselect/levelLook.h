// What a level's button looks like, as far as the level alone decides it.
#pragma once

#include "core/colour.h"
#include "core/edition.h"
#include "levels/catalogue.h"

namespace levelselect {

/// The first colour of a hand-made level's palette, or one of a generated world's three.
core::HslColour levelColour(const levels::Catalogue& catalogue, int level);

/// The colour lightened by the slow pulse that marks a level as waiting to be played. `phase` is in radians.
core::HslColour pulsed(core::HslColour colour, double phase);

/// Whether an advert can unlock the level: none in the first world, and among spinners only a world's first of a
/// colour.
bool offersAdvert(core::Edition edition, const levels::Catalogue& catalogue, int level);

}  // namespace levelselect
