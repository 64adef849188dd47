// What a Linux desktop's environment says about its user.
#pragma once

#include <optional>
#include <string>

#include "engine/device/folders.h"

namespace engine {

/// The assets that belong to the running executable, in its build tree or where it was installed.
/// Throws when there are none.
std::filesystem::path findResourceFolder();

/// The app's folders under the XDG base directories. A `profile` that is not empty has documents of its own.
/// Those that are written to are created if they can be; if not, each write reports its own failure.
Folders userFolders(const std::string& appName, const std::string& profile);

/// The user's language as a tag: "zh_TW.UTF-8" gives "zh-TW". No value for the "C" locale.
std::optional<std::string> userLanguage();

}  // namespace engine
