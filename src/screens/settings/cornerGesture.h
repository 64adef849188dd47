// A hidden gesture: a drag from one corner of the screen to the corner across from it, and back.
#pragma once

#include "shell/shell.h"

namespace screens {

class CornerGesture {
public:
    enum class Start { topLeft, bottomRight };

    CornerGesture(engine::Group& parent, shell::Shell& shell, Start start, engine::Action onDone);
    CornerGesture(const CornerGesture&) = delete;
    CornerGesture& operator=(const CornerGesture&) = delete;

    /// Once a drag has reached the far corner, any touch that ends at home completes the gesture, until this is called.
    void forgetVisit() { hasVisited = false; }

private:
    void follow(const engine::TouchEvent& touch);
    [[nodiscard]] bool isInFarZone(engine::Vec2 point) const;
    [[nodiscard]] bool isInHomeZone(engine::Vec2 point) const;

    shell::Shell& shell;
    Start start;
    engine::Action onDone;
    engine::Owned<engine::Box> square;
    bool hasVisited = false;
};

}  // namespace screens
