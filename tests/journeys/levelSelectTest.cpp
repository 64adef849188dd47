#include <gmock/gmock.h>

#include "playtest/levelSelectSteps.h"

namespace {

using core::Edition;
using playtest::HeadlessGame;

TEST(LevelSelect, AMouseFindsItsWayFromTheSplashIntoALevel) {
    for (const Edition edition : {Edition::spinner, Edition::ring}) {
        HeadlessGame game({.edition = edition, .progress = playtest::progressOpenTo(12)});
        playtest::launchLevel(game, 12);
        EXPECT_EQ(game.shell().run.levelNumber, 12);
    }
}

}  // namespace
