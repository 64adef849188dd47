// What a Linux desktop's environment says about its user.
#pragma once

#include <optional>
#include <string>

#include "engine/device/folders.h"

namespace engine {

/// The assets that belong to the running executable, in its build tree or where it was installed.
/// Throws when there are none.
std::filesystem::path findResourceFolder();

/// The user's home: `HOME` where that is a whole path, else the account's home in the password database. No value when
/// neither is.
std::optional<std::filesystem::path> homeFolder(const char* homeVariable, const char* databaseHome);

/// The app's folders under the XDG base directories, whose relative values count as none. A `profile` that is not
/// empty has documents of its own. Throws, before anything is created, when a folder falls under a home that there
/// isn't, and when the documents can't be created. The temporary folder is created if it can be; if not, each write
/// there reports its own failure.
///
/// The folders chosen in place of HOME and the XDG variables where they are missing or invalid are put into the
/// environment, so that every library in the game and every program it starts agrees with it; a valid value stays.
/// Call it before any library reads them, and before any other thread starts.
Folders userFolders(const std::string& appName, const std::string& profile);

/// The user's language as a tag: "zh_TW.UTF-8" gives "zh-TW". No value for the "C" locale.
std::optional<std::string> userLanguage();

}  // namespace engine
