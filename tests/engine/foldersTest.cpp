#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/device/folderLock.h"
#include "engine/device/scratchFolder.h"

namespace engine {

using testing::AllOf;
using testing::HasSubstr;

TEST(Folders, OnlyAReadableFileExists) {
    const ScratchFolder scratch;
    std::ofstream(scratch.path() / "present") << "x";

    EXPECT_TRUE(fileExists(scratch.path() / "present"));
    EXPECT_FALSE(fileExists(scratch.path() / "absent"));
    EXPECT_FALSE(fileExists(scratch.path()));
}

TEST(FolderLock, OneHolderAtATimeAndNoneAfterACrash) {
    const ScratchFolder scratch;
    const std::filesystem::path folder = scratch.path() / "progress";
    std::filesystem::create_directory(folder);
    std::ofstream(folder / "save.json") << "{}";
    {
        const auto held = FolderLock::take(folder);
        ASSERT_TRUE(held);
        EXPECT_FALSE(FolderLock::take(folder));
        EXPECT_TRUE(FolderLock::take(scratch.path()));  // a folder around it is another
        // Saves open and close the folder to flush it, which must not let go of it.
        ::close(::open(folder.c_str(), O_RDONLY | O_DIRECTORY));
        EXPECT_FALSE(FolderLock::take(folder));
    }
    EXPECT_TRUE(FolderLock::take(folder));

    // A copy that dies holding it leaves it free.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        const auto held = FolderLock::take(folder);
        ::close(ready[0]);
        if (held && ::write(ready[1], "x", 1) == 1) std::raise(SIGKILL);
        ::_exit(1);
    }
    ::close(ready[1]);
    char taken = 0;
    EXPECT_EQ(::read(ready[0], &taken, 1), 1);
    ::close(ready[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_TRUE(FolderLock::take(folder));
    EXPECT_EQ(std::filesystem::directory_iterator(folder)->path().filename(), "save.json");
}

TEST(FolderLock, OnlyAnotherHolderStopsTheGameAndAnyOtherFailureIsSaidAndPlayedOn) {
    const ScratchFolder scratch;
    const auto failingWith = [](int reason) {
        return [reason](int, int) {
            errno = reason;
            return -1;
        };
    };
    EXPECT_FALSE(FolderLock::take(scratch.path(), failingWith(EWOULDBLOCK)));
    for (const int reason : {ENOLCK, EOPNOTSUPP, ENOSYS, EIO}) {
        const auto lock = FolderLock::take(scratch.path(), failingWith(reason));
        ASSERT_TRUE(lock) << std::strerror(reason);
        EXPECT_FALSE(lock->isHeld());
        EXPECT_THAT(lock->whyNotHeld(), AllOf(HasSubstr(scratch.path()), HasSubstr(std::strerror(reason))));
    }
    const auto missing = FolderLock::take(scratch.path() / "missing");
    ASSERT_TRUE(missing);
    EXPECT_THAT(missing->whyNotHeld(), HasSubstr("No such file"));

    const auto held = FolderLock::take(scratch.path());
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->isHeld());
    EXPECT_EQ(held->whyNotHeld(), "");
}

}  // namespace engine
