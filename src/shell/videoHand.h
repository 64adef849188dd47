// The hand that follows the player's touch through the menus of a video build.
#pragma once

#include "engine/engine.h"
#include "shell/geometry.h"
#include "shell/switches.h"

namespace shell {

/// Does nothing in any other build.
class VideoHand {
public:
    VideoHand(engine::Engine& engine, const Platform& platform, const Switches& switches, const Geometry& geometry);

    /// For handlers that take the focus, and so hide the rest of a touch from the hand's own touch screen.
    void videoTouch(const engine::TouchEvent& touch);
    void toFront();

private:
    const engine::SceneManager& scenes;
    const Platform& platform;
    engine::Owned<engine::Box> videoTouchScreen;
    engine::Owned<engine::Image> videoTouchHand;
};

}  // namespace shell
