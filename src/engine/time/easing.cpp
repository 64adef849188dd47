/*
 * Computes the in curves by formula, and gets each out curve by turning its in curve round.
 */
#include "engine/time/easing.h"

#include <cmath>

namespace engine {

double ease(Easing easing, double progress) {
    constexpr double overshoot = 1.70158;  // swings a tenth of the way past the end
    // Runs the in curve backwards and upside down: outQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
    const auto reversed = [progress](Easing in) { return 1 - ease(in, 1 - progress); };

    switch (easing) {
        case Easing::linear: return progress;
        case Easing::inQuad: return std::pow(progress, 2);
        case Easing::inCubic: return std::pow(progress, 3);
        case Easing::inQuart: return std::pow(progress, 4);
        // The formula alone would give about 0.001 at 0, so the start is set apart.
        case Easing::inExpo: return progress <= 0 ? 0 : std::exp2(10 * (progress - 1));
        case Easing::inBack: return progress * progress * ((overshoot + 1) * progress - overshoot);
        case Easing::outQuad: return reversed(Easing::inQuad);
        case Easing::outQuart: return reversed(Easing::inQuart);
        case Easing::outExpo: return reversed(Easing::inExpo);
        case Easing::outBack: return reversed(Easing::inBack);
    }
    return progress;
}

}  // namespace engine
