/*
 * Brings the game up in the constructor: the members first, then the device, then a factory for
 * each scene under its name, and last the scene that opens the run. The factories must be in place
 * before a scene is entered, because scenes are asked for by name alone. Scenes borrow the shell
 * and the services by reference, so both must outlive them, and the destructor sees to that order.
 */
#include "app/app.h"

#include "levelselect/levelSelect.h"
#include "levelselect/logo.h"
#include "play/playScene.h"
#include "screens/creditScreen.h"
#include "screens/debug/debugScene.h"
#include "screens/moreGames/advertsScreen.h"
#include "screens/score/scoreScreen.h"
#include "screens/settings/settingsScreen.h"
#include "screens/splashes.h"
#include "shell/sceneNames.h"

namespace app {
namespace {

/// The scene is made at its first use, from references to `parts`.
template <class SceneType, class... Parts>
void define(engine::SceneManager& scenes, std::string_view name, Parts&... parts) {
    // Captures the caller's objects themselves, not copies. The factory runs after defineScenes()
    // has returned, so pass members of App or of its shell here, not local variables.
    scenes.define(name, [&parts...] { return std::make_unique<SceneType>(parts...); });
}

// Settings given in the options win outright, and the configuration is then not loaded. It reads
// the shell's engine, platform and console, so the shell must be built first.
services::ServiceSettings serviceSettingsFor(const shell::Shell& shell, const AppOptions& options) {
    if (options.serviceSettings) return *options.serviceSettings;
    return services::loadServiceSettings(shell.engine.device.folders.config, shell.platform, shell.console);
}

}  // namespace

App::App(engine::Engine& engine, const core::Console& console, const AppOptions& options)
    : shell(engine, console, options.switches, options.seed),
      services(shell, options.providers, serviceSettingsFor(shell, options)),
      levelSelectPictures([this] { return levelselect::logoPictures(shell); }),
      appEvents(shell, [this] { services.notificationManager.setReminders(); }),
      appKeys(shell, appEvents),
      deviceWatcher(shell),
      debugAids(shell) {
    prepareDevice();
    defineScenes();
    showFirstScene();
}

App::~App() {
    // The scene manager belongs to the engine, which lives on. Without this, scenes would still
    // hold references to the services and the shell once those members are destroyed, which
    // happens right after this body.
    shell.engine.scenes.clear();
}

void App::prepareDevice() {
    engine::Device& device = shell.engine.device;
    if (shell.platform.isAndroid()) device.enterImmersiveMode();
    device.hideStatusBar();
    shell.engine.display.pointers.isMultitouch = shell.platform.isDebug;
}

void App::defineScenes() {
    using namespace shell::sceneNames;
    engine::SceneManager& scenes = shell.engine.scenes;
    define<screens::ControlsSplash>(scenes, customSplash, shell, levelSelectPictures);
    define<screens::MakerSplash>(scenes, brackwillSplash, shell);
    define<levelselect::LevelSelect>(scenes, levelSelect, shell, services);
    define<screens::SettingsScreen>(scenes, settingsScreen, shell, services);
    define<screens::CreditScreen>(scenes, creditScreen, shell, services);
    define<screens::AdvertsScreen>(scenes, advertsScreen, shell, services);
    define<screens::ScoreScreen>(scenes, scoreScreen, shell, services);
    define<screens::DebugScene>(scenes, debugScene, shell);
    define<play::PlayScene>(scenes, shell.platform.gameName(), shell, services);
}

void App::showFirstScene() {
    using namespace shell::sceneNames;
    const shell::Platform& platform = shell.platform;
    engine::Engine& engine = shell.engine;

    if (platform.isWindows32) {
        shell::TimeBar& bar = shell.timeBar;
        bar.timeBar->scale.x = 0.0001;
        bar.timeBar->alpha = bar.timeBarBG->alpha = bar.timeBarOverlay->alpha = 0;
        engine.scenes.gotoScene(customSplash);
        // Leaves before the volume lines, which therefore apply to the other platforms only.
        return;
    }
    if (platform.isSimulator) engine.mixer.setMasterVolume(0.1);
    // Simulators and iOS skip the splash and open on level select.
    engine.scenes.gotoScene(platform.isSimulator || platform.isIos() ? levelSelect : brackwillSplash);
    engine.mixer.setVolume(shell::channels::interface, shell::interfaceVolume);
}

}  // namespace app
