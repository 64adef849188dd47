#include "playtest/simulatedHand.h"

#include <algorithm>

#include "shell/geometry.h"

namespace playtest {

namespace {

constexpr double fullCircle = 2 * std::numbers::pi;
constexpr double fastestPace = 4 * fullCircle / engine::framesPerSecond;

constexpr double gridBottom = 693;
constexpr double gridTop = 53;

constexpr Knack spinnerKnack{.circleRadius = 150,
                             .paceAtBottom = 0.057,
                             .paceAtTop = 0.293,
                             .slowestPace = 0,
                             .greatestPaceChange = 0.01,
                             .eagerness = 1.2,
                             .foresight = 28};

/// A hoop answers every sudden change with a long wobble, so it wants a calmer hand.
constexpr Knack ringKnack{.circleRadius = 120,
                          .paceAtBottom = 0.065,
                          .paceAtTop = 0.405,
                          .slowestPace = 0.09,
                          .greatestPaceChange = 0.006,
                          .eagerness = 0.4,
                          .foresight = 0};

}  // namespace

SimulatedHand::SimulatedHand(Touchscreen& screen, core::Edition edition, core::Side side, Grip grip)
    : screen(screen),
      grip(grip),
      knack(edition == core::Edition::ring ? ringKnack : spinnerKnack),
      home(shell::contentSize * engine::Vec2{side == core::Side::left ? 0.2 : 0.8, 0.5}) {}

void SimulatedHand::move(const Sight& sight) {
    constexpr double smoothing = 0.2;
    constexpr int patience = 3 * engine::framesPerSecond;

    if (sight.lineY && previousLineY) lineClimb = std::lerp(lineClimb, *previousLineY - *sight.lineY, smoothing);
    previousLineY = sight.lineY;
    if (!sight.lineY || !sight.targetY) {
        // Spiralling in first leaves a ring hanging where the hand will look for it.
        radius > 0 ? circle(0) : lift();
        return;
    }

    framesWithoutEffect = *sight.lineY > gridBottom ? framesWithoutEffect + 1 : 0;
    if (framesWithoutEffect > patience) {
        lift();
        ++misses;
    }
    if (!isPlaying) {
        press();
        return;
    }
    const double change = wantedPace(*sight.lineY, *sight.targetY) - pace;
    pace += std::clamp(change, -knack.greatestPaceChange, knack.greatestPaceChange);
    circle(knack.circleRadius);
}

void SimulatedHand::lift() {
    if (const auto lifted = std::exchange(touch, std::nullopt)) screen.release(*lifted);
    isPlaying = false;
    stickAt = {};
    pace = radius = 0;
    framesWithoutEffect = 0;
}

/// A touch that didn't stir the line has missed its ring, so each try is somewhere else.
void SimulatedHand::press() {
    constexpr std::array<engine::Vec2, 5> places{{{0, 80}, {0, 330}, {-190, 200}, {190, 200}, {0, -150}}};
    isPlaying = true;
    if (grip == Grip::stick) return;
    centre = home + places.at(misses % places.size());
    touch = screen.press(centre);
}

void SimulatedHand::circle(double wantedRadius) {
    constexpr double opening = 5;  // units a frame
    constexpr double homing = 0.05;
    angle += pace;
    radius += std::clamp(wantedRadius - radius, -opening, opening);
    centre += (home - centre) * homing;
    // Pushed all the way over, a stick turns on the same circle as a finger.
    if (isPlaying) stickAt = engine::direction(angle) * (radius / knack.circleRadius);
    if (touch) screen.move(*touch, centre + engine::direction(angle) * radius);
}

double SimulatedHand::wantedPace(double lineY, double targetY) const {
    const double expectedY = lineY - lineClimb * knack.foresight;
    const double aimY = targetY + knack.eagerness * (targetY - expectedY);
    const double height = (gridBottom - aimY) / (gridBottom - gridTop);
    return std::clamp(std::lerp(knack.paceAtBottom, knack.paceAtTop, height), knack.slowestPace, fastestPace);
}

}  // namespace playtest
