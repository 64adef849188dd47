// Keeps the shell in step with the window's size, the mouse button and the device's tilt.
#pragma once

#include "shell/shell.h"

namespace app {

class DeviceWatcher {
public:
    explicit DeviceWatcher(shell::Shell& shell);

private:
    void onResize();
    void onMouse(const engine::MouseEvent& mouse);
    void onTilt(const engine::AccelerometerEvent& reading);

    shell::Shell& shell;
    engine::Task mouseClearing;
    engine::Vec2 meanGravity;
    engine::Scope forTheRun;
};

}  // namespace app
