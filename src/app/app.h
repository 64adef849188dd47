// The game, from start-up to the end of the run, on whichever host it is given.
#pragma once

#include "app/appEvents.h"
#include "app/appKeys.h"
#include "app/debugAids.h"
#include "app/deviceWatcher.h"
#include "screens/splashes.h"
#include "services/services.h"
#include "shell/shell.h"

namespace app {

/// What a test or a tool may start the game with. Players get the defaults.
struct AppOptions {
    shell::Switches switches;
    std::optional<double> seed;
    services::Providers providers;
    std::optional<services::ServiceSettings> serviceSettings;  ///< In place of the file's.
};

/// Its members start up in the order in which they stand. The engine and the console must outlive it.
class App {
public:
    App(engine::Engine& engine, const core::Console& console, const AppOptions& options = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    shell::Shell shell;
    services::Services services;

private:
    void prepareDevice();
    void defineScenes();
    void showFirstScene();

    /// What level select shows first, for the splash before it to have decoded.
    const screens::PicturesAhead levelSelectPictures;
    AppEvents appEvents;
    AppKeys appKeys;
    DeviceWatcher deviceWatcher;
    DebugAids debugAids;
};

}  // namespace app
