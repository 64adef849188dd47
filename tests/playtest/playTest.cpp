/*
 * Has a simulated player play each hand-made level, in both editions and with either hand, and
 * checks how well it does. Each parameter is one edition and hand, and the levels are looped over
 * inside the test.
 */
#include <gmock/gmock.h>

#include "core/progress.h"
#include "playtest/play.h"

namespace playtest {
namespace {

struct Hand {
    core::Edition edition;
    bool isLeftHanded;
};

class EveryHandMadeLevel : public testing::TestWithParam<Hand> {};

// The simulated player is an honest stand-in for a person: what it can't win, a person would find too hard.
TEST_P(EveryHandMadeLevel, CanBeFinishedAndFromTheFifthOnWonOutright) {
    const LevelRange range{.edition = GetParam().edition, .isLeftHanded = GetParam().isLeftHanded};
    for (int level = 1; level <= core::baseNumLevels; ++level) {
        // The range supplies only the edition and the hand here, and the level is passed
        // separately.
        const PlayReport report = playLevel(range, level);
        EXPECT_TRUE(report.finished) << "level " << level;
        // Levels 1 to 4 need only be finished, while level 5 and later ones need the best result
        // too. Neither check ends the loop, so one run names every level that fails.
        EXPECT_TRUE(report.best || level < 5) << "level " << level;
    }
}

INSTANTIATE_TEST_SUITE_P(BothEditionsAndHands, EveryHandMadeLevel,
                         testing::Values(Hand{core::Edition::spinner, false}, Hand{core::Edition::spinner, true},
                                         Hand{core::Edition::ring, false}, Hand{core::Edition::ring, true}),
                         [](const auto& hand) {
                             return std::string(hand.param.edition == core::Edition::ring ? "tumbaloo" : "whirrel") +
                                    (hand.param.isLeftHanded ? "LeftHanded" : "RightHanded");
                         });

}  // namespace
}  // namespace playtest
