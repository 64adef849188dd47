/*
 * Creates the vignette and releases it with the back button when the scene is destroyed, and plays
 * the button sound before returning to level select.
 */
#include "screens/menuScreen.h"

namespace screens {

engine::SceneEffect MenuScreen::quickFade() const {
    return shell.platform.isNexus10 ? engine::SceneEffect{} : engine::crossFade(500ms);
}

void MenuScreen::addVignette() {
    vignette.emplace(*view, shell).show(shell.data.settings.vigIsOn);
}

void MenuScreen::goBack(engine::SceneEffect effect) {
    shell.sounds.playButton();
    shell.returnToLevelSelect(effect);
}

void MenuScreen::sceneDestroy() {
    vignette.reset();
    backButton.reset();
}

}  // namespace screens
