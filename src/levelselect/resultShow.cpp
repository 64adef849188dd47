/*
 * Sets the time bar's opacity for level select, at once on entry or as a half-second fade.
 */
#include "levelselect/resultShow.h"

namespace levelselect {

void presentTimeBar(shell::TimeBar& timeBar, bool hasResult) {
    for (const auto& bar : timeBar.bars()) bar->alpha = hasResult ? 1 : 0;
    if (hasResult) {
        timeBar.timeBarBG->fill = engine::black.withAlpha(64 * core::colour255);
    } else {
        // With a result the stars are left alone, so they stay as the play set them.
        for (const auto& stars : timeBar.timerBarStars) stars->alpha = 0;
    }
}

void fadeTimeBar(shell::TimeBar& timeBar) {
    const engine::Tween fade{.time = 500ms, .alpha = 0};
    for (const auto& bar : timeBar.bars()) bar->animate(fade);
    for (const auto& stars : timeBar.timerBarStars) stars->animate(fade);
}

}  // namespace levelselect
