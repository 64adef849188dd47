// Rows behind a mask, which a drag scrolls and a flick sends coasting.
#pragma once

#include "engine/display/display.h"
#include "shell/runState.h"

namespace screens {

/// The list takes every touch, so a button in a row listens for taps, and a scroll never presses it.
class ScrollingList {
public:
    ScrollingList(engine::Group& parent, engine::Clock& clock, shell::RunState& run, const engine::Bounds& frame,
                  engine::Picture mask);

    /// An empty row below the others, whose origin is its centre.
    engine::Ref<engine::Group> addRow(double height);

private:
    struct Drag {
        int touchId = 0;
        double y = 0;
    };

    void follow(const engine::TouchEvent& touch);
    void coast();
    void scrollTo(double wanted);

    engine::Owned<engine::Snapshot> window;
    engine::Ref<engine::Group> rows;
    double rowsHeight = 0;
    double scrolled = 0;  ///< How much of the rows lies above the window.
    double scrolledLastFrame = 0;
    double speed = 0;  ///< Units a frame.
    std::optional<Drag> drag;
    engine::Scope whileAlive;
};

}  // namespace screens
