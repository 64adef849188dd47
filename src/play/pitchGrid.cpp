/*
 * Turns an instrument's speed into a height for the speed line, eases the line towards it, and
 * tells which row a height falls in; y grows downwards.
 */
#include "play/pitchGrid.h"

#include <algorithm>
#include <cmath>

namespace play {

double PitchGrid::lineTarget(double rotationDelta, const EditionValues& values) const {
    constexpr double depthAtRest = 100;  // so that a slow turn stays silent
    // At scale 1 and a speed of 32, a turn of 5 degrees aims 160 - 100 = 60 above `markerBottom`;
    // below 3.125 degrees the aim stays beneath it.
    return markerBottom + depthAtRest - std::abs(rotationDelta) * values.scoreLineSpeed * scale;
}

double PitchGrid::easeLine(double y, double target, double sensitivity, const EditionValues& values) const {
    constexpr double headroom = 10;
    const double longestWay = markerFullHeight + 80;
    // The further the line has to go, the larger the share of the way it covers in a frame.
    const double share = (values.easingBase + std::abs(target - y) / longestWay * values.easingSlope) * sensitivity;
    return std::clamp(y + share * (target - y), topLine - headroom, markerBottom);
}

int Column::rowAt(double y) const {
    // With 8 rows of 80, a y that is 100 below `topLine` gives 8 - 1 = 7. `floor` rounds down
    // above the grid too, so 10 above it gives 9 and not 8.
    return sideRows - static_cast<int>(std::floor((y - grid.topLine) / rowHeight()));
}

}  // namespace play
