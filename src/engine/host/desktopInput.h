// Turns the desktop's mouse, touch screen, keyboard, gamepads and window events into the engine's.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>

#include "engine/engine.h"

union SDL_Event;

namespace engine {

class DesktopInput {
public:
    explicit DesktopInput(Engine& engine);
    ~DesktopInput();
    DesktopInput(const DesktopInput&) = delete;
    DesktopInput& operator=(const DesktopInput&) = delete;

    /// Sends the engine every event that is waiting. `pixelsPerPoint` scales the mouse's coordinates.
    void pump(double pixelsPerPoint = 1);

    /// The window was closed, or the process was told to end.
    [[nodiscard]] bool wasAskedToQuit() const { return isQuitting; }

private:
    struct Gamepad;

    void handle(const SDL_Event& event, double pixelsPerPoint);
    void moveMouse(TouchPhase phase, Vec2 pixel);
    void moveFinger(TouchPhase phase, const SDL_Event& event);
    void pressKey(const SDL_Event& event);
    void changeWindow(const SDL_Event& event);
    void plugIn(int deviceIndex);
    void unplug(int gamepadId);
    void moveStick(Gamepad& gamepad, int axisIndex, double value);

    Engine& engine;
    int touchCount = 0;
    std::optional<int> mouseTouch;
    std::map<std::pair<std::int64_t, std::int64_t>, int> fingerTouches;  ///< By touch screen and finger.
    std::map<int, std::unique_ptr<Gamepad>> gamepads;
    bool isQuitting = false;
};

}  // namespace engine
