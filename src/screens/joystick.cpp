/*
 * Turns a drag on a round base into a strength, an angle and two axis values. Touch events go to
 * follow, which tracks one hold at a time and passes the distance from the hold's start to pullTo,
 * where the reading is stored and the knob is moved. The per-frame onMove callback gets the
 * joystick itself and can poll that reading. Lifting the touch, starting and stopping all go
 * through release, which empties the reading and centres the knob.
 */
#include "screens/joystick.h"

#include <algorithm>

#include "core/colour.h"
#include "shell/geometry.h"

namespace screens {
namespace {

using engine::Vec2;

constexpr double restingTouchAlpha = 0.01;  ///< Too faint to see, but enough to be touched.
constexpr engine::Millis fadeInTime = 300ms;
constexpr engine::Millis fadeOutTime = 500ms;

engine::Ref<engine::Shape> addPart(engine::Group& group, const std::string& image, double radius, engine::Colour colour,
                                   double alpha) {
    if (image.empty()) return group.addCircle(radius, {.fill = colour, .alpha = alpha});
    return group.addImage(image, {.alpha = alpha});
}

}  // namespace

JoystickReading readJoystick(Vec2 offset, double joyMax) {
    const double strength = joyMax > 0 ? std::min(length(offset) / joyMax, 1.0) : 0;
    // The 90 moves zero from the right, where atan2 has it, to straight up, with y growing
    // downwards. An offset of (30, 0) and a joyMax of 60 give strength 0.5, angle 90, joyX 0.5 and
    // joyY 0.
    double angle = engine::toDegrees(std::atan2(offset.y, offset.x)) + 90;
    // The shifted angle can be negative for pulls up and to the left: (-1, -1) gives -135 + 90 =
    // -45, which becomes 315.
    if (angle < 0) angle += 360;
    const double radians = engine::toRadians(angle);
    return {strength, angle, std::sin(radians) * strength, -std::cos(radians) * strength};
}

Joystick::Joystick(engine::Group& parent, engine::Clock& clock, JoystickOptions wanted)
    : group(parent.addGroup()), options(std::move(wanted)), whileRunning(clock), fading(clock) {
    const auto joystickOuter =
        addPart(*group, options.outerImage, options.outerRadius, engine::grey(0.6), options.outerAlpha);
    joyCentre = joystickOuter->position = joystickOuter->size / 2;

    joystickInner = addPart(*group, options.innerImage, options.innerRadius, engine::black, options.innerAlpha);
    joystickInner->name = "joystickInner";
    joystickTouch =
        group->addCircle(joystickInner->size.x / 2, {.fill = engine::white.withAlpha(options.ghost * core::colour255)});
    // The knob stops where its rim meets the base's. With the default circles, 120 and 48 across,
    // it can travel 36.
    joyMax = (joystickOuter->size.x - joystickInner->size.x) / 2;

    if (!options.backgroundImage.empty()) {
        const engine::Look look{.at = joyCentre + options.backgroundOffset, .alpha = options.backgroundAlpha};
        group->addImage(options.backgroundImage, look)->toBack();
    }

    constexpr double margin = 15;
    group->position = {options.position_x.value_or(margin),
                       options.position_y.value_or(shell::contentHeight - margin - joystickOuter->size.y)};
    group->alpha = options.joystickAlpha;
    joystickStart();
}

void Joystick::joystickStart() {
    whileRunning.clear();
    release();
    whileRunning.keep(joystickTouch->onTouch([this](const engine::TouchEvent& touch) {
        follow(touch);
        return true;
    }));
    if (options.onMove) whileRunning.everyFrame([this] { options.onMove(*this); });
}

void Joystick::joystickStop() {
    whileRunning.clear();
    release();
    fadeTo(options.joystickAlpha, fadeOutTime);
    if (options.onMove) options.onMove(*this);
}

void Joystick::follow(const engine::TouchEvent& touch) {
    if (touch.phase == engine::TouchPhase::began && !hold) {
        hold = Hold{touch.id, touch.point};
        joystickTouch->takeFocus(touch.id);
        joystickTouch->alpha = 1;
        fadeTo(1, fadeInTime);
        return;
    }
    // While one touch holds the joystick, events from other touches are ignored.
    if (!hold || hold->touchId != touch.id) return;
    if (!touch.isRelease()) {
        pullTo(touch.point - hold->start);
        return;
    }

    release();
    const auto fadeBack = [this] { fadeTo(options.joystickAlpha, fadeOutTime); };
    if (group->alpha < 1) {
        // A group still short of full brightness fades back at once; one at full brightness waits
        // for joystickFadeDelay first.
        fadeBack();
    } else {
        fading.after(options.joystickFadeDelay, fadeBack);
    }
}

void Joystick::pullTo(Vec2 offset) {
    const JoystickReading pull = readJoystick(offset, joyMax);
    outputs = pull;
    // The touch circle follows the finger without limit, while the knob stays within joyMax
    // because strength is capped at 1.
    joystickTouch->position = joyCentre + offset;
    const Vec2 knob = joyCentre + Vec2{pull.joyX, pull.joyY} * joyMax;
    joystickInner->position = {std::floor(knob.x), std::floor(knob.y)};
}

void Joystick::release() {
    hold.reset();
    outputs.reset();
    joystickTouch->releaseFocus();
    joystickTouch->alpha = restingTouchAlpha;
    joystickTouch->position = joystickInner->position = joyCentre;
}

/// `fullTime` is how long a fade over the whole range would take.
void Joystick::fadeTo(double alpha, engine::Millis fullTime) {
    if (!options.joystickFade) return;
    // This also drops a fade back that is still waiting, so an earlier release can't dim a new
    // touch. The time below scales with the change: from 0.5 to 1, a 300 ms fade takes 150 ms.
    fading.clear();
    fading.keep(group->animate({.time = fullTime * std::abs(alpha - group->alpha), .alpha = alpha}));
}

std::unique_ptr<Joystick> newJoystick(engine::Group& parent, engine::Clock& clock, JoystickOptions options) {
    return std::make_unique<Joystick>(parent, clock, std::move(options));
}

}  // namespace screens
