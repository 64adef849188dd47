/*
 * Decides whether vibration is offered and passes patterns to the device, with the player's choice
 * kept in the shared Progress.
 */
#include "core/vibrateManager.h"

#include <algorithm>
#include <array>

namespace core {

bool VibrateManager::hasVibrator() const {
    constexpr std::array iPhonesWithFineVibration{"iPhone9,1", "iPhone9,2", "iPhone9,3", "iPhone9,4"};
    const engine::SystemInfo& info = device.info;
    // Comes first, so a simulator is offered the setting whatever its system or model.
    if (info.isSimulator) return true;
    if (info.os != engine::Os::iOs) return info.hasVibrator;
    // On iOS the model alone decides, and info.hasVibrator is not asked.
    return std::ranges::any_of(iPhonesWithFineVibration,
                               [&](const char* model) { return info.modelIdentifier == model; });
}

void VibrateManager::vibrate(const std::vector<engine::Millis>& pattern) {
    if (device.info.hasVibrator && progress.canVibrate) device.vibrate(pattern);
}

void VibrateManager::setCanVibrate(bool canVibrate) {
    progress.canVibrate = canVibrate;
    jsonHandler.save();
}

}  // namespace core
