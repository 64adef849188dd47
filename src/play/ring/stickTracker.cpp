/*
 * Adds up a stick's changes over the last 29 frames and maps the total to a force scale.
 */
#include "play/ring/stickTracker.h"

#include <algorithm>
#include <cmath>

#include "core/utils.h"

namespace play {

double StickTracker::track(engine::Vec2 stick) {
    constexpr std::size_t framesKept = 29;
    constexpr double minMove = 50;
    constexpr double maxMove = 500;
    constexpr double maxScale = 0.1;

    const double sum = stick.x + stick.y;
    // The first frame has nothing to compare with and counts as no change.
    changes.push_back(std::abs(sum - previousSum.value_or(sum)));
    previousSum = sum;
    if (changes.size() > framesKept) changes.pop_front();

    const int moved = core::roundHalfUp(core::sum(changes));
    // A total of 275 gives (275 - 50) / 450 = 0.5, so 0.05.
    return maxScale * std::clamp((moved - minMove) / (maxMove - minMove), 0.0, 1.0);
}

}  // namespace play
