// The first lessons' unseen teacher, who leads a pin round a circle, now faster and now slower.
#pragma once

#include "engine/maths/vec2.h"

namespace play {

class Demonstration {
public:
    struct Circling {
        engine::Vec2 centre;
        bool isClockwise = true;
        double quickening = 0;  ///< What each frame adds to the pace while it rises.
    };

    explicit Demonstration(const Circling& circling) : circling(circling) {}

    /// Where the pin should be in this frame. `tutorialTime` is in seconds.
    engine::Vec2 step(double tutorialTime);

private:
    Circling circling;
    double t = 0;  ///< Radians from the top.
    double spinRad = 0;
    double tIncrement = 0.07;  ///< The pace, in radians a frame. It is brought up to the slowest before its first use.
    double tIncrementAdjuster = 0;
};

}  // namespace play
