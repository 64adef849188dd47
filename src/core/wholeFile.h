// Files read and written in one piece. Whatever happens during a write, the file holds its old bytes or its new ones.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <unistd.h>

namespace core {

/// The system calls of a write, in order. Tests replace them to fail one at a time.
struct DiskCalls {
    std::function<int(char*)> create = ::mkstemp;
    std::function<ssize_t(int, const void*, std::size_t)> write = ::write;
    std::function<int(int)> flush = ::fsync;  ///< The new file's, then its folder's once the rename is done.
    std::function<int(int)> close = ::close;
    std::function<int(const char*, const char*)> rename = ::rename;
};

/// In bytes: far more than a lifetime of play needs, and little enough to read at once.
constexpr std::uintmax_t longestSave = std::uintmax_t{4} << 20;

/// Thrown of a symbolic link that leads to something other than a file, such as a folder, a pipe or a device. Nothing
/// here reads through such a link, moves what it leads to or puts a file in its place: it is left as it is.
struct LinkToOtherThanAFile : std::runtime_error {
    LinkToOtherThanAFile() : std::runtime_error("it is a link to something that is not a file, and is left as it is") {}
};

/// No value when nothing has that name. Throws std::runtime_error with the reason when something has but can't be
/// read, or holds more than `mostBytes`. What is not a file is not even opened.
std::optional<std::string> readWholeFile(const std::filesystem::path& file, std::uintmax_t mostBytes = longestSave);

/// Leaves the file alone when it holds these bytes already. A symbolic link stays, and the file that it leads to takes
/// the bytes. The new file has the permissions of the one that it replaces, or for a new name those that the umask
/// leaves of read and write for all. Throws std::runtime_error with the reason on failure.
void writeWholeFile(const std::filesystem::path& file, std::string_view bytes, const DiskCalls& disk = {});

/// Moves a file to an unused name beside it and returns that name, or no value when the file has gone already. Of a
/// symbolic link, the file that it leads to is moved and the link stays, unless it leads to nothing. Throws
/// std::runtime_error with the reason on failure.
std::optional<std::filesystem::path> setAside(const std::filesystem::path& file, const DiskCalls& disk = {});

/// Clears a folder of the drafts that killed runs left half written, whatever their age, and of the drafts of the
/// files that its symbolic links lead to. A link or folder named as a draft goes too, though never what a link leads
/// to. Call it only on a folder that no other running copy writes in, through its links or otherwise.
void removeAbandonedDrafts(const std::filesystem::path& folder);

}  // namespace core
