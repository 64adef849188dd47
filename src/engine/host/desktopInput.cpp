/*
 * Translates SDL's events into the engine's own. `pump` empties SDL's queue, and `handle` passes
 * each event to the method for its kind, which sends the result to the engine at once. Mouse and
 * fingers take their touch numbers from one counter, so no two touches share a number. Stored
 * state is brought up to date before the event that reports it goes out.
 */
#include "engine/host/desktopInput.h"

#include <algorithm>
#include <cctype>

#include <SDL.h>

namespace engine {
namespace {

constexpr int stickAxisCount = 4;
/// A stick at rest wanders within this, and each wobble would count as the player picking up the controller.
constexpr double stickDeadZone = 0.12;

std::string keyName(SDL_Keycode key) {
    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return "center";
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK: return "back";
        case SDLK_APPLICATION: return "menu";
        case SDLK_AUDIOPLAY: return "mediaPlayPause";
        case SDLK_AUDIOREWIND: return "mediaRewind";
        case SDLK_AUDIOFASTFORWARD: return "mediaFastForward";
        default: break;
    }
    // SDL numbers the keypad's 1 to 9 in a row and puts 0 after them, so 5 becomes "numPad5" while
    // 0 goes on to SDL's own name, "keypad 0".
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return "numPad" + std::to_string(key - SDLK_KP_1 + 1);
    std::string name = SDL_GetKeyName(key);
    // SDL's names are UTF-8, and `tolower` is undefined for a negative `char`, hence the cast.
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name;
}

const char* buttonName(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return "buttonA";
        case SDL_CONTROLLER_BUTTON_B: return "buttonB";
        case SDL_CONTROLLER_BUTTON_X: return "buttonX";
        case SDL_CONTROLLER_BUTTON_Y: return "buttonY";
        case SDL_CONTROLLER_BUTTON_START: return "buttonStart";
        // Kept apart from "back", which is what Backspace sends. The D-pad below does share its
        // names with the arrow keys.
        case SDL_CONTROLLER_BUTTON_BACK: return "buttonSelect";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "leftShoulderButton1";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "rightShoulderButton1";
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return "up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "right";
        default: return "unknown";
    }
}

KeyPhase phaseOf(Uint8 state) {
    return state == SDL_PRESSED ? KeyPhase::down : KeyPhase::up;
}

}  // namespace

struct DesktopInput::Gamepad {
    std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)> controller{nullptr,
                                                                                       SDL_GameControllerClose};
    // The values last sent, against which `moveStick` tells whether anything has changed.
    std::array<double, stickAxisCount> axes{};
};

