/*
 * Pins the numbers that Random gives for known seeds, so that a change to its arithmetic, or to
 * how many steps a call takes, shows up as a failure. Many of the checks compare the five draws of
 * fiveDraws; the rest cover single draws, picking and shuffling.
 */
#include <ctime>
#include <set>
#include <vector>

#include <gmock/gmock.h>

#include "core/random.h"

namespace core {
namespace {

// Takes the generator by value, so drawing here does not move the caller's own one on.
std::vector<double> fiveDraws(Random random) {
    std::vector<double> draws(5);
    for (double& draw : draws) draw = random.random(1, 100);
    return draws;
}

TEST(Random, DrawsTheSameNumbersEverywhere) {
    EXPECT_THAT(fiveDraws(Random()), testing::ElementsAre(4, 50, 49, 5, 83));
    EXPECT_THAT(fiveDraws(Random(1)), testing::ElementsAre(93, 97, 2, 32, 62));
    EXPECT_THAT(fiveDraws(Random(0.5)), testing::ElementsAre(98.5, 23.5, 75.5, 68.5, 4.5));

    Random random(1);
    // A draw from a range is not this fraction stretched over it: 0.349 over 1 to 100 would give
    // 35, while the first such draw of seed 1 is 93.
    for (const double fraction : {0.34930952925917447, 0.8086671244373236, 0.9781185626001373}) {
        EXPECT_EQ(random.random(), fraction);
    }
}

TEST(Random, SeedsWrapIntoThirtyOneBits) {
    // The seeds of each pair lie 2147483648 apart: -1 + 2147483648 = 2147483647, and 2147483653 -
    // 2147483648 = 5.
    EXPECT_EQ(fiveDraws(Random(-1)), fiveDraws(Random(2147483647)));
    EXPECT_EQ(fiveDraws(Random(2147483653)), fiveDraws(Random(5)));
}

TEST(Random, WithoutASeedStartsFromTheClocksSeconds) {
    const auto before = static_cast<double>(std::time(nullptr));
    Random random(1);
    random.randomseed();
    const auto after = static_cast<double>(std::time(nullptr));
    // The clock may pass to the next second between the two readings, so the seed can be either of
    // them.
    EXPECT_THAT(fiveDraws(random), testing::AnyOf(fiveDraws(Random(before)), fiveDraws(Random(after))));
}

TEST(Random, TakesOneStepEvenWhenThereIsNoChoice) {
    Random random(1);
    EXPECT_EQ(random.random(5, 5), 5);
    // 97 is the second draw of seed 1, so the draw from 5 to 5 has used up the first.
    EXPECT_EQ(random.random(100), 97);
    EXPECT_EQ(Random(0.5).random(5, 5), 5.5);
}

TEST(Random, PicksEveryEntryAndNoOtherFromAFractionalState) {
    Random random(0.5);
    std::set<char> picked;
    for (int draw = 0; draw < 100; ++draw) picked.insert(random.pick<char>({'a', 'b', 'c'}));
    EXPECT_THAT(picked, testing::ElementsAre('a', 'b', 'c'));
}

TEST(Random, ShufflesInPlace) {
    Random random(4);
    Numbered<int> empty;
    EXPECT_TRUE(random.shuffle(empty).empty());

    Numbered<int> list{1, 1, 1, 2, 2, 2, 3, 3, 3};
    random.shuffle(list);
    EXPECT_THAT(list, testing::ElementsAre(1, 1, 3, 3, 1, 2, 2, 3, 2));
}

}  // namespace
}  // namespace core
