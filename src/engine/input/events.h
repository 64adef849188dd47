// What the player and the system can tell an app.
#pragma once

#include <string>

#include "engine/maths/vec2.h"
#include "engine/time/signal.h"

namespace engine {

enum class PointerSource { finger, mouse, controller };

enum class TouchPhase { began, moved, ended, cancelled };

struct TouchEvent {
    TouchPhase phase = TouchPhase::began;
    int id = 0;  ///< New for every press.
    Vec2 point;  ///< In content units.
    PointerSource source = PointerSource::finger;

    /// The touch is over, one way or the other.
    [[nodiscard]] bool isRelease() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};

/// Follows the end of a touch that stayed where it began.
struct TapEvent {
    Vec2 point;
    PointerSource source = PointerSource::finger;
};

/// Any press, release or movement of the mouse. It comes before the touch that it makes.
struct MouseEvent {
    bool isPrimaryButtonDown = false;
};

enum class KeyPhase { down, up };

struct KeyEvent {
    std::string name;  ///< Such as "a", "left", "escape", "back", "center" or "buttonA".
    KeyPhase phase = KeyPhase::down;
};

enum class AxisDevice { gamepad, joystick, touchpad, other };

struct AxisEvent {
    int axis = 1;      ///< From 1. On a gamepad: left x, left y, right x, right y.
    double value = 0;  ///< From -1 (left, up) to 1 (right, down).
    AxisDevice device = AxisDevice::gamepad;

    [[nodiscard]] bool isFromController() const {
        return device == AxisDevice::gamepad || device == AxisDevice::joystick;
    }
};

struct AccelerometerEvent {
    Vec2 gravity;  ///< In g, along the axes of the device held upright.
};

enum class SystemEvent { start, suspend, resume, exit };

/// The events that go to every listener. Touches and taps go to display objects instead.
struct Events {
    Signal<KeyEvent> key;
    Signal<AxisEvent> axis;
    Signal<MouseEvent> mouse;
    Signal<AccelerometerEvent> accelerometer;
    Signal<SystemEvent> system;
    Signal<> resize;
};

}  // namespace engine
