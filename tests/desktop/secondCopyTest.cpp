// A second copy of the game, started as the desktop's menu would start it while the first one plays on the same
// progress. It has no terminal to be read in, so it says why it ends in a window of its own.
#include <array>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "desktop/virtualDisplay.h"
#include "desktop/windowWatch.h"
#include "engine/device/folderLock.h"
#include "engine/device/scratchFolder.h"

namespace support {
namespace {

/// For the copy to start, or to end, on a machine that is busy with many builds.
constexpr std::chrono::milliseconds patience = std::chrono::seconds(60);

/// Whether the program ended within `patience`.
bool waitForEnd(pid_t program) {
    const int ending = static_cast<int>(syscall(SYS_pidfd_open, program, 0));
    pollfd waiting{.fd = ending, .events = POLLIN};
    const bool hasEnded = poll(&waiting, 1, static_cast<int>(patience.count())) == 1;
    close(ending);
    return hasEnded;
}

TEST(SecondCopy, SaysWhyInAWindowOfItsOwnAndEndsOnceThatIsDismissed) {
    const VirtualDisplay screen;
    const engine::ScratchFolder home;
    const std::filesystem::path progress = home.path() / ".local/share/whirrel";
    create_directories(progress);
    const auto firstCopy = engine::FolderLock::take(progress);
    ASSERT_TRUE(firstCopy && firstCopy->isHeld());

    WindowWatch windows;

    std::array<int, 2> said{};
    ASSERT_EQ(pipe2(said.data(), O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, said[1], STDERR_FILENO);
    const std::string game = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "whirrel";
    const std::string homeVariable = "HOME=" + home.path().string();
    const std::string displayVariable = std::string("DISPLAY=") + std::getenv("DISPLAY");
    std::array<const char*, 2> arguments{game.c_str(), nullptr};
    std::array<const char*, 3> environment{homeVariable.c_str(), displayVariable.c_str(), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, game.c_str(), &actions, nullptr, const_cast<char**>(arguments.data()),
                          const_cast<char**>(environment.data())),
              0);
    posix_spawn_file_actions_destroy(&actions);
    close(said[1]);

    const unsigned long box = windows.nextShown(patience);
    EXPECT_NE(box, 0U) << "no window showed";
    EXPECT_EQ(windows.titleOf(box), "Whirrel");
    // The player's Return, at the window that has the keyboard.
    windows.focus(box);
    screen.holdKey("Return", true);
    screen.holdKey("Return", false);

    const bool hasEnded = waitForEnd(child);
    if (!hasEnded) kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    std::string line(4096, '\0');
    line.resize(std::max<ssize_t>(read(said[0], line.data(), line.size()), 0));
    close(said[0]);

    EXPECT_TRUE(hasEnded) << "the copy was still running once its window was dismissed";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    EXPECT_EQ(line, "whirrel: another copy of the game is running on the progress in " + progress.string() + "\n");
    EXPECT_TRUE(windows.hasSeenEnd(box));
}

}  // namespace
}  // namespace support
