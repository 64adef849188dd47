// The notes that generated levels may sound together, and the chord voices that go with them.
#pragma once

#include <span>

#include "levels/musicalKeys.h"

namespace levels {

struct ChordRow {
    int arpeggioRow;
    int scaleRow;
    int voiceA;
    int voiceB;
};

/// Draws pick rows by position, so any edit changes every player's generated levels. A repeated row is twice as likely.
std::span<const ChordRow> chords(KeyId key);

}  // namespace levels
