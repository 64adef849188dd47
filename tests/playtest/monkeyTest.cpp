/*
 * Lets a seeded random player loose on the headless game and checks its report. One suite expects
 * runs without a failure that reach both the game and the level select, and the other plants a
 * leak and expects the run to find it. The seed and edition are fixed for each run, so a failing
 * case can be run again by name.
 */
#include <gmock/gmock.h>

#include "playtest/headlessGame.h"
#include "playtest/monkey.h"
#include "shell/sceneNames.h"

namespace playtest {
namespace {

using testing::Contains;
using testing::HasSubstr;

struct Seeded {
    core::Edition edition;
    std::uint32_t seed;
    std::string_view gameName;
    double minutes = 15;
};

class Monkey : public testing::TestWithParam<Seeded> {};

// A few seeds that between them pose as several devices, start fresh and well on, and win, quit and restart.
TEST_P(Monkey, PlaysAWhileAndBreaksNothing) {
    const auto& [edition, seed, gameName, minutes] = GetParam();
    const MonkeyReport report = runMonkey({.edition = edition, .seed = seed, .minutes = minutes});
    EXPECT_EQ(report.failure, "");
    // A run that got stuck early could also end without a failure, so a minimum of events is
    // required as well.
    EXPECT_GT(report.events, 300);
    EXPECT_THAT(report.scenes, Contains(std::string(gameName)));
    EXPECT_THAT(report.scenes, Contains("levelSelect"));
}

TEST(MonkeyLeaks, ObjectsLeftOnTheStageAtEveryReturnPileUpAndAreFound) {
    // Remembers the last action's scene, so that the groups are added once for each arrival in the
    // level select and not after every action spent there.
    bool wasInLevelSelect = false;
    const auto leaveSomeBehind = [&](HeadlessGame& game) {
        const bool isInLevelSelect = game.scene() == shell::sceneNames::levelSelect;
        if (isInLevelSelect && !wasInLevelSelect) {
            for (int left = 0; left < 25; ++left) game.engine().display.stage->addGroup();
        }
        wasInLevelSelect = isInLevelSelect;
    };
    // Both seeds also run in the suite below, where they must not fail. The spinner's even plays
    // the same 120 minutes there, so it's the added groups that make the difference.
    for (const auto& [edition, seed] : {std::pair{core::Edition::spinner, 993820851U}, {core::Edition::ring, 5U}}) {
        const MonkeyReport report =
            runMonkey({.edition = edition, .seed = seed, .minutes = 120, .afterEachAction = leaveSomeBehind});
        EXPECT_THAT(report.failure, HasSubstr("level select now holds")) << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, Monkey,
                         testing::Values(Seeded{core::Edition::spinner, 3, "gameWhirrel"},
                                         Seeded{core::Edition::spinner, 4, "gameWhirrel"},
                                         // Builds a further row of buttons as the strip passes near it.
                                         Seeded{core::Edition::spinner, 993820851, "gameWhirrel", 120},
                                         Seeded{core::Edition::ring, 5, "game"},
                                         Seeded{core::Edition::ring, 6, "game"}),
                         [](const auto& seeded) {
                             // GoogleTest needs a unique name for each case, made of letters,
                             // digits and underscores. Edition and seed make up the name, so two
                             // entries that differ only in their minutes would clash.
                             return std::string(seeded.param.edition == core::Edition::ring ? "tumbaloo" : "whirrel") +
                                    std::to_string(seeded.param.seed);
                         });

}  // namespace
}  // namespace playtest
