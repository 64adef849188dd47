// One running program to a folder, so that two copies of the game never write their progress over each other's.
#pragma once

#include <filesystem>
#include <optional>

namespace engine {

/// Holds a folder for as long as it lives. The system lets go of the folder when the program ends, however it ends,
/// so a crash leaves nothing behind. Taking it reads the folder's entry alone, and changes no file.
class FolderLock {
public:
    /// No value when another program, or another lock of this one, holds the folder. Throws when the folder can't be
    /// opened.
    static std::optional<FolderLock> take(const std::filesystem::path& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(int descriptor) : descriptor(descriptor) {}

    int descriptor;
};

}  // namespace engine
