/*
 * Exercises the check for a file, the exclusive lock on a folder and the choice of user folders,
 * with real files in a scratch folder made by each test. The lock is taken twice in one process,
 * then by a forked child that is killed, then through a replaced locking call that fails with a
 * given errno. The user folder tests set HOME and the XDG variables first and read them back
 * afterwards, because userFolders also changes the environment.
 */
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/device/folderLock.h"
#include "engine/device/scratchFolder.h"
#include "engine/device/userEnvironment.h"
#include "support/environment.h"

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
        // The second take comes from the same process and must still fail. A record lock from
        // fcntl belongs to the process, so it would be granted again here, and closing any
        // descriptor of the folder would drop it.
        EXPECT_FALSE(FolderLock::take(folder));
        EXPECT_TRUE(FolderLock::take(scratch.path()));  // a folder around it is another
        // Saves open and close the folder to flush it, which must not let go of it.
        ::close(::open(folder.c_str(), O_RDONLY | O_DIRECTORY));
        EXPECT_FALSE(FolderLock::take(folder));
    }
    // The inner scope has released its lock, and this temporary one ends with the statement, so
    // the child below finds the folder free.
    EXPECT_TRUE(FolderLock::take(folder));

    // A copy that dies holding it leaves it free.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        const auto held = FolderLock::take(folder);
        ::close(ready[0]);
        // SIGKILL cannot be caught, so no destructor runs and only the kernel can release the
        // lock. If the lock or the write fails, the child exits normally and WIFSIGNALED below is
        // false.
        if (held && ::write(ready[1], "x", 1) == 1) std::raise(SIGKILL);
        ::_exit(1);
    }
    ::close(ready[1]);
    char taken = 0;
    // The parent has closed its own writing end, so a child that ends without writing gives 0 here
    // instead of a read that never returns.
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
    // Of the reasons tried here, only EWOULDBLOCK gives an empty result. The others give an object
    // that holds nothing but can say why.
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

TEST(UserEnvironment, FoldersChosenForInvalidVariablesAreWhatTheEnvironmentSaysAfterwards) {
    const ScratchFolder home;
    const std::string config = home.path() / "settings";
    const support::EnvironmentVariable homeFolder("HOME", home.path());
    // Neither a relative nor an empty value is accepted, so both fall back to folders under HOME,
    // while the absolute XDG_CONFIG_HOME is kept.
    const support::EnvironmentVariable dataFolder("XDG_DATA_HOME", "relative");
    const support::EnvironmentVariable cacheFolder("XDG_CACHE_HOME", "");
    const support::EnvironmentVariable configFolder("XDG_CONFIG_HOME", config);
    const Folders folders = userFolders("app", "");

    EXPECT_EQ(folders.documents, home.path() / ".local/share/app");
    EXPECT_STREQ(std::getenv("XDG_DATA_HOME"), (home.path() / ".local/share").c_str());
    EXPECT_STREQ(std::getenv("XDG_CACHE_HOME"), (home.path() / ".cache").c_str());
    EXPECT_EQ(std::getenv("XDG_CONFIG_HOME"), config);
    EXPECT_STREQ(std::getenv("HOME"), home.path().c_str());

    // Every folder is elsewhere, so the account's home gets nothing; but it is what HOME means now.
    const support::EnvironmentVariable noHome("HOME", "");
    userFolders("app", "");
    EXPECT_STREQ(std::getenv("HOME"), getpwuid(getuid())->pw_dir);
}

TEST(UserEnvironment, AProgressFolderThatCannotBeMadeSaysWhy) {
    const ScratchFolder scratch;
    const std::filesystem::path notAFolder = scratch.path() / "home";
    // A regular file stands where the home folder should be, so making .local inside it fails with
    // ENOTDIR.
    std::ofstream(notAFolder) << "x";
    const support::EnvironmentVariable homeFolder("HOME", notAFolder);
    const support::EnvironmentVariable dataFolder("XDG_DATA_HOME", "");
    try {
        userFolders("app", "");
        ADD_FAILURE() << "a folder was made in a file";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(error.what(), fmt::format("cannot make the folder {}/.local/share/app for progress: Not a directory",
                                            notAFolder.string()));
    }
}

}  // namespace engine
