/*
 * Checks for a regular file before opening, since opening a pipe could block.
 */
#include "engine/device/folders.h"

#include <fstream>

namespace engine {

bool fileExists(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored) && std::ifstream(file).is_open();
}

}  // namespace engine
