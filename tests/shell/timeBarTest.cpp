#include <gtest/gtest.h>

#include "support/bareShell.h"

namespace shell {

using engine::Vec2;

TEST(TimeBar, StarsStayOverTheirSegmentsAndAResizeDropsTheTvMargin) {
    BareShell game(core::Edition::spinner, engine::describeDevice("android-tv"));
    TimeBar& bar = game.shell.timeBar;
    EXPECT_EQ(bar.timeBarOverlay->position, (Vec2{313, 50}));
    EXPECT_EQ(bar.timerBarStars[1]->position, (Vec2{105, 65}));

    bar.timeBar->scale.x = 0.2;
    game.shell.engine.resize({1224, 768});
    bar.relayout();
    EXPECT_EQ(bar.timeBar->position, (Vec2{-100 + 70, 15}));
    EXPECT_EQ(bar.timerBarStars[2]->position, (Vec2{-100 + 156.5, 30}));
    EXPECT_EQ(bar.timerBarStars[3]->children().at(0)->localToContent(), (Vec2{-100 + 334.5 - 38.4, 30}));
}

}  // namespace shell
