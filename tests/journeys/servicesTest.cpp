#include <gmock/gmock.h>

#include "playtest/headlessGame.h"
#include "support/scriptedProviders.h"

namespace {

using playtest::GameSetup;
using playtest::HeadlessGame;
using testing::ElementsAre;

TEST(Reminders, LeavingReplacesTheScheduleAndOnlyTheFirstTimeEverAddsTomorrow) {
    GameSetup setup{.edition = core::Edition::ring,
                    .device = engine::describeDevice("android"),
                    .progress = core::Progress{.totalFullBars = 12}};
    const support::ScriptedProviders scripted(setup.options.providers);
    const auto& pending = scripted.notifications->pending;
    const auto pendingDays = [&] {
        std::vector<double> days;
        days.reserve(pending.size());
        for (const auto& reminder : pending) days.push_back(reminder.delay / 24.0h);
        return days;
    };
    HeadlessGame game(setup);
    EXPECT_THAT(pending, testing::IsEmpty());

    game.restart();
    ASSERT_THAT(pendingDays(), ElementsAre(1, 2, 4, 7, 28));
    EXPECT_NE(pending.front().alert, pending.back().alert);
    EXPECT_EQ(pending.back().alert, "Stars Collected: 12. Can you get more?");
    EXPECT_TRUE(engine::fileExists(game.folders.resource / pending.back().sound));

    game.engine().send(engine::SystemEvent::suspend);
    EXPECT_THAT(pendingDays(), ElementsAre(2, 4, 7, 28));
}

}  // namespace
