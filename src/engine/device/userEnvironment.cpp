#include "engine/device/userEnvironment.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <fmt/core.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// A relative path in an XDG variable is invalid, and counts as none.
fs::path baseFolder(const char* name, const char* underHome) {
    const fs::path folder = variable(name);
    return folder.is_absolute() ? folder : fs::path(variable("HOME")) / underHome;
}

}  // namespace

fs::path findResourceFolder() {
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    for (const char* place : {"assets", INSTALLED_ASSET_DIR}) {
        if (fs::is_directory(prefix / place / "fonts")) return prefix / place;
    }
    throw std::runtime_error(fmt::format("cannot find the assets under {}", prefix.string()));
}

Folders userFolders(const std::string& appName, const std::string& profile) {
    const fs::path data = baseFolder("XDG_DATA_HOME", ".local/share") / appName;
    Folders folders{.resource = findResourceFolder(),
                    .documents = profile.empty() ? data : data / "devices" / profile,
                    .temporary = baseFolder("XDG_CACHE_HOME", ".cache") / appName,
                    .config = baseFolder("XDG_CONFIG_HOME", ".config") / appName,
                    .photos = data / "photos"};
    std::error_code ignored;
    for (const auto& folder : {folders.documents, folders.temporary}) fs::create_directories(folder, ignored);
    return folders;
}

std::optional<std::string> userLanguage() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = variable(name);
        std::string tag = locale.substr(0, locale.find_first_of(":.@"));
        if (tag.empty()) continue;
        if (tag == "C" || tag == "POSIX") break;
        std::ranges::replace(tag, '_', '-');
        return tag;
    }
    return {};
}

}  // namespace engine
