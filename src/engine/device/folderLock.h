// One running program to a folder, so that two copies of the game never write their progress over each other's.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include <sys/file.h>

namespace engine {

/// Holds a folder for as long as it lives. The system lets go of the folder when the program ends, however it ends,
/// so a crash leaves nothing behind. Taking it reads the folder's entry alone, and changes no file.
class FolderLock {
public:
    /// The system's call that locks an open file. Tests replace it to fail.
    using LockCall = std::function<int(int descriptor, int operation)>;

    /// No value when another program, or another lock of this one, holds the folder. Where the folder can't be locked
    /// for any other reason, such as a file system that has no locks, the lock holds nothing and says why.
    static std::optional<FolderLock> take(const std::filesystem::path& folder, const LockCall& lock = ::flock);

    /// Whether the folder is held.
    [[nodiscard]] bool isHeld() const { return descriptor >= 0; }
    /// Why the folder is not held, in a line that names it; empty while it is.
    [[nodiscard]] const std::string& whyNotHeld() const { return failure; }

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(int descriptor, std::string failure = {})
        : descriptor(descriptor), failure(std::move(failure)) {}

    int descriptor;
    std::string failure;
};

}  // namespace engine
