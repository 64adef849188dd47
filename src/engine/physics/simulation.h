// The Box2D side of a world and of a body, and the conversion of units. Internal to the physics, and included
// only by its source files.
#pragma once

#include <memory>
#include <utility>

#include <box2d/box2d.h>

#include "engine/maths/vec2.h"

namespace engine {

inline b2Vec2 toBox2d(Vec2 vector) {
    return {static_cast<float>(vector.x), static_cast<float>(vector.y)};
}

/// Shared by a world and its bodies, so that it lasts until the last of them has gone.
struct Simulation {
    Simulation(double scale, Vec2 gravity) : unitsPerMetre(scale), world(toBox2d(gravity)) {
        const b2BodyDef fixed;
        ground = world.CreateBody(&fixed);
    }

    [[nodiscard]] b2Vec2 toMetres(Vec2 point) const { return toBox2d(point / unitsPerMetre); }
    [[nodiscard]] Vec2 toUnits(b2Vec2 point) const { return Vec2{point.x, point.y} * unitsPerMetre; }

    double unitsPerMetre;
    b2World world;
    b2Body* ground = nullptr;  ///< The other end of every touch joint.
};

/// Owned by a body and watched by its joints, which Box2D destroys along with it.
struct SimulatedBody {
    SimulatedBody(std::shared_ptr<Simulation> owner, const b2BodyDef& definition)
        : simulation(std::move(owner)), body(simulation->world.CreateBody(&definition)) {}
    ~SimulatedBody() { simulation->world.DestroyBody(body); }
    SimulatedBody(const SimulatedBody&) = delete;
    SimulatedBody& operator=(const SimulatedBody&) = delete;

    std::shared_ptr<Simulation> simulation;
    b2Body* body;
};

}  // namespace engine
