/*
 * In a video build, shows a hand that fades in when a touch begins, follows it and fades out on
 * release. Touches come from its own screen-sized layer, or from handlers that call `videoTouch`
 * themselves.
 */
#include "shell/videoHand.h"

#include "shell/hand.h"

namespace shell {

VideoHand::VideoHand(engine::Engine& engine, const Platform& platform, const Switches& switches,
                     const Geometry& geometry)
    : scenes(engine.scenes), platform(platform) {
    // Both objects stay null, which `videoTouch` and `toFront` check before they use them.
    if (!switches.isVideoBuild) return;

    engine::Group& stage = *engine.display.stage;
    videoTouchScreen =
        stage.addRect({.at = contentCentre, .size = geometry.screenSize(), .isVisible = false, .isHitTestable = true});
    videoTouchScreen->onTouch([this](const engine::TouchEvent& touch) {
        videoTouch(touch);
        return false;
    });
    videoTouchHand = addHand(stage, platform, {.alpha = 0});
    videoTouchHand->name = "videoTouchHand";
}

void VideoHand::videoTouch(const engine::TouchEvent& touch) {
    if (!videoTouchHand || scenes.currentName() == platform.gameName()) return;
    // Returns before the move below, so the hand fades out where the touch last put it.
    if (touch.isRelease()) {
        videoTouchHand->animate({.time = 500ms, .alpha = 0});
        return;
    }
    if (touch.phase == engine::TouchPhase::began) videoTouchHand->animate({.time = 100ms, .alpha = 1});
    videoTouchHand->position = touch.point + handSize / 2;
}

void VideoHand::toFront() {
    if (videoTouchScreen) videoTouchScreen->toFront();
}

}  // namespace shell
