/*
 * Joins a ring's physics body, the pin that swings it and the pictures of both. A touch, a kick or
 * a stick moves the pin through one temporary joint, in which each new pull replaces the last.
 * `step` reads how far the body has turned, brings the pictures up to date and lets the ring catch
 * up with a pin that has left it.
 */
#include "play/ring/ring.h"

#include "shell/hand.h"

namespace play {
namespace {

using engine::Vec2;

Vec2 ringStart(const shell::Platform& platform, core::Side side) {
    const bool isConsole = platform.isGameStick || platform.isOuya || platform.isAmazonFireTV;
    return {ringHomeX(side), shell::contentHeight * (isConsole && side == core::Side::left ? 0.65 : 0.7)};
}

Vec2 pinStart(const PlayContext& context, core::Side side) {
    const shell::Platform& platform = context.shell.platform;
    const Vec2 ring = ringStart(platform, side);
    if (platform.isWindows32) return {ring.x, shell::contentCentre.y};
    // Ouya counts as a console in `ringStart`, but its pin starts 150 from the ring's centre like
    // the rest.
    if (!platform.isGameStick && !platform.isAmazonFireTV) return ring - Vec2{0, 150};
    const int ringNumber = context.level().rings[context.level().instrumentNumber(side)];
    return ring - Vec2{0, ringNumber == 1 ? 130.0 : 100.0};
}

}  // namespace

Ring::Ring(const PlayContext& context, engine::PhysicsWorld& world, core::Side side)
    : size(context.playsScale(side) ? scaleSideRing : regularRing),
      body(createRingBody(world, side, size, ringStart(context.shell.platform, side))),
      pin(createPin(world, side, pinStart(context, side))) {
    const shell::Platform& platform = context.shell.platform;
    engine::Group& layer = *context.playGroups.ringGroup;
    const engine::Picture picture = context.shell.engine.display.picture(
        platform.sizedImage("images/ring_" + context.level().set.ringImage + "_l"));
    // Scaled by the width of the picture that was loaded, so a larger file gives the same ring:
    // 400 wide for a ring of 200 is drawn at 0.5.
    const engine::Look look{.at = body.position(),
                            .fill = context.sideColour(side),
                            .scale = engine::square(size.pictureWidth / picture.size.x)};
    image = layer.addImage(picture, look);
    image->name = "ring";
    if (context.shell.switches.isUsingBlur) blur.emplace(layer.addImage(picture, look));

    pinImage = layer.addImage(
        context.sheet.frame("dot"),
        {.size = engine::square(2 * pinRadius), .fill = engine::grey(128 * core::colour255), .alpha = 0.1});
    pinImage->name = "pin";
    hand = shell::addHand(layer, platform, {.scale = side == core::Side::left ? engine::mirrored : engine::square(1)});
    hand->name = "ringHand";
    placePictures();
}

double Ring::step() {
    // The picture still has the last frame's rotation, so this must come before `placePictures`. A
    // body at 17 degrees under a picture at 10 has turned 7.
    lastTurn = body.rotation() - image->rotation;
    placePictures();
    if (blur) blur->follow(*image);
    // Moves the body after the pictures were placed, so they show the shift from the next call on.
    leash();
    return lastTurn;
}

void Ring::setAlpha(double alpha) {
    image->alpha = hand->alpha = alpha;
}

bool Ring::isWithinReach(Vec2 point) const {
    // The reach is a square, not a circle. For a picture 200 wide it is 85 each way, and a point
    // 80 off on both axes is within it.
    const double reach = 0.85 * size.pictureWidth / 2;
    const Vec2 offset = point - image->position;
    return std::abs(offset.x) < reach && std::abs(offset.y) < reach;
}

void Ring::takePin(const engine::TouchEvent& touch, bool hidesHand) {
    touchID = touch.id;
    pin.setPosition(touch.point);
    // Strong and stiff, so the pin keeps close to the finger.
    tempJoint.emplace(pin, touch.point, engine::TouchJointParams{.maxForce = 1e7, .frequency = 1e4, .dampingRatio = 1});
    if (hidesHand) hand->isVisible = false;
}

void Ring::releasePin() {
    // Without a touch nothing is released, which spares a joint made by `kick` or `driveByStick`.
    if (!std::exchange(touchID, std::nullopt)) return;
    tempJoint.reset();
    hand->isVisible = true;
}

void Ring::leadPin(Vec2 target) {
    if (tempJoint) tempJoint->setTarget(target);
}

void Ring::kick(Vec2 impulse, double degreesPerSecond) {
    body.applyLinearImpulse(impulse);
    body.setAngularVelocity(degreesPerSecond);
    // Ties the pin to where it is, so the kicked ring has something to swing on. No touch owns
    // this joint.
    tempJoint.emplace(pin, pin.position());
}

void Ring::driveByStick(Vec2 force, Vec2 point, double maxPull) {
    // A touch keeps its own joint. Otherwise a fresh one starts from the pin's present place in
    // each call, and its force limit has to be set after that.
    if (!touchID)
        tempJoint.emplace(pin, pin.position(), engine::TouchJointParams{.frequency = 2500, .dampingRatio = 1});
    body.applyForce(force);
    if (tempJoint) tempJoint->setMaxForce(maxPull);
    // Aims halfway, for a smoother approach: a pin at 100 with its point at 140 is led to 120.
    leadPin((pin.position() + point) / 2);
}

void Ring::placePictures() {
    constexpr double fingertipInset = 31;
    // Puts a spot 31 in from the hand picture's corner on the pin. Multiplying by the hand's scale
    // turns the offset round along with the mirrored left hand.
    constexpr Vec2 handOffset = shell::handSize / 2 - engine::square(fingertipInset);
    image->position = body.position();
    image->rotation = body.rotation();
    pinImage->position = pin.position();
    hand->position = pin.position() + handOffset * hand->scale;
}

/// A pin that has jumped out of its ring, as under a new touch, pulls the ring after it.
void Ring::leash() {
    const Vec2 ring = body.position();
    const Vec2 peg = pin.position();
    // Each axis is judged alone. With an inner radius of 60, a ring at (100, 100) and a pin at
    // (170, 120), only x is too far, and the ring goes to (170, 100).
    const Vec2 leashed{std::abs(ring.x - peg.x) > size.innerRadius ? peg.x : ring.x,
                       std::abs(ring.y - peg.y) > size.innerRadius ? peg.y : ring.y};
    if (leashed != ring) body.setPosition(leashed);
}

}  // namespace play
