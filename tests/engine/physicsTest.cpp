/*
 * Checks the physics wrapper against motion that can be worked out by hand or is already known: a
 * hoop swung on a pin, impulses and forces, collision filters, touch joints and the order in which
 * objects are destroyed. Each test builds its own world, adds bodies, steps it frame by frame and
 * reads positions or rotations back. Distances are in content units, 60 to the metre, while
 * gravity, impulses and forces are in metric units.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/physics/touchJoint.h"
#include "engine/time/duration.h"

namespace engine {
namespace {

constexpr double unitsPerMetre = 60;
constexpr Vec2 gravity{0, 10};
constexpr TouchJointParams finger{.maxForce = 1e7, .frequency = 10000, .dampingRatio = 1};

struct Hoop {
    int quads = 0;
    double inner = 0;
    double outer = 0;
};

// A ring with a hole is not convex, so it is put together from flat-sided quads. With 10 quads
// each spans 36 degrees, and the first runs from 0 to 36. The corners go along the outer edge and
// back along the inner one, so that the outline does not cross itself.
std::vector<BodyShape> shapesOf(const Hoop& hoop) {
    std::vector<BodyShape> shapes;
    for (int quad = 0; quad < hoop.quads; ++quad) {
        const Vec2 from = direction(toRadians(360.0 * quad / hoop.quads));
        const Vec2 to = direction(toRadians(360.0 * (quad + 1) / hoop.quads));
        shapes.emplace_back(PolygonShape{{from * hoop.outer, to * hoop.outer, to * hoop.inner, from * hoop.inner}});
    }
    return shapes;
}

/// Leads a pin round a circle inside a hoop, and returns the degrees a frame at which the hoop settles.
double settledSpeed(const Hoop& hoop, const TouchJointParams& grip, double radiansPerFrame) {
    PhysicsWorld world(unitsPerMetre, gravity);
    // The ring starts 100 units below the pin. The pin's radius of 30 then reaches 130 from the
    // ring's centre, which is inside the hole of both hoops tested, so the two do not overlap at
    // the start.
    const Body ring(world, {.position = {0, 100},
                            .shapes = shapesOf(hoop),
                            .friction = 0.6,
                            .bounce = 0.1,
                            .linearDamping = 0.5,
                            .angularDamping = 0.6});
    Body pin(world, {.shapes = {CircleShape{30}},
                     .density = 1000,
                     .friction = 0.8,
                     .linearDamping = 10,
                     .angularDamping = 2,
                     .gravityScale = 0,
                     .isBullet = true});
    TouchJoint joint(pin, pin.position(), grip);

    constexpr int frames = 600;
    int frame = 0;
    // Each call leads the pin for another 600 frames. `frame` lives outside, so the second call
    // carries on along the circle instead of jumping back to its start.
    const auto lead = [&] {
        for (const int end = frame + frames; frame < end; ++frame) {
            // The circle widens by 5 units a frame and is full size at frame 20, so that the pin
            // is not jerked from the middle to the rim at once.
            joint.setTarget(direction(frame * radiansPerFrame) * std::min(100, 5 * frame));
            world.step();
        }
        return ring.rotation();
    };
    // The first 600 frames only let the motion settle; the speed is the mean over the next 600.
    // The subtraction works because rotation is not wrapped at 360: at 4.1 degrees a frame it
    // grows by 2460.
    const double settled = lead();
    return (lead() - settled) / frames;
}

void run(PhysicsWorld& world, int frames) {
    for (int frame = 0; frame < frames; ++frame) world.step();
}

TEST(Physics, AHoopSwungOnAPinTurnsAtItsKnownSpeeds) {
    constexpr Hoop small{10, 150, 200};
    constexpr Hoop large{12, 190, 237.5};
    // The last row of cases uses the default grip and expects the same speeds as the strong finger
    // grip. A negative lead must turn the hoop just as fast the other way.
    const struct {
        Hoop hoop;
        TouchJointParams grip;
        double radiansPerFrame;
        double degreesPerFrame;
    } cases[]{
        {small, finger, 0.09, 4.1}, {small, finger, 0.20, 9.1}, {small, finger, 0.36, 16.6},
        {large, finger, 0.09, 4.3}, {large, finger, 0.20, 9.6}, {large, finger, 0.36, 17.5},
        {large, {}, 0.09, 4.3},     {large, {}, 0.20, 9.6},     {large, {}, -0.20, -9.6},
    };
    for (const auto& each : cases) {
        EXPECT_NEAR(settledSpeed(each.hoop, each.grip, each.radiansPerFrame), each.degreesPerFrame, 0.1);
    }
}

TEST(Physics, ForcesAreInMetresAndMotionInContentUnitsAndDegrees) {
    PhysicsWorld world(unitsPerMetre, gravity);
    // The box is 2 m by 1 m and weighs 2 kg, as the name says. A mask of 0 lets two bodies that
    // start in the same place pass through each other.
    const BodyParams twoKilograms{
        .rotation = 90, .shapes = {boxShape({120, 60})}, .filter = {.mask = 0}, .gravityScale = 0};
    Body kicked(world, twoKilograms);
    Body pushed(world, twoKilograms);
    kicked.applyLinearImpulse({10, 0});
    kicked.setAngularVelocity(-720);
    // The force is 600 N but acts for one step of 1/60 s, which amounts to the impulse of 10 given
    // to the other body. Both therefore move at 10 / 2 = 5 m/s and cover 300 units in a second.
    pushed.applyForce({0, 10 * framesPerSecond});
    run(world, framesPerSecond);

    EXPECT_NEAR(kicked.position().x, 5 * unitsPerMetre, 0.01);
    EXPECT_NEAR(kicked.rotation(), 90 - 720, 0.01);
    EXPECT_NEAR(pushed.position().y, 5 * unitsPerMetre, 0.01);
}

TEST(Physics, AFloorStopsWhatItsFilterMeetsForAsLongAsItLives) {
    PhysicsWorld world(unitsPerMetre, gravity);
    // The floor's top is at 105 - 5 = 100, so a ball of radius 30 comes to rest at 70. Both
    // filters have to agree: the missed ball's mask names the floor, but the floor's mask of 4
    // leaves out category 1. It falls 10 / 2 = 5 m in the second.
    std::optional<Body> floor = Body(world, {.isStatic = true,
                                             .position = {0, 105},
                                             .shapes = {boxShape({500, 10})},
                                             .filter = {.category = 16, .mask = 4}});
    const Body caught(world, {.shapes = {CircleShape{30}}, .filter = {.category = 4, .mask = 16}});
    const Body missed(world, {.shapes = {CircleShape{30}}, .filter = {.category = 1, .mask = 16}});
    run(world, framesPerSecond);
    EXPECT_NEAR(caught.position().y, 70, 1);
    EXPECT_NEAR(missed.position().y, 5 * unitsPerMetre, 6);

    floor.reset();
    run(world, framesPerSecond);
    EXPECT_GT(caught.position().y, 300);
}

TEST(Physics, AJointMovesASleepingBodyWithinItsForceAndLetsGoWhenReplaced) {
    PhysicsWorld world(unitsPerMetre, {});
    Body pin(world, {.shapes = {CircleShape{30}}, .linearDamping = 10});
    // Without gravity or contacts nothing disturbs the pin, so these two seconds let it fall
    // asleep before it is moved.
    run(world, 2 * framesPerSecond);
    pin.setPosition({50, 50});
    TouchJoint joint(pin, pin.position());
    joint.setTarget({200, 50});
    run(world, framesPerSecond);
    EXPECT_NEAR(pin.position().x, 200, 1);

    // Assigning over the joint has to end the old one, whose target at 200 would otherwise pull
    // against the new one at 0.
    joint = TouchJoint(pin, pin.position());
    joint.setTarget({0, 50});
    run(world, framesPerSecond);
    EXPECT_NEAR(pin.position().x, 0, 1);

    joint.setMaxForce(0);
    joint.setTarget({200, 50});
    run(world, framesPerSecond);
    EXPECT_NEAR(pin.position().x, 0, 1);
}

TEST(Physics, AWorldABodyAndAJointMayGoInAnyOrder) {
    // The letters start in sorted order, so `next_permutation` goes through all six orders before
    // it reports that none is left.
    std::string order = "bjw";
    do {
        std::optional<PhysicsWorld> world(std::in_place, unitsPerMetre, gravity);
        std::optional<Body> body = Body(*world, {.shapes = {CircleShape{30}}});
        std::optional<TouchJoint> joint = TouchJoint(*body, {});
        for (const char next : order) {
            if (next == 'w') world.reset();
            if (next == 'b') body.reset();
            if (next == 'j') joint.reset();
            // Whatever is left is still used after each removal, so a joint without its body and a
            // body without its world must both bear being called. The target is about 14 units
            // from the origin, hence the bound of 20.
            if (joint) joint->setTarget({10, 10});
            if (world) world->step();
            EXPECT_TRUE(!body || length(body->position()) < 20) << order;
        }
    } while (std::ranges::next_permutation(order).found);
}

}  // namespace
}  // namespace engine
