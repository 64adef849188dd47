/*
 * Starts the headless game on many pairs of device and store, and with fresh or damaged files, and
 * follows it from its first scene to level select. On the way it checks the page dots, the sound
 * volumes, the files written and the errors reported. The tests of the controls splash use the
 * default setup, which opens on that scene, and measure from the moment the game is built, so
 * waits put in before their checks would change what they see.
 */
#include <fstream>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "playtest/headlessGame.h"

namespace {

using core::Edition;
using playtest::HeadlessGame;

TEST(StartUp, EveryDeviceAndStoreReachesLevelSelectThroughItsOwnFirstScene) {
    struct Case {
        const char* device;
        const char* store;
        const char* firstScene;
        int pages;  ///< With the rate page, where the store takes reviews and the device isn't a desk or a TV.
    };
    const Case cases[] = {
        {"linux", "none", "customSplash", 5},
        {"windows", "none", "customSplash", 5},
        {"mac", "apple", "customSplash", 5},
        {"simulator", "none", "levelSelect", 6},
        {"iphone", "apple", "levelSelect", 6},
        {"ipad", "apple", "levelSelect", 6},
        {"tvos", "apple", "brackwillSplash", 6},
        {"android", "google", "brackwillSplash", 6},
        {"android", "amazon", "brackwillSplash", 6},
        {"android", "samsung", "brackwillSplash", 6},
        {"android", "mobiroo", "brackwillSplash", 5},
        {"android", "glenrook", "brackwillSplash", 5},
        {"android", "gameStick", "brackwillSplash", 5},
        {"android-tv", "ouya", "brackwillSplash", 5},
        {"android-tv", "google", "brackwillSplash", 5},
        {"nook", "nook", "brackwillSplash", 6},
    };
    for (const Edition edition : {Edition::spinner, Edition::ring}) {
        for (const Case& expected : cases) {
            SCOPED_TRACE(testing::Message() << expected.device << " " << expected.store);
            auto device = engine::describeDevice(expected.device);
            // Replaces the store that came with the device, and has to do so before the game is
            // built from it.
            device.store = expected.store;
            HeadlessGame game({.edition = edition, .device = device});

            EXPECT_EQ(game.scene(), expected.firstScene);
            ASSERT_TRUE(game.waitForScene("levelSelect"));
            EXPECT_EQ(game.engine().mixer.volume(2), 0.5);
            // Dots are numbered from 0, so with 5 pages pageDot4 is there and pageDot5 is not.
            EXPECT_EQ(std::ssize(game.engine().display.stage->findAll(fmt::format("pageDot{}", expected.pages - 1))),
                      1);
            EXPECT_TRUE(game.engine().display.stage->findAll(fmt::format("pageDot{}", expected.pages)).empty());
            EXPECT_THAT(game.errors, testing::IsEmpty());
        }
    }
}

TEST(StartUp, TheSimulatorRunsTheSpinnerEditionAsADebugBuildQuietlyAndWithoutMusic) {
    HeadlessGame game({.edition = Edition::ring, .device = engine::describeDevice("simulator")});
    const shell::Platform& platform = game.shell().platform;
    // The setup asks for ring, yet the simulator comes up with the spinner edition's name.
    EXPECT_EQ(platform.gameName(), "gameWhirrel");
    EXPECT_EQ(platform.storeName, "apple");
    EXPECT_TRUE(platform.isDebug);
    EXPECT_EQ(game.scene(), "levelSelect");

    game.host().wait(7s);
    EXPECT_EQ(game.engine().mixer.masterVolume(), 0.1);
    EXPECT_FALSE(game.engine().mixer.isPlaying(1));

    // The phone is the counterpart: its music plays after the same seven seconds, so the silence
    // above isn't just a matter of looking too early.
    HeadlessGame phone({.edition = Edition::ring, .device = engine::describeDevice("iphone")});
    phone.host().wait(7s);
    EXPECT_EQ(phone.engine().mixer.masterVolume(), 1);
    EXPECT_TRUE(phone.engine().mixer.isPlaying(1));
}

TEST(StartUp, AFirstRunWritesBothFilesAndBringsInTheMusicWithLevelSelect) {
    HeadlessGame game;
    const engine::Mixer& mixer = game.engine().mixer;
    EXPECT_TRUE(engine::fileExists(game.folders.documents / "settings.json"));
    EXPECT_TRUE(engine::fileExists(game.folders.documents / "savedDatav2.json"));
    // The music's channel starts silent and has reached 0.66 by the check after the wait.
    EXPECT_EQ(mixer.volume(1), 0);

    game.host().wait(7s);
    EXPECT_EQ(mixer.playback(1)->sound->path, "audio/Android/Tumbaloo_Music.ogg");
    EXPECT_EQ(mixer.volume(1), 0.66);
    EXPECT_FALSE(game.engine().network.isBusy());
}

TEST(StartUp, DamagedFilesAreReportedAndTheGameGoesOn) {
    // This runs before the game reads its files. One is cut off in the middle and can't be parsed,
    // the other is valid JSON but an array. Each stream is a temporary that closes at the end of
    // its statement, so the text is on disk in time.
    HeadlessGame game({.prepare = [](const engine::Folders& folders) {
        std::ofstream(folders.documents / "savedDatav2.json") << R"({"stars": [3, 3)";
        std::ofstream(folders.documents / "settings.json") << "[]";
    }});
    EXPECT_TRUE(game.waitForScene("levelSelect"));
    EXPECT_THAT(game.errors, testing::Contains(testing::HasSubstr("savedDatav2.json")));
}

TEST(StartUp, TheControlsSplashKeepsItsGlowOnTheWholeWindowAndItsPictureInTheMiddle) {
    HeadlessGame game;
    ASSERT_EQ(game.scene(), "customSplash");
    // One window is much wider than the picture and one is square, so a layout that suits only one
    // shape fails.
    for (const engine::PixelSize window : {engine::PixelSize{1680, 720}, {800, 800}}) {
        game.engine().resize(window);
        game.host().wait(100ms);
        const auto glow = game.visible<engine::Image>(game.shell().platform.vigImage);
        const auto controls = game.visible<engine::Image>("images/control2_osx.png");
        // Exactly one of each, so a resize must not leave an old copy behind.
        ASSERT_EQ(glow.size(), 1U);
        ASSERT_EQ(controls.size(), 1U);
        EXPECT_EQ(glow[0]->size, game.shell().geometry.screenSize());
        EXPECT_EQ(controls[0]->position, shell::contentCentre);
        // The size is the same for both windows, while the glow takes on the new screen size.
        EXPECT_EQ(controls[0]->size, (engine::Vec2{960, 488.5}));
    }
}

TEST(StartUp, TheControlsSplashShowsForThreeSecondsAndItsFadeWhileLevelSelectsLogoIsLoaded) {
    HeadlessGame game;
    game.host().wait(3950ms);
    // Just short of four seconds the splash is still the scene, and 200 ms more must be enough to
    // leave it.
    EXPECT_EQ(game.scene(), "customSplash");
    // Held by the splash, it is the very texture that level select then shows.
    const engine::Picture held = game.engine().display.picture("images/WR_Logo_01_shadow.png");
    // The local picture accounts for one owner, so a count of two means that something else holds
    // the texture as well.
    EXPECT_GE(held.texture.use_count(), 2);
    ASSERT_TRUE(game.waitForScene("levelSelect", 200ms));
    EXPECT_EQ(game.engine().display.stage->findAll<engine::Image>("logo").at(0)->picture.texture, held.texture);
}

TEST(StartUp, SkippingTheControlsLeavesThemOnceAndForAll) {
    HeadlessGame game;
    game.host().pressKey("a");
    game.host().wait(500ms);
    // A second key pressed while the first is already taking the splash away must not start the
    // change again.
    game.host().pressKey("back");
    ASSERT_TRUE(game.waitForScene("levelSelect", 600ms));

    game.engine().scenes.gotoScene("creditScreen");
    // Longer than the splash would have lasted, so a timer of its own still running would pull the
    // game out of this scene.
    game.host().wait(5s);
    EXPECT_EQ(game.scene(), "creditScreen");
}

}  // namespace
