// What an app can ask of the device that it runs on. Each host answers in its own way.
#pragma once

#include <functional>
#include <vector>

#include "engine/device/folders.h"
#include "engine/device/systemInfo.h"
#include "engine/time/duration.h"

namespace engine {

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    std::function<void(int button)> onChoice;  ///< The first button is 1.
};

class Device {
public:
    Device(SystemInfo info, Folders folders) : info(std::move(info)), folders(std::move(folders)) {}
    virtual ~Device() = default;

    /// Opens a web or store link. Anything else, an empty text included, is refused.
    bool openUrl(const std::string& url);

    virtual void showAlert(Alert alert) = 0;
    /// The app gets its exit event and ends once the present event is over.
    virtual void requestExit() = 0;
    /// Writes the screen as a PNG, at its full resolution.
    [[nodiscard]] virtual bool saveScreenshot(const std::filesystem::path& file) = 0;

    // What only a phone can do. Elsewhere there is nothing to hide, shake or read.
    virtual void enterImmersiveMode() {}
    virtual void hideStatusBar() {}
    virtual void startAccelerometer(int /*readingsPerSecond*/) {}
    /// Durations that alternate between waiting and vibrating, starting with a wait.
    virtual void vibrate(const std::vector<Millis>& /*pattern*/) {}

    const SystemInfo info;
    const Folders folders;

protected:
    virtual bool launchUrl(const std::string& url) = 0;
};

}  // namespace engine
