#include "play/ring/demonstration.h"

#include <algorithm>
#include <cmath>

namespace play {

engine::Vec2 Demonstration::step(double tutorialTime) {
    constexpr double fullRadius = 130;
    constexpr double growth = 5;
    constexpr double slowest = 0.09;
    constexpr double fastest = 0.2;
    constexpr double slowing = -0.001;

    const auto& [centre, isClockwise, quickening] = circling;
    const engine::Vec2 target = centre + engine::Vec2{(isClockwise ? 1 : -1) * std::sin(t), -std::cos(t)} * spinRad;
    spinRad = std::min(spinRad + growth, fullRadius);

    // Before the clock's first tick the pace holds.
    if (tutorialTime > 0 && std::fmod(tutorialTime, 5) == 0)
        tIncrementAdjuster = std::fmod(tutorialTime, 10) == 0 ? slowing : quickening;
    // A pace that has run past a bound is brought back and then holds, until the clock next turns it.
    if (tIncrement < slowest || tIncrement > fastest) {
        tIncrement = std::clamp(tIncrement, slowest, fastest);
        tIncrementAdjuster = 0;
    }
    tIncrement += tIncrementAdjuster;
    t += tIncrement;
    return target;
}

}  // namespace play
