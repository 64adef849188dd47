/*
 * Works the settings screen with mouse, fingers, keys and stick, and checks the outcome on screen,
 * in the live data and after a restart. It also covers the reset box, which can wipe progress, and
 * the hidden gestures that unlock levels. The tests share a visit that names the settings scene to
 * its base and adds readers for the data and the choices shown. A restart leaves that screen, so
 * tests that look at it again call open first, while those that need only the saved data read it
 * at once.
 */
#include <gmock/gmock.h>

#include "support/menuVisit.h"
#include "support/recordingAnalytics.h"

namespace {

using core::Edition;
using engine::describeDevice;
using engine::Vec2;
using testing::Contains;

// The readers ask the shell anew at each call, so they hold nothing over from before a restart.
struct SettingsVisit : support::MenuVisit {
    explicit SettingsVisit(playtest::GameSetup setup = {})
        : MenuVisit(shell::sceneNames::settingsScreen, std::move(setup)) {}

    const core::Settings& settings() { return shell().data.settings; }
    const core::Progress& progress() { return shell().data.progress; }
    // The chosen picture of a pair is the one at full alpha. When no such picture is visible, at
    // throws, so a missing one isn't taken for one not chosen.
    bool isChosen(std::string_view picture) { return visible(picture).at(0)->shownAlpha() == 1; }
    bool showsVignette() { return shows(shell().platform.vigImage); }

