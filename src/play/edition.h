// What an edition brings to the play scene: the things that the player turns, and the way in which a finish is graded.
#pragma once

#include "play/playContext.h"

namespace play {

class PauseOverlay;

/// Lasts as long as the scene's view, so that what flies off at the end of an attempt can outlive it.
class Instruments {
public:
    virtual ~Instruments() = default;

    /// Makes an instrument for each side of the level that has one.
    virtual void build() = 0;
    /// The first thing in every frame. There is an overlay while the game is paused.
    virtual void beginFrame(PauseOverlay* overlay) = 0;
    /// Moves a side's instrument on by a frame, and returns its `rotationDelta` in degrees.
    virtual double turn(core::Side side, engine::Millis dt) = 0;
    virtual void setAlpha(core::Side side, double alpha) = 0;
    /// Lets go of whatever the player is holding.
    virtual void forceRemoveTouch() = 0;
    /// Sends the instruments off, at the end of the level or of the attempt.
    virtual void tearDown() = 0;
};

/// Made for each attempt, at which it resets the time bar.
class Scoring {
public:
    virtual ~Scoring() = default;

    /// Called in every frame of play from the play clock's first tick to the last section's end.
    virtual void stepTimeBar(engine::Millis dt) = 0;
    /// Writes the finish into the progress, and leaves what it earned for level select to show.
    virtual void award() = 0;

protected:
    /// Shrinks a segment of the time bar at the rate that would empty it in `seconds`.
    static void drain(engine::Node& segment, engine::Millis dt, int seconds, double least = 0.001) {
        segment.scale.x = std::max(segment.scale.x - dt / std::chrono::seconds(seconds), least);
    }
    /// Drains a segment, and hides it once it is narrower than `hiddenBelow` of its width, so that no sliver of it
    /// waits for the play clock's next tick.
    static void drainAway(engine::Node& segment, engine::Millis dt, int seconds, double hiddenBelow) {
        drain(segment, dt, seconds, 0);
        if (segment.scale.x >= hiddenBelow) return;
        segment.scale.x = 0.001;
        segment.alpha = 0;
    }
};

}  // namespace play
