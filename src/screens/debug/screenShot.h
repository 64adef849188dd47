// Saves the screen, at its full resolution, for developers.
#pragma once

#include <optional>
#include <string>

#include "engine/engine.h"

namespace screens::screenShot {

/// Into the documents folder. The default name tells the time since the start and the size, as in "5400_1280x720.png".
bool save(engine::Engine& engine, const std::optional<std::string>& filename = {});

/// Never replaces a picture that is already there.
bool saveToPhotoLibrary(engine::Engine& engine);

}  // namespace screens::screenShot
