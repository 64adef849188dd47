/*
 * Drives the engine by hand: time passes only as frames are stepped, and clicks, drags and key
 * presses are events sent around those steps. Pointer input goes through `sendTouch`, which
 * remembers the touches still down, so that a later move or release needs just the id. Drawing
 * goes through `drawnScreen`, which makes the offscreen context current first.
 */
#include "engine/host/headlessHost.h"

#include <stdexcept>

#include "engine/host/window.h"
#include "engine/render/renderer.h"

namespace engine {

// The renderer and canvas live in the window's context, so the window is declared first: made
// before them and destroyed after them.
struct HeadlessHost::Screen {
    Window window{Window::Kind::offScreen, "", {1, 1}};
    Renderer renderer;
    std::optional<Texture> canvas;
};

HeadlessHost::HeadlessHost(const ContentSettings& settings, SystemInfo info, Folders folders, const Outputs& outputs)
    : Device(std::move(info), std::move(folders)),
      screen(outputs.willDraw ? std::make_unique<Screen>() : nullptr),
      running(settings, *this, outputs) {}

HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) running.step();
}

// Rounds to whole frames: at sixty a second, 100 ms is 6 steps, but 5 ms is none.
void HeadlessHost::wait(Millis time) {
    step(static_cast<int>(std::lround(time / frameLength)));
}

// Looks before each step, so a condition that already holds costs no frame, and once more after
// the last step.
bool HeadlessHost::waitUntil(const std::function<bool()>& isDone, Millis limit) {
    for (Millis waited{}; waited < limit; waited += frameLength) {
        if (isDone()) return true;
        step();
    }
    return isDone();
}

int HeadlessHost::press(Vec2 point, PointerSource source) {
    const int id = ++touchCount;
    sendTouch({TouchPhase::began, id, point, source});
    return id;
}

void HeadlessHost::move(int touch, Vec2 point) {
    // `at` throws for a touch that was never pressed or is already released.
    sendTouch({TouchPhase::moved, touch, point, touches.at(touch).source});
}

void HeadlessHost::release(int touch, TouchPhase phase) {
    sendTouch({phase, touch, touches.at(touch).point, touches.at(touch).source});
}

void HeadlessHost::click(Vec2 point, PointerSource source) {
    const int touch = press(point, source);
    step();
    release(touch);
}

void HeadlessHost::drag(Vec2 from, Vec2 to, int frames, PointerSource source) {
    const int touch = press(from, source);
    for (int frame = 1; frame <= frames; ++frame) {
        // Measured from the start, so rounding doesn't build up: over 4 frames, 0 to 100 goes 25,
        // 50, 75, 100.
        move(touch, from + (to - from) * frame / frames);
        step();
    }
    release(touch);
}

void HeadlessHost::pressKey(const std::string& name) {
    running.send(KeyEvent{name, KeyPhase::down});
    step();
    running.send(KeyEvent{name, KeyPhase::up});
}

int HeadlessHost::draw() {
    auto& [window, renderer, canvas] = drawnScreen();
    const PixelSize pixels = running.display.viewport.pixels;
    if (!canvas || canvas->size != pixels) canvas.emplace(pixels);
    running.display.draw(renderer, &*canvas);
    renderer.finish();
    return renderer.drawCalls();
}

Bitmap HeadlessHost::capture() {
    return running.display.capture(drawnScreen().renderer);
}

bool HeadlessHost::saveScreenshot(const std::filesystem::path& file) {
    // Checks `screen` first, as `capture` would throw without one.
    return screen && writePng(capture(), file);
}

bool HeadlessHost::launchUrl(const std::string& url) {
    requests.urls.push_back(url);
    return true;
}

void HeadlessHost::sendTouch(TouchEvent touch) {
    touches[touch.id] = touch;
    if (touch.isRelease()) touches.erase(touch.id);
    if (touch.source == PointerSource::mouse) running.send(MouseEvent{!touch.isRelease()});
    running.send(touch);
}

HeadlessHost::Screen& HeadlessHost::drawnScreen() {
    if (!screen) throw std::logic_error("this host was started without drawing");
    if (!screen->window.makeCurrent())
        throw std::runtime_error("cannot draw: the offscreen context can't be made current");
    return *screen;
}

}  // namespace engine
