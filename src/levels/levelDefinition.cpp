/*
 * Tells which sides of a level have an instrument, and swaps left and right for the other hand.
 */
#include "levels/levelDefinition.h"

#include <algorithm>

namespace levels {

bool LevelDefinition::hasInstrument(core::Side side) const {
    // With one instrument the first section decides for the whole level, so its target must be on
    // that instrument's side.
    return rings.size() == 2 || targetData[1].target[side].has_value();
}

int LevelDefinition::instrumentNumber(core::Side side) const {
    return rings.size() == 2 ? core::number(side) : 1;
}

void LevelDefinition::mirror() {
    set.instruments.mirror();
    std::ranges::reverse(rings);
    std::ranges::reverse(maxPitches);
    for (LevelSection& section : targetData) {
        section.target.mirror();
        section.sustain.mirror();
    }
}

}  // namespace levels
