// The button in the bottom-left corner of every menu screen.
#pragma once

#include "shell/shell.h"

namespace screens {

/// Stays in its corner whatever becomes of the window. What it does is the screen's to say.
class BackButton {
public:
    BackButton(engine::Group& parent, shell::Shell& shell);

    /// Moves it away from the edges, if the device is a television that may cut them off.
    void keepInSafeArea();

    /// Where the focus hand points.
    [[nodiscard]] engine::Vec2 focusPoint() const { return image->position + engine::Vec2{80, 50}; }

    const engine::Owned<engine::Image> image;

private:
    void place(engine::Vec2 margin);

    const shell::Shell& shell;
    engine::Scope whileAlive;
};

}  // namespace screens
