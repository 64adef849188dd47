/*
 * Checks how the focus moves through the settings and how a held controller stick turns into
 * repeated moves. The focus rules are followed step by step from a starting target, while the
 * stick is fed axis values and simulated time, so nothing here waits on a real clock.
 */
#include <gmock/gmock.h>

#include "screens/settings/focusRules.h"

namespace {

using namespace screens;
using enum FocusTarget;
using testing::ElementsAre;

/// Every target that the focus passes until it can go no further.
std::vector<FocusTarget> walk(FocusTarget from, Direction direction, const Choices& choices) {
    std::vector<FocusTarget> path;
    // A target that leads to itself marks the end of the path. The starting target isn't part of
    // the result, and rules that led round in a circle would keep this loop from ending.
    for (FocusTarget next; (next = nextFocus(from, direction, choices)) != from; from = next) path.push_back(next);
    return path;
}

TEST(FocusRules, TheFocusEntersEachPairOnItsChosenPicture) {
    const Choices mostlyOn{.extra = true, .rightHanded = false, .notes = true};
    const Choices mostlyOff{.extra = false, .rightHanded = true, .notes = false};
    EXPECT_THAT(walk(back, Direction::up, mostlyOn), ElementsAre(slider, notesOn, rightOff, extraOn));
    EXPECT_THAT(walk(deleteButton, Direction::up, mostlyOff), ElementsAre(slider, notesOff, rightOn, extraOff));
    EXPECT_THAT(walk(extraOn, Direction::down, mostlyOn), ElementsAre(rightOff, notesOn, slider, deleteButton));
    EXPECT_THAT(walk(extraOff, Direction::down, mostlyOff), ElementsAre(rightOn, notesOff, slider, deleteButton));
}

TEST(FocusRules, TheFocusNeverEntersAnEmptyCellOrLeavesTheResetBox) {
    // Without a choice for `extra` there is nothing above the `right` pair, so the walk stops
    // there.
    EXPECT_THAT(walk(notesOn, Direction::up, {.extra = std::nullopt}), ElementsAre(rightOn));
    EXPECT_THAT(walk(keep, Direction::right, {}), ElementsAre(reset));
    EXPECT_THAT(walk(reset, Direction::left, {}), ElementsAre(keep));
    for (const Direction direction : {Direction::up, Direction::down}) {
        EXPECT_EQ(nextFocus(keep, direction, {}), keep);
        EXPECT_EQ(nextFocus(reset, direction, {}), reset);
    }
}

TEST(StickRepeat, AHeldStickMovesAfterATenthOfASecondAndThenMoreSlowly) {
    StickRepeat stick;
    const auto movesWhileHeldAt = [&](double value) {
        stick.record({.axis = 4, .value = value});
        std::vector<int> times;
        // Time passes in steps of 10 ms. The first move comes at 100 and the next ones 300 apart,
        // at 400 and 700. A fourth would come at 1000, after the loop's end.
        for (int time = 10; time <= 750; time += 10) {
            if (stick.vertical(10ms) == Direction::up) times.push_back(time);
        }
        return times;
    };
    EXPECT_THAT(movesWhileHeldAt(-1), ElementsAre(100, 400, 700));
    // Too slight a push to count. It also lets the stick go between the two held pushes, so the
    // next one starts again with the short wait of 100 ms.
    EXPECT_THAT(movesWhileHeldAt(-0.2), ElementsAre());
    EXPECT_THAT(movesWhileHeldAt(-0.3), ElementsAre(100, 400, 700));
}

TEST(StickRepeat, OnlyAControllersFirstEightAxesCount) {
    StickRepeat stick;
    // None of these three may count: the first comes from a touchpad, and axes 0 and 9 lie just
    // outside the range of 1 to 8.
    stick.record({.axis = 1, .value = 1, .device = engine::AxisDevice::touchpad});
    stick.record({.axis = 0, .value = 1});
    stick.record({.axis = 9, .value = 1});
    EXPECT_EQ(stick.sideways(), std::nullopt);
    stick.record({.axis = 7, .value = 1});
    EXPECT_EQ(stick.sideways(), Direction::right);
}

}  // namespace
