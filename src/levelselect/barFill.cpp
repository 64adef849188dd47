/*
 * Runs once a frame as a small state machine driven by the run's pointsEarned. While points
 * remain, each update pours some into the level's bars; the first update after they reach zero
 * closes the fill, saves, and may go straight on to reveal a new perfect mark. LevelEnergy is
 * built afresh for each use and changes the shared game data, which the buttons, total and grid
 * are then told to show.
 */
#include "levelselect/barFill.h"

namespace levelselect {

namespace channels = shell::channels;

void BarFill::update(engine::Millis elapsed) {
    if (shell.run.pointsEarned > 0) {
        if (!std::exchange(isFilling, true)) startFillSound();
        pour(elapsed);
        return;
    }
    // The exchange lets endFill run once for each fill, however many idle frames follow.
    if (std::exchange(isFilling, false)) endFill();
    if (isPerfectPending()) revealPerfect();
}

LevelEnergy BarFill::energy() const {
    return {shell.data.progress, shell.data.progression, shell.run.levelNumber};
}

bool BarFill::isPerfectPending() const {
    const core::Progress& progress = shell.data.progress;
    return progress.hasPerfect[shell.run.levelNumber] && !progress.hasPrevPerfect[shell.run.levelNumber];
}

void BarFill::startFillSound() {
    shell.sounds.play("Score_Bar_2", {.channel = channels::barFill, .looped = true});
    shell.engine.mixer.setVolume(channels::barFill, 0.5);
}

void BarFill::pour(engine::Millis elapsed) {
    constexpr auto timeForBestResult = 4000ms;
    constexpr double emptyScale = 0.0001;
    const double best = shell.data.progression.levelScores.best;
    double& pointsEarned = shell.run.pointsEarned;

    // Taken before pouring, so that the volume follows the bar that received the points even if
    // this frame fills it.
    const std::optional<int> bar = energy().openBar();
    // The rate is constant: a best result drains in four seconds and half of it in two. A frame of
    // 40 ms pours 1% of the best.
    pointsEarned = energy().pour(best * (elapsed / timeForBestResult), pointsEarned);
    if (bar) shell.engine.mixer.setVolume(channels::barFill, 0.5 + 0.5 * energy().fraction(*bar));
    showBars();

    shell.timeBar.timeBar->scale.x = std::max(pointsEarned / best, emptyScale);
    // Reached once, since update stops calling pour when no points are left.
    if (pointsEarned == 0) fadeTimeBar(shell.timeBar);
}

void BarFill::showBars() {
    button().bars->refresh();
    // The unlock check waits for the disk, so it runs only on the frames that change the total.
    if (energy().countNewFullBars() == 0) return;
    button().turnFor(energy().fullBars());
    button().bump();
    total.refreshTotalLabel();
    grid.checkUnlocks();
}

void BarFill::endFill() {
    shell.engine.mixer.fadeOut(channels::barFill, 500ms);
    energy().roundDown();
    showBars();
    countWorldBars(shell);
    shell.backdrop.jumpToPageOpacity();
    // With a perfect mark pending, revealPerfect sends the scores later in the same update, once
    // the new mark has been counted.
    if (!isPerfectPending()) games.updateScores();
    shell.data.jsonHandler.save();
}

void BarFill::revealPerfect() {
    // This ends the pending state, so the next update does not count the mark again.
    shell.data.progress.hasPrevPerfect[shell.run.levelNumber] = true;
    shell.data.progress.totalPerfects += 1;
    button().bars->perfectDiamond->animate({.time = 1000ms, .alpha = 1, .then = [this] { total.refreshTotalLabel(); }});
    shell.sounds.play("UI_Optimum", {.channel = channels::perfect});
    shell.engine.mixer.setVolume(channels::perfect, 0.5);

    grid.checkUnlocks();
    games.updateScores();
    games.updateAchievements();
}

void countWorldBars(shell::Shell& shell) {
    for (int world = 1; world <= levels::maxWorlds; ++world) {
        shell.backdrop.particleAlphaLimits.at(world) = countFullBars(shell.data.progression, world);
    }
}

// Pours into the live data because that is what gets saved, then puts back the copies taken
// beforehand. The run's own points stay as they were, so the visible pouring can carry on from
// where it was.
void saveUnpouredPoints(levels::GameData& data, const shell::RunState& run) {
    const core::Progress progress = data.progress;
    const auto levelBars = data.progression.levelBars;
    LevelEnergy(data.progress, data.progression, run.levelNumber).pourAll(run.pointsEarned);
    data.jsonHandler.save();
    data.progress = progress;
    data.progression.levelBars = levelBars;
}

}  // namespace levelselect
