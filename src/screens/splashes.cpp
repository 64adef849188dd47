/*
 * Runs two timed screens that both end by going to level select. Each builds its pictures in
 * sceneCreate, starts its timer in sceneEnter and removes a scene by name in sceneExit. The
 * controls screen can be cut short by a hook and fades its own picture before it moves on, while
 * the logo screen leaves the fade to the scene change.
 */
#include "screens/splashes.h"

#include "shell/sceneNames.h"

namespace screens {
namespace {

void moveOn(shell::Shell& shell, engine::SceneEffect effect) {
    shell.engine.scenes.gotoScene(shell::sceneNames::levelSelect, effect);
    shell.engine.mixer.setVolume(shell::channels::interface, shell::interfaceVolume);
}

}  // namespace

void ControlsSplash::sceneCreate() {
    vignette.emplace(*view, shell);
    const bool isWindows = shell.platform.os == engine::Os::windows;
    controls = view->addImage(isWindows ? "images/control2.png" : "images/control2_osx.png",
                              {.at = shell::contentCentre, .size = engine::Vec2{960, isWindows ? 509.5 : 488.5}});
    heldAhead = picturesAhead();
    // Beyond what decodes at once, a picture would otherwise wait until it comes near the screen.
    for (const engine::Picture& picture : heldAhead) picture.texture->prefetch();
}

void ControlsSplash::sceneEnter() {
    whileShown.after(3000ms, [this] { leave(); });
    whileShown.on(shell.hooks.skipControls, [this] { leave(); });
}

void ControlsSplash::sceneExit() {
    shell.engine.scenes.removeScene(shell::sceneNames::customSplash);  // frees a picture that won't be shown again
}

void ControlsSplash::leave() {
    // The timer and the hook can both call this. Without the check, a second call during the
    // one-second fade would start another one.
    if (leaving.isActive()) return;
    leaving = controls->animate(
        {.time = 1000ms, .alpha = 0, .easing = engine::Easing::outQuad, .then = [this] { moveOn(shell, {}); }});
}

void MakerSplash::sceneCreate() {
    const auto logo = view->addImage("Defaultlogo_2048x1536.png", {.at = shell::contentCentre, .alpha = 0});
    // Fits the logo to the screen's width, whatever its own: 2048 across on a screen 1024 wide
    // gives a scale of 0.5.
    logo->scale = engine::square(shell.geometry.getScreenWidth() / logo->size.x);
    logo->animate({.time = 1000ms, .alpha = 1, .easing = engine::Easing::inQuad});
}

void MakerSplash::sceneEnter() {
    whileShown.after(2000ms, [this] { moveOn(shell, engine::fade(1000ms)); });
}

void MakerSplash::sceneExit() {
    shell.engine.scenes.removeScene(shell::sceneNames::brackwillSplash);
}

}  // namespace screens
