/*
 * Reads the tunes into levels in order, against level sets that must be built first.
 */
#include "levels/catalogue.h"

#include "levels/tunes.h"

namespace levels {

Catalogue::Catalogue(const core::SoundFormat& sounds, bool isSimulator) : levelSets(makeLevelSets(sounds)) {
    for (const Tune& tune : tunes()) {
        LevelDefinition& level = levelDefv2.append(readTune(tune, levelSets));
        // The braces copy both sections before the assignment replaces the list they come from.
        if (isSimulator) level.targetData = {level.targetData[1], level.targetData[2]};
    }
}

void Catalogue::swapHandedness() {
    for (LevelSet& set : levelSets) set.instruments.mirror();
    for (LevelDefinition& level : levelDefv2) level.mirror();
}

}  // namespace levels
