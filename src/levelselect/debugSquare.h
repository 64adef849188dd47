// The corner of a debug build that switches level taps over to the debug scene.
#pragma once

#include "engine/display/group.h"
#include "shell/geometry.h"

namespace levelselect {

// A square in the top right corner of the visible area that flips the caller's debugTapMode on
// each release and is visible only while the mode is on. It stays hit-testable when hidden, so it
// can be switched on again.
class DebugSquare {
public:
    DebugSquare(engine::Group& hud, const shell::Geometry& geometry, bool& debugTapMode)
        : debugTapMode(debugTapMode),
          square(hud.addRect({.at = {geometry.getMaxVisX(), geometry.getMinVisY()},
                              .size = engine::square(75),
                              .anchor = engine::anchors::topRight,
                              .isVisible = debugTapMode,
                              .isHitTestable = true})) {
        square->name = "debugSquare";
        square->onTouch([this](const engine::TouchEvent& touch) {
            // The bare name would mean the constructor's parameter, which this lambda does not
            // capture.
            if (touch.isRelease()) square->isVisible = this->debugTapMode = !this->debugTapMode;
            return true;
        });
    }

private:
    bool& debugTapMode;
    engine::Owned<engine::Box> square;
};

}  // namespace levelselect
