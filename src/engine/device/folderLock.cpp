#include "engine/device/folderLock.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

namespace engine {
namespace {

std::string cannotLock(const std::filesystem::path& folder, int reason) {
    return fmt::format("cannot lock {} against a second copy ({}), so this one plays on without the lock",
                       folder.string(), std::strerror(reason));
}

}  // namespace

std::optional<FolderLock> FolderLock::take(const std::filesystem::path& folder, const LockCall& lock) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return FolderLock(-1, cannotLock(folder, errno));
    // A lock of the open folder itself, not of a file in it, belongs to this descriptor alone: nothing else that
    // opens and closes the folder, as a save does, lets go of it.
    if (lock(descriptor, LOCK_EX | LOCK_NB) == 0) return FolderLock(descriptor);
    const int reason = errno;
    ::close(descriptor);
    if (reason == EWOULDBLOCK) return std::nullopt;
    // Network and user-space file systems may have no locks at all, which says nothing of another copy.
    return FolderLock(-1, cannotLock(folder, reason));
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : descriptor(std::exchange(other.descriptor, -1)), failure(std::move(other.failure)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    std::swap(descriptor, other.descriptor);
    std::swap(failure, other.failure);
    return *this;
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) ::close(descriptor);
}

}  // namespace engine
