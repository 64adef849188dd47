/*
 * Writes a draft beside the target and renames it over the target, so that a reader finds either
 * the old file or the whole new one.
 */
#include "engine/device/newFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

bool replaceWithNewFile(const std::filesystem::path& file, std::string_view bytes,
                        const std::function<bool(const std::filesystem::path& draft)>& accept,
                        const std::stop_token& stop) {
    // Made with a name of its own and opened exclusively, so never what another program put in its way.
    std::string draft = file.string() + std::string(draftMark) + "XXXXXX";
    // Fills in the X's in place, so `draft` holds the real name from here on.
    const int descriptor = ::mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0) return false;
    bool isWritten = true;
    while (isWritten && !bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written > 0) bytes.remove_prefix(written);
        // A partial or interrupted write goes round again; a write of 0 bytes counts as failure.
        isWritten = written > 0 || (written < 0 && errno == EINTR);
    }
    // `close` stands first so that it runs even after a failed write.
    isWritten = ::close(descriptor) == 0 && isWritten;

    // The second look at `stop` catches a request made while `accept` ran.
    if (isWritten && !stop.stop_requested() && (!accept || accept(draft)) && !stop.stop_requested() &&
        std::rename(draft.c_str(), file.c_str()) == 0) {
        return true;
    }
    ::unlink(draft.c_str());
    return false;
}

}  // namespace engine
