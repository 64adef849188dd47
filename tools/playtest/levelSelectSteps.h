// A player's way through level select, by real input alone. Each step throws when the game doesn't follow.
#pragma once

#include "playtest/headlessGame.h"

namespace playtest {

/// From start-up, or from the end of a play, until level select is shown and has counted any result.
void reachLevelSelect(HeadlessGame& game);

/// Flicks the strip, and waits until it rests. The direction is that of the page wanted: {1, 0} is the next world, and
/// {0, 1} the row below.
void flickStrip(HeadlessGame& game, engine::Vec2 toward);

/// Reaches level select, and pages to a level. Rows that aren't open yet are opened on the way, and must have been
/// earned.
void showLevel(HeadlessGame& game, int level);

/// Shows an unlocked level, clicks it, and waits until the play scene has been entered.
void launchLevel(HeadlessGame& game, int level);

/// Progress in which every level up to `lastLevel` is unlocked, and every page row up to it has been earned.
core::Progress progressOpenTo(int lastLevel);

}  // namespace playtest
