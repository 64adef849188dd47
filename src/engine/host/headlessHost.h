// Runs an app with no window and no real time: the caller steps the clock and plays the player.
#pragma once

#include <map>

#include "engine/engine.h"

namespace engine {

class HeadlessHost final : public Device {
public:
    HeadlessHost(const ContentSettings& settings, SystemInfo info, Folders folders, const Outputs& outputs);
    ~HeadlessHost() override;

    [[nodiscard]] Engine& engine() { return running; }

    void step(int frames = 1);
    void wait(Millis time);
    /// Steps until `isDone` holds, and returns whether it did so within `limit`.
    bool waitUntil(const std::function<bool()>& isDone, Millis limit = 10s);

    // Points are in content units. A mouse's touches come with its mouse events, as on the desktop.
    /// Returns the new touch's id.
    int press(Vec2 point, PointerSource source = PointerSource::mouse);
    void move(int touch, Vec2 point);
    void release(int touch, TouchPhase phase = TouchPhase::ended);
    /// A press, one frame, and a release.
    void click(Vec2 point, PointerSource source = PointerSource::mouse);
    /// A press, an even move over `frames` frames, and a release.
    void drag(Vec2 from, Vec2 to, int frames, PointerSource source = PointerSource::mouse);
    /// Down, one frame, and up.
    void pressKey(const std::string& name);

    /// Draws a frame and waits for it; returns the number of draw calls. Needs `Outputs::willDraw`.
    int draw();
    /// Needs `Outputs::willDraw`.
    Bitmap capture();

    /// What the app has asked of the device.
    struct Requests {
        bool exit = false;
        std::optional<Alert> alert;
        std::vector<std::string> urls;
        std::vector<std::vector<Millis>> vibrations;
        int immersiveModeCount = 0;
        bool hiddenStatusBar = false;
        std::optional<int> accelerometerRate;
    } requests;

    void showAlert(Alert alert) override { requests.alert = std::move(alert); }
    void requestExit() override { requests.exit = true; }
    /// False without `Outputs::willDraw`.
    bool saveScreenshot(const std::filesystem::path& file) override;
    void enterImmersiveMode() override { ++requests.immersiveModeCount; }
    void hideStatusBar() override { requests.hiddenStatusBar = true; }
    void startAccelerometer(int readingsPerSecond) override { requests.accelerometerRate = readingsPerSecond; }
    void vibrate(const std::vector<Millis>& pattern) override { requests.vibrations.push_back(pattern); }

private:
    struct Screen;

    bool launchUrl(const std::string& url) override;
    void sendTouch(TouchEvent touch);
    Screen& drawnScreen();

    std::unique_ptr<Screen> screen;
    Engine running;
    std::map<int, TouchEvent> touches;
    int touchCount = 0;
};

}  // namespace engine
