// Both editions' executables: the name that one is started under decides which game it is.
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/app.h"
#include "app/config.h"
#include "engine/device/userEnvironment.h"
#include "engine/host/desktopHost.h"

namespace {

struct Launch {
    std::string appName;
    std::pair<int, int> size{1280, 720};
    std::string device = "linux";
    std::optional<std::string> store;
};

void describeOptions(CLI::App& commandLine, Launch& launch) {
    commandLine.set_version_flag("--version", launch.appName + " " + app::appVersion());
    commandLine.add_option("--size", launch.size, "The window's size (1280x720)")
        ->delimiter('x')
        ->option_text("WxH")
        ->check(CLI::Range(240, 8192));
    commandLine.add_option("--device", launch.device, "Pose as another device")
        ->check(CLI::IsMember(engine::deviceNames()));
    commandLine.add_option("--store", launch.store, "Pose as a build for a store")
        ->check(CLI::IsMember(shell::storeNames()));
}

void play(const Launch& launch) {
    engine::SystemInfo info = engine::describeDevice(launch.device);
    info.appName = launch.appName;
    info.appVersion = app::appVersion();
    info.store = launch.store.value_or(info.store);
    info.language = engine::userLanguage();
    const bool isPosing = launch.device != Launch().device || info.store != engine::SystemInfo().store;
    const auto folders = engine::userFolders(launch.appName, isPosing ? launch.device + "-" + info.store : "");

    const core::Edition edition = shell::editionOf(info);
    engine::DesktopHost host(app::contentSettings(edition), info, folders, app::titleOf(edition),
                             {launch.size.first, launch.size.second});
    const auto console = core::Console::standard();
    const app::App game(host.engine(), console);
    host.run();
}

}  // namespace

int main(int argc, char** argv) {
    Launch launch{.appName = std::filesystem::path(argv[0]).filename()};
    CLI::App commandLine("A music game: keep it turning, and its speed plays the tune.", launch.appName);
    try {
        describeOptions(commandLine, launch);
        commandLine.parse(argc, argv);
        play(launch);
        return 0;
    } catch (const CLI::Success& request) {
        return commandLine.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", launch.appName, error.what());
        return 1;
    }
}
