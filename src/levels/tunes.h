// The hand-made levels, as music.
#pragma once

#include <vector>

#include "levels/tune.h"

namespace levels {

/// In level order.
std::vector<Tune> tunes();

}  // namespace levels
