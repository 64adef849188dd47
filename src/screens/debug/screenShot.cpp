/*
 * Builds a file path for a screenshot and leaves the writing to the device, whose result is passed
 * back to the caller. One function takes a name or makes one from the clock and the pixel size;
 * the other looks for an unused number.
 */
#include "screens/debug/screenShot.h"

#include <fmt/core.h>

namespace screens::screenShot {

bool save(engine::Engine& engine, const std::optional<std::string>& filename) {
    const engine::PixelSize pixels = engine.display.viewport.pixels;
    const std::string name =
        filename.value_or(fmt::format("{:.0f}_{}x{}.png", engine.clock.now().count(), pixels.width, pixels.height));
    return engine.device.saveScreenshot(engine.device.folders.documents / name);
}

// Numbers are tried from 1 and the first free one is taken, so a deleted picture's number is used
// again. If the folder can't be created, the loop never starts and the result is false.
bool saveToPhotoLibrary(engine::Engine& engine) {
    const std::filesystem::path& photos = engine.device.folders.photos;
    std::error_code error;
    std::filesystem::create_directories(photos, error);
    for (int number = 1; !error; ++number) {
        const auto file = photos / fmt::format("Picture {}.png", number);
        if (!std::filesystem::exists(file, error)) return engine.device.saveScreenshot(file);
    }
    return false;
}

}  // namespace screens::screenShot
