#include <fstream>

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
    };
    const Case cases[] = {
        {"linux", "none", "customSplash"},          {"windows", "none", "customSplash"},
        {"mac", "apple", "customSplash"},           {"simulator", "none", "levelSelect"},
        {"iphone", "apple", "levelSelect"},         {"tvos", "apple", "brackwillSplash"},
        {"android", "google", "brackwillSplash"},   {"android", "amazon", "brackwillSplash"},
        {"android", "glenrook", "brackwillSplash"}, {"android", "gameStick", "brackwillSplash"},
        {"android-tv", "ouya", "brackwillSplash"},  {"nook", "nook", "brackwillSplash"},
    };
    for (const Edition edition : {Edition::spinner, Edition::ring}) {
        for (const Case& expected : cases) {
            SCOPED_TRACE(testing::Message() << expected.device << " " << expected.store);
            auto device = engine::describeDevice(expected.device);
            device.store = expected.store;
            HeadlessGame game({.edition = edition, .device = device});

            EXPECT_EQ(game.scene(), expected.firstScene);
            ASSERT_TRUE(game.waitForScene("levelSelect"));
            EXPECT_EQ(game.engine().mixer.volume(2), 0.5);
            EXPECT_THAT(game.errors, testing::IsEmpty());
        }
    }
}

TEST(StartUp, AFirstRunWritesBothFilesAndBringsInTheMusicWithLevelSelect) {
    HeadlessGame game;
    const engine::Mixer& mixer = game.engine().mixer;
    EXPECT_TRUE(engine::fileExists(game.folders.documents / "settings.json"));
    EXPECT_TRUE(engine::fileExists(game.folders.documents / "savedDatav2.json"));
    EXPECT_EQ(mixer.volume(1), 0);

    game.host().wait(7s);
    EXPECT_EQ(mixer.playback(1)->sound->path, "audio/Android/Tumbaloo_Music.ogg");
    EXPECT_EQ(mixer.volume(1), 0.66);
    EXPECT_FALSE(game.engine().network.isBusy());
}

TEST(StartUp, DamagedFilesAreReportedAndTheGameGoesOn) {
    HeadlessGame game({.prepare = [](const engine::Folders& folders) {
        std::ofstream(folders.documents / "savedDatav2.json") << R"({"stars": [3, 3)";
        std::ofstream(folders.documents / "settings.json") << "[]";
    }});
    EXPECT_TRUE(game.waitForScene("levelSelect"));
    EXPECT_THAT(game.errors, testing::Contains(testing::HasSubstr("savedDatav2.json")));
}

TEST(StartUp, SkippingTheControlsLeavesThemOnceAndForAll) {
    HeadlessGame game;
    game.host().pressKey("a");
    game.host().wait(500ms);
    game.host().pressKey("back");
    ASSERT_TRUE(game.waitForScene("levelSelect", 600ms));

    game.engine().scenes.gotoScene("creditScreen");
    game.host().wait(5s);
    EXPECT_EQ(game.scene(), "creditScreen");
}

}  // namespace
