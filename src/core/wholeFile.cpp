#include "core/wholeFile.h"

#include <cerrno>
#include <charconv>
#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>

#include "engine/device/newFile.h"

namespace core {
namespace {

namespace fs = std::filesystem;

using engine::draftMark;

[[noreturn]] void throwLastError() {
    throw std::system_error(errno, std::generic_category());
}

/// Closes the file as it goes.
struct OpenFile {
    explicit OpenFile(int descriptor) : descriptor(descriptor) {}
    ~OpenFile() {
        if (descriptor >= 0) ::close(descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    const int descriptor;
};

bool isNameTaken(const fs::path& file) {
    std::error_code ignored;
    return fs::symlink_status(file, ignored).type() != fs::file_type::not_found;
}

/// The name that a chain of symbolic links ends at, which need not exist yet. Any other name is its own end.
fs::path endOfLinks(fs::path file) {
    constexpr int mostLinks = 40;  // as many as the system itself follows before it gives up
    for (int followed = 0; followed < mostLinks; ++followed) {
        std::error_code unreadable;
        if (!fs::is_symlink(fs::symlink_status(file, unreadable))) return file;
        const fs::path target = fs::read_symlink(file);
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    throw std::runtime_error("its links lead round in a loop");
}

/// Whether the name is a symbolic link whose chain ends at something that is there but is not a file.
bool isLinkToOtherThanAFile(const fs::path& file) {
    std::error_code unreadable;
    if (!fs::is_symlink(fs::symlink_status(file, unreadable))) return false;
    try {
        const fs::file_type end = fs::symlink_status(endOfLinks(file), unreadable).type();
        return end != fs::file_type::none && end != fs::file_type::not_found && end != fs::file_type::regular;
    } catch (const std::runtime_error&) {
        return false;  // a link that can't be followed is damaged itself
    }
}

bool isDraftName(const fs::path& name) {
    return name.extension().string().starts_with(draftMark);
}

/// The process's umask, read rather than changed and put back, which would race with the files of other threads.
mode_t currentUmask() {
    constexpr mode_t ownerOnly = 077;  // where there is no /proc to read it in
    std::ifstream status("/proc/self/status");
    constexpr std::string_view label = "Umask:";
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with(label)) continue;
        const std::size_t digits = line.find_first_not_of(" \t", label.size());
        unsigned mask = 0;
        if (digits == std::string::npos ||
            std::from_chars(line.data() + digits, line.data() + line.size(), mask, 8).ec != std::errc()) {
            return ownerOnly;
        }
        return static_cast<mode_t>(mask) & 0777;
    }
    return ownerOnly;
}

/// The permissions of the file that a new version replaces, so that whoever could read it still can; else those of
/// any new file.
mode_t permissionsOfNextVersion(const fs::path& file) {
    constexpr mode_t permissions = 0777;
    constexpr mode_t readAndWriteForAll = 0666;
    struct stat status {};
    if (::stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode)) return status.st_mode & permissions;
    return readAndWriteForAll & ~currentUmask();
}

/// A rename lasts through a power cut only once the folder that holds it is on the disk too.
void syncFolder(const fs::path& folder, const DiskCalls& disk) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) throwLastError();
    const int flushed = disk.flush(descriptor);
    const int reason = errno;
    ::close(descriptor);
    if (flushed != 0) throw std::system_error(reason, std::generic_category());
}

/// The next version of a file, under a name that no other run shares. It vanishes unless it is published.
class Draft {
public:
    Draft(const fs::path& file, mode_t permissions, const DiskCalls& disk)
        : disk(disk), name(fmt::format("{}{}XXXXXX", file.string(), draftMark)), descriptor(disk.create(name.data())) {
        if (descriptor < 0) throwLastError();
        // Some file systems have fixed permissions and refuse to change them, which costs the save nothing.
        ::fchmod(descriptor, permissions);
    }

    ~Draft() {
        if (descriptor >= 0) ::close(descriptor);
        if (!isPublished) ::unlink(name.c_str());
    }

    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;

    void write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t written = disk.write(descriptor, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) throwLastError();
            if (written > 0) bytes.remove_prefix(written);
        }
    }

    void publishAs(const fs::path& file) {
        if (disk.flush(descriptor) != 0) throwLastError();
        if (disk.close(std::exchange(descriptor, -1)) != 0) throwLastError();
        if (disk.rename(name.c_str(), file.c_str()) != 0) throwLastError();
        isPublished = true;
        syncFolder(file.parent_path(), disk);
    }