DesktopInput::DesktopInput(Engine& engine) : engine(engine) {
    // SDL would otherwise echo each finger as a mouse, and the mouse as a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

DesktopInput::~DesktopInput() {
    // The controllers must be closed while SDL's subsystem still runs, and members are destroyed
    // only after this body.
    gamepads.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void DesktopInput::pump(double pixelsPerPoint) {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event, pixelsPerPoint);
}

void DesktopInput::handle(const SDL_Event& event, double pixelsPerPoint) {
    // Mouse positions come in window points: 100 at 2 pixels per point is pixel 200. Fingers need
    // no such step, as they come in fractions of the window.
    const auto pixel = [=](int x, int y) { return Vec2{x * pixelsPerPoint, y * pixelsPerPoint}; };
    switch (event.type) {
        case SDL_QUIT: isQuitting = true; break;
        case SDL_WINDOWEVENT: changeWindow(event); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: pressKey(event); break;
        case SDL_MOUSEMOTION: moveMouse(TouchPhase::moved, pixel(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            moveMouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::began : TouchPhase::ended,
                      pixel(event.button.x, event.button.y));
            break;
        case SDL_FINGERDOWN: moveFinger(TouchPhase::began, event); break;
        case SDL_FINGERMOTION: moveFinger(TouchPhase::moved, event); break;
        case SDL_FINGERUP: moveFinger(TouchPhase::ended, event); break;
        case SDL_CONTROLLERDEVICEADDED: plugIn(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: unplug(event.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            engine.send(KeyEvent{buttonName(event.cbutton.button), phaseOf(event.cbutton.state)});
            break;
        case SDL_CONTROLLERAXISMOTION:
            // SDL's axes 4 and 5 are the triggers, which are left out. The lookup comes first
            // because `[]` would add an empty entry for an unknown controller.
            if (event.caxis.axis >= stickAxisCount || !gamepads.contains(event.caxis.which)) break;
            moveStick(*gamepads[event.caxis.which], event.caxis.axis, event.caxis.value / 32767.0);
            break;
        default: break;
    }
}

void DesktopInput::moveMouse(TouchPhase phase, Vec2 pixel) {
    if (phase == TouchPhase::began) {
        // A release can get lost, as when the window system takes the pointer away.
        if (mouseTouch) moveMouse(TouchPhase::cancelled, pixel);
        mouseTouch = ++touchCount;
    }
    const TouchEvent touch{phase, mouseTouch.value_or(0), engine.display.viewport.toContent(pixel),
                           PointerSource::mouse};
    // Noted before the reset below, so that the release itself is still sent. After four touches a
    // press becomes number 5, its moves carry 5, and its release sends a mouse event with false
    // and then the end of 5. Mere hovering sends the mouse event alone.
    const bool isTouching = mouseTouch.has_value();
    if (touch.isRelease()) mouseTouch.reset();

    engine.send(MouseEvent{mouseTouch.has_value()});
    if (isTouching) engine.send(touch);
}

void DesktopInput::moveFinger(TouchPhase phase, const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    const std::pair key{finger.touchId, finger.fingerId};
    // Finger ids are told apart only within one touch device, so the key holds both. A move or
    // release whose start was not seen is dropped.
    if (phase == TouchPhase::began && !fingerTouches.contains(key)) fingerTouches[key] = ++touchCount;
    if (!fingerTouches.contains(key)) return;

    const Viewport& viewport = engine.display.viewport;
    // SDL gives 0 to 1 across the window, so 0.5 of 1920 pixels is pixel 960.
    const Vec2 point = viewport.toContent(Vec2{finger.x, finger.y} * viewport.pixels.asVec2());
    const TouchEvent touch{phase, fingerTouches[key], point, PointerSource::finger};
    if (touch.isRelease()) fingerTouches.erase(key);
    engine.send(touch);
}

void DesktopInput::pressKey(const SDL_Event& event) {
    // Holding an arrow should keep a slider moving, but holding any other key is one press.
    const SDL_Keycode key = event.key.keysym.sym;
    const bool isArrow = key == SDLK_LEFT || key == SDLK_RIGHT || key == SDLK_UP || key == SDLK_DOWN;
    // A held arrow sends one down after another, with a single up at the end.
    if (!event.key.repeat || isArrow) engine.send(KeyEvent{keyName(key), phaseOf(event.key.state)});
}

void DesktopInput::changeWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: engine.send(SystemEvent::suspend); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        // Several of these may arrive for one change. The engine drops a resume while it is
        // running, so the extra ones do no harm.
        case SDL_WINDOWEVENT_SHOWN: engine.send(SystemEvent::resume); break;
        // SDL sends no quit of its own for it while another window, such as a hidden one of the driver's warm-up, is
        // open.
        case SDL_WINDOWEVENT_CLOSE: isQuitting = true; break;
        default: break;
    }
}

void DesktopInput::plugIn(int deviceIndex) {
    auto gamepad = std::make_unique<Gamepad>();
    gamepad->controller.reset(SDL_GameControllerOpen(deviceIndex));
    // SDL announces a new controller by device index but reports its later events by instance id,
    // so the id is the key. One that fails to open is not kept.
    if (gamepad->controller) gamepads[SDL_JoystickGetDeviceInstanceID(deviceIndex)] = std::move(gamepad);
}

void DesktopInput::unplug(int gamepadId) {
    // Taken out of the map but kept alive by `entry` until the end, so that sticks held at that
    // moment can be sent back to 0.
    const auto entry = gamepads.extract(gamepadId);
    if (entry.empty()) return;
    for (int axis = 0; axis < stickAxisCount; ++axis) moveStick(*entry.mapped(), axis, 0);
}

void DesktopInput::moveStick(Gamepad& gamepad, int axisIndex, double value) {
    // Values beyond the dead zone are not rescaled: 0.11 becomes 0 and 0.13 stays 0.13. The clamp
    // is for SDL's lowest value, -32768, which comes out just below -1.
    const double settled = std::abs(value) < stickDeadZone ? 0 : std::clamp(value, -1.0, 1.0);
    // Wobbles of 0.05 and 0.1 both settle to 0, so a resting stick sends nothing. The engine's
    // axes count from 1.
    if (std::exchange(gamepad.axes.at(axisIndex), settled) != settled) engine.send(AxisEvent{axisIndex + 1, settled});
}

}  // namespace engine
