/*
 * Plays whole games without a screen to check how they answer the device around them: back and
 * exit keys, suspend and resume, mouse and touch, and tilt. Most tests start from AtLevelSelect,
 * which brings a game to a settled level select. They then send events through the host or
 * straight to the engine, let game time pass, and look at what is shown, at the run state or at
 * what the game has asked of the host. Waits matter throughout, since launches, popups and hints
 * take time to appear or go.
 */
#include <gmock/gmock.h>

#include "playtest/headlessGame.h"
#include "playtest/levelSelectSteps.h"

namespace {

using core::Edition;
using engine::SystemEvent;
using playtest::HeadlessGame;

/// The game on a device, waiting on level select.
struct AtLevelSelect : HeadlessGame {
    // The extra two seconds let the scene settle after it is reported, so that a test's first
    // input doesn't fall into its opening.
    explicit AtLevelSelect(engine::SystemInfo device = {}, shell::Switches switches = {})
        : HeadlessGame({.device = std::move(device), .options = {switches, 1}}) {
        EXPECT_TRUE(waitForScene("levelSelect"));
        host().wait(2s);
    }

    // No time passes between the two events, so whatever a test sees next comes from the return
    // itself.
    void leaveAndComeBack() {
        engine().send(SystemEvent::suspend);
        engine().send(SystemEvent::resume);
    }

