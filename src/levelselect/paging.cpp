#include "levelselect/paging.h"

#include <algorithm>

#include "levelselect/stripLayout.h"

namespace levelselect {
namespace {

/// 1 for a flick that brings on what lies further along, -1 for one that goes back, and 0 for no flick on this axis.
int flickStep(double along, double across) {
    constexpr double flickThreshold = 50;
    if (std::abs(along) <= std::max(flickThreshold, std::abs(across))) return 0;
    return along < 0 ? 1 : -1;
}

}  // namespace

bool hasRatePage(const shell::Platform& platform) {
    using enum shell::Store;
    return platform.store != mobiroo && platform.store != glenrook && !platform.isTvOrDesktop();
}

int lastPageOf(const shell::Platform& platform) {
    return levels::maxWorlds + (hasRatePage(platform) ? 1 : 0);
}

int pageAfter(const Swipe& swipe, int page, int lastPage) {
    if (const int step = flickStep(swipe.dragDelta.x, swipe.dragDelta.y)) return std::clamp(page + step, 0, lastPage);

    constexpr double farEdge = 1700;  // beyond this, not even the logo page is in view
    const int inView = static_cast<int>(std::floor((farEdge - swipe.strip.x) / pagePitch));
    return inView >= 0 && inView <= lastPage ? inView : page;
}

int rowAfter(const Swipe& swipe, int row) {
    if (const int step = flickStep(swipe.dragDelta.y, swipe.dragDelta.x)) return std::max(row + step, 0);
    return swipe.strip.y < 0 ? static_cast<int>(std::lround(-swipe.strip.y / rowPitch)) : row;
}

double dotAlpha(double stripX, int page) {
    const double nearness = (pagePitch - std::abs(stripX - pageX(page))) / (pagePitch / 2);
    return std::lerp(0.1, 0.5, std::clamp(nearness, 0.0, 1.0));
}

}  // namespace levelselect
