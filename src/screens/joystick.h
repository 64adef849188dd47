// An on-screen joystick: a knob that follows a touch within its base. No scene uses one at present.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/group.h"

namespace screens {

struct JoystickReading {
    double joyVector = 0;  ///< Strength, from 0 to 1.
    double joyAngle = 0;   ///< Degrees clockwise from straight up, from 0 to 360.
    double joyX = 0;       ///< From -1 to 1.
    double joyY = 0;       ///< From -1 (up) to 1.
};

/// What a joystick reads when it is pulled `offset` from its centre and can travel `joyMax`.
JoystickReading readJoystick(engine::Vec2 offset, double joyMax);

class Joystick;

/// Without its picture, the base or the knob is a plain circle.
struct JoystickOptions {
    std::string outerImage;
    double outerRadius = 60;
    double outerAlpha = 1;

    std::string innerImage;
    double innerRadius = 24;
    double innerAlpha = 1;

    std::string backgroundImage;
    engine::Vec2 backgroundOffset;  ///< From the base's centre.
    double backgroundAlpha = 1;

    // The base's top-left corner. Each that is left out puts it in the bottom-left corner of the content.
    std::optional<double> position_x;
    std::optional<double> position_y;
    double ghost = 0;           ///< How plainly the touch itself shows, from 0 to 255.
    double joystickAlpha = 1;   ///< At rest.
    bool joystickFade = false;  ///< Brightens under a touch, and fades back afterwards.
    engine::Millis joystickFadeDelay = 2000ms;
    std::function<void(const Joystick&)> onMove;  ///< Called on every frame while the joystick runs.
};

class Joystick {
public:
    Joystick(engine::Group& parent, engine::Clock& clock, JoystickOptions options);

    void joystickStart();
    /// Lets go of any touch, and calls `onMove` one last time.
    void joystickStop();

    /// No value while released.
    [[nodiscard]] const std::optional<JoystickReading>& reading() const { return outputs; }

    const engine::Owned<engine::Group> group;

private:
    struct Hold {
        int touchId = 0;
        engine::Vec2 start;
    };

    void follow(const engine::TouchEvent& touch);
    void pullTo(engine::Vec2 offset);
    void release();
    void fadeTo(double alpha, engine::Millis fullTime);

    JoystickOptions options;
    engine::Ref<engine::Shape> joystickInner;
    engine::Ref<engine::Shape> joystickTouch;
    engine::Vec2 joyCentre;
    double joyMax = 0;
    std::optional<Hold> hold;
    std::optional<JoystickReading> outputs;
    engine::Scope whileRunning;
    engine::Scope fading;
};

/// The joystick is running from the start.
std::unique_ptr<Joystick> newJoystick(engine::Group& parent, engine::Clock& clock, JoystickOptions options = {});

}  // namespace screens
