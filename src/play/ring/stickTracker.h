// Measures how busily a controller stick has moved of late, which sets how hard it pushes its ring.
#pragma once

#include <deque>
#include <optional>

#include "engine/maths/vec2.h"

namespace play {

class StickTracker {
public:
    /// Takes this frame's stick, and returns the scale of its force: 0 for one that is held still, at most 0.1.
    double track(engine::Vec2 stick);

private:
    std::optional<double> previousSum;
    std::deque<double> changes;
};

}  // namespace play