    // Needed before a test can click level1, which is on the first world's page.
    void turnToFirstWorld() {
        host().drag({800, 400}, {200, 400}, 6);
        host().wait(2s);
    }
};

TEST(Leaving, TheDesktopAsksFirstAndKeepsClicksOffTheLevels) {
    AtLevelSelect game;
    game.turnToFirstWorld();
    game.host().pressKey("back");
    game.clickOn("level1");
    // Long enough for a launch to show, had the click reached the level beneath the popup.
    game.host().wait(3s);
    EXPECT_TRUE(game.shows("exitPopup"));
    EXPECT_EQ(game.scene(), "levelSelect");

    game.host().pressKey("back");
    game.host().pressKey("back");
    game.host().wait(1s);
    game.host().pressKey("a");
    EXPECT_FALSE(game.shows("exitPopup"));
    EXPECT_FALSE(game.host().requests.exit);

    // The gamepad's way out: one button raises the question and the other confirms it, with no
    // wait in between.
    game.host().pressKey("buttonB");
    game.host().pressKey("buttonA");
    EXPECT_TRUE(game.host().requests.exit);
}

TEST(Leaving, BackIsIgnoredDuringALaunchButEscapeAlwaysQuits) {
    AtLevelSelect game;
    game.turnToFirstWorld();
    game.clickOn("level1");
    // Falls into the launch that the click has just begun. Escape, further down, comes during the
    // same launch and still quits at once.
    game.host().pressKey("back");
    game.host().wait(500ms);
    EXPECT_FALSE(game.shows("exitPopup"));

    game.host().pressKey("escape");
    EXPECT_TRUE(game.host().requests.exit);
}

TEST(Leaving, AGameStickHasItsOwnOverlay) {
    auto device = engine::describeDevice("android");
    // The device is otherwise an ordinary Android one, so the store name alone brings the overlay,
    // which is recognised by its text.
    device.store = "gameStick";
    AtLevelSelect game(device);
    game.host().pressKey("buttonB");
    game.host().wait(1s);
    EXPECT_THAT(game.texts(), testing::Contains("Exit?"));
    EXPECT_TRUE(game.shell().run.isInControllerMode);
}

TEST(Leaving, APhoneAsksInItsOwnLanguage) {
    auto device = engine::describeDevice("android");
    device.language = "fr-CA";
    AtLevelSelect game(device);
    auto& requests = game.host().requests;
    game.host().pressKey("back");
    // An assertion that ends the test, because the lines below reach into the alert.
    ASSERT_TRUE(requests.alert);
    EXPECT_THAT(requests.alert->buttons, testing::ElementsAre("Non", "Oui"));
    EXPECT_FALSE(game.shell().run.isInControllerMode);

    // Cleared so that the 1 expected below counts what the answer caused and nothing from the
    // start of the game.
    requests.immersiveModeCount = 0;
    // Choices count from 1 in the order of the buttons: 1 is "Non", which stays in the game, and 2
    // is "Oui".
    requests.alert->onChoice(1);
    game.host().wait(100ms);
    EXPECT_EQ(requests.immersiveModeCount, 1);
    EXPECT_FALSE(requests.exit);
    requests.alert->onChoice(2);
    EXPECT_TRUE(requests.exit);
}

TEST(Background, SilencesThePhoneAndHintsAtHeadphonesUnlessBackFromAnAdvert) {
    AtLevelSelect game(engine::describeDevice("nook"));
    game.engine().send(SystemEvent::suspend);
    EXPECT_FALSE(game.engine().mixer.isPlaying(1));

    // Set while the game is away, as an advert would leave it. It excuses a single return: the
    // next one, below, shows the hint without the test having cleared the flag.
    game.shell().run.hasShownAd = true;
    game.engine().send(SystemEvent::resume);
    EXPECT_TRUE(game.engine().mixer.isPlaying(1));
    EXPECT_FALSE(game.shows("headphones"));

    game.leaveAndComeBack();
    EXPECT_EQ(game.visible("headphones").at(0)->shownAlpha(), 0.9);
    game.host().wait(2s);
    EXPECT_FALSE(game.shows("headphones"));
    EXPECT_EQ(game.engine().display.stage->alpha, 1);

    AtLevelSelect desktop;
    desktop.leaveAndComeBack();
    EXPECT_FALSE(desktop.shows("headphones"));
}

TEST(Background, TheHintGreetsALaunchStraightIntoLevelSelectButNotOneThroughTheMakersSplash) {
    for (const Edition edition : {Edition::spinner, Edition::ring}) {
        HeadlessGame iphone({.edition = edition, .device = engine::describeDevice("iphone")});
        // Checked straight after construction, before any waiting, so it is the scene that the
        // game starts in.
        EXPECT_EQ(iphone.scene(), "levelSelect");
        EXPECT_TRUE(iphone.shows("headphones"));

        HeadlessGame android({.edition = edition, .device = engine::describeDevice("android")});
        EXPECT_EQ(android.scene(), "brackwillSplash");
        EXPECT_FALSE(android.shows("headphones"));
    }
}

TEST(Background, PausesLevelSelectUntilTheReturnAndARunningLevelForGood) {
    for (const Edition edition : {Edition::spinner, Edition::ring}) {
        HeadlessGame game({.edition = edition, .device = engine::describeDevice("android")});
        ASSERT_TRUE(game.waitForScene("levelSelect"));
        game.engine().send(SystemEvent::suspend);
        EXPECT_TRUE(game.shell().run.isPaused);
        game.engine().send(SystemEvent::resume);
        EXPECT_FALSE(game.shell().run.isPaused);

        playtest::launchLevel(game, 1);
        // The second round suspends a game that is already paused, which must not put a second
        // retry button on top of the first.
        for (int round = 1; round <= 2; ++round) {
            game.engine().send(SystemEvent::suspend);
            game.engine().send(SystemEvent::resume);
            game.host().wait(1s);
            EXPECT_TRUE(game.shell().run.isPaused);
            EXPECT_EQ(game.visible("retry").size(), 1U);
        }
    }
}

TEST(Pointers, AFingerCannotFightAHeldMouseButton) {
    AtLevelSelect game;
    game.turnToFirstWorld();
    // The button stays down while the finger clicks, and the three seconds show that no launch
    // follows. After the release the same click at the same place does launch, so the held button
    // was what stopped it.
    game.engine().send(engine::MouseEvent{true});
    const engine::Vec2 level = game.visible("level1").at(0)->localToContent();
    game.host().click(level, engine::PointerSource::finger);
    game.host().wait(3s);
    EXPECT_EQ(game.scene(), "levelSelect");

    game.engine().send(engine::MouseEvent{false});
    game.host().step();
    game.host().click(level, engine::PointerSource::finger);
    EXPECT_TRUE(game.waitForScene("gameWhirrel"));
}

TEST(Pointers, AVideoBuildsHandFollowsTheTouch) {
    AtLevelSelect game(engine::describeDevice("simulator"), {.isVideoBuild = true});
    const int touch = game.host().press({300, 200});
    game.host().wait(100ms);
    EXPECT_EQ(game.visible("videoTouchHand").at(0)->contentBounds().min, (engine::Vec2{300, 200}));
    game.host().release(touch);
    game.host().wait(500ms);
    EXPECT_FALSE(game.shows("videoTouchHand"));
}

TEST(Tilt, ShiftsTheLevelsUntilTheNewAngleBecomesLevel) {
    AtLevelSelect game(engine::describeDevice("iphone"));
    game.turnToFirstWorld();
    game.host().wait(5s);
    const auto level = game.visible("level1").at(0);
    const double restX = level->localToContent().x;
    // Sends the readings in one go and steps once, then returns how far the level has moved from
    // its resting place. Calls add up, as the device never returns to its old angle.
    const auto holdFor = [&](int readings) {
        for (int i = 0; i < readings; ++i) game.engine().send(engine::AccelerometerEvent{{0, 0.5}});
        game.host().step();
        return level->localToContent().x - restX;
    };

    // One reading moves the level by 0.6 x 153.6 x 0.5 = 46.08 to the left. After 5000 more of the
    // same, that angle counts as level and the shift is gone.
    EXPECT_NEAR(holdFor(1), -0.6 * 153.6 * 0.5, 0.2);
    EXPECT_NEAR(holdFor(5000), 0, 0.2);
}

}  // namespace
