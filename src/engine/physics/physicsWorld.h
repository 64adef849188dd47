// A world of rigid bodies, which its owner steps once a frame and pauses by not stepping.
#pragma once

#include <memory>

#include "engine/maths/vec2.h"

namespace engine {

struct Simulation;

/// Places and sizes are in content units, and angles in degrees clockwise. Gravity, densities, forces and
/// impulses are in metres, kilograms and seconds. A world, its bodies and their joints may go in any order.
class PhysicsWorld {
public:
    PhysicsWorld(double unitsPerMetre, Vec2 gravity);
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Moves everything on by one frame.
    void step();

private:
    friend class Body;
    std::shared_ptr<Simulation> simulation;
};

}  // namespace engine
