// How a spinner answers a finger, and what its turning looks and feels like. Speeds are in degrees a frame, clockwise.
#pragma once

#include <vector>

#include "core/colour.h"
#include "engine/maths/vec2.h"
#include "engine/time/duration.h"

namespace play {

/// The speed after a frame in which a touch went `travel` units clockwise, on its frame `touchCount` from 0.
double flick(double speed, double travel, int touchCount);

/// One frame of coasting: a steady drag, then a gentle decay so that the spinner never snaps to a halt.
double coast(double speed);

/// Two pulses for each turn, as a vibration pattern.
std::vector<engine::Millis> turnVibration(double speed);

/// What a spark of that colour cools to.
core::RgbColour sparkFinishColour(core::RgbColour start);

}  // namespace play
