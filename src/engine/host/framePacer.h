// Decides when game logic steps, so that it runs at sixty steps a second whatever the display does.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/time/duration.h"

namespace engine {

class FramePacer {
public:
    /// How many steps to run at `now`, on any steady clock. With none, sleep until `nextStepTime`.
    int takeSteps(Millis now) {
        if (now < next) return 0;
        // A 60 Hz display's wobble around a step's boundary must not turn into runs of two steps and none.
        constexpr double wobble = 0.25;
        const double due = std::max(1.0, std::floor((now - next) / frameLength - wobble) + 1);
        if (due > mostSteps) {
            next = now + frameLength;
            return mostSteps;
        }
        next += due * frameLength;
        return static_cast<int>(due);
    }

    [[nodiscard]] Millis nextStepTime() const { return next; }

private:
    /// Beyond this the game slows down, instead of leaping ahead of the player.
    static constexpr int mostSteps = 5;

    Millis next{};
};

}  // namespace engine
