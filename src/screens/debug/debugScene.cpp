/*
 * Raises the chosen level to full stars on entry and returns to level select, which is purged
 * first so that it is built anew.
 */
#include "screens/debug/debugScene.h"

#include "shell/sceneNames.h"

namespace screens {

void DebugScene::sceneEnter() {
    shell.engine.scenes.purgeScene(shell::sceneNames::levelSelect);
    int& stars = shell.data.progress.starsEarned[shell.run.levelNumber];
    // Worked out before stars is overwritten: a level with one star yields 2 points.
    shell.run.pointsEarned = core::maxStars - stars;
    stars = core::maxStars;
    shell.engine.scenes.gotoScene(shell::sceneNames::levelSelect);
}

}  // namespace screens
