/*
 * Creates the simulation that a world shares with its bodies, and advances it by a fixed 1 /
 * `framesPerSecond` seconds a call, however long the frame really took.
 */
#include "engine/physics/physicsWorld.h"

#include "engine/physics/simulation.h"
#include "engine/time/duration.h"

namespace engine {

PhysicsWorld::PhysicsWorld(double unitsPerMetre, Vec2 gravity)
    : simulation(std::make_shared<Simulation>(unitsPerMetre, gravity)) {}

void PhysicsWorld::step() {
    constexpr int velocityIterations = 8;
    constexpr int positionIterations = 3;
    simulation->world.Step(1.0F / framesPerSecond, velocityIterations, positionIterations);
}

}  // namespace engine
