/*
 * Pins the layout of the level timer in content coordinates, for both editions and for a
 * television. Bars are placed by their top left corner and star groups by their centre, so the
 * expected numbers of one follow from the other. The shell lays the bar out when it is built, and
 * a later change of screen size is followed by an explicit relayout.
 */
#include <gtest/gtest.h>

#include "levels/palettes.h"
#include "support/bareShell.h"

namespace shell {

using engine::Vec2;

TEST(TimeBar, StarsStayOverTheirSegmentsAndAResizeDropsTheTvMargin) {
    BareShell game(core::Edition::spinner, engine::describeDevice("android-tv"));
    TimeBar& bar = game.shell.timeBar;
    // The television margin is 65 across and 35 down: the same segment lies at 248, 15 on a phone.
    EXPECT_EQ(bar.timeBarOverlay->position, (Vec2{313, 50}));
    EXPECT_EQ(bar.timerBarStars[1]->position, (Vec2{105, 65}));

    // Shrinking the bar must not drag its stars along, so they are still expected at the middle of
    // the full segment.
    bar.timeBar->scale.x = 0.2;
    game.shell.engine.resize({1224, 768});
    bar.relayout();
    // The screen is now 200 wider than the default 1024, which puts its left edge at -100. The
    // phone's offset of 70 counts from there, without the margin.
    EXPECT_EQ(bar.timeBar->position, (Vec2{-100 + 70, 15}));
    EXPECT_EQ(bar.timerBarStars[2]->position, (Vec2{-100 + 156.5, 30}));
    EXPECT_EQ(bar.timerBarStars[3]->children().at(0)->localToContent(), (Vec2{-100 + 334.5 - 38.4, 30}));
}

TEST(TimeBar, TheRingsBarIsOnePieceAndTheSpinnersThreeSegmentsWithAStarGroupOverEach) {
    BareShell ring(core::Edition::ring, engine::describeDevice("iphone"));
    const TimeBar& whole = ring.shell.timeBar;
    EXPECT_EQ(whole.bars().size(), 3U);
    for (const auto& bar : whole.bars())
        EXPECT_EQ(std::pair(bar->position, bar->size), std::pair(Vec2{15, 15}, Vec2{346, 30}));
    EXPECT_EQ(whole.timeBarBG->fill, engine::black.withAlpha(0.25));
    EXPECT_EQ(whole.timeBar->fill, levels::palettes(ring.shell.data.catalogue.levelDefv2[1].set.palette)[2]);
    EXPECT_TRUE(whole.timerBarStars.empty());
    EXPECT_EQ(whole.timeBarGroup->alpha, 0);

    BareShell spinner(core::Edition::spinner, engine::describeDevice("iphone"));
    const TimeBar& bar = spinner.shell.timeBar;
    const std::pair<engine::Ref<engine::Image>, std::pair<Vec2, Vec2>> segments[] = {
        {bar.timeBarBG, {{15, 15}, {50, 30}}},    {bar.timerBarOneStar, {{15, 15}, {50, 30}}},
        {bar.timeBarBG2, {{70, 15}, {173, 30}}},  {bar.timeBar, {{70, 15}, {173, 30}}},
        {bar.timeBarBG3, {{248, 15}, {173, 30}}}, {bar.timeBarOverlay, {{248, 15}, {173, 30}}},
    };
    for (const auto& [segment, placed] : segments) EXPECT_EQ(std::pair(segment->position, segment->size), placed);
    EXPECT_EQ(bar.timerBarOneStar->alpha, 0);
    // Each is the middle of a segment: 15 + 50 / 2 = 40, 70 + 173 / 2 = 156.5 and 248 + 173 / 2 =
    // 334.5.
    const Vec2 centres[] = {{40, 30}, {156.5, 30}, {334.5, 30}};
    // Star groups are numbered from 1, and the number is also how many stars a group holds.
    for (int group = 1; group <= 3; ++group) {
        EXPECT_EQ(bar.timerBarStars[group]->position, centres[group - 1]);
        EXPECT_EQ(std::ssize(bar.timerBarStars[group]->children()), group);
    }
}

}  // namespace shell
