// Where an app keeps its files.
#pragma once

#include <filesystem>

namespace engine {

struct Folders {
    std::filesystem::path resource;   ///< Shipped with the app, and read only.
    std::filesystem::path documents;  ///< The player's progress and settings.
    std::filesystem::path temporary;  ///< Downloads, which may vanish between runs.
    std::filesystem::path config;     ///< What the person who installed the app set up; never written.
    std::filesystem::path photos;     ///< The photo library.
};

/// True when the file opens for reading.
bool fileExists(const std::filesystem::path& file);

}  // namespace engine
