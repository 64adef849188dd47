/*
 * Makes a uniquely named folder under the system's temporary one and removes the whole tree on
 * destruction, ignoring errors there because a destructor must not throw.
 */
#include "engine/device/scratchFolder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace engine {

ScratchFolder::ScratchFolder() {
    std::string name = std::filesystem::temp_directory_path() / "scratch-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    // Taken only now, because `mkdtemp` has written the final name over the X's.
    root = name;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

Folders ScratchFolder::appFolders(const std::filesystem::path& resource) const {
    const auto make = [this](const char* name) {
        std::filesystem::create_directories(root / name);
        return root / name;
    };
    return {resource, make("documents"), make("temporary"), make("config"), make("photos")};
}

}  // namespace engine
