/*
 * Checks the rules of play against worked numbers, with no running game behind them. The cases go
 * from judging a row against its target and holding a note over later sections, through the
 * level's end sound and stars, to the spinner's speed, vibration, sparks and speed line. Each test
 * builds its own inputs, so the order of the tests doesn't matter. Where a rule has a threshold,
 * the cases tend to sit on it and just beside it.
 */
#include <tuple>

#include <gmock/gmock.h>

#include "play/pitchGrid.h"
#include "play/sectionRules.h"
#include "play/spinner/spinnerRules.h"
#include "play/spinner/starScoring.h"

namespace play {
namespace {

using core::Side;
using testing::DoubleNear;
using testing::ElementsAre;

TEST(Aiming, JudgesTheRowThatSoundsAgainstTheTarget) {
    struct Case {
        // Rows count upwards from 1 to `rows`, with 0 for below the grid and anything higher for
        // above it. The line's row alone settles the verdict in these cases: {3, 0, 3} is too slow
        // although the note that sounds is the target's.
        std::optional<int> target;
        int lineRow;
        int soundingRow;
        Aim aim;
    };
    constexpr int rows = 5;
    for (const Case& test : {
             Case{std::nullopt, 9, 5, Aim::onTarget},  // no target: anything goes, even above the grid
             Case{std::nullopt, 0, 0, Aim::onTarget}, Case{3, 3, 3, Aim::onTarget},
             Case{3, 0, 3, Aim::tooSlow},  // below the grid, whatever still sounds
             Case{3, 2, 2, Aim::tooSlow}, Case{3, 4, 4, Aim::tooFast},
             Case{3, 6, 3, Aim::tooFast},  // above the grid, keeping the target's note
         }) {
        EXPECT_EQ(judgeAim(test.target, test.lineRow, test.soundingRow, rows), test.aim)
            << test.target.value_or(-1) << " " << test.lineRow;
    }
}

TEST(Holding, LastsThroughItsSectionsOrUntilTheSideHasATargetAgain) {
    // Fills in the left side only. The right side has neither target nor sustain, which the last
    // check of this test relies on.
    const auto section = [](std::optional<int> target, int sustain = 0) {
        return levels::LevelSection{.target = {target, std::nullopt}, .sustain = {sustain, 0}};
    };
    const levels::LevelSection held = section(4, 2);
    const levels::LevelSection free = section(std::nullopt);

    std::optional<Hold> hold = holdAfter(std::nullopt, held, free, Side::left);
    EXPECT_EQ(hold, (Hold{.row = 4, .sectionsLeft = 2}));
    // Each call gets the hold from before and gives back the next one, so `hold` itself still has
    // 2 sections left for the line below.
    EXPECT_EQ(holdAfter(hold, free, free, Side::left), (Hold{.row = 4, .sectionsLeft = 1}));
    // A new target for the side ends the hold at once, even with 2 sections left.
    EXPECT_EQ(holdAfter(hold, free, section(2), Side::left), std::nullopt);
    EXPECT_EQ(holdAfter(Hold{.row = 4, .sectionsLeft = 1}, free, free, Side::left), std::nullopt);
    EXPECT_EQ(holdAfter(std::nullopt, held, free, Side::right), std::nullopt);
}

TEST(LevelEnd, EachKeyHasItsSoundAndTheThirdWorldsMinorKeyItsOwn) {
    using enum levels::KeyId;
    // Levels 17 and 24 are the two ends of the range with its own sound, and 16 and 25 lie just
    // outside it. Key g at level 17 shows that the range changes nothing for that key. Only the
    // first tuple names its type, and the others are converted to it.
    for (const auto& [hits, level, sound] : {std::tuple{c, 1, "hit_c"},
                                             {a, 3, "hit_a"},
                                             {a, 16, "hit_a"},
                                             {a, 17, "hit_a2"},
                                             {a, 24, "hit_a2"},
                                             {a, 25, "hit_a"},
                                             {efm, 4, "hit_e"},
                                             {g, 17, "hit_g"},
                                             {a, 40, "hit_a"}}) {
        EXPECT_EQ(levelEndSound(hits, level), sound) << level;
    }
}

TEST(Stars, TheFirstTimeEarnsThreeAndTheEndOfTheSecondOnlyOne) {
    // The second time counts from the end of the first, so two stars last until 20 + 10 = 30. A
    // finish at exactly 20 still earns three, but one at exactly 30 earns only one.
    const levels::ScoreTimes times{.first = 20, .second = 10};
    EXPECT_EQ(starsFor(0.5, times), 3);
    EXPECT_EQ(starsFor(20, times), 3);
    EXPECT_EQ(starsFor(20.5, times), 2);
    EXPECT_EQ(starsFor(29.5, times), 2);
    EXPECT_EQ(starsFor(30, times), 1);
    EXPECT_EQ(starsFor(1000, times), 1);
}

TEST(Spinning, AFlickStartsStrongAndCoastsDownWithoutStopping) {
    // From rest a touch's first frame triples its speed, and a light pull follows.
    EXPECT_DOUBLE_EQ(flick(0, 15, 0), 0.15 * (6 - 0) * 0.12 + 0.06 * 6);

    double speed = 3;
    int frames = 0;
    // Coasting takes 0.02 off a frame at these speeds, so the way from 3 to 0.1 takes about 2.9 /
    // 0.02 = 145 frames. The tolerance of one frame leaves room for rounding.
    for (; std::abs(speed) >= 0.1; ++frames) speed = coast(speed);
    EXPECT_NEAR(frames, 146, 1);
    // Below 0.1 the loss has to shrink along with the speed: a fixed 0.02 would reach zero or
    // change the sign within a few frames.
    for (int frame = 0; frame < 1000; ++frame) speed = coast(speed);
    EXPECT_GT(speed, 0);
    EXPECT_LT(speed, 1e-6);
    EXPECT_DOUBLE_EQ(coast(-3), -2.98);
}

TEST(Spinning, VibratesTwiceATurn) {
    const auto inMillis = [](double speed) {
        std::vector<double> pattern;
        for (const engine::Millis part : turnVibration(speed)) pattern.push_back(part.count());
        return pattern;
    };
    // The pattern alternates pauses and buzzes, starting with an empty pause. One buzz and the
    // pause after it fill half a turn, 3000 / |speed| ms: 8.33 + 91.67 = 100 at speed 30. The buzz
    // is a twelfth of that.
    EXPECT_THAT(inMillis(30), ElementsAre(0, DoubleNear(8.33, 0.01), DoubleNear(91.67, 0.01), DoubleNear(8.33, 0.01)));
    EXPECT_THAT(inMillis(-10), ElementsAre(0, DoubleNear(25, 0.01), DoubleNear(275, 0.01), DoubleNear(25, 0.01)));
    // A twelfth of 3000 would be 250 ms, but a buzz lasts 50 at most, and the pause takes up the
    // rest.
    EXPECT_THAT(inMillis(1), ElementsAre(0, 50, DoubleNear(2950, 0.01), 50));
}

TEST(Sparks, CoolToAQuarterTurnOfHueAndNeverToBlack) {
    // Hues go back by 90 degrees and wrap round: red's 0 becomes 270 and blue's 240 becomes 150.
    const core::HslColour red = core::rgb_to_hsl(sparkFinishColour({1, 0, 0}));
    EXPECT_NEAR(red.h, 270, 0.5);
    EXPECT_NEAR(red.l, 0.5, 0.01);
    EXPECT_NEAR(core::rgb_to_hsl(sparkFinishColour({0, 0, 1})).h, 150, 0.5);
}

TEST(SpeedLine, EachRowIsAFixedTurnAndRestIsBelowTheGrid) {
    const PitchGrid grid;
    const EditionValues& spinner = valuesOf(core::Edition::spinner);
    for (const int rows : {1, 5, 8}) {
        const Column column{grid, Side::left, rows};
        // The grid spans 20 units of speed however many rows it has, so with 5 rows each one takes
        // 4.
        const double perRow = 20.0 / rows;
        // Faster means higher up and y grows downwards, so the slower speed's y is the larger one.
        EXPECT_NEAR(grid.lineTarget(perRow, spinner) - grid.lineTarget(2 * perRow, spinner), column.rowHeight(), 1e-9);
        EXPECT_EQ(column.rowAt(column.rowMiddle(rows)), rows);
        EXPECT_EQ(column.rowAt(column.rowMiddle(1)), 1);
        EXPECT_EQ(column.rowAt(grid.bottomLine + 1), 0);
        EXPECT_GT(column.rowAt(grid.topLine - 1), rows);
    }

    double y = grid.markerBottom - 133;
    for (int frame = 0; frame < 120; ++frame) y = grid.easeLine(y, grid.lineTarget(0, spinner), 1, spinner);
    // The match is exact, so the easing must arrive at its target and not merely creep towards it.
    EXPECT_DOUBLE_EQ(y, grid.markerBottom);
    // Speed 60 is three times what the grid spans, yet the line ends this frame only 10 above the
    // top.
    EXPECT_DOUBLE_EQ(grid.easeLine(grid.topLine, grid.lineTarget(60, spinner), 1, spinner), grid.topLine - 10);
}

}  // namespace
}  // namespace play
