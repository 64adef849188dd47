// A gamepad that exists only inside SDL, to drive the desktop's own input code.
#pragma once

#include <SDL.h>

namespace support {

/// Needs an `engine::DesktopInput` that outlives it. What it does arrives at that one's next `pump`.
class VirtualGamepad {
public:
    VirtualGamepad() {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
        joystick = SDL_JoystickOpen(index);
    }
    ~VirtualGamepad() {
        SDL_JoystickClose(joystick);
        SDL_JoystickDetachVirtual(index);
    }
    VirtualGamepad(const VirtualGamepad&) = delete;
    VirtualGamepad& operator=(const VirtualGamepad&) = delete;

    void push(SDL_GameControllerAxis axis, double value) {
        SDL_JoystickSetVirtualAxis(joystick, axis, static_cast<Sint16>(value * SDL_JOYSTICK_AXIS_MAX));
    }
    void hold(SDL_GameControllerButton button, bool isDown) { SDL_JoystickSetVirtualButton(joystick, button, isDown); }

private:
    int index = 0;
    SDL_Joystick* joystick = nullptr;
};

}  // namespace support
