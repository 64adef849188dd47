/*
 * Scrolls a column of rows inside a masked window. A drag moves the rows through follow, while
 * coast runs on every frame, measuring the speed during a drag and spending it afterwards. Both
 * set the offset through scrollTo, which keeps it within the rows.
 */
#include "screens/score/scrollingList.h"

#include <algorithm>

#include "screens/controls.h"

namespace screens {

ScrollingList::ScrollingList(engine::Group& parent, engine::Clock& clock, shell::RunState& run,
                             const engine::Bounds& frame, engine::Picture mask)
    : window(parent.addSnapshot(frame.size(), frame.centre())), whileAlive(clock) {
    window->mask = std::move(mask);
    addHiddenArea(*window, {}, frame.size());
    rows = window->addGroup();
    scrollTo(0);

    window->onTouch([this, &run](const engine::TouchEvent& touch) {
        // A release gets through even from a pointer that isn't accepted, or the drag would never
        // end.
        if (touch.isRelease() || run.acceptPointer(touch.source)) follow(touch);
        return true;
    });
    whileAlive.everyFrame([this] { coast(); });
}

engine::Ref<engine::Group> ScrollingList::addRow(double height) {
    rowsHeight += height;
    // After two rows of 75, the second one's centre is at 150 - 37.5 = 112.5.
    return rows->addGroup({0, rowsHeight - height / 2});
}

void ScrollingList::follow(const engine::TouchEvent& touch) {
    if (touch.phase == engine::TouchPhase::began) {
        drag = Drag{touch.id, touch.point.y};
        speed = 0;
        window->takeFocus(touch.id);
    }
    if (!drag || drag->touchId != touch.id) return;
    // A finger moving up from 300 to 280 adds 20, and 280 is kept for the next event.
    scrollTo(scrolled + std::exchange(drag->y, touch.point.y) - touch.point.y);
    if (touch.isRelease()) drag.reset();
}

void ScrollingList::coast() {
    constexpr double smoothing = 0.5;  // a pointer doesn't report on every frame
    constexpr double friction = 0.95;
    if (drag) {
        speed = std::lerp(speed, scrolled - scrolledLastFrame, smoothing);
    } else {
        speed *= friction;
        scrollTo(scrolled + speed);
    }
    scrolledLastFrame = scrolled;
}

void ScrollingList::scrollTo(double wanted) {
    // When the rows are shorter than the window, the limit is 0 and nothing scrolls.
    scrolled = std::clamp(wanted, 0.0, std::max(0.0, rowsHeight - window->size.y));
    rows->position.y = -window->size.y / 2 - scrolled;
}

}  // namespace screens
