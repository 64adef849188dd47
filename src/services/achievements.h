// Which achievements the player's progress has earned. Only the hand-made worlds earn any.
#pragma once

#include <vector>

#include "core/edition.h"
#include "core/progress.h"

namespace services {

/// The earned slots, in the order in which they are submitted: 1 to 4 for a world finished, 5 to 10 for the total,
/// 11 for the ring edition's first perfect, and 12 to 15 for a world mastered.
std::vector<int> earnedAchievements(core::Edition edition, const core::Progress& progress);

}  // namespace services
