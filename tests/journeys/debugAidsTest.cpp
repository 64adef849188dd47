/*
 * Covers the helpers meant for development: the frame rate overlay, screenshots, the safe area
 * marker, the debug scene and the cheat drags. The tests mostly run a game twice, with the aid
 * allowed and not, and compare what is shown or saved. DebugLevelSelect prepares the starting
 * point for those that work on levels: two open levels with chosen stars, on the page of the first
 * world. Progress is often held by reference, so that later checks see what the game has changed
 * since.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "playtest/levelSelectSteps.h"
#include "shell/sceneNames.h"
#include "support/recordingAnalytics.h"

namespace {

using engine::describeDevice;
using engine::Vec2;
using playtest::HeadlessGame;

// Both switches are on wherever this is used, so a missing overlay or screenshot is down to the
// device and not to the options.
const app::AppOptions withAids{.switches = {.isShowingFPS = true, .canScreenshot = true}, .seed = 1};
// Also serves as a mark: countPictures counts the files that have exactly this size.
constexpr engine::Outputs tinyScreen{.pixels = {64, 48}, .willDraw = true};

int countPictures(const std::filesystem::path& folder) {
    // Given an error code, the iterator of a folder that doesn't exist starts at its end instead
    // of throwing, so a game that saved nothing counts as 0.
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
    // A single frame of 50 ms is 1000 / 50 = 20 frames a second, while the four smooth seconds
    // before it hold the average at 59.
    game.engine().step(50ms);
    EXPECT_THAT(game.texts(), testing::IsSupersetOf({"FPS: 20(min: 20)", "Ave: 59(min: 59)"}));

    const engine::Vec2 onOverlay{880, 100};
    game.host().click(onOverlay);
    EXPECT_FALSE(game.shows("performance"));
    // The overlay's place takes clicks while it is hidden, too, and the same click brings it back.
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
        // Overrides what the description set, so that the two runs differ in this flag and nothing
        // else.
        setup.device.isSimulator = isSimulator;
        EXPECT_EQ(HeadlessGame(setup).shows("safeAreaMarker"), isSimulator);
    }
}

TEST(DebugAids, TheDebugSceneHandsLevelSelectTheMissingStars) {
    core::Progress progress;
    progress.starsEarned[1] = 1;
    HeadlessGame game({.device = describeDevice("simulator"), .progress = progress});
    ASSERT_TRUE(game.waitForScene(shell::sceneNames::levelSelect));
    // Puts level select on the page of level 1, whose stars are to be handed over, before the
    // debug scene leads there.
    game.shell().run.pageNumber = 1;
    game.engine().scenes.gotoScene(shell::sceneNames::debugScene);
    // Covers the way through the debug scene and back, and the counting of the stars. The total
    // reaches 3, so the two new stars were counted on top of the old one.
    game.host().wait(8s);
    EXPECT_EQ(game.scene(), shell::sceneNames::levelSelect);
    EXPECT_EQ(game.shell().data.progress.starsEarned[1], 3);
    EXPECT_EQ(game.shell().data.progress.totalFullBars, 3);
}

/// Level select on its first world, with levels 1 and 2 open and level 1 at one star.
struct DebugLevelSelect : HeadlessGame {
    explicit DebugLevelSelect(playtest::GameSetup setup) : HeadlessGame(std::move(setup)) {
        playtest::showLevel(*this, 1);
    }

    // The app's name is what tells a debug build from an ordinary one in these tests. Level 1
    // starts at one star, which leaves it two to gain, while level 2 gets as many as the test asks
    // for.
    static playtest::GameSetup setupOf(core::Edition edition, const char* appName, int secondStars = 0) {
        playtest::GameSetup setup{.edition = edition, .device = describeDevice("android")};
        setup.device.appName = appName;
        setup.progress = playtest::progressOpenTo(2);
        setup.progress->starsEarned[1] = 1;
        setup.progress->starsEarned[2] = secondStars;
        return setup;
    }

    Vec2 centreOf(int level) { return visible(fmt::format("level{}", level)).at(0)->localToContent(); }
};

TEST(DebugAids, TheCornerSquareOfADebugBuildSendsATapOnALevelShortOfThreeStarsToTheDebugScene) {
    // Searches the whole stage, hidden objects included: without the debug name the square isn't
    // built at all. Further down it exists but is hidden, which is why that check uses shows().
    EXPECT_TRUE(DebugLevelSelect(DebugLevelSelect::setupOf(core::Edition::spinner, ""))
                    .engine()
                    .display.stage->findAll("debugSquare")
                    .empty());

    DebugLevelSelect game(DebugLevelSelect::setupOf(core::Edition::spinner, "whirrel-debug", 3));
    const core::Progress& progress = game.shell().data.progress;
    const shell::Geometry& geometry = game.shell().geometry;
    // Ten units in from the right and top edges of the visible area; y grows downwards.
    const Vec2 corner{geometry.getMaxVisX() - 10, geometry.getMinVisY() + 10};
    EXPECT_FALSE(game.shows("debugSquare"));
    game.host().click(corner);  // taken while hidden, too
    EXPECT_TRUE(game.shows("debugSquare"));

    // Level 2 already has its three stars, so with the square showing a tap neither gives it
    // anything nor launches it.
    game.clickOn("level2");
    game.host().wait(2s);
    EXPECT_EQ(game.scene(), shell::sceneNames::levelSelect);
    EXPECT_FALSE(game.shell().run.isLaunching);

    // Level 1 goes from one star to three, so the total must grow by two once level select has
    // counted them.
    const int totalBefore = progress.totalFullBars;
    game.clickOn("level1");
    EXPECT_TRUE(game.host().waitUntil([&game] { return game.shows("flyingStar"); }));
    EXPECT_EQ(progress.starsEarned[1], 3);
    playtest::reachLevelSelect(game);
    EXPECT_EQ(progress.totalFullBars, totalBefore + 2);

    // Hides the square again, after which a tap on a level is an ordinary launch.
    game.host().click(corner);
    EXPECT_FALSE(game.shows("debugSquare"));
    game.clickOn("level1");
    EXPECT_TRUE(game.waitForScene(game.shell().platform.gameName()));
}

// In cheat mode a drag up or down from near the middle of an open level gives it a result, and level select shows it
// as it would after a play. The middle is a tenth of the button on either side.
TEST(CheatMode, ADragUpFromTheMiddleOfAnOpenLevelWinsItAndInTumbalooADragDownMarksItPerfect) {
    struct Case {
        core::Edition edition;
        double nearMiddle;  ///< Across from the middle: a start that counts, and one too far out.
        double offMiddle;
    };
    for (const Case& test : {Case{core::Edition::spinner, 45, 50}, Case{core::Edition::ring, 22, 27}}) {
        const bool isSpinner = test.edition == core::Edition::spinner;
        playtest::GameSetup setup = DebugLevelSelect::setupOf(test.edition, "");
        // Has to come before the game is made, since it changes the options that the game is built
        // from.
        const auto analytics = support::recordAnalytics(setup.options);
        DebugLevelSelect game(setup);
        game.shell().run.isDebugUnlock = true;
        const core::Progress& progress = game.shell().data.progress;
        // A copy to compare with, unlike the reference above it, which follows the game.
        const core::Progress before = progress;
        const Vec2 middle = game.centreOf(1);
        const Vec2 lockedMiddle = game.centreOf(3);
        // Waits after the drag, so that a result would have had time to show where none is
        // expected.
        const auto drag = [&game](Vec2 from, Vec2 by) {
            game.host().drag(from, from + by, 6);
            game.host().wait(2s);
        };

        // None of these is a cheat.
        drag(middle + Vec2{test.offMiddle, 0}, {0, -200});
        // Tries one limit at a time: here 50 to the side is too slanted, and in the next drag 120
        // up is too short.
        drag(middle, {50, -200});
        drag(middle, {0, -120});
        drag(lockedMiddle, {0, -200});
        if (isSpinner) drag(middle, {0, 200});
        EXPECT_EQ(progress.starsEarned, before.starsEarned);
        EXPECT_EQ(progress.levelEnergy, before.levelEnergy);
        EXPECT_EQ(progress.hasPerfect, before.hasPerfect);

        // Just inside all the limits at once: the start still near the middle, 49 to the side and
        // 121 up.
        drag(middle + Vec2{test.nearMiddle, 0}, {-49, -121});
        if (isSpinner) {
            EXPECT_EQ(progress.starsEarned[1], 3);
        } else {
            // In the ring edition the win shows in the level's energy, which grows by the best
            // score.
            EXPECT_EQ(progress.levelEnergy[1], before.levelEnergy[1] + game.shell().data.progression.levelScores.best);
            // The win takes the game through its usual display of a result, and the next drag
            // needs the buttons back.
            playtest::reachLevelSelect(game);
            drag(middle, {0, 121});
            EXPECT_EQ(progress.hasPerfect[1], true);
            EXPECT_THAT(analytics->names(),
                        testing::IsSupersetOf({"Cheat mode used best.", "Cheat mode used diamond."}));
        }
        playtest::reachLevelSelect(game);
        // Level select has used up the points by now, so they can't be counted a second time.
        EXPECT_EQ(game.shell().run.pointsEarned, 0);
        EXPECT_EQ(progress.hasPrevPerfect[1], !isSpinner);

        // Copied before the restart, so that the comparison shows the cheated results were stored
        // and read back.
        const core::Progress cheated = progress;
        game.restart();
        EXPECT_EQ(game.shell().data.progress.starsEarned, cheated.starsEarned);
        EXPECT_EQ(game.shell().data.progress.levelEnergy, cheated.levelEnergy);
    }
}

}  // namespace
