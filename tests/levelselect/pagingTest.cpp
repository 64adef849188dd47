#include <gtest/gtest.h>

#include "levelselect/paging.h"
#include "levelselect/stripLayout.h"

namespace levelselect {
namespace {

using engine::Vec2;

TEST(Paging, AFlickTurnsOnePageAndASlowDragKeepsThePageLeftInView) {
    struct Case {
        Vec2 dragDelta;
        double stripX;
        int page;
        int lastPage;
        int expected;
    };
    const Case cases[] = {
        {{80, 0}, pageX(0), 0, 5, 0},    // no page before the logo
        {{-80, 0}, pageX(5), 5, 5, 5},   // nor after the last
        {{-80, 10}, pageX(2), 2, 5, 3},  // a flick brings on what lies further along
        {{80, -79}, pageX(2), 2, 5, 1},  // and back
        {{51, 0}, pageX(2), 2, 5, 1},    // just past the threshold
        {{50, 0}, 300, 2, 5, 1},         // just short of it: the strip decides
        {{60, 60}, 300, 2, 5, 1},        // a diagonal is no flick
        {{0, 0}, 570, 0, 5, 1},          // the edges between pages lie 565 from each
        {{0, 0}, 571, 1, 5, 0},         {{0, 0}, 1700, 1, 5, 0},
        {{0, 0}, 1701, 1, 5, 1},   // too far out for any page: it goes back
        {{0, 0}, -4000, 3, 5, 5},  // the rate page
        {{0, 0}, -4000, 3, 4, 3},  // without one
    };
    for (const Case& swipe : cases) {
        SCOPED_TRACE(testing::Message() << swipe.dragDelta.x << "," << swipe.dragDelta.y << " at " << swipe.stripX);
        EXPECT_EQ(pageAfter({swipe.dragDelta, {swipe.stripX, 0}}, swipe.page, swipe.lastPage), swipe.expected);
    }
}

TEST(Paging, RowsFollowUpAndDownFlicksOrTheNearestRow) {
    struct Case {
        Vec2 dragDelta;
        double stripY;
        int row;
        int expected;
    };
    const Case cases[] = {
        {{0, -80}, rowY(1), 1, 2},  // up brings on the row below
        {{0, 80}, rowY(0), 0, 0},   // never above the first
        {{40, 80}, rowY(2), 2, 1},
        {{0, 0}, rowY(1) - 0.49 * rowPitch, 3, 1},  // a slow drag settles on the nearest
        {{0, 0}, rowY(1) - 0.51 * rowPitch, 0, 2},
        {{0, 0}, 20, 2, 2},          // above the first row it stays
        {{70, -70}, rowY(1), 1, 1},  // a diagonal is no flick
    };
    for (const Case& swipe : cases) {
        SCOPED_TRACE(testing::Message() << swipe.dragDelta.x << "," << swipe.dragDelta.y << " at " << swipe.stripY);
        EXPECT_EQ(rowAfter({swipe.dragDelta, {pageX(1), swipe.stripY}}, swipe.row), swipe.expected);
    }
}

TEST(Paging, APagesDotBrightensWithinHalfAPageOfIt) {
    EXPECT_DOUBLE_EQ(dotAlpha(pageX(2), 2), 0.5);
    EXPECT_DOUBLE_EQ(dotAlpha(pageX(2) + 565, 2), 0.5);
    EXPECT_DOUBLE_EQ(dotAlpha(pageX(2) - 847.5, 2), 0.3);
    EXPECT_DOUBLE_EQ(dotAlpha(pageX(1), 2), 0.1);
    EXPECT_DOUBLE_EQ(dotAlpha(pageX(5), 2), 0.1);
}

}  // namespace
}  // namespace levelselect
