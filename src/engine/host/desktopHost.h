// Runs an app in a window, in real time, with real input and sound.
#pragma once

#include "engine/engine.h"
#include "engine/host/desktopInput.h"
#include "engine/host/driverWarmUp.h"
#include "engine/host/framePacer.h"
#include "engine/host/window.h"
#include "engine/net/links.h"
#include "engine/render/renderer.h"

namespace engine {

class DesktopHost final : public Device {
public:
    /// Throws when no window can be opened.
    DesktopHost(const ContentSettings& settings, SystemInfo info, Folders folders, const std::string& title,
                PixelSize windowSize);

    [[nodiscard]] Engine& engine() { return running; }

    /// From the start event to the exit event.
    void run();
    /// One turn of the loop that `run` repeats: waits for the next step, takes the events, then steps and presents.
    /// False once the player or the app has asked to end. For a caller that runs the loop itself.
    bool runOnce();
    /// The window draws in a context in which the driver has compiled every kind of drawing.
    [[nodiscard]] bool hasWarmedUpDriver() const { return warmUp.hasHandedOver(); }
    /// Of the renderer that draws the window.
    [[nodiscard]] int programCount() const { return renderer->programCount(); }
    /// Draws the latest frame again, off the screen, and reads it back.
    Bitmap capture();

    /// After `run`, which saves what the game keeps: asks what runs beside the game to end, and waits for it until
    /// `longest` after the player asked to quit. False when something is still busy then, so that the process would
    /// wait for it to end.
    bool windDown(Millis longest) { return warmUp.windDown(longest); }

    void showAlert(Alert alert) override { pendingAlert = std::move(alert); }
    void requestExit() override { isExitRequested = true; }
    bool saveScreenshot(const std::filesystem::path& file) override;

private:
    /// Once the player or the app has asked to end.
    bool isEnding();
    bool launchUrl(const std::string& url) override;
    void askPendingAlert();

    /// Set before any thread starts: pictures decode and draw on threads of their own, and the C library would give
    /// each of them a heap that keeps what it once held.
    struct SharedHeaps {
        SharedHeaps();
    } sharedHeaps;
    Window window;
    std::unique_ptr<Renderer> renderer = std::make_unique<Renderer>();
    DriverWarmUp warmUp{window};
    Engine running;
    DesktopInput input;
    FramePacer pacer;
    LinkOpener linkOpener;
    std::chrono::steady_clock::time_point startTime = std::chrono::steady_clock::now();
    std::optional<Alert> pendingAlert;
    bool isExitRequested = false;
};

}  // namespace engine
