/*
 * Sorts the engine's system events into leaving and arriving, and keeps sound and the run's pause
 * flag in step with them. Outside the play scene the flag is set on leaving and cleared on
 * arriving. The play scene keeps its own state: a run still going when the player returns gets the
 * pause menu instead of carrying on unasked.
 */
#include "app/appEvents.h"

#include "shell/sceneNames.h"

namespace app {

AppEvents::AppEvents(shell::Shell& shell, engine::Action onLeaving)
    : shell(shell), onLeaving(std::move(onLeaving)), forTheRun(shell.engine.clock) {
    forTheRun.on(shell.engine.events.system, [this](engine::SystemEvent event) {
        using enum engine::SystemEvent;
        if (event == suspend || event == exit) {
            leave();
        } else {
            // Whatever is neither a suspend nor an exit counts as an arrival, but just a resume
            // gets the redraw for the Nook.
            arrive(event == resume);
        }
    });
}

void AppEvents::restoreImmersiveMode() {
    if (shell.platform.isAndroid()) forTheRun.after(50ms, [this] { shell.engine.device.enterImmersiveMode(); });
}

void AppEvents::leave() {
    onLeaving();
    shell.engine.mixer.pauseAll();
    if (!isInPlayScene()) shell.run.isPaused = true;
}

void AppEvents::arrive(bool isResume) {
    restoreImmersiveMode();
    shell.engine.mixer.resumeAll();
    if (!isInPlayScene()) {
        shell.run.isPaused = false;
    } else if (!shell.run.isPaused) {
        // A run that was already paused is left as it is, so the menu is not asked for twice.
        shell.hooks.pauseMenu.emit();
    }
    hintAtHeadphones();

    // A Nook redraws nothing after a resume until something changes.
    if (isResume && shell.platform.isNook) {
        engine::Group& stage = *shell.engine.display.stage;
        stage.alpha = 0.9;
        forTheRun.after(1000ms, [&stage] { stage.alpha = 1; });
    }
}

void AppEvents::hintAtHeadphones() {
    const std::string& scene = shell.engine.scenes.currentName();
    if (shell.platform.isTvOrDesktop() || scene.empty() || scene == shell::sceneNames::brackwillSplash) return;
    // Reading the flag also clears it, so one ad suppresses one hint and the next arrival shows it
    // again. The checks above come first, so an arrival that they turn away doesn't use the flag
    // up.
    if (std::exchange(shell.run.hasShownAd, false)) return;

    using engine::Vec2;
    engine::Group& stage = *shell.engine.display.stage;
    const auto hint =
        shell.platform.isSpinnerEdition()
            ? stage.addImage("images/headphones_WR.png", {.at = shell::contentCentre, .size = Vec2{1024, 967}})
            : stage.addImage(shell.platform.sizedImage("images/headphones"),
                             {.at = shell::contentSize * Vec2{0.5, 0.15}, .size = Vec2{256, 241.75}});
    hint->name = "headphones";
    hint->fadeAway(1600ms, engine::Easing::inCubic);
}

bool AppEvents::isInPlayScene() const {
    return shell.engine.scenes.currentName() == shell.platform.gameName();
}

}  // namespace app
