// Vibration, where the device can and the player allows it.
#pragma once

#include <vector>

#include "core/jsonHandler.h"
#include "core/progress.h"
#include "engine/device/device.h"

namespace core {

class VibrateManager {
public:
    VibrateManager(engine::Device& device, Progress& progress, JsonHandler& jsonHandler)
        : device(device), progress(progress), jsonHandler(jsonHandler) {}

    /// Whether the settings should offer vibration.
    [[nodiscard]] bool hasVibrator() const;

    /// Durations that alternate between waiting and vibrating, starting with a wait.
    void vibrate(const std::vector<engine::Millis>& pattern);

    /// Saves at once.
    void setCanVibrate(bool canVibrate);

private:
    engine::Device& device;
    Progress& progress;
    JsonHandler& jsonHandler;
};

}  // namespace core
