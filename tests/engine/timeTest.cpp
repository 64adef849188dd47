/*
 * Drives the engine's timers, transitions and frame timing with time that the tests hand out
 * themselves, so the results don't depend on the machine's speed. The engine tests advance a host
 * and then look at counters or a log that callbacks fill. FrameClock and FramePacer are tested
 * alone, fed with a clock or with plain timestamps.
 */
#include <gmock/gmock.h>

#include "engine/bareEngine.h"
#include "engine/host/framePacer.h"

namespace engine {

using testing::ElementsAre;
using Time = BareEngine;

TEST_F(Time, TimersKeepTheirBeatAndStandStillWhileSuspended) {
    int ticks = 0;
    int limitedTicks = 0;
    scope.every(500ms, [&] { ++ticks; });
    scope.repeat(5, 120ms, [&] { ++limitedTicks; });

    // Thirty steps make up the 500 ms, so the first tick comes on the thirtieth and not on the
    // 29th.
    host.step(29);
    EXPECT_EQ(ticks, 0);
    host.step();
    EXPECT_EQ(ticks, 1);

    engine.send(SystemEvent::suspend);
    host.wait(10s);
    engine.send(SystemEvent::resume);
    // With the first half second this makes 60 s awake, or 120 ticks. The 10 s of suspension would
    // have added 20 more.
    host.wait(59'500ms);
    EXPECT_EQ(ticks, 120);
    EXPECT_EQ(limitedTicks, 5);
}

TEST_F(Time, WorkEndsWithItsOwnerEvenInMidDispatch) {
    auto doomed = std::make_unique<Scope>(engine.clock);
    // Both timers and the frame callback fall due in the first step, and the 10 ms timer destroys
    // their scope before the others have run.
    doomed->after(10ms, [&] {
        doomed.reset();
        scope.after(0ms, [&] { log.emplace_back("next frame"); });
    });
    doomed->after(12ms, [&] { log.emplace_back("timer"); });
    doomed->everyFrame([&] { log.emplace_back("frame"); });

    host.step();
    EXPECT_THAT(taken(), ElementsAre());
    host.step();
    EXPECT_THAT(taken(), ElementsAre("next frame"));
    EXPECT_EQ(engine.clock.pendingCount(), 0);
}

TEST_F(Time, TheLaterTransitionWinsASharedProperty) {
    const auto box = stage.addRect({.at = {10, 0}});
    box->animate({.time = 1000ms, .x = 110, .alpha = 0, .then = [&] { log.emplace_back("first"); }});
    host.wait(500ms);
    EXPECT_NEAR(box->position.x, 60, 1e-6);

    // Takes over alpha alone: x still runs on to 110, and the first transition still reports its
    // end.
    box->animate({.time = 100ms, .alpha = 0.2, .easing = Easing::outBack});
    host.wait(500ms);
    EXPECT_EQ(box->position.x, 110);
    EXPECT_EQ(box->alpha, 0.2);
    EXPECT_THAT(log, ElementsAre("first"));
}

TEST_F(Time, ACancelledOrOrphanedTransitionNeverCompletes) {
    const auto group = stage.addGroup();
    const auto child = group->addRect({});
    const Tween tween{.time = 100ms, .x = 1, .then = [&] { log.emplace_back("completed"); }};
    stage.addRect({})->animate(tween).cancel();
    child->animate(tween);
    group->remove();
    child->animate(tween);
    group->addRect({})->animate(tween);

    host.wait(1s);
    EXPECT_THAT(log, ElementsAre());
}

TEST(FrameClock, StartsFromNothingAndCapsAStall) {
    Clock clock;
    FrameClock frames(clock, 33ms);
    clock.advance(5s);
    EXPECT_EQ(frames.tick(), 0ms);
    clock.advance(20ms);
    EXPECT_EQ(frames.tick(), 20ms);
    clock.advance(400ms);
    EXPECT_EQ(frames.tick(), 33ms);
    frames.reset();
    clock.advance(20ms);
    EXPECT_EQ(frames.tick(), 0ms);
}

TEST(FramePacer, StepsSixtyTimesASecondOnAnyDisplay) {
    for (const double hertz : {30.0, 50.0, 59.94, 60.0, 75.0, 144.0, 240.0}) {
        FramePacer pacer;
        int steps = 0;
        for (int refresh = 0; refresh < hertz * 10; ++refresh) steps += pacer.takeSteps(Millis(refresh * 1000 / hertz));
        EXPECT_NEAR(steps, 600, 2) << hertz;
    }
}

TEST(FramePacer, DropsAStallInsteadOfCatchingUp) {
    FramePacer pacer;
    EXPECT_LE(pacer.takeSteps(10s), 5);
    // The rest of the 10 s must be gone by now, or this call would return steps too.
    EXPECT_EQ(pacer.takeSteps(10s + 1ms), 0);
    EXPECT_EQ(pacer.takeSteps(10s + 17ms), 1);
}

}  // namespace engine
