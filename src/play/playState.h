// What the parts of the play scene tell each other during one attempt at a level, and the clocks that time it.
#pragma once

#include "core/numbered.h"
#include "engine/maths/vec2.h"
#include "engine/time/scope.h"

namespace play {

struct PlayState {
    int levelNumber = 1;
    int subLevel = 1;  ///< The current section.
    bool levelComplete = false;
    bool isLeaving = false;  ///< The player has quit, and the scene is fading.
    bool didRestart = false;

    double timePlayed = 0;    ///< Seconds, in halves.
    double tutorialTime = 2;  ///< The same, but running from the start.

    bool hasSpinnedRing = false;      ///< The player has moved an instrument, a stick or a direction key.
    bool hasMovedController = false;  ///< In this frame.
    bool canUpdateController = true;
    core::PerSide<engine::Vec2> sticks;  ///< From -1 to 1. The direction keys count as the left one.
    core::PerSide<double> speedLineY;

    /// The first four levels prompt the player.
    [[nodiscard]] bool isTutorial() const { return levelNumber <= 4; }
    /// The first two also show what to do, one for each hand.
    [[nodiscard]] bool isFirstLesson() const { return levelNumber <= 2; }
};

/// Starting a clock that is running changes nothing.
class PlayClocks {
public:
    PlayClocks(engine::Clock& clock, PlayState& state) : state(state), running(clock) {}

    void startPlayClock() { start(playCountTmr, state.timePlayed); }
    void startTutorialClock() { start(tutorialTimer, state.tutorialTime); }
    void stop() { running.clear(); }

private:
    void start(engine::Task& timer, double& seconds) {
        if (!timer.isActive() && !state.levelComplete) timer = running.every(500ms, [&seconds] { seconds += 0.5; });
    }

    PlayState& state;
    engine::Scope running;
    engine::Task playCountTmr;
    engine::Task tutorialTimer;
};

}  // namespace play
