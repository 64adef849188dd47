/*
 * Moves the strip toward a target, which a touch shifts and a release settles on a page and row.
 * Touch handlers change just `target`, `motion` and the run state, and `update` then moves the
 * strip each frame. Every choice of page ends in `snap`, which sets the target before it calls
 * `onPageChosen`.
 */
#include "levelselect/pager.h"

#include "levelselect/paging.h"
#include "levelselect/stripLayout.h"

namespace levelselect {

Pager::Pager(engine::Group& strip, shell::Shell& shell, LevelGrid& grid, engine::Action onPageChosen)
    : strip(strip),
      run(shell.run),
      grid(grid),
      onPageChosen(std::move(onPageChosen)),
      lastPage(lastPageOf(shell.platform)) {
    // The run state outlives the grid, so its row may no longer exist in this one.
    if (run.pageRowNumber >= grid.rowCount()) run.pageRowNumber = 0;
    strip.position = target = {pageX(run.pageNumber), rowY(run.pageRowNumber)};
}

void Pager::onStripTouch(const engine::TouchEvent& touch) {
    if (touch.phase == engine::TouchPhase::began) {
        lastTouch = touch;
        motion = Motion::resting;
        dragDelta = {};
        // Stops any snap where it is, so that the drag starts from the strip's visible place. A
        // second finger that begins takes over from the first, whose later events no longer match.
        target = strip.position;
    } else if (lastTouch && lastTouch->id == touch.id) {
        const engine::Vec2 movement = touch.point - lastTouch->point;
        lastTouch = touch;
        touch.isRelease() ? release() : drag(movement);
    }
}

void Pager::goToPage(int page) {
    run.pageNumber = page;
    snap();
}

void Pager::nudgeFromLogo() {
    const double x = strip.position.x;
    // A strip at 1200 goes to 1000, where the strict test refuses another nudge. `target` is
    // untouched, so a strip that is snapping eases back afterwards.
    if (x > 1000 && x < 1275) strip.animate({.time = 100ms, .x = x - 200});
}

void Pager::jumpToPage() {
    strip.position.x = pageX(run.pageNumber);
}

void Pager::update(engine::Millis elapsed) {
    constexpr double dragDecay = 0.8;
    constexpr auto snapTime = 320ms;
    constexpr auto dragTime = 17ms;

    // Ten frames without movement shrink a drag of 100 to about 11, so a pause before letting go
    // cancels the flick.
    dragDelta = dragDelta * dragDecay;
    if (run.isLaunching) return;
    // A frame of 16 ms covers 5% of the remaining way.
    if (motion == Motion::snapping) strip.position += (target - strip.position) * (elapsed / snapTime);
    if (motion == Motion::dragging) {
        // Sideways the strip catches up fully in 17 ms, and the cap prevents overshoot on longer
        // frames. Vertically it follows at once.
        strip.position = {std::lerp(strip.position.x, target.x, std::min(elapsed / dragTime, 1.0)), target.y};
    }
}

bool Pager::isLogoInView() const {
    return strip.position.x > 570;
}

void Pager::drag(engine::Vec2 movement) {
    motion = Motion::dragging;
    dragDelta += movement;
    // Page 0 has the greatest x and the last page the least. Beyond either, a movement of 30
    // counts as 15.
    const bool isPastAnEnd = strip.position.x > pageX(0) || strip.position.x < pageX(lastPage);
    target += {isPastAnEnd ? movement.x / 2 : movement.x, movement.y};
}

void Pager::release() {
    lastTouch.reset();
    const Swipe swipe{dragDelta, strip.position};
    const int row = rowAfter(swipe, run.pageRowNumber);
    // Must come before the row is clamped below, so that a swipe can land on a row opened just
    // now.
    if (row >= grid.rowCount() - 1) grid.openNewRow();

    run.pageNumber = pageAfter(swipe, run.pageNumber, lastPage);
    run.pageRowNumber = std::min(row, grid.rowCount() - 1);
    snap();
}

void Pager::snap() {
    motion = Motion::snapping;
    target = {pageX(run.pageNumber), rowY(run.pageRowNumber)};
    onPageChosen();
}

}  // namespace levelselect
