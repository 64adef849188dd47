/*
 * Runs emitters for a set number of frames and compares the particles with values worked out by
 * hand. The birth rate in these tests is `maxParticles` divided by the lifespan, and the list runs
 * from the oldest particle at the front to the newest at the back.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/device/scratchFolder.h"
#include "engine/particles/particleSystem.h"

namespace engine {
namespace {

void run(ParticleSystem& system, int frames, Vec2 origin = {}) {
    for (int frame = 0; frame < frames; ++frame) system.update(frameLength, origin);
}

TEST(Particles, AreBornAtASteadyRateAndFinishAfterAStop) {
    // 100 particles over 2 s is 50 a second, so 60 frames, one second, give about 50. A second
    // after the stop half of the full set is left, and the 61 frames that follow carry the last
    // one past its 2 s.
    ParticleSystem system({.maxParticles = 100, .particleLifespan = 2});
    run(system, 60);
    EXPECT_NEAR(system.particles().size(), 50, 1);
    run(system, 200);
    EXPECT_NEAR(system.particles().size(), 99, 1);

    system.stop();
    run(system, 60);
    EXPECT_NEAR(system.particles().size(), 50, 1);
    run(system, 61);
    EXPECT_TRUE(system.particles().empty());
}

TEST(Particles, LieAlongTheOriginsPathButNotAcrossARestart) {
    ParticleSystem system({.maxParticles = 400, .particleLifespan = 10});
    // 400 over 10 s is one birth every 25 ms. The update of no length only sets where the path
    // begins; the next 100 ms place four births evenly along 400 units. After the restart both new
    // ones lie at the new origin, not on a line from the old.
    system.update(0ms, {0, 0});
    system.update(100ms, {400, 0});
    system.stop();
    system.start();
    system.update(50ms, {0, 900});

    const std::vector<Vec2> expected{{100, 0}, {200, 0}, {300, 0}, {400, 0}, {0, 900}, {0, 900}};
    std::vector<Vec2> positions;
    for (const Particle& particle : system.particles()) positions.push_back(particle.position);
    EXPECT_EQ(positions, expected);
}

TEST(Particles, FlyAndChangeAsTheirFileSays) {
    const ScratchFolder folder;
    std::ofstream(folder.path() / "spark.json") << R"({
        "maxParticles": 120, "particleLifespan": 2, "angle": 90, "speed": 100, "gravityX": 40,
        "startParticleSize": 10, "finishParticleSize": 30, "rotationEnd": 180, "fadeIn": 0.8,
        "startColorRed": 1, "startColorAlpha": 1, "finishColorBlue": 1, "finishColorAlpha": 0.6})";
    ParticleSystem system(readEmitterFile(folder.path() / "spark.json"));
    run(system, 30);
    system.params.startColor = {0, 1, 0};
    run(system, 31);

    // The oldest particle is about 1 s into its 2 s. Gravity has moved it by 40 / 2 = 20 and its
    // speed by 100. Its alpha is halfway from 1 to 0.6, so 0.8, times a fade-in that is 0.5 / 0.8
    // complete.
    const Particle halfway = system.particles().front();
    EXPECT_NEAR(halfway.position.x, 20, 1);
    EXPECT_NEAR(halfway.position.y, 100, 2);
    EXPECT_NEAR(halfway.size, 20, 0.2);
    EXPECT_NEAR(halfway.rotation, 90, 2);
    EXPECT_NEAR(halfway.colour.r, 0.5, 0.01);
    EXPECT_NEAR(halfway.colour.b, 0.5, 0.01);
    EXPECT_NEAR(halfway.colour.a, 0.8 * 0.5 / 0.8, 0.01);
    EXPECT_EQ(halfway.colour.g, 0) << "a new colour is for new particles only";
    EXPECT_NEAR(system.particles().back().colour.g, 1, 0.01);
}

TEST(Particles, AccelerateOutwardAndClockwiseFromTheirBirthplace) {
    ParticleSystem system({.maxParticles = 600,
                           .particleLifespan = 10,
                           .speed = 100,
                           .radialAcceleration = 50,
                           .tangentialAcceleration = 20});
    run(system, 61, {500, 500});
    // After about a second the flight outward is 100 + 50 / 2 = 125 and the sideways drift is 20 /
    // 2 = 10. With y pointing down, a positive drift is clockwise.
    const Vec2 flown = system.particles().front().position - Vec2{500, 500};
    EXPECT_NEAR(flown.x, 125, 3);
    EXPECT_NEAR(flown.y, 10, 2);
}

TEST(Particles, AMissingOrBrokenFileThrows) {
    const ScratchFolder folder;
    std::ofstream(folder.path() / "broken.json") << R"({"speed": "fast"})";
    EXPECT_THROW(readEmitterFile(folder.path() / "broken.json"), std::runtime_error);
    EXPECT_THROW(readEmitterFile(folder.path() / "missing.json"), std::runtime_error);
}

}  // namespace
}  // namespace engine
