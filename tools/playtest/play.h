// `playtest play`: has the simulated player play levels, to show that they can be won and how fast.
#pragma once

#include <ostream>

#include "playtest/levelRange.h"

namespace playtest {

struct PlayReport {
    bool finished = false;
    double timePlayed = 0;  ///< Seconds, by the game's own clock.
    bool best = false;      ///< Three stars, or the perfect mark.
};

/// Plays one level of the range in a game of its own, with the shipped settings.
PlayReport playLevel(const LevelRange& range, int level);

/// Writes one JSON object a line.
void play(const LevelRange& range, std::ostream& out);

}  // namespace playtest
