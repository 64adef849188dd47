/*
 * Handles key releases that mean the same in whichever scene is showing. Each release goes to the
 * first taker: listeners waiting to skip the controls, then the way back, then the way out. Going
 * back depends on the current scene's name, and from level select it ends in a question about
 * quitting.
 */
#include "app/appKeys.h"

#include "shell/keys.h"
#include "shell/sceneNames.h"

namespace app {

AppKeys::AppKeys(shell::Shell& shell, AppEvents& appEvents)
    : shell(shell), appEvents(appEvents), exitPopup(shell), forTheRun(shell.engine.clock) {
    if (!shell.platform.hasKeys()) return;
    forTheRun.on(shell.engine.events.key, [this](const engine::KeyEvent& key) {
        if (key.phase == engine::KeyPhase::up) onKeyUp(key);
    });
}

void AppKeys::onKeyUp(const engine::KeyEvent& key) {
    const bool isBack = shell::isBackKey(key);
    const bool isButtonA = shell::isButtonA(key);
    // A phone has a back key of its own, which is no sign of a controller.
    if (isBack && key.name != "back") shell.run.isInControllerMode = true;

    // While something listens for the skip, back and A do nothing else, so one press can't both
    // skip the controls and leave the scene.
    if ((isBack || isButtonA) && shell.hooks.skipControls.listenerCount() > 0) {
        shell.hooks.skipControls.emit();
    } else if (isBack) {
        goBack();
    } else if (shell::isAnyOf(key, {"escape", "esc"}) || (isButtonA && exitPopup.isOpen())) {
        shell.engine.device.requestExit();
    }
}

void AppKeys::goBack() {
    using namespace shell::sceneNames;
    const std::string& scene = shell.engine.scenes.currentName();
    if (std::ranges::find(menuScreens, scene) != menuScreens.end()) {
        shell.sounds.playButton();
        shell.returnToLevelSelect(engine::crossFade(1000ms));
    } else if (scene == levelSelect && !shell.run.isLaunching) {
        askWhetherToQuit();
    }
}

void AppKeys::askWhetherToQuit() {
    if (shell.platform.isGameStick || shell.platform.isWindows32) {
        // A second press of back closes the popup again. While it is open, button A confirms the
        // exit in onKeyUp().
        exitPopup.isOpen() ? exitPopup.close() : exitPopup.open();
        return;
    }

    using enum core::TextKey;
    const auto text = [this](core::TextKey key) { return shell.languageManager.getString(key); };
    // Button 1 keeps the game running and hides Android's system bars again. Any other value
    // requests the exit.
    const auto onChoice = [this](int button) {
        button == 1 ? appEvents.restoreImmersiveMode() : shell.engine.device.requestExit();
    };
    shell.engine.device.showAlert({text(exitQuit), text(exitAreYouSure), {text(no), text(yes)}, onChoice});
}

}  // namespace app
