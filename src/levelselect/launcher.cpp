/*
 * Turns a tap on a level into a refusal, the debug scene or a launch. The tap first writes its
 * level into the shared run state, where `openDebugScene` later reads it. `refuse` and `goToGame`
 * each leave a note in a member, which `giveAdReward` and `resumeMusic` take up later. Both clear
 * the note as they read it, so a second call does nothing.
 */
#include "levelselect/launcher.h"

#include "levels/skins.h"
#include "shell/sceneNames.h"

namespace levelselect {

void Launcher::onLevelTap(LevelGrid& grid, LevelButton& button) {
    const levels::LevelPlace place = levels::placeOf(button.level);
    if (place.isGenerated()) shell.data.generateData(shell.random, button.level, button.colour);
    shell.run.whirrelNameSelected = levels::whirrelName(place);
    shell.run.levelNumber = button.level;

    if (button.isLocked()) {
        refuse(button);
    } else if (debugTapMode) {
        openDebugScene();
    } else {
        launchLevel(grid, button);
    }
}

std::optional<int> Launcher::giveAdReward() {
    const std::optional<int> level = std::exchange(advertLevel, std::nullopt);
    // A reset may since have taken the level's row away.
    if (!level || *level > shell.data.progression.numLevels()) return {};
    shell.data.progress.unlockedLevels[*level] = true;
    shell.data.jsonHandler.save();
    return level;
}

void Launcher::resumeMusic() {
    if (std::exchange(isMusicPaused, false)) shell.sounds.resumeBGM();
}

void Launcher::refuse(const LevelButton& button) {
    shell.sounds.play("locked");
    if (!button.hasAdButton) return;
    advertLevel = button.level;
    adverts.offerRewardedAdvert();
}

void Launcher::openDebugScene() {
    // A level that already has all its stars doesn't open the debug scene.
    if (shell.data.progress.starsEarned[shell.run.levelNumber] >= core::maxStars) return;
    shell.engine.scenes.gotoScene(shell::sceneNames::debugScene);
}

void Launcher::launchLevel(LevelGrid& grid, LevelButton& button) {
    shell.backdrop.opacityTarget = 0;
    shell.data.jsonHandler.save();
    shell.run.isLaunching = true;
    if (!shell.platform.isSimulator) shell.sounds.play("game_load");
    // The scene changes only when the chosen button has finished growing, which takes as long as
    // the cover's fade.
    grid.launch(button, [this] { goToGame(); });
    shell.fadeCover.fadeCoverIn(1000ms);
}

void Launcher::goToGame() {
    // Remembers whether there was music to pause, so that `resumeMusic` doesn't start any for a
    // player who has it switched off.
    isMusicPaused = shell.switches.isUsingBGM;
    if (isMusicPaused) shell.sounds.pauseBGM();
    shell.run.toGame = true;
    shell.engine.scenes.gotoScene(shell.platform.gameName(), engine::crossFade(1000ms));
}

}  // namespace levelselect
