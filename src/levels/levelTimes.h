// The times that a finish is graded against.
#pragma once

#include "core/edition.h"
#include "levels/levelDefinition.h"

namespace levels {

/// Whole seconds.
struct ScoreTimes {
    int first = 0;  ///< The limit for the best result.
    /// Ring edition: the time from which a finish earns the fewest points.
    /// Spinner edition: how long the two-star window lasts after the first limit.
    int second = 0;

    bool operator==(const ScoreTimes&) const = default;
};

/// Allows for holding every section and for each move between two rows. A side that had no target gets no time to move.
ScoreTimes levelTimes(const LevelDefinition& level, core::Edition edition);

}  // namespace levels
