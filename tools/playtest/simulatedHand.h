// One hand of the simulated player: it circles on its half of the screen, faster or slower by what the eyes report.
#pragma once

#include "core/edition.h"
#include "core/numbered.h"
#include "engine/host/headlessHost.h"

namespace playtest {

/// The heights on the screen of one side's speed line and target, where it shows them.
struct Sight {
    std::optional<double> lineY;
    std::optional<double> targetY;
};

/// What a practised player has learnt about an instrument. Paces are in radians a frame.
struct Knack {
    double circleRadius;
    double paceAtBottom;  ///< Holds the line at the bottom of the grid.
    double paceAtTop;
    double slowestPace;
    double greatestPaceChange;  ///< In one frame.
    double eagerness;           ///< How far past the target the hand aims, for each unit that the line has yet to go.
    double foresight;           ///< How many frames ahead it guesses the line's place.
};

/// What a hand plays with: a finger on the screen, or one stick of a gamepad.
enum class Grip { finger, stick };

/// What a finger touches: the headless host's screen, or a real window. Points are in content units.
class Touchscreen {
public:
    virtual ~Touchscreen() = default;
    /// Returns the new touch's id.
    virtual int press(engine::Vec2 point) = 0;
    virtual void move(int touch, engine::Vec2 point) = 0;
    virtual void release(int touch) = 0;
};

/// The headless host's screen, touched by a finger.
class HeadlessTouchscreen final : public Touchscreen {
public:
    explicit HeadlessTouchscreen(engine::HeadlessHost& host) : host(host) {}
    int press(engine::Vec2 point) override { return host.press(point, engine::PointerSource::finger); }
    void move(int touch, engine::Vec2 point) override { host.move(touch, point); }
    void release(int touch) override { host.release(touch); }

private:
    engine::HeadlessHost& host;
};

class SimulatedHand {
public:
    SimulatedHand(Touchscreen& screen, core::Edition edition, core::Side side, Grip grip = Grip::finger);

    /// One frame. The hand plays only while it has a target, as the one hand on a mouse would.
    void move(const Sight& sight);
    void lift();
    /// From -1 to 1 on each axis, with y downward. A stick that is let go springs back to the middle.
    [[nodiscard]] engine::Vec2 stick() const { return stickAt; }

private:
    [[nodiscard]] double wantedPace(double lineY, double targetY) const;
    void press();
    void circle(double wantedRadius);

    Touchscreen& screen;
    const Grip grip;
    const Knack& knack;
    engine::Vec2 home;
    engine::Vec2 centre;
    double radius = 0;
    double angle = 0;  ///< Radians.
    double pace = 0;   ///< Radians a frame.

    bool isPlaying = false;
    std::optional<int> touch;
    engine::Vec2 stickAt;
    std::optional<double> previousLineY;
    double lineClimb = 0;  ///< Units a frame, smoothed.
    int framesWithoutEffect = 0;
    int misses = 0;
};

}  // namespace playtest