    // Presses at the first point, which must exist, then jumps from point to point with no moves
    // between. The loop's first move goes to the pressed point itself and so covers no distance.
    void dragThrough(std::initializer_list<Vec2> points) {
        const int touch = host().press(*points.begin());
        for (const Vec2 point : points) host().move(touch, point);
        host().release(touch);
    }
};

core::Progress sixStars() {
    core::Progress progress;
    progress.unlockedLevels[1] = true;
    // Two levels with three stars each make the 6 that the reset box shows next to Keep Data.
    progress.starsEarned[1] = progress.starsEarned[2] = 3;
    return progress;
}

TEST(Settings, EveryChoiceMadeWithTheMouseShowsAndSurvivesARestart) {
    for (const Edition edition : {Edition::spinner, Edition::ring}) {
        const bool isRing = edition == Edition::ring;
        // The fourth pair depends on the edition: ring has the vignette, spinner has vibration.
        const std::array<std::string, 4> pairs{"right", "sparks", "notes", isRing ? "vignette" : "vibrate"};
        SettingsVisit game({.edition = edition});
        for (const std::string& pair : pairs) {
            EXPECT_TRUE(game.isChosen(pair + "On")) << pair;
            game.clickOn(pair + "Off");
            EXPECT_FALSE(game.isChosen(pair + "On")) << pair;
        }
        // Ring has just switched its vignette off, while spinner has no such choice here and still
        // shows it.
        EXPECT_EQ(game.showsVignette(), !isRing);
        EXPECT_EQ(game.engine().mixer.playback(2)->sound->path, "audio/Android/button.ogg");

        game.restart();
        game.open();
        // Compares the whole struct, so a setting not named here has to keep its default.
        // Vibration is checked apart because it is stored with the progress.
        EXPECT_EQ(game.settings(),
                  (core::Settings{
                      .vigIsOn = !isRing, .canShowSparks = false, .canDisplayNotes = false, .rightHanded = false}));
        EXPECT_EQ(game.progress().canVibrate, isRing);
        for (const std::string& pair : pairs) EXPECT_TRUE(game.isChosen(pair + "Off")) << pair;
    }
}

TEST(Settings, TheLevelsAreMirroredOnlyWhenTheHandChanges) {
    SettingsVisit game;
    const auto& level = game.shell().data.catalogue.levelDefv2[1];
    // A copy, unlike the reference above it, so it keeps the levels as they were before any click.
    const auto rightHanded = level;
    game.clickOn("rightOff");
    // If each click mirrored the levels, this second one would undo the first and the check below
    // would find them equal.
    game.clickOn("rightOff");
    EXPECT_FALSE(level == rightHanded);
    game.clickOn("rightOn");
    EXPECT_TRUE(level == rightHanded);
}

TEST(Settings, APhoneWithoutAVibratorHasAnEmptyFourthCell) {
    for (const bool hasVibrator : {true, false}) {
        playtest::GameSetup setup{.device = describeDevice("android")};
        setup.device.hasVibrator = hasVibrator;
        SettingsVisit game(setup);
        EXPECT_EQ(game.shows("vibrateOn"), hasVibrator);
        // The caption has to go along with the picture, or the cell would not be empty.
        EXPECT_EQ(std::ranges::count(game.texts(), "VIBRATION"), hasVibrator ? 1 : 0);
    }
}

TEST(Settings, TheKnobStopsAtTheEndsAndIsSavedAndReportedWhenLetGo) {
    playtest::GameSetup setup{.edition = Edition::ring, .device = describeDevice("android")};
    const auto analytics = support::recordAnalytics(setup.options);
    SettingsVisit game(setup);
    EXPECT_THAT(analytics->names(), Contains("Entered SETTINGS screen"));

    // Both x values lie beyond the ends of the track, so the rating must stop at 1 and at 0.1.
    for (const auto& [x, rating] : {std::pair{1000.0, 1.0}, {60.0, 0.1}}) {
        game.dragThrough({game.centreOf("sliderKnob"), {x, 700}});
        EXPECT_EQ(game.settings().difficultyRating, rating);
    }
    game.dragThrough({game.centreOf("sliderKnob"), {384, 550}});
    // The report is rounded to tenths while the saved rating isn't. The numbers fit a track from x
    // 256 to 768: at 384 the knob is a quarter along, and 0.1 + 0.9 * 0.25 gives 0.325, reported
    // as 0.3.
    EXPECT_EQ(analytics->events.back(), (services::AnalyticsEvent{"Set Difficulty", {{"difficulty", 0.3}}}));

    game.restart();
    game.open();
    EXPECT_DOUBLE_EQ(game.settings().difficultyRating, 0.325);
    EXPECT_NEAR(game.centreOf("sliderKnob").x, 384, 1e-6);
}

TEST(Settings, TheBackButtonWaitsUntilTheKnobIsLetGo) {
    SettingsVisit game({.device = describeDevice("simulator")});  // takes several fingers
    const auto finger = engine::PointerSource::finger;
    const int onKnob = game.host().press(game.centreOf("sliderKnob"), finger);
    // The same tap is made twice: ignored while the first finger holds the knob, obeyed once it
    // has let go.
    game.host().click(game.centreOf("backButton"), finger);
    EXPECT_EQ(game.scene(), "settingsScreen");
    game.host().release(onKnob);
    game.host().click(game.centreOf("backButton"), finger);
    EXPECT_EQ(game.scene(), "levelSelect");
}

TEST(Settings, KeysMoveTheHandAndChangeWhatItPasses) {
    SettingsVisit game({.edition = Edition::ring});
    // The hand stays hidden until a key is used.
    EXPECT_FALSE(game.shows("focusHand"));
    game.type({"up", "right", "right", "up", "left"});
    EXPECT_EQ(game.visible("focusHand").at(0)->position, game.centreOf("notesOff"));
    game.type({"up", "center", "up"});
    game.host().pressKey("a");
    game.host().pressKey("a");  // too soon after the first
    game.host().wait(300ms);
    game.type({"down", "down", "down", "down", "left", "center"});
    EXPECT_EQ(game.scene(), "levelSelect");

    game.restart();
    // Starting from 0.7, the knob has moved six 512ths of the 0.9 between its lowest and highest
    // rating, to about 0.7105.
    EXPECT_NEAR(game.settings().difficultyRating, 0.7 + 0.9 * 6 / 512, 1e-9);
    EXPECT_FALSE(game.settings().canDisplayNotes || game.settings().rightHanded || game.settings().vigIsOn);
}

TEST(Settings, AStickHeldWhileLeavingIsNotStillHeldOnTheNextVisit) {
    SettingsVisit game;
    const auto pushStick = [&](int axis, double value, engine::Millis time) {
        game.engine().send(engine::AxisEvent{.axis = axis, .value = value});
        game.host().wait(time);
    };
    // Pushes one axis and lets it go, then holds the other until the rating has run up to its end.
    pushStick(2, -1, 200ms);
    pushStick(2, 0, 100ms);
    pushStick(1, 1, 1100ms);
    EXPECT_EQ(game.settings().difficultyRating, 1);

    game.type({"buttonB"});
    // The stick is let go only after the button has begun the way out, so the screen is left with
    // the push still on.
    pushStick(1, 0, 100ms);
    game.open();
    // Gives a push carried over from the last visit time to act. The centre key then has to leave
    // the screen, which it can't do if the focus has strayed from the back button.
    game.host().wait(300ms);
    game.type({"center"});
    EXPECT_EQ(game.scene(), "levelSelect");
}

TEST(Settings, TheMarkersBobOnlyWhileTheScreenIsShownAndGoOnFromWhereTheyWereLeft) {
    SettingsVisit game;
    const auto heights = [&] {
        return std::pair(game.visible("easyMarker").at(0)->position.y, game.visible("hardMarker").at(0)->position.y);
    };
    const auto shown = heights();
    game.host().step();
    // Each marker is checked by itself, so one that stands still can't hide behind the other.
    EXPECT_NE(heights().first, shown.first);
    EXPECT_NE(heights().second, shown.second);

    game.host().pressKey("buttonB");
    game.host().step();
    // Taken one step after the key, when the screen is already on its way out. Both later
    // comparisons use these heights.
    const auto left = heights();
    game.host().wait(300ms);
    EXPECT_EQ(heights(), left) << "still as the screen fades out";

    ASSERT_TRUE(game.returnsToLevelSelect());
    game.shell().run.toGame = false;
    // Goes to the scene directly with a slow fade, so that the markers can be looked at before the
    // screen is fully in.
    game.engine().scenes.gotoScene(shell::sceneNames::settingsScreen, engine::crossFade(700ms));
    game.host().step(3);
    EXPECT_EQ(heights(), left) << "as the next visit fades in";
    ASSERT_TRUE(game.waitForScene(shell::sceneNames::settingsScreen));
    game.host().step();
    EXPECT_NE(heights(), left);
}

TEST(ResetBox, NothingButAWholePressOnTheResetPanelLosesProgress) {
    SettingsVisit game({.progress = sixStars()});
    const Vec2 reset{768, 384};
    const Vec2 keep{256, 384};
    const Vec2 option = game.centreOf("sparksOff");
    const Vec2 back = game.centreOf("backButton");
    // A press must both begin and end on the reset panel, so the last two drags, which cross
    // between the panels, count as no reset. The option and the back button lie under the box, and
    // a click there closes it without reaching them.
    for (const auto& [from, to] :
         {std::pair{keep, keep}, {option, option}, {back, back}, {keep, reset}, {reset, keep}}) {
        game.clickOn("deleteButton");
        EXPECT_THAT(game.texts(), testing::IsSupersetOf({"6", "Keep Data", "0", "Reset Data"}));
        game.host().drag(from, to, 3);
        EXPECT_FALSE(game.shows("resetBox"));
    }
    EXPECT_EQ(game.progress().totalFullBars, 6);
    EXPECT_TRUE(game.settings().canShowSparks);

    game.clickOn("deleteButton");
    game.type({"up", "center"});  // the focus has followed the mouse into the box, on to Keep
    EXPECT_FALSE(game.shows("resetBox"));
    EXPECT_EQ(game.progress().totalFullBars, 6);
    EXPECT_EQ(game.scene(), "settingsScreen");
}

TEST(ResetBox, AResetFromAGeneratedWorldComesBackOnLevelOneAndKeepsTheSettings) {
    core::Progress veteran;
    // Forty levels with three stars each, which takes the player past the 32 levels that the debug
    // cheat fills below.
    veteran.starsEarned = core::Numbered<int>(40, 3);
    for (const bool usesKeys : {false, true}) {
        SettingsVisit game({.progress = veteran, .settings = core::Settings{.rightHanded = false}});
        // Refers to the live state, so it is used only up to the restart.
        shell::RunState& run = game.shell().run;
        run.levelNumber = 40;
        run.pageRowNumber = 1;
        // Both ways do the same three things: open the box, press its reset panel and leave by the
        // back button.
        if (usesKeys) {
            game.type({"right", "center", "right", "center", "left", "center"});
        } else {
            for (const char* name : {"deleteButton", "resetPanel", "backButton"}) game.clickOn(name);
        }
        ASSERT_TRUE(game.returnsToLevelSelect());
        game.host().wait(1s);
        EXPECT_EQ(run.levelNumber, 1);
        EXPECT_TRUE(game.shows("level1"));
        EXPECT_FALSE(game.shows("earnedStar"));

        game.restart();
        EXPECT_EQ(game.progress().totalFullBars, 0);
        EXPECT_FALSE(game.settings().rightHanded);
    }
}

TEST(HiddenGestures, ATripAlongTheTopTogglesCheatModeAndThenATouchDoesUntilTheNextVisit) {
    SettingsVisit game({.outputs = {.pixels = {1024, 768}}});
    // A reference to the live flag, so each check reads its present value.
    const bool& isCheating = game.shell().run.isDebugUnlock;
    const Vec2 corner{20, 20};
    // Turning back at 800 is too short a trip, while the one to 1000 below is long enough.
    game.dragThrough({corner, {800, 20}, corner});
    game.dragThrough({{1000, 750}, {20, 750}, {1000, 750}});  // the debug builds' gesture
    EXPECT_FALSE(isCheating);

    game.dragThrough({corner, {1000, 20}, corner});
    EXPECT_TRUE(isCheating);
    EXPECT_THAT(game.texts(), Contains("Cheat mode unlocked."));
    // Once the trip has been made, a touch alone switches the mode, here off again.
    game.host().click(corner);
    EXPECT_FALSE(isCheating);

    game.clickOn("backButton");
    game.open();
    // On a new visit the same touch does nothing, as the trip has to be made again first.
    game.host().click(corner);
    EXPECT_FALSE(isCheating);
}

TEST(HiddenGestures, InADebugBuildATripAlongTheBottomUnlocksEveryLevel) {
    for (const char* appName : {"whirrel-debug", "tumbaloo-debug"}) {
        playtest::GameSetup setup{.device = describeDevice("android"), .outputs = {.pixels = {1024, 768}}};
        setup.device.appName = appName;
        SettingsVisit game(setup);
        game.dragThrough({{1000, 750}, {20, 750}, {1000, 750}});
        game.clickOn("deleteButton");
        // Three stars on each of 32 levels make 96. The reset box is opened because it shows the
        // total.
        EXPECT_THAT(game.texts(), testing::IsSupersetOf({"96", "debug cheat - unlocking all levels"}));

        game.restart();
        EXPECT_EQ(game.progress().totalFullBars, 96);
        EXPECT_EQ(game.progress().unlockedLevels[32], true) << appName;
    }
}

}  // namespace
