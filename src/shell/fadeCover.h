// The full-screen cover, in the edition's background colour, under which a play begins and ends.
#pragma once

#include "engine/display/display.h"
#include "shell/geometry.h"

namespace shell {

class FadeCover {
public:
    FadeCover(engine::Display& display, const Geometry& geometry) : display(display), geometry(geometry) {}

    /// It is made at the first launch, so that it lies above everything older.
    [[nodiscard]] bool exists() const { return static_cast<bool>(fadeWhiteFG); }

    /// Makes the cover if need be, and fades it in from nothing.
    void fadeCoverIn(engine::Millis time, engine::Action then = {});
    /// Fades it out and hides it, if it exists.
    void fadeCoverOut();

    /// Follows a change of the window's size.
    void relayout();

private:
    engine::Display& display;
    const Geometry& geometry;
    engine::Owned<engine::Box> fadeWhiteFG;
    engine::Task fade;
};

}  // namespace shell
