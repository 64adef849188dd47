// Runs an app in a window, in real time, with real input and sound.
#pragma once

#include "engine/engine.h"
#include "engine/host/desktopInput.h"
#include "engine/host/window.h"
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

    void showAlert(Alert alert) override { pendingAlert = std::move(alert); }
    void requestExit() override { isExitRequested = true; }
    bool saveScreenshot(const std::filesystem::path& file) override;

private:
    bool launchUrl(const std::string& url) override;
    void askPendingAlert();

    /// Set before any thread starts: pictures decode and draw on threads of their own, and the C library would give
    /// each of them a heap that keeps what it once held.
    struct SharedHeaps {
        SharedHeaps();
    } sharedHeaps;
    Window window;
    Renderer renderer;
    Engine running;
    DesktopInput input;
    std::optional<Alert> pendingAlert;
    bool isExitRequested = false;
};

}  // namespace engine
