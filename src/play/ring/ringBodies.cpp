/*
 * Builds the physics bodies that the ring instruments are made of. A hoop is pieced together from
 * quads, a pin is a heavy circle, and four static walls frame the screen. The collision filters
 * decide who meets whom: a pin meets its own side's ring and the walls, and nothing else touches.
 */
#include "play/ring/ringBodies.h"

namespace play {
namespace {

using engine::CollisionFilter;
using engine::Vec2;

constexpr std::uint16_t leftRing = 1;
constexpr std::uint16_t rightRing = 2;
constexpr std::uint16_t leftPin = 4;
constexpr std::uint16_t rightPin = 8;
constexpr std::uint16_t wall = 16;

// Each filter is a body's own bit, then the bits it meets. Both partners must name each other, so
// a change here needs its counterpart in `pinFilters` or `wallFilter`.
constexpr core::PerSide<CollisionFilter> ringFilters{{leftRing, leftPin}, {rightRing, rightPin}};
constexpr core::PerSide<CollisionFilter> pinFilters{{leftPin, leftRing | wall}, {rightPin, rightRing | wall}};
constexpr CollisionFilter wallFilter{wall, leftPin | rightPin};

}  // namespace

Vec2 roundCircle(int k, int count) {
    constexpr double pi = 3.14159;
    return engine::direction(k * 2 * pi / count);
}

engine::Body createRingBody(engine::PhysicsWorld& world, core::Side side, const RingSize& size, Vec2 centre) {
    std::vector<engine::BodyShape> quads;
    for (int k = 1; k <= size.quads; ++k) {
        const Vec2 from = roundCircle(k, size.quads);
        // The modulo closes the hoop: with 10 quads, the last runs from point 10 to 10 % 10 + 1 =
        // 1.
        const Vec2 to = roundCircle(k % size.quads + 1, size.quads);
        quads.emplace_back(engine::PolygonShape{
            {from * size.outerRadius, to * size.outerRadius, to * size.innerRadius, from * size.innerRadius}});
    }
    return {world,
            {.position = centre,
             .shapes = quads,
             .density = 1,
             .friction = 0.6,
             .bounce = 0.1,
             .filter = ringFilters[side],
             .linearDamping = 0.5,
             .angularDamping = 0.6}};
}

engine::Body createPin(engine::PhysicsWorld& world, core::Side side, Vec2 centre) {
    return {world,
            {.position = centre,
             .shapes = {engine::CircleShape{pinRadius}},
             .density = 1000,
             .friction = 0.8,
             .filter = pinFilters[side],
             .linearDamping = 10,
             .angularDamping = 2,
             .gravityScale = 0,
             .isBullet = true}};
}

std::vector<engine::Body> createWalls(engine::PhysicsWorld& world, const engine::Bounds& screen) {
    constexpr double thickness = 10;
    const Vec2 size = screen.size();
    // Half the thickness is added so that a wall's inner face lies on the screen's edge. On a
    // screen 1000 wide, a side wall is centred 505 from the middle and spans 500 to 510.
    const Vec2 reach = (size + Vec2{thickness, thickness}) / 2;

    std::vector<engine::Body> walls;
    for (const Vec2 outward : {Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, -1}, Vec2{0, 1}}) {
        const Vec2 wallSize = outward.x == 0 ? Vec2{size.x, thickness} : Vec2{thickness, size.y};
        walls.emplace_back(world, engine::BodyParams{.isStatic = true,
                                                     .position = screen.centre() + reach * outward,
                                                     .shapes = {engine::boxShape(wallSize)},
                                                     .density = 50,
                                                     .friction = 0.8,
                                                     .filter = wallFilter});
    }
    return walls;
}

}  // namespace play
