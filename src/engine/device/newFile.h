// Files that are replaced whole by a new one, written beside them and then renamed into place.
#pragma once

#include <filesystem>
#include <functional>
#include <stop_token>
#include <string_view>

namespace engine {

/// Marks the name of a file still being written; what a killed run left behind may be cleared by it.
inline constexpr std::string_view draftMark = ".draft-";

/// Writes `bytes` into a file made afresh beside `file`, under a name that nothing had, and then, if `accept` agrees
/// to it and `stop` has not been asked, renames it to `file`. Whatever stood at that name, a symbolic link or a pipe
/// among them, is replaced rather than written through, and the new file is gone in every other case. False when it
/// was not put in place.
bool replaceWithNewFile(const std::filesystem::path& file, std::string_view bytes,
                        const std::function<bool(const std::filesystem::path& draft)>& accept = {},
                        const std::stop_token& stop = {});

}  // namespace engine