private:
    const DiskCalls& disk;
    std::string name;
    int descriptor;
    bool isPublished = false;
};

bool holds(const fs::path& file, std::string_view bytes) {
    try {
        return readWholeFile(file) == bytes;
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace

std::optional<std::string> readWholeFile(const fs::path& file, std::uintmax_t mostBytes) {
    if (!isNameTaken(file)) return std::nullopt;
    if (isLinkToOtherThanAFile(file)) throw LinkToOtherThanAFile();
    // Opening a pipe or a device may act on it, so what is plainly not a file is refused unopened.
    std::error_code unknown;
    if (const fs::file_type type = fs::status(file, unknown).type();
        type != fs::file_type::none && type != fs::file_type::not_found && type != fs::file_type::regular) {
        throw std::runtime_error("it is not a file");
    }

    // Without waiting, as a pipe would have it wait for a writer, and then only a file. The size comes from the open
    // file, since another run may replace the one of that name at any moment.
    const OpenFile opened(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    const int descriptor = opened.descriptor;
    if (descriptor < 0) throwLastError();
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) throwLastError();
    if (!S_ISREG(status.st_mode)) throw std::runtime_error("it is not a file");
    if (static_cast<std::uintmax_t>(status.st_size) > mostBytes) throw std::runtime_error("it is too large");

    std::string bytes(status.st_size, '\0');
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = ::read(descriptor, &bytes[done], bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) throwLastError();
        if (count == 0) throw std::runtime_error("reading it stopped short");
        done += count;
    }
    return bytes;
}

void writeWholeFile(const fs::path& file, std::string_view bytes, const DiskCalls& disk) {
    if (isLinkToOtherThanAFile(file)) throw LinkToOtherThanAFile();
    if (holds(file, bytes)) return;

    std::error_code reportedByTheDraft;
    fs::create_directories(file.parent_path(), reportedByTheDraft);
    // A link stays as it is, and the file that it leads to is replaced in its own folder, where a rename can reach.
    const fs::path target = endOfLinks(file);
    Draft draft(target, permissionsOfNextVersion(target), disk);
    draft.write(bytes);
    draft.publishAs(target);
}

std::optional<fs::path> setAside(const fs::path& linkOrFile, const DiskCalls& disk) {
    if (!isNameTaken(linkOrFile)) return std::nullopt;
    if (isLinkToOtherThanAFile(linkOrFile)) throw LinkToOtherThanAFile();
    // A link whose file is there stays, so that the next version goes where the link leads. One that leads nowhere,
    // or round in a loop, is what was damaged.
    fs::path file = linkOrFile;
    try {
        if (const fs::path target = endOfLinks(linkOrFile); isNameTaken(target)) file = target;
    } catch (const std::runtime_error&) {
    }

    constexpr int maxKept = 10000;
    for (int number = 1; number <= maxKept; ++number) {
        fs::path kept = fmt::format("{}.damaged-{}", file.string(), number);
        if (isNameTaken(kept)) continue;
        if (disk.rename(file.c_str(), kept.c_str()) != 0) throwLastError();
        return kept;
    }
    throw std::runtime_error("there is no free name beside it");
}

void removeAbandonedDrafts(const fs::path& folder) {
    std::error_code ignored;
    std::vector<fs::path> leadsTo;
    for (fs::directory_iterator entry(folder, ignored); entry != end(entry); entry.increment(ignored)) {
        // Of a draft that is a link, only the link goes.
        if (isDraftName(entry->path())) {
            fs::remove_all(entry->path(), ignored);
        } else if (entry->is_symlink(ignored)) {
            try {
                leadsTo.push_back(endOfLinks(entry->path()));
            } catch (const std::runtime_error&) {
            }
        }
    }
    // Beside a file that a link leads to, only that file's own drafts are this game's.
    for (const fs::path& file : leadsTo) {
        const fs::path besideIt = file.parent_path();
        if (besideIt == folder) continue;
        for (fs::directory_iterator entry(besideIt, ignored); entry != end(entry); entry.increment(ignored)) {
            const fs::path& name = entry->path();
            if (isDraftName(name) && name.stem() == file.filename()) fs::remove_all(name, ignored);
        }
    }
}

}  // namespace core
