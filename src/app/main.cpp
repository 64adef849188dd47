// Both editions' executables: the name that one is started under decides which game it is.
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/app.h"
#include "app/config.h"
#include "engine/device/folderLock.h"
#include "engine/device/messageBox.h"
#include "engine/device/userEnvironment.h"
#include "engine/host/desktopHost.h"

namespace {

constexpr int smallestSide = 240;
constexpr int largestSide = 8192;
/// How long from a quit an ending game waits for what runs beside it: the save, and a driver call that the window's
/// own loop may be inside, must fit in the half second that a quit may take too.
constexpr engine::Millis helpersGrace{100};

/// "WxH" in pixels, such as "1280x720", or nothing when it is not that.
std::optional<engine::PixelSize> windowSizeFrom(std::string_view text) {
    const auto side = [](std::string_view digits) -> std::optional<int> {
        int value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error != std::errc() || end != digits.data() + digits.size()) return {};
        if (value < smallestSide || value > largestSide) return {};
        return value;
    };
    const auto cross = text.find('x');
    if (cross == std::string_view::npos) return {};
    const auto width = side(text.substr(0, cross));
    const auto height = side(text.substr(cross + 1));
    if (!width || !height) return {};
    return engine::PixelSize{*width, *height};
}

struct Launch {
    std::string appName;
    std::string size = "1280x720";
    std::string device = "linux";
    std::optional<std::string> store;
};

void describeOptions(CLI::App& commandLine, Launch& launch) {
    commandLine.set_version_flag("--version", launch.appName + " " + app::appVersion());
    commandLine.add_option("--size", launch.size, "The window's size (1280x720)")
        ->option_text("WxH")
        ->check([](const std::string& text) {
            if (windowSizeFrom(text)) return std::string();
            return fmt::format("\"{}\" is no size: give it as WxH, such as 1280x720, each side from {} to {}", text,
                               smallestSide, largestSide);
        });
    commandLine.add_option("--device", launch.device, "Pose as another device")
        ->check(CLI::IsMember(engine::deviceNames()));
    commandLine.add_option("--store", launch.store, "Pose as a build for a store")
        ->check(CLI::IsMember(shell::storeNames()));
}

/// Says so on standard error, and where a player who started the game from the desktop's menu is looking: a window
/// of its own, gone when dismissed. Without a display, the line alone.
int refuseSecondCopy(const Launch& launch, const std::string& title, const std::filesystem::path& progress) {
    fmt::print(stderr, "{}: another copy of the game is running on the progress in {}\n", launch.appName,
               progress.string());
    engine::showMessageBox(title, fmt::format("{} is already running.", title));
    return 1;
}

/// Without the teardown of the libraries, once what has been written is out.
[[noreturn]] void endAtOnce() {
    std::fflush(nullptr);
    std::_Exit(0);
}

int play(const Launch& launch) {
    engine::SystemInfo info = engine::describeDevice(launch.device);
    info.appName = launch.appName;
    info.appVersion = app::appVersion();
    info.store = launch.store.value_or(info.store);
    info.language = engine::userLanguage();
    const bool isPosing = launch.device != Launch().device || info.store != engine::SystemInfo().store;
    const auto folders = engine::userFolders(launch.appName, isPosing ? launch.device + "-" + info.store : "");
    const core::Edition edition = shell::editionOf(info);
    // Each copy writes its whole progress, so a second one on the same folder would undo what the first one saved.
    auto onlyCopy = engine::FolderLock::take(folders.documents);
    if (!onlyCopy) return refuseSecondCopy(launch, app::titleOf(edition), folders.documents);
    if (!onlyCopy->isHeld()) fmt::print(stderr, "{}: {}\n", launch.appName, onlyCopy->whyNotHeld());

    engine::DesktopHost host(app::contentSettings(edition), info, folders, app::titleOf(edition),
                             *windowSizeFrom(launch.size));
    const auto console = core::Console::standard();
    const app::App game(host.engine(), console);
    host.run();
    // The game saves as it ends. What may still run beside it is the warm-up, whose helpers give way to all else and
    // can be seconds inside one call of the driver on a loaded machine. The player has asked to go, and tearing the
    // driver down beside such a call isn't safe, so the process then ends at once: it holds nothing of the player's.
    if (!host.windDown(helpersGrace)) {
        onlyCopy.reset();  // so that the player can start the game again at once
        endAtOnce();
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Launch launch{.appName = std::filesystem::path(argv[0]).filename()};
    CLI::App commandLine("A music game: keep it turning, and its speed plays the tune.", launch.appName);
    try {
        describeOptions(commandLine, launch);
        commandLine.parse(argc, argv);
        return play(launch);
    } catch (const CLI::Success& request) {
        return commandLine.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", launch.appName, error.what());
        return 1;
    }
}
