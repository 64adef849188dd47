#include <gmock/gmock.h>

#include "play/ring/demonstration.h"
#include "play/ring/energyScoring.h"
#include "play/ring/stickTracker.h"

namespace play {
namespace {

using engine::Vec2;

TEST(EnergyScoring, AFinishEarnsTheMostWithinTheFirstTimeAndTheFewestFromTheSecond) {
    constexpr levels::LevelScores scores{.slow = 158, .best = 792};
    const struct {
        double timePlayed;
        int points;
    } cases[]{{0.5, 792}, {10, 792}, {10.5, 760}, {12.5, 634}, {15, 475}, {19.5, 190}, {20, 158}, {35, 158}};
    for (const auto& each : cases)
        EXPECT_EQ(energyFor(each.timePlayed, {10, 20}, scores), each.points) << each.timePlayed;
}

TEST(StickTracker, OnlyAStickThatKeepsMovingPushesItsRing) {
    StickTracker tracker;
    EXPECT_EQ(tracker.track({1, 1}), 0);
    // Flung from corner to corner, the sum of both axes changes by 4 a frame. 29 changes make 116.
    double scale = 0;
    for (int frame = 1; frame <= 40; ++frame) scale = tracker.track(frame % 2 == 0 ? Vec2{1, 1} : Vec2{-1, -1});
    EXPECT_DOUBLE_EQ(scale, 0.1 * (116 - 50) / 450);

    // Held still, the stick's last changes leave the window one by one: 12 of them (48) are too few.
    for (int frame = 1; frame <= 16; ++frame) scale = tracker.track({1, 1});
    EXPECT_DOUBLE_EQ(scale, 0.1 * (13 * 4 - 50) / 450);
    EXPECT_EQ(tracker.track({1, 1}), 0);
}

TEST(Demonstration, TheTeacherCirclesOnAGrowingCircleAtAPaceThatTheClockTurns) {
    constexpr Vec2 centre{819.2, 387.6};
    for (const bool isClockwise : {true, false}) {
        Demonstration demonstration({.centre = centre, .isClockwise = isClockwise, .quickening = 0.001});
        EXPECT_EQ(demonstration.step(0), centre);
        std::vector<Vec2> targets;
        for (int frame = 1; frame <= 30; ++frame) targets.push_back(demonstration.step(0));
        // From straight above, the circle grows by 5 a frame to 130, while the pace holds at the slowest until the
        // clock's first tick.
        EXPECT_NEAR(targets[0].x, centre.x + (isClockwise ? 5 : -5) * std::sin(0.09), 1e-9);
        EXPECT_NEAR(length(targets[24] - centre), 125, 1e-9);
        EXPECT_NEAR(length(targets[29] - centre), 130, 1e-9);
        EXPECT_NEAR(std::atan2(targets[29].x - centre.x, centre.y - targets[29].y), (isClockwise ? 1 : -1) * 0.09 * 30,
                    1e-9);
    }

    // From 5 on the clock the pace rises to its fastest, from 10 it falls to its slowest, and from 15 it rises again.
    Demonstration demonstration({.centre = centre, .quickening = 0.001});
    /// The pace of the last of so many frames.
    const auto paceAfter = [&](double tutorialTime, int frames) {
        const auto angle = [&] {
            const Vec2 target = demonstration.step(tutorialTime) - centre;
            return std::atan2(target.x, -target.y);
        };
        for (int frame = 1; frame < frames; ++frame) demonstration.step(tutorialTime);
        const double from = angle();
        return std::remainder(angle() - from, 2 * std::numbers::pi);
    };
    EXPECT_NEAR(paceAfter(2, 30), 0.09, 1e-9);
    EXPECT_NEAR(paceAfter(5, 10), 0.09 + 0.010, 1e-9);
    EXPECT_NEAR(paceAfter(7.5, 200), 0.2, 1e-9);
    EXPECT_NEAR(paceAfter(10, 10), 0.2 - 0.010, 1e-9);
    EXPECT_NEAR(paceAfter(12.5, 200), 0.09, 1e-9);
    EXPECT_NEAR(paceAfter(15, 1), 0.091, 1e-9);
}

}  // namespace
}  // namespace play
