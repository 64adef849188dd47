// The rigid bodies of the ring edition: hoops, the pins that they hang on, and the walls that keep the pins in.
#pragma once

#include "core/numbered.h"
#include "engine/physics/body.h"

namespace play {

inline constexpr double pinRadius = 30;

struct RingSize {
    int quads;
    double innerRadius;
    double outerRadius;
    double pictureWidth;
};

inline constexpr RingSize regularRing{.quads = 10, .innerRadius = 150, .outerRadius = 200, .pictureWidth = 500};
inline constexpr RingSize scaleSideRing{.quads = 12, .innerRadius = 190, .outerRadius = 237.5, .pictureWidth = 641.25};

/// The unit vector to point `k` of `count` that are spread evenly round a circle.
engine::Vec2 roundCircle(int k, int count);

/// A ring meets only its own pin.
engine::Body createRingBody(engine::PhysicsWorld& world, core::Side side, const RingSize& size, engine::Vec2 centre);
engine::Body createPin(engine::PhysicsWorld& world, core::Side side, engine::Vec2 centre);
/// Just outside the edges of the screen.
std::vector<engine::Body> createWalls(engine::PhysicsWorld& world, const engine::Bounds& screen);

}  // namespace play
