// The notation that hand-made levels are written in. A score has one line a voice and one column a section:
//
//     scale/5   3   2   . | 1       rows of the scale side, which has 5 here
//     arp/3     .   .   3 | ~       rows of the arpeggio side; a level may leave out either line
//     chord     5   5   7 | 5       the two chord voices, as steps 1 to 15 of the scale
//     chord     8   7   9 | 10
//     seconds   1.5 1   2 | 3       how long the targets must be held
//
// "." is a rest, "~" lets the side's last note sound on, and "|" marks the end of a phrase for the reader.
// The arpeggio's rows are steps 1, 3, 5, 8 and 10 of the scale.
#pragma once

#include <string_view>

#include "core/numbered.h"
#include "levels/levelDefinition.h"

namespace levels {

struct Tune {
    int set = 1;
    core::Numbered<int> ringColours;  ///< One for each instrument, the arpeggio's first.
    std::string_view score;
};

/// The level for right-handed play. Throws std::runtime_error at a slip in the notation.
LevelDefinition readTune(const Tune& tune, const core::Numbered<LevelSet>& levelSets);

}  // namespace levels
