// What another program of the same account may leave at a name that the game reads or writes, in a folder that
// both can write to.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include <sys/stat.h>

namespace support {

enum class Planted { link, pipe };

inline constexpr std::array everyPlanted{Planted::link, Planted::pipe};

inline std::string nameOf(Planted kind) {
    return kind == Planted::pipe ? "pipe" : "link";
}

/// A named pipe, which holds up whoever opens it to read until a writer comes, or a symbolic link to `target`.
/// False when it can't be made.
inline bool plant(const std::filesystem::path& at, Planted kind, const std::filesystem::path& target) {
    if (kind == Planted::pipe) return ::mkfifo(at.c_str(), 0600) == 0;
    std::error_code error;
    std::filesystem::create_symlink(target, at, error);
    return !error;
}

}  // namespace support
