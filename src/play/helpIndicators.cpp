/*
 * Counts how long the player has been off target and, when help is due, builds two signs in one
 * group. `countTime` decides when to show them, `step` keeps the player's sign level with the
 * speed line and pulses the target's, and `startSection` dims both and moves the target. Until
 * `show` has run there is no group and both signs are empty, which is why the other two return
 * early without one.
 */
#include "play/helpIndicators.h"

namespace play {

void HelpIndicators::countTime(engine::Millis dt) {
    constexpr engine::Millis maxTargetTime = 6000ms;
    noTargetTime += dt;
    if (showingHelpTargets || context.playState.levelComplete) return;
    // A first lesson shows them on the first call. Otherwise `step` zeroes the count in each frame
    // on target, so the six seconds must pass without one.
    if (context.playState.isFirstLesson() || noTargetTime >= maxTargetTime) show();
}

void HelpIndicators::step(bool isOnTarget) {
    if (isOnTarget) noTargetTime = {};
    if (!group) return;

    const HelpPulse& pulse = context.values.helpPulse;
    // The phase moves by calls, not by time: a step of 0.1 takes about 63 frames to go round, and
    // one of 0.05 about 126.
    saturation += pulse.step;
    player.group->position.y = context.playState.speedLineY[column.side];
    target.pointer->fill = target.figure->fill =
        core::HSLtoRGB({0, pulse.saturation + pulse.swing * std::sin(saturation), pulse.lightness});
}

void HelpIndicators::startSection() {
    constexpr engine::Millis tutorialFadeTime = 500ms;
    if (!group) return;
    al -= 0.33;
    // `al` goes 0.67, 0.34, 0.01, so the third call is the one that fades the group away.
    al < 0.1 ? group->fadeAway(tutorialFadeTime) : group->animate({.time = tutorialFadeTime, .alpha = al});
    // `targetY` reads the current section, so `subLevel` must have moved on before this is called.
    target.group->animate({.time = tutorialFadeTime, .y = targetY()});
}

void HelpIndicators::show() {
    constexpr core::RgbColour grey = engine::grey(0.4);
    showingHelpTargets = true;
    group = context.playGroups.gridGroup->addGroup();
    group->name = "helpIndicators";
    group->alpha = 0;
    group->animate({.time = 2000ms, .alpha = 1});
    player = addSign("person", {48.5, 64}, context.playState.speedLineY[column.side],
                     context.values.hasGreyHelps ? grey : context.markerColour(column.side));
    target = addSign("target", engine::square(64), targetY(), grey);
}

HelpIndicators::Sign HelpIndicators::addSign(const std::string& frame, engine::Vec2 size, double y,
                                             core::RgbColour colour) {
    const bool isLeft = column.side == core::Side::left;
    // The sign's origin is the column's left edge. Negative offsets stand outside a left column,
    // and 100 and 164 lie beyond a right one, which is at most 75 wide.
    const auto sign = group->addGroup({column.left(), y});
    return {
        .group = sign,
        .pointer =
            sign->addImage(context.sheet.frame("pointer"), {.at = {isLeft ? -25.0 : 100.0, 0},
                                                            .size = engine::Vec2{45, 50},
                                                            .fill = colour,
                                                            .scale = isLeft ? engine::mirrored : engine::square(1)}),
        .figure = sign->addImage(context.sheet.frame(frame),
                                 {.at = {isLeft ? -89.0 : 164.0, 0}, .size = size, .fill = colour}),
    };
}

double HelpIndicators::targetY() const {
    // A section without a target for this side puts the sign at row 1.
    return column.drawnCentre(context.section().target[column.side].value_or(1)).y;
}

}  // namespace play
