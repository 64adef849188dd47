/*
 * Turns the time played into energy, and shows it running out on the shell's time bar. Up to the
 * first time the overlay drains; from there the main bar does, until the second. `award` then adds
 * the points to the progress and notes a perfect run.
 */
#include "play/ring/energyScoring.h"

#include "core/utils.h"

namespace play {

int energyFor(double timePlayed, levels::ScoreTimes times, levels::LevelScores scores) {
    if (timePlayed <= times.first) return scores.best;
    if (timePlayed >= times.second) return scores.slow;
    // With scores of 100 and 40 and times of 10 and 30 seconds, 20 seconds lose 60 * 10 / 20 = 30
    // and leave 70. The returns above keep equal times from dividing by zero.
    const double lost = (scores.best - scores.slow) * (timePlayed - times.first) / (times.second - times.first);
    return core::roundHalfUp(scores.best - lost);
}

EnergyScoring::EnergyScoring(PlayContext& context) : context(context), bar(context.shell.timeBar) {
    const core::RgbColour colour = context.shell.run.levelColors.pr;
    // The bar belongs to the shell and outlasts an attempt, so what the last one drained or hid is
    // restored here.
    for (const auto& part : bar.bars()) part->alpha = part->scale.x = 1;
    bar.timeBarBG->fill = colour.withAlpha(204 * core::colour255);
    bar.timeBar->fill = colour;
}

void EnergyScoring::stepTimeBar(engine::Millis dt) {
    constexpr double leastEnergy = 0.25;
    const levels::ScoreTimes times = context.scoreTimes();
    double& timePlayed = context.playState.timePlayed;
    if (timePlayed <= times.first) {
        constexpr double perfectShownDownTo = 0.01;
        drainAway(*bar.timeBarOverlay, dt, times.first, perfectShownDownTo);
    } else {
        bar.timeBarOverlay->alpha = 0;
        bar.timeBarBG->fill = engine::black.withAlpha(64 * core::colour255);
        drain(*bar.timeBar, dt, times.second, leastEnergy);
    }
    // The clock moves in half seconds and can overshoot: 30.5 goes back to 30. `award` still
    // counts that as the slowest.
    timePlayed = std::min<double>(timePlayed, times.second);
}

void EnergyScoring::award() {
    levels::GameData& data = context.shell.data;
    const int level = context.playState.levelNumber;
    const double timePlayed = context.playState.timePlayed;
    const levels::ScoreTimes times = context.scoreTimes();

    const int points = energyFor(timePlayed, times, data.progression.levelScores);
    // Adds to what earlier wins earned, so call this once for each win.
    data.progress.levelEnergy[level] += points;
    if (timePlayed <= times.first) data.progress.hasPerfect[level] = true;

    // However slow a beginner is, the first level fills three bars.
    const auto& bars = data.progression.levelBarValues[1];
    const bool isSlowBeginner = level == 1 && timePlayed >= times.second;
    // Bars of 10, 20 and 30 give 60 here, while `levelEnergy` has grown by `points`.
    context.shell.run.pointsEarned = isSlowBeginner ? bars[1] + bars[2] + bars[3] : points;
}

}  // namespace play
