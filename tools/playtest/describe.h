// `playtest describe`: the levels as the game would play them, for whoever composes or checks them.
#pragma once

#include <ostream>

#include "playtest/levelRange.h"

namespace playtest {

/// Writes one JSON object a line. In a section, -1 is no target and 0 is no chord voice.
void describe(const LevelRange& range, std::ostream& out);

}  // namespace playtest
