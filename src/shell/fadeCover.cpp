/*
 * Covers the screen with one rectangle that is made on first use, then kept and faded in or out.
 * Each fade cancels the one before it, so two animations do not pull at the same alpha.
 */
#include "shell/fadeCover.h"

namespace shell {

void FadeCover::fadeCoverIn(engine::Millis time, engine::Action then) {
    if (!exists()) {
        fadeWhiteFG = display.stage->addRect({.at = contentCentre, .fill = display.background});
        fadeWhiteFG->name = "fadeWhiteFG";
        relayout();
    }
    fade.cancel();
    fadeWhiteFG->isVisible = true;
    fadeWhiteFG->alpha = 0;
    fade = fadeWhiteFG->animate({.time = time, .alpha = 1, .then = std::move(then)});
}

void FadeCover::fadeCoverOut() {
    if (!exists()) return;
    fade.cancel();
    fade = fadeWhiteFG->animate({.time = 500ms, .alpha = 0, .then = [this] { fadeWhiteFG->isVisible = false; }});
}

void FadeCover::relayout() {
    constexpr double overhang = 1.2;
    // The cover reaches past the edges: a 1024 by 768 screen gets 1228.8 by 921.6.
    if (exists()) fadeWhiteFG->size = geometry.screenSize() * overhang;
}

}  // namespace shell
