/*
 * Works out a spinner's speed under a finger and when coasting, its vibration and its sparks'
 * final colour, without keeping any state.
 */
#include "play/spinner/spinnerRules.h"

#include <algorithm>
#include <cmath>

#include "core/utils.h"

namespace play {

double flick(double speed, double travel, int touchCount) {
    constexpr double spinGain = 20;
    constexpr double spinScale = 150;
    constexpr double earlyTouchBoost = 2;
    constexpr int earlyTouchFrames = 6;
    constexpr double brakingGrip = 0.12;
    constexpr double pullShare = 0.15;
    constexpr double pushShare = 0.06;

    // Falls from 2 on frame 0 to 1 on frame 3 and 0 from frame 6, so short flicks still bite.
    const double boost = earlyTouchBoost * std::max(earlyTouchFrames - touchCount, 0) / earlyTouchFrames;
    const double wanted = travel * spinGain / spinScale * (1 + boost);
    const bool isOutrunning = (speed > 0 && wanted > speed) || (speed < 0 && wanted < speed);
    // A faster finger pulls fully, a slower one only at 0.12. From speed 2 with 4 wanted, the
    // result is 2 + 0.3 + 0.24 = 2.54.
    const double pull = (wanted - speed) * (isOutrunning ? 1 : brakingGrip);
    return speed + pullShare * pull + pushShare * wanted;
}

double coast(double speed) {
    constexpr double creepSpeed = 0.1;
    constexpr double creepDecay = 0.98;
    constexpr double drag = 0.02;
    // The threshold must stay above the drag, or the subtraction could reverse a slow spin.
    if (std::abs(speed) < creepSpeed) return speed * creepDecay;
    return speed - std::copysign(drag, speed);
}

std::vector<engine::Millis> turnVibration(double speed) {
    constexpr engine::Millis longestPulse = 50ms;
    const engine::Millis timePerSpin = 360 / std::abs(speed) * engine::frameLength;
    const engine::Millis pulse = std::min(timePerSpin / 24, longestPulse);
    // Waits and pulses alternate. A turn of 600 ms gives 0, 25, 275, 25, so the pulses start 300
    // ms apart. The speed must not be 0.
    return {0ms, pulse, timePerSpin / 2 - pulse, pulse};
}

core::RgbColour sparkFinishColour(core::RgbColour start) {
    core::HslColour colour = core::rgb_to_hsl(start);
    // A hue of 30 becomes -60, which wraps to 300.
    colour.h = core::flooredMod(colour.h - 90, 360);
    return core::HSLtoRGB(colour);
}

}  // namespace play
