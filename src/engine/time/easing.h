// The curves that a transition can follow.
#pragma once

namespace engine {

enum class Easing { linear, inQuad, outQuad, inCubic, inQuart, outQuart, inExpo, outExpo, inBack, outBack };

/// Maps progress from 0 to 1 onto the curve, which starts at 0 and ends at 1.
double ease(Easing easing, double progress);

}  // namespace engine
