#include <gmock/gmock.h>

#include "playtest/headlessGame.h"
#include "shell/sceneNames.h"

namespace {

using engine::describeDevice;
using playtest::HeadlessGame;

const app::AppOptions withAids{.switches = {.isShowingFPS = true, .canScreenshot = true}, .seed = 1};
constexpr engine::Outputs tinyScreen{.pixels = {64, 48}, .willDraw = true};

int countPictures(const std::filesystem::path& folder) {
    std::error_code missing;
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
        if (entry.path().extension() == ".png" && engine::readPictureSize(entry) == tinyScreen.pixels) ++count;
    }
    return count;
}

TEST(DebugAids, TheOverlayReadsTheFrameRateAndHidesAtATouchOrAKey) {
    HeadlessGame game({.device = describeDevice("simulator"), .options = withAids});
    game.host().wait(4s);
    game.engine().step(50ms);
    EXPECT_THAT(game.texts(), testing::IsSupersetOf({"FPS: 20(min: 20)", "Ave: 59(min: 59)"}));

    const engine::Vec2 onOverlay{880, 100};
    game.host().click(onOverlay);
    EXPECT_FALSE(game.shows("performance"));
    game.host().click(onOverlay);
    EXPECT_TRUE(game.shows("performance"));
    game.host().pressKey("x");
    EXPECT_FALSE(game.shows("performance"));
}

TEST(DebugAids, OnlyADevelopersBuildTakesScreenshots) {
    for (const bool isSimulator : {true, false}) {
        HeadlessGame game({.device = describeDevice(isSimulator ? "simulator" : "linux"),
                           .outputs = tinyScreen,
                           .options = withAids});
        game.host().click({512, 20});
        for (const char* key : {"y", "s", "d"}) game.host().pressKey(key);
        game.host().wait(1s);
        EXPECT_EQ(countPictures(game.folders.photos), isSimulator ? 2 : 0);
        EXPECT_EQ(countPictures(game.folders.documents), isSimulator ? 6 : 0);
        EXPECT_EQ(game.shows("performance"), isSimulator);
    }
}

TEST(DebugAids, ASimulatedTelevisionShowsItsSafeArea) {
    for (const bool isSimulator : {true, false}) {
        playtest::GameSetup setup{.device = describeDevice("android-tv")};
        setup.device.isSimulator = isSimulator;
        EXPECT_EQ(HeadlessGame(setup).shows("safeAreaMarker"), isSimulator);
    }
}

TEST(DebugAids, TheDebugSceneHandsLevelSelectTheMissingStars) {
    core::Progress progress;
    progress.starsEarned[1] = 1;
    HeadlessGame game({.device = describeDevice("simulator"), .progress = progress});
    ASSERT_TRUE(game.waitForScene(shell::sceneNames::levelSelect));
    game.shell().run.pageNumber = 1;
    game.engine().scenes.gotoScene(shell::sceneNames::debugScene);
    game.host().wait(8s);
    EXPECT_EQ(game.scene(), shell::sceneNames::levelSelect);
    EXPECT_EQ(game.shell().data.progress.starsEarned[1], 3);
    EXPECT_EQ(game.shell().data.progress.totalFullBars, 3);
}

}  // namespace
