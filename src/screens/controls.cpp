/*
 * Wraps the engine's touch and tap listeners so that the run state can refuse a pointer, and adds
 * the plain rectangles used with them. The run state is captured by reference and must outlive the
 * node's listener.
 */
#include "screens/controls.h"

#include "shell/geometry.h"

namespace screens {

// The run state is asked at every phase of the touch, not just the last. True is returned even for
// a refused pointer, so the event goes no further.
void whenReleased(engine::Node& node, shell::RunState& run, engine::Action action) {
    node.onTouch([&run, action = std::move(action)](const engine::TouchEvent& touch) {
        if (run.acceptPointer(touch.source) && touch.phase == engine::TouchPhase::ended) action();
        return true;
    });
}

void whenTapped(engine::Node& node, shell::RunState& run, engine::Action action) {
    node.onTap([&run, action = std::move(action)](const engine::TapEvent& tap) {
        if (run.acceptPointer(tap.source)) action();
        return true;
    });
}

// Reaches 50,000 units each way from the content's centre. It attaches no listener of its own.
engine::Ref<engine::Box> addCover(engine::Group& parent, engine::Colour colour) {
    constexpr double coverSize = 1e5;
    return parent.addRect({.at = shell::contentCentre, .size = engine::square(coverSize), .fill = colour});
}

// Alpha 0 hides it, while isHitTestable keeps it open to pointers.
engine::Ref<engine::Box> addHiddenArea(engine::Group& parent, engine::Vec2 centre, engine::Vec2 size) {
    return parent.addRect({.at = centre, .size = size, .alpha = 0, .isHitTestable = true});
}

}  // namespace screens
