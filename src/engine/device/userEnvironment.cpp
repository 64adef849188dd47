#include "engine/device/userEnvironment.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>
#include <pwd.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// The home that the password database gives the account that runs the game, if any.
std::string accountHome() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir) return {};
    return found->pw_dir;
}

/// A relative path in an XDG variable is invalid, and counts as none.
fs::path baseFolder(const char* name, const char* underHome, const std::optional<fs::path>& home) {
    fs::path folder = variable(name);
    if (folder.is_absolute()) return folder;
    if (!home) throw std::runtime_error(fmt::format("there is no home folder to keep files in: set HOME, or {}", name));
    return *home / underHome;
}

/// Puts the folder chosen in place of a variable's missing or invalid value into the environment, so that the
/// libraries in the game and the programs that it starts keep their files where it does.
void settle(const char* name, const fs::path& chosen) {
    if (!fs::path(variable(name)).is_absolute()) ::setenv(name, chosen.c_str(), 1);
}

}  // namespace

fs::path findResourceFolder() {
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    for (const char* place : {"assets", INSTALLED_ASSET_DIR}) {
        if (fs::is_directory(prefix / place / "fonts")) return prefix / place;
    }
    throw std::runtime_error(fmt::format("cannot find the assets under {}", prefix.string()));
}

std::optional<fs::path> homeFolder(const char* homeVariable, const char* databaseHome) {
    for (const char* candidate : {homeVariable, databaseHome}) {
        if (candidate && fs::path(candidate).is_absolute()) return fs::path(candidate);
    }
    return {};
}

Folders userFolders(const std::string& appName, const std::string& profile) {
    const auto home = homeFolder(std::getenv("HOME"), accountHome().c_str());
    const fs::path dataBase = baseFolder("XDG_DATA_HOME", ".local/share", home);
    const fs::path cacheBase = baseFolder("XDG_CACHE_HOME", ".cache", home);
    const fs::path configBase = baseFolder("XDG_CONFIG_HOME", ".config", home);
    const fs::path data = dataBase / appName;
    Folders folders{.resource = findResourceFolder(),
                    .documents = profile.empty() ? data : data / "devices" / profile,
                    .temporary = cacheBase / appName,
                    .config = configBase / appName,
                    .photos = data / "photos"};

    if (home) settle("HOME", *home);
    settle("XDG_DATA_HOME", dataBase);
    settle("XDG_CACHE_HOME", cacheBase);
    settle("XDG_CONFIG_HOME", configBase);

    // Without the progress there is no game; without the cache, each download says why it could not be kept.
    std::error_code failure;
    if (fs::create_directories(folders.documents, failure); failure) {
        throw std::runtime_error(
            fmt::format("cannot make the folder {} for progress: {}", folders.documents.string(), failure.message()));
    }
    fs::create_directories(folders.temporary, failure);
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
