/*
 * Turns the time played into one to three stars, both live on the time bar and at the finish. Each
 * step compares the time with the level's two limits, drains the piece of the bar that belongs to
 * the present stretch and dims the stars already lost. The finish rates the time afresh with
 * starsFor, so the award does not depend on what the bar shows.
 */
#include "play/spinner/starScoring.h"

namespace play {
namespace {

// The share of a segment's width below which it is hidden.
constexpr double thirdStarShownDownTo = 0.01;
constexpr double secondStarShownDownTo = 0.001;

}  // namespace

// The second limit counts on from the first: with 20 and 10, a time of 20 earns three stars, 25
// earns two and 30 earns one.
int starsFor(double timePlayed, levels::ScoreTimes times) {
    if (timePlayed <= times.first) return 3;
    return timePlayed < times.first + times.second ? 2 : 1;
}

// The bar belongs to the shell, not to this object, so whatever an earlier level drained, hid or
// dimmed has to be restored here.
StarScoring::StarScoring(PlayContext& context)
    : context(context), bar(context.shell.timeBar), whileAlive(context.clock()) {
    for (const auto& part : bar.bars()) part->alpha = 1;
    for (const auto& segment : {bar.timerBarOneStar, bar.timeBar, bar.timeBarOverlay}) {
        segment->fill = context.shell.run.levelColors.pr;
        segment->scale.x = 1;
    }
    for (const auto& stars : bar.timerBarStars) stars->alpha = 1;
}

void StarScoring::stepTimeBar(engine::Millis dt) {
    const levels::ScoreTimes times = context.scoreTimes();
    const double timePlayed = context.playState.timePlayed;
    if (timePlayed <= times.first) {
        drainAway(*bar.timeBarOverlay, dt, times.first, thirdStarShownDownTo);
    } else if (timePlayed <= times.first + times.second) {
        limitStars(2);
        bar.timeBarOverlay->alpha = 0;
        drainAway(*bar.timeBar, dt, times.second, secondStarShownDownTo);
    } else {
        limitStars(1);
        bar.timeBar->alpha = 0;
    }
}

// Only an improvement is stored, and only the gain counts as points: a best of 1 followed by 3
// stars gives 2 points. Otherwise both values stay as they are.
void StarScoring::award() {
    const int stars = starsFor(context.playState.timePlayed, context.scoreTimes());
    int& best = context.shell.data.progress.starsEarned[context.playState.levelNumber];
    if (stars > best) context.shell.run.pointsEarned = stars - std::exchange(best, stars);
}

// litStars remembers how far the dimming has gone, so calls on every frame start each fade once. A
// drop from 3 straight to 1 dims both groups.
void StarScoring::limitStars(int stars) {
    for (; litStars > stars; --litStars) {
        whileAlive.keep(bar.timerBarStars[litStars]->animate({.time = 250ms, .alpha = 0.3}));
    }
}

}  // namespace play
