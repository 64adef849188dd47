// A faint copy that trails a moving shape, for builds with `isUsingBlur`.
#pragma once

#include <cmath>

#include "engine/display/shapes.h"

namespace play {

class BlurredCopy {
public:
    /// `copy` looks like the shape that it will follow.
    explicit BlurredCopy(const engine::Ref<engine::Shape>& copy) : ghost(copy) {
        ghost->name = "blurredCopy";
        ghost->alpha = 0;
        ghost->toBack();
    }

    /// Once a frame.
    void follow(const engine::Shape& original) {
        constexpr double catchUp = 0.4;
        constexpr double faintness = 0.3;
        ghost->position += (original.position - ghost->position) * catchUp;
        ghost->rotation = std::lerp(ghost->rotation, original.rotation, catchUp);
        ghost->alpha = original.alpha * faintness;
    }

private:
    engine::Owned<engine::Shape> ghost;
};

}  // namespace play
