// A spinner, which a finger flicks round from anywhere on its half of the screen.
#pragma once

#include "engine/display/emitter.h"
#include "play/playContext.h"

namespace play {

class Spinner {
public:
    Spinner(PlayContext& context, core::Side side);

    /// Returns the frame's turn in degrees.
    double step(engine::Millis dt);
    void setAlpha(double alpha) { image->alpha = alpha; }
    void release();
    /// Stops taking touches, and swells until it is gone.
    void flyOff();

private:
    struct Grip {
        int touchId = 0;
        engine::Vec2 point;
        engine::Vec2 previousPoint;  ///< At the last frame, as is the angle.
        double previousAngle = 0;
        int touchCount = 0;  ///< Frames so far.
    };

    void layOut();
    void addSparks();
    bool spinnerTouch(const engine::TouchEvent& touch);
    void drive(Grip& held, engine::Millis dt);
    void dress(double rotPrevious);

    PlayContext& context;
    core::Side side;
    engine::Vec2 base;  ///< Its centre without tilt.
    double speed = 0;   ///< Degrees a frame, clockwise.
    std::optional<Grip> grip;
    engine::Owned<engine::Box> touchArea;
    engine::Owned<engine::Image> image;
    engine::Owned<engine::Emitter> sparks;
    engine::Scope whileInPlay;
};

}  // namespace play
