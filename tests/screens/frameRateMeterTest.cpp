/*
 * Feeds frame rates to the meter one by one and checks the shared figures that it updates, across
 * two whole seconds of 60 frames.
 */
#include <gtest/gtest.h>

#include "screens/debug/fps.h"

namespace {

TEST(FrameRateMeter, TheLowestAverageWaitsForAWholeSecondAndOutlastsIt) {
    shell::FrameRateFigures figures;
    screens::FrameRateMeter meter(figures, 60);
    for (int frame = 1; frame < 60; ++frame) meter.record(30);
    EXPECT_EQ(figures.averageFPS, 30);
    EXPECT_EQ(figures.minimumAverage, 60);
    meter.record(12);
    // The 60th frame completes the second: (59 * 30 + 12) / 60 = 29.7, which is reported as 30.
    EXPECT_EQ(figures.minimumAverage, 30);
    EXPECT_EQ(meter.lowest(), 12);

    for (int frame = 1; frame <= 60; ++frame) {
        if (frame == 20) figures.lastSecFrames.clear();  // as a scene does when it is entered
        meter.record(58);
    }
    // Frames 20 to 60 are only 41, so the meter can't rely on the cleared list alone to have all
    // 60 here.
    EXPECT_EQ(figures.lastSecFrames, std::vector<int>(60, 58));
    EXPECT_EQ(figures.averageFPS, 58);
    EXPECT_EQ(figures.minimumAverage, 30);
    EXPECT_EQ(meter.lowest(), 58);
}

}  // namespace
