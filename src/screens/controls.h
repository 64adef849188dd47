// The ways in which the menus' objects answer a pointer. Each keeps the event from whatever lies behind.
#pragma once

#include "engine/display/group.h"
#include "shell/runState.h"

namespace screens {

/// Acts when a touch ends on the object, wherever it began.
void whenReleased(engine::Node& node, shell::RunState& run, engine::Action action);

void whenTapped(engine::Node& node, shell::RunState& run, engine::Action action);

/// A rectangle larger than any window, so that a resize uncovers nothing.
engine::Ref<engine::Box> addCover(engine::Group& parent, engine::Colour colour);

/// A rectangle that can't be seen, but takes touches and taps.
engine::Ref<engine::Box> addHiddenArea(engine::Group& parent, engine::Vec2 centre, engine::Vec2 size);

}  // namespace screens
