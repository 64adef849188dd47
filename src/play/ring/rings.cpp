/*
 * Runs the ring instruments for a level, from building the walls and rings to shattering them at
 * the end. Touches, sticks and the demonstration all end in calls that lead a ring's pin, and the
 * shared world then moves the bodies. In a frame, the sticks and the demonstration come first, so
 * that their pull counts in that frame's physics step. The rings' own turns are read separately,
 * through `turn`.
 */
#include "play/ring/rings.h"

#include "play/pauseMenu.h"

namespace play {
namespace {

using engine::Vec2;

constexpr double unitsPerMetre = 60;
constexpr Vec2 gravity{0, 10};

}  // namespace

Rings::Rings(PlayContext& context, std::function<bool()> isRecording)
    : context(context),
      state(context.playState),
      isRecording(std::move(isRecording)),
      world(unitsPerMetre, gravity),
      fragments(context, world) {}

void Rings::build() {
    walls = createWalls(world, context.shell.engine.display.viewport.visible());
    // Fresh trackers, so that stick movement from the last level doesn't push the new rings.
    stickTrackers = {};
    for (const core::Side side : core::sides) {
        if (!context.level().hasInstrument(side)) continue;
        rings[side] = std::make_unique<Ring>(context, world, side);
        Ring& ring = *rings[side];
        // The handler keeps a plain reference. It holds because the ring lives on the heap, where
        // moving its `unique_ptr` leaves it in place.
        ring.picture().onTouch([this, &ring](const engine::TouchEvent& touch) { return ringTouch(ring, touch); });
    }
    // Must follow the loop, since the demonstration kicks a ring that has to exist by then.
    if (state.isFirstLesson()) startDemonstration();
}

void Rings::beginFrame(PauseOverlay* overlay) {
    // Runs even under the pause overlay, because the stick also picks a choice there. The world
    // and the fragments stand still meanwhile.
    stepSticks(overlay);
    if (overlay) return;
    if (demonstration) rings[loneSide()]->leadPin(demonstration->step(state.tutorialTime));
    world.step();
    fragments.step();
}

void Rings::forceRemoveTouch() {
    for (const core::Side side : core::sides) {
        if (rings[side]) rings[side]->releasePin();
    }
}

void Rings::tearDown() {
    demonstration.reset();
    for (const core::Side side : {core::Side::right, core::Side::left}) {
        // Moving the ring out empties the slot, so that later calls pass it by. The ring itself
        // lives until its fragments have been made.
        if (const auto ring = std::move(rings[side])) fragments.shatterRing(*ring);
    }
}

/// No focus is taken: a move or a release counts on either ring's picture, and finds its pin by the touch's id.
bool Rings::ringTouch(Ring& touched, const engine::TouchEvent& touch) {
    shell::Shell& shell = context.shell;
    Ring* const held = ringHeldBy(touch.id);
    // Comes before the checks below, so that a finger lifted during a pause still lets go of its
    // pin.
    if (held && touch.isRelease()) held->releasePin();
    if (!shell.run.acceptPointer(touch.source) || shell.run.isPaused || state.hasMovedController) return false;
    if (touch.isRelease()) return false;

    demonstration.reset();
    if (touch.phase == engine::TouchPhase::moved) {
        state.hasSpinnedRing = true;
        if (held) held->leadPin(touch.point);
        return false;
    }
    // A picture's empty corners reach far enough to lie over the other ring, which must still get its touches.
    if (!touched.isWithinReach(touch.point)) return false;
    // Reached only by a touch that takes hold of a ring, so a tap elsewhere doesn't start the
    // clock.
    context.clocks.startPlayClock();
    touched.takePin(touch, !shell.switches.isVideoBuild && !isRecording() && !shell.run.isInControllerMode);
    return true;
}

Ring* Rings::ringHeldBy(int touchId) {
    for (const core::Side side : core::sides) {
        if (rings[side] && rings[side]->isHeldBy(touchId)) return rings[side].get();
    }
    return nullptr;
}

void Rings::startDemonstration() {
    const shell::Platform& platform = context.shell.platform;
    const core::Side side = loneSide();
    const bool isFirstLevel = state.levelNumber == 1;
    // Positive for a left ring and negative for a right one: on level 1 that is 200 or -200, on
    // other levels 100 or -100.
    const double degreesPerSecond = (isFirstLevel ? 200 : 100) * (side == core::Side::left ? 1 : -1);
    rings[side]->kick({isFirstLevel ? 10.0 : -5.0, 0}, degreesPerSecond);
    demonstration = Demonstration({.centre = {ringHomeX(side), 0.7 * shell::contentHeight - 150},
                                   .isClockwise = !context.playsScale(side),
                                   .quickening = platform.isGameStick || platform.isAmazonFireTV ? 0.0015 : 0.001});
}

void Rings::stepSticks(PauseOverlay* overlay) {
    constexpr double nudge = 0.25;
    const bool isInControllerMode = context.shell.run.isInControllerMode;
    if (overlay) overlay->showHand(isInControllerMode);
    if (state.hasMovedController) demonstration.reset();
    if (!context.shell.platform.isTvOrDesktop()) return;
    if (!isInControllerMode || !state.hasSpinnedRing || !state.canUpdateController) return;

    // Tracked before the overlay is dealt with, so that the history of movement goes on through a
    // pause.
    const core::PerSide<double> scales = trackSticks();
    if (overlay) {
        const double x = state.sticks.left.x;
        // Between -0.25 and 0.25 the hand stays where it was, so a resting stick keeps the last
        // choice.
        if (std::abs(x) >= nudge) overlay->pointHand(x < 0 ? PauseChoice::retry : PauseChoice::leave);
        return;
    }
    context.clocks.startPlayClock();
    demonstration.reset();
    for (const core::Side side : core::sides) {
        if (rings[side]) stickDrive(side, scales[side]);
    }
}

core::PerSide<double> Rings::trackSticks() {
    constexpr double regularRingShare = 0.8;
    core::PerSide<double> scales{stickTrackers.left.track(state.sticks.left) * regularRingShare,
                                 stickTrackers.right.track(state.sticks.right)};
    if (!context.shell.data.settings.rightHanded) scales.mirror();
    return scales;
}

// Turns one stick into a push on its ring and a place for its pin. A stick held still has a
// `forceScale` of 0: it gives no push, yet still pulls the pin to its side.
void Rings::stickDrive(core::Side side, double forceScale) {
    constexpr double fullReach = 127;
    constexpr int pushesPerFrame = 2;  // one for each axis
    const Vec2 stick = state.sticks[side];
    // Lengths above 1 are cut to 127, and shorter ones keep their proportion: 0.5 gives 63.5. The
    // floor of 1 also avoids dividing by zero when the stick is centred.
    const Vec2 reach = stick * (fullReach / std::max(length(stick), 1.0));

    // The faster the ring swings, the firmer the hold that its pin needs.
    const double lineHeight = (733 - state.speedLineY[side]) / 690;
    rings[side]->driveByStick(reach * forceScale * pushesPerFrame,
                              Vec2{ringHomeX(side), shell::contentCentre.y} + reach, 150000 + 300000 * lineHeight);
}

}  // namespace play
