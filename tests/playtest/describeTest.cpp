/*
 * Pins the JSON that `describe` writes for single levels, both hand-made and generated, and the
 * ranges that it refuses. The helper runs one level through a string stream and parses the result,
 * so the checks compare values and not layout. Generated levels are compared number by number,
 * which makes a change in what the generator yields show up here.
 */
#include <limits>
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "playtest/describe.h"

namespace playtest {
namespace {

using nlohmann::json;

json describeOne(int level, bool isLeftHanded = false) {
    std::ostringstream out;
    // With first and last equal, the output must be exactly one JSON value, as the parser throws
    // on anything that follows it.
    describe({.first = level, .last = level, .isLeftHanded = isLeftHanded}, out);
    return json::parse(out.str());
}

TEST(Describe, AHandMadeLevel) {
    EXPECT_EQ(describeOne(1, /*isLeftHanded=*/true), R"({
        "level": 1, "stem": "C1", "maxPitches": [3], "scoreTimes": [17, 11],
        "sections": [[3, -1, 5, 7, 1200, 0, 0], [2, -1, 8, 5, 2000, 0, 0], [3, -1, 5, 7, 1200, 0, 0],
                     [2, -1, 8, 5, 2500, 0, 0], [1, -1, 3, 5, 3500, 0, 0]]})"_json);
}

TEST(Describe, GeneratedLevelsNeverChange) {
    // The button colour's fractions have to match exactly too, with no tolerance.
    EXPECT_EQ(describeOne(33), R"({
        "level": 33, "stem": "C2", "maxPitches": [3, 5], "scoreTimes": [28, 17],
        "buttonColour": [297, 0.9639253446028311, 0.5052445258258946],
        "sections": [[2, 2, 5, 7, 1900, 0, 0], [-1, 3, 5, 1, 1600, 0, 0], [1, 1, 3, 5, 1400, 0, 0],
                     [1, 5, 3, 8, 900, 0, 0], [-1, 2, 0, 0, 1700, 0, 0], [3, -1, 3, 1, 1200, 0, 0],
                     [-1, 3, 5, 8, 1300, 0, 0], [-1, 1, 0, 0, 2000, 0, 0], [3, 4, 7, 2, 2400, 0, 0]]})"_json);

    const json secondTier = describeOne(41);
    EXPECT_EQ(secondTier["stem"], "C3");
    EXPECT_EQ(secondTier["maxPitches"], json({3, 5}));
    // An assertion that ends the test, because `front` and `back` on an empty array are undefined.
    ASSERT_EQ(secondTier["sections"].size(), 11);
    EXPECT_EQ(secondTier["sections"].front(), json({-1, 4, 0, 0, 2400, 0, 0}));
    EXPECT_EQ(secondTier["sections"].back(), json({3, 3, 7, 10, 2850, 0, 0}));

    const json fourthTier = describeOne(60);
    EXPECT_EQ(fourthTier["stem"], "C1");
    EXPECT_EQ(fourthTier["maxPitches"], json({4, 7}));
    ASSERT_EQ(fourthTier["sections"].size(), 21);
    EXPECT_EQ(fourthTier["sections"][0], json({-1, 6, 1, 13, 2500, 0, 0}));
    EXPECT_EQ(fourthTier["sections"][1], json({2, -1, 5, 2, 1600, 0, 0}));
    EXPECT_EQ(fourthTier["sections"][2], json({2, 5, 1, 12, 2100, 0, 0}));
    EXPECT_EQ(fourthTier["sections"].back()[4], 4650);
}

TEST(Describe, TakesAnyLevelThatTheEditionHas) {
    // The range ends at the largest int, so a loop that steps past its last level before stopping
    // would overflow.
    constexpr int highest = std::numeric_limits<int>::max();
    EXPECT_EQ(describeOne(highest)["level"], highest);

    std::ostringstream out;
    for (const LevelRange range :
         {LevelRange{.first = 0}, {.first = 2}, {.edition = core::Edition::ring, .last = 33}}) {
        EXPECT_THROW(describe(range, out), std::runtime_error);
    }
    // All three refusals share this stream: a range must be rejected before anything of it is
    // written.
    EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace playtest
