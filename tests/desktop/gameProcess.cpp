/*
 * Starts the game as a child process in scratch folders and follows it from outside until it ends.
 * The constructor writes any earlier progress, builds the environment and spawns the game, then
 * opens a pidfd that turns the game's end into something to poll. waitForEnd is the one place that
 * reaps the game during a test, and it keeps the result in status; waitUntil, signal and the
 * destructor go by that field. The window is looked up through the VirtualDisplay, which must
 * outlive this object.
 */
#include "desktop/gameProcess.h"

#include <csignal>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "desktop/desktopGame.h"
#include "engine/device/userEnvironment.h"
#include "levels/gameData.h"

extern char** environ;

namespace support {
namespace {

/// How often the display is looked at while the game is waited for.
constexpr engine::Millis lookInterval = 100ms;
// Compared for equality with the window's name, so a longer title would not be found.
constexpr const char* title = "Whirrel";

/// The test's environment, with `variables` set in it.
std::vector<std::string> environmentWith(const std::vector<std::pair<std::string, std::string>>& variables) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text = *entry;
        // The "=" is part of the prefix, so replacing HOME drops "HOME=/x" but keeps "HOMEPAGE=1".
        // Dropping the old entry leaves the child no second value to pick up.
        const bool isReplaced = std::ranges::any_of(
            variables, [&](const auto& variable) { return text.starts_with(variable.first + "="); });
        if (!isReplaced) entries.emplace_back(text);
    }
    for (const auto& [name, value] : variables) entries.push_back(name + "=" + value);
    return entries;
}

}  // namespace

GameProcess::GameProcess(VirtualDisplay& screen, const GameLaunch& launch) : screen(screen) {
    const engine::Folders where = folders();
    // The save has to be on disk before the spawn, since the game may read it as soon as it
    // starts.
    if (launch.progress) {
        const core::Console silent;
        levels::GameData data({}, where, silent);
        data.progress = *launch.progress;
        data.jsonHandler.save();
    }

    auto variables = launch.variables;
    const std::filesystem::path root = scratch.path();
    variables.insert(variables.begin(), {{"HOME", root / "home"},
                                         {"XDG_DATA_HOME", root / "data"},
                                         {"XDG_CACHE_HOME", root / "cache"},
                                         {"XDG_CONFIG_HOME", root / "config"},
                                         {"SDL_VIDEODRIVER", "x11"},
                                         {"SDL_AUDIODRIVER", "dummy"}});
    // DISPLAY is not set here: it comes along from the test's environment, where the
    // VirtualDisplay has put it.
    const std::vector<std::string> environment = environmentWith(variables);
    std::vector<char*> pointers;
    // The pointers lead into the strings of environment, which must stay alive and unchanged until
    // posix_spawn returns. The null pointer after them ends the list.
    for (const auto& entry : environment) pointers.push_back(const_cast<char*>(entry.c_str()));
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string errors = root / "errors.txt";
    // A file takes any amount of output without blocking the game, as a full pipe would, and
    // errorLines can read it again from the start.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::array<char*, 2> arguments{const_cast<char*>(GAME_EXECUTABLE), nullptr};
    const int failure = posix_spawn(&process, GAME_EXECUTABLE, &actions, nullptr, arguments.data(), pointers.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself, and 0 for success.
    if (failure != 0) throw std::runtime_error("cannot start " GAME_EXECUTABLE);
    // The game stays unreaped until waitpid is called, so its process number can't have passed to
    // another process here, even if it has ended already.
    endNotice = static_cast<int>(syscall(SYS_pidfd_open, process, 0));
    if (endNotice < 0) {
        // The destructor does not run for a constructor that throws, so the child is killed and
        // reaped here.
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
        throw std::runtime_error("cannot watch the game for its end");
    }
}

GameProcess::~GameProcess() {
    // A set status means that the game has been reaped and its number may belong to another
    // process by now. Otherwise waitpid returns once the game is gone, which is before the scratch
    // member is destroyed.
    if (!status) {
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }
    close(endNotice);
}

bool GameProcess::waitUntil(const std::function<bool()>& isDone, engine::Millis limit) {
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    // The condition is asked before the clock and the game's end, so one that holds already gives
    // true even with a limit of 0. waitForEnd doubles as the pause between looks, and cuts it
    // short when the game ends.
    while (!isDone()) {
        if (std::chrono::steady_clock::now() > giveUp || waitForEnd(lookInterval)) return false;
    }
    return true;
}

unsigned long GameProcess::window() const {
    return screen.findWindow(title);
}

engine::Bitmap GameProcess::windowPicture() const {
    const unsigned long shown = window();
    try {
        // The window can close between the lookup and the read, in which case picture throws and
        // the result is the same empty bitmap as for no window.
        return shown ? screen.picture(shown) : engine::Bitmap{};
    } catch (const std::runtime_error&) {
        return {};  // the window went as it was read
    }
}

std::optional<int> GameProcess::waitForEnd(engine::Millis limit) {
    // A child can be reaped once, so later calls answer from the stored status.
    if (status) return status;
    pollfd ending{.fd = endNotice, .events = POLLIN};
    // A limit of 0 ms asks without waiting. On a timeout poll returns 0, and status stays empty.
    if (poll(&ending, 1, static_cast<int>(limit.count())) != 1) return {};
    int ended = 0;
    waitpid(process, &ended, 0);
    return status = ended;
}

void GameProcess::signal(int number) const {
    if (!status) kill(process, number);
}

std::vector<std::string> GameProcess::errorLines() const {
    // Read from the start at each call, so the lines include those of earlier calls. A last line
    // still without its line break counts too.
    std::ifstream file(scratch.path() / "errors.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

std::optional<core::Progress> GameProcess::savedProgress() const {
    bool isSound = true;
    // Loading reports trouble through this console, so isSound has to be read after data is
    // constructed.
    const core::Console complaining{.err = [&](std::string_view /*line*/) { isSound = false; }};
    const levels::GameData data({}, folders(), complaining);
    if (!isSound) return {};
    return data.progress;
}

engine::Folders GameProcess::folders() const {
    // Where the game finds them, from the variables that it is started with.
    const std::filesystem::path root = scratch.path();
    // Must agree with the XDG variables set in the constructor: XDG_DATA_HOME is root/data, and
    // the game's folder is whirrel within it. If they differ, the game misses the save written for
    // it and savedProgress looks in the wrong place.
    const std::filesystem::path data = root / "data/whirrel";
    for (const auto& folder : {data, root / "cache/whirrel", root / "home"})
        std::filesystem::create_directories(folder);
    return {.resource = engine::findResourceFolder(),
            .documents = data,
            .temporary = root / "cache/whirrel",
            .config = root / "config/whirrel",
            .photos = data / "photos"};
}

}  // namespace support
