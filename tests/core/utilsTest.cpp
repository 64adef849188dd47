/*
 * Checks the small helpers shared by the game's code: the list that counts from one, angles and
 * bearings, splitting text, and the console's dump of nested values. The tests are independent of
 * one another.
 */
#include <gmock/gmock.h>

#include "core/numbered.h"
#include "core/utils.h"
#include "support/playerFiles.h"

namespace core {
namespace {

using testing::ElementsAre;

TEST(Numbered, CountsFromOneAndRefusesOtherNumbers) {
    Numbered<int> list{10, 30};
    // Asking for less than the list holds leaves it as it is. Growing to 3 adds one 50, which
    // makes the average (10 + 30 + 50) / 3 = 30.
    list.growTo(1);
    list.growTo(3, 50);
    EXPECT_EQ(list[1], 10);
    EXPECT_EQ(list[3], 50);
    EXPECT_EQ(list.valueOr(4, -1), -1);
    EXPECT_EQ(average(list), 30);
    EXPECT_THROW(list[0], std::out_of_range);
    EXPECT_THROW(list[4], std::out_of_range);
}

TEST(Utils, AngleDifferencesTakeTheShortWayRound) {
    // The result is the first angle less the second, moved by a full turn when it lies beyond 180
    // either way: 350 - 10 = 340, and 340 - 360 = -20. A difference of exactly 180 keeps its sign.
    EXPECT_EQ(smallestAngleDiff(350, 10), -20);
    EXPECT_EQ(smallestAngleDiff(10, 350), 20);
    EXPECT_EQ(smallestAngleDiff(180, 0), 180);
    EXPECT_EQ(smallestAngleDiff(0, 180), -180);
}

TEST(Utils, BearingsRunClockwiseFromUpWithoutAJumpAtTheVertical) {
    const engine::Vec2 from{10, 20};
    // Here y grows downwards, so {0, -1} points up. A step of 1e-9 to either side of the vertical
    // must not turn the bearing round by 180.
    const std::pair<engine::Vec2, double> cases[] = {
        {{0, -1}, 0},     {{1e-9, -1}, 0}, {{-1e-9, -1}, 0}, {{1, -1}, 45},  {{1, 0}, 90},
        {{1e-9, 1}, 180}, {{0, 1}, 180},   {{-1, 1}, -135},  {{-1, 0}, -90}, {{0, 0}, 0},
    };
    for (const auto& [offset, bearing] : cases) {
        EXPECT_NEAR(angleBetween(from, from + offset), bearing, 1e-6) << offset.x << ", " << offset.y;
    }
}

TEST(Utils, ExplodeKeepsEmptyPieces) {
    EXPECT_THAT(explode("1.2.3", "."), ElementsAre("1", "2", "3"));
    EXPECT_THAT(explode("1.2.", "."), ElementsAre("1", "2", ""));
    EXPECT_THAT(explode("12", "."), ElementsAre("12"));
    EXPECT_THAT(explode("12", ""), ElementsAre("12"));
}

TEST(Console, DumpsNestedValuesOneEntryALine) {
    support::PlayerFiles files;
    files.console.print({{"name", "Me"}, {"stars", {3}}});
    EXPECT_THAT(files.printed, ElementsAre("{", R"(  [name] => "Me")", "  [stars] => {", "    [1] => 3", "  }", "}"));
}

}  // namespace
}  // namespace core
