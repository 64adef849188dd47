/*
 * Turns a finger's movement into the spin of one spinner, and draws the result. Touch events only
 * record where the finger is; `step` reads that once a frame, updates the speed, lets it coast,
 * and then turns and dresses the image. `layOut` sets the resting place and size, and runs again
 * when the scene is resized. `flyOff` ends play and leaves only the closing animation.
 */
#include "play/spinner/spinner.h"

#include "core/particleDesigner.h"
#include "core/utils.h"
#include "play/spinner/spinnerRules.h"

namespace play {
namespace {

constexpr double baseScale = 1.35 * 0.95;

}  // namespace

Spinner::Spinner(PlayContext& context, core::Side side) : context(context), side(side), whileInPlay(context.clock()) {
    engine::Group& layer = *context.playGroups.ringGroup;
    // Invisible but still hit-testable, so that a finger can flick from anywhere on this half, not
    // just on the image.
    touchArea = layer.addRect({.isVisible = false, .isHitTestable = true});
    touchArea->onTouch([this](const engine::TouchEvent& touch) { return spinnerTouch(touch); });

    const std::string skin = "images/whirrel/" + context.shell.run.whirrelNameSelected;
    image = layer.addImage(skin + ".png", {.fill = context.sideColour(side), .scale = engine::square(baseScale)});
    image->name = "spinner";
    image->normalMap = context.shell.engine.display.picture(skin + "_n.png");
    image->light = {.direction = {-1, 0, 0.5}, .strength = 0.75, .ambient = 1};

    addSparks();
    // Needs both the touch area and the image, so it comes after they are made.
    layOut();
    whileInPlay.on(context.shell.hooks.currentSceneResize, [this] { layOut(); });
}

double Spinner::step(engine::Millis dt) {
    if (grip) drive(*grip, dt);
    speed = coast(speed);
    // `exchange` stores the new rotation and hands the old one to `dress`, which compares the two
    // to notice a completed turn.
    dress(std::exchange(image->rotation, image->rotation + speed));
    return speed;
}

void Spinner::release() {
    touchArea->releaseFocus();
    grip.reset();
    sparks->particles.stop();
}

void Spinner::flyOff() {
    constexpr double framesOfTurn = 1000.0 / 60;
    // Must go first: a resize would otherwise call `layOut`, which needs the touch area that is
    // dropped next. `release` needs it too, so it can't follow this call.
    whileInPlay.clear();
    touchArea.reset();
    // Adds 1000 / 60, or about 16.7, frames' worth of turn: a speed of 6 carries it 100 degrees
    // further.
    image->animate({.time = 950ms, .rotation = image->rotation + speed * framesOfTurn});
    image->animate({.time = 950ms, .alpha = 0, .easing = engine::Easing::inExpo});
    // The longest of the three animations, so the image is freed only after the turn and the fade
    // have ended at 950 ms.
    image->animate({.time = 1000ms, .scale = 5, .easing = engine::Easing::inQuad, .then = [this] {
                        sparks.reset();
                        image.reset();
                    }});
}

void Spinner::layOut() {
    constexpr double sizeOnWideScreen = 400;
    constexpr double wideScreen = 1.777;
    const shell::Geometry& geometry = context.shell.geometry;
    const engine::Vec2 screen = geometry.screenSize();
    const double outward = side == core::Side::left ? -1 : 1;

    touchArea->size = {screen.x / 2, screen.y};
    touchArea->position = shell::contentCentre + engine::Vec2{outward * screen.x / 4, 0};
    // Halfway between the column's width and the screen's edge: with a screen 1200 wide and a
    // column width of 100, (600 + 100) / 2 = 350 from the middle.
    base = shell::contentCentre + engine::Vec2{outward * (screen.x / 2 + context.grid.columnWidth) / 2, 0};
    image->position = base;
    // Follows the screen's shape: about 400 at 16:9, and about 300 at 4:3.
    image->size = engine::square(sizeOnWideScreen * screen.x / screen.y / wideScreen);
}

void Spinner::addSparks() {
    // They stand out best in the other spinner's colour. A lone spinner's is its own.
    const core::RgbColour colour = context.sideColour(core::other(side));
    sparks = core::ParticleDesigner(context.shell.engine.display).newEmitter("lava_flow.json").node;
    sparks->name = "sparks";
    sparks->particles.stop();
    engine::EmitterParams& params = sparks->particles.params;
    // Only the hue is replaced; the alpha of the emitter's design is kept, here and for the
    // finish.
    params.startColor = colour.withAlpha(params.startColor.a);
    params.finishColor = sparkFinishColour(colour).withAlpha(params.finishColor.a);
}

bool Spinner::spinnerTouch(const engine::TouchEvent& touch) {
    // Handled before the checks below, so that a lifted finger is let go even while the game is
    // paused.
    if (grip && grip->touchId == touch.id) {
        grip->point = touch.point;
        if (touch.isRelease()) release();
    }
    if (!context.shell.run.acceptPointer(touch.source)) return false;
    if (context.shell.run.isPaused || context.playState.hasMovedController) return false;  // passed on untaken

    if (touch.phase == engine::TouchPhase::began) {
        touchArea->takeFocus(touch.id);
        // A new finger replaces the one before. Both points start out equal, so the first frame
        // after the touch sees no travel unless the finger has moved by then.
        grip = Grip{.touchId = touch.id,
                    .point = touch.point,
                    .previousPoint = touch.point,
                    .previousAngle = core::angleBetween(touch.point, image->position)};
        context.clocks.startPlayClock();
    } else if (grip) {
        context.playState.hasSpinnedRing = true;
    }
    return true;
}

void Spinner::drive(Grip& held, engine::Millis dt) {
    constexpr engine::Millis usualFrame = 17ms;
    const double angle = core::angleBetween(held.point, image->position);
    const double distance = length(held.point - held.previousPoint) * (dt / usualFrame);
    // The angle gives only the direction; the amount comes from the distance the finger went. The
    // smallest difference keeps the sign right where the angle wraps round.
    const bool isClockwise = core::smallestAngleDiff(angle, held.previousAngle) >= 0;
    // A finger that rests has a travel of 0, which makes `flick` brake the spinner.
    speed = flick(speed, isClockwise ? distance : -distance, held.touchCount++);
    held.previousPoint = held.point;
    held.previousAngle = angle;

    sparks->position = held.point;
    if (context.shell.data.settings.canShowSparks && !sparks->particles.isRunning()) sparks->particles.start();
}

void Spinner::dress(double rotPrevious) {
    constexpr double speedPerSize = 75;
    constexpr double lightHeight = 0.2;
    // The spinner swells with speed in either direction: at 15 degrees a frame, the scale grows by
    // 0.2.
    const double scale = baseScale + std::abs(speed) / speedPerSize;
    image->scale = engine::square(scale);
    image->position = base + context.shell.run.tilt * (scale / baseScale);

    // The light turns against the image, so that it stays overhead.
    const engine::Vec2 turn = engine::direction(engine::toRadians(image->rotation));
    image->light.direction = {-turn.y, turn.x, lightHeight};

    // Changes once a turn, at the half-turn mark: going from 170 to 190 degrees takes the rounded
    // value from 0 to 1. The speed can't be 0 here, since the rotation has changed, and
    // `turnVibration` divides by it.
    if (core::roundHalfUp(image->rotation / 360) != core::roundHalfUp(rotPrevious / 360)) {
        context.shell.vibrateManager.vibrate(turnVibration(speed));
    }
}

}  // namespace play
