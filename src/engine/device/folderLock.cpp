#include "engine/device/folderLock.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

std::optional<FolderLock> FolderLock::take(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), folder.string());
    // A lock of the open folder itself, not of a file in it, belongs to this descriptor alone: nothing else that
    // opens and closes the folder, as a save does, lets go of it.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return FolderLock(descriptor);
    const int reason = errno;
    ::close(descriptor);
    if (reason == EWOULDBLOCK) return std::nullopt;
    throw std::system_error(reason, std::generic_category(), folder.string());
}

FolderLock::FolderLock(FolderLock&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    std::swap(descriptor, other.descriptor);
    return *this;
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) ::close(descriptor);
}

}  // namespace engine
