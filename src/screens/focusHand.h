// The hand that marks what the select key would act on.
#pragma once

#include <functional>

#include "shell/shell.h"

namespace screens {

/// Shows only while the player is using keys or a controller.
class FocusHand {
public:
    /// `target` says, on every frame, where the hand should point.
    FocusHand(engine::Group& parent, shell::Shell& shell, std::function<engine::Vec2()> target);

private:
    engine::Owned<engine::Image> image;
    engine::Scope whileAlive;
};

}  // namespace screens
