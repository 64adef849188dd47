/*
 * Follows one touch from press to release. A press near the middle of an unlocked button stores
 * the starting point and selects the level; the release measures the drag and changes that level's
 * result in the shared data, which is saved at once. In the ring edition BarFill then finds the
 * new points or mark and shows them.
 */
#include "levelselect/cheatTouch.h"

namespace levelselect {

void CheatTouch::onTouch(const engine::TouchEvent& touch) {
    constexpr double leastDrag = 120;
    constexpr double mostStray = 50;
    if (touch.phase == engine::TouchPhase::began) arm(touch.point);
    if (!start || !touch.isRelease()) return;

    const engine::Vec2 move = touch.point - *start;
    start.reset();
    // Y grows downwards, so a drag up is negative. A move of (10, -130) wins, while (60, -130)
    // strays too far sideways.
    if (touch.phase == engine::TouchPhase::cancelled || std::abs(move.x) >= mostStray) return;
    if (move.y < -leastDrag) giveBestResult();
    if (move.y > leastDrag && !shell.platform.isSpinnerEdition()) givePerfect();
}

void CheatTouch::arm(engine::Vec2 point) {
    start.reset();
    const LevelButton* button = grid.buttonAt(point);
    if (!button || button->isLocked()) return;

    const double reach = shell.platform.isSpinnerEdition() ? 47.2 : 24.5;
    const engine::Vec2 offset = point - button->group->localToContent();
    if (std::abs(offset.x) > reach || std::abs(offset.y) > reach) return;
    start = point;
    // Set on the press already, because both rewards go to the run's current level.
    shell.run.levelNumber = button->level;
}

void CheatTouch::giveBestResult() {
    core::Progress& progress = shell.data.progress;
    shell::RunState& run = shell.run;
    analytics.logEvent("Cheat mode used best.");
    if (shell.platform.isSpinnerEdition()) {
        run.pointsEarned = progress.starsEarned[run.levelNumber] = core::maxStars;
    } else {
        run.pointsEarned = shell.data.progression.levelScores.best;
        // Energy adds to what the level has, whereas the stars above are overwritten.
        progress.levelEnergy[run.levelNumber] += run.pointsEarned;
    }
    shell.data.jsonHandler.save();
}

void CheatTouch::givePerfect() {
    analytics.logEvent("Cheat mode used diamond.");
    shell.data.progress.hasPerfect[shell.run.levelNumber] = true;
    shell.data.jsonHandler.save();
}

}  // namespace levelselect
