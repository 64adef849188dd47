#include "app/deviceWatcher.h"

namespace app {

DeviceWatcher::DeviceWatcher(shell::Shell& shell) : shell(shell), forTheRun(shell.engine.clock) {
    engine::Events& events = shell.engine.events;
    forTheRun.on(events.resize, [this] { onResize(); });
    if (shell.platform.isWindows32) forTheRun.on(events.mouse, [this](const auto& mouse) { onMouse(mouse); });
    if (shell.platform.isSpinnerEdition() && !shell.platform.isSimulator) {
        constexpr int readingsPerSecond = 50;
        shell.engine.device.startAccelerometer(readingsPerSecond);
        forTheRun.on(events.accelerometer, [this](const auto& reading) { onTilt(reading); });
    }
}

void DeviceWatcher::onResize() {
    shell.timeBar.relayout();
    shell.fadeCover.relayout();
    shell.hooks.currentSceneResize.emit();
}

/// The flag outlasts the release by a moment, so that it also covers the touch and tap that the release makes.
void DeviceWatcher::onMouse(const engine::MouseEvent& mouse) {
    if (mouse.isPrimaryButtonDown) {
        mouseClearing.cancel();
        shell.run.mouseIsClicked = true;
    } else if (shell.run.mouseIsClicked && !mouseClearing.isActive()) {
        mouseClearing = forTheRun.after(1ms, [this] { shell.run.mouseIsClicked = false; });
    }
}

/// However the player holds the device slowly becomes level. Its axes are swapped, since it lies on its side.
void DeviceWatcher::onTilt(const engine::AccelerometerEvent& reading) {
    constexpr double settling = 0.002;
    constexpr double unitsPerG = 0.2 * shell::contentHeight;
    meanGravity += (reading.gravity - meanGravity) * settling;
    const engine::Vec2 lean = (meanGravity - reading.gravity) * unitsPerG;
    shell.run.tilt = {lean.y, lean.x};
}

}  // namespace app
