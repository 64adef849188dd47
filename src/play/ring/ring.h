// A ring that hangs on a pin. Whoever leads the pin round in circles swings the ring like a hoop.
#pragma once

#include "engine/physics/touchJoint.h"
#include "play/blurredCopy.h"
#include "play/playContext.h"
#include "play/ring/ringBodies.h"

namespace play {

/// The middle of the part of the screen in which a side's ring hangs.
constexpr double ringHomeX(core::Side side) {
    return shell::contentWidth * (side == core::Side::left ? 0.2 : 0.8);
}

class Ring {
public:
    Ring(const PlayContext& context, engine::PhysicsWorld& world, core::Side side);

    /// Brings the pictures up to date with the bodies, and returns the frame's turn in degrees.
    double step();
    void setAlpha(double alpha);

    [[nodiscard]] bool isWithinReach(engine::Vec2 point) const;
    /// Puts the pin under a touch, whoever held it before.
    void takePin(const engine::TouchEvent& touch, bool hidesHand);
    [[nodiscard]] bool isHeldBy(int touchId) const { return touchID == touchId; }
    /// Does nothing unless a touch holds the pin.
    void releasePin();
    /// Moves the target of whatever holds the pin.
    void leadPin(engine::Vec2 target);

    /// Sets the ring spinning, and takes hold of the pin gently, for the demonstration.
    void kick(engine::Vec2 impulse, double degreesPerSecond);
    /// Pushes the ring, and pulls the pin half of the way to `point`.
    void driveByStick(engine::Vec2 force, engine::Vec2 point, double maxPull);

    [[nodiscard]] engine::Image& picture() const { return *image; }
    [[nodiscard]] double innerRadius() const { return size.innerRadius; }
    [[nodiscard]] double rotationDelta() const { return lastTurn; }

private:
    void placePictures();
    void leash();

    RingSize size;
    engine::Body body;
    engine::Body pin;
    std::optional<engine::TouchJoint> tempJoint;
    std::optional<int> touchID;
    double lastTurn = 0;

    engine::Owned<engine::Image> image;
    engine::Owned<engine::Image> pinImage;
    engine::Owned<engine::Image> hand;
    std::optional<BlurredCopy> blur;
};

}  // namespace play
