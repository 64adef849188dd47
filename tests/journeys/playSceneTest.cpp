/*
 * Plays levels in a headless game and checks pausing, the star time bar, targets, layout and
 * spinner input. PlayVisit opens a level in its constructor and waits for the fade-in; tests that
 * must change the level data or need another level build a HeadlessGame and launch it themselves.
 * Fingers, keys and sticks go in through the host or the engine, or a SimulatedPlayer plays on to
 * a given section. The results are read from the play state, the shell and the nodes on the stage,
 * frame by frame where speed matters.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/utils.h"
#include "play/playScene.h"
#include "playtest/levelSelectSteps.h"
#include "playtest/simulatedPlayer.h"
#include "support/recordingAnalytics.h"

namespace {

using engine::KeyEvent;
using engine::KeyPhase;
using engine::Millis;
using engine::Vec2;
using playtest::HeadlessGame;
using testing::ElementsAre;

// The level number that analytics events report as "05".
constexpr int level = 5;

// The cast to a reference throws if the current scene is not the play scene, so call this only
// while a level is on. It asks for the current scene each time, so it does not go stale when the
// scene is replaced.
const play::PlayState& playStateOf(HeadlessGame& game) {
    return dynamic_cast<const play::PlayScene&>(*game.engine().scenes.currentScene()).playState();
}

/// A level on the screen, reached as a player reaches it.
struct PlayVisit : HeadlessGame {
    // The progress has to be in the setup before the base class builds its game, which is why a
    // static function prepares it.
    explicit PlayVisit(playtest::GameSetup setup = {}) : HeadlessGame(withProgress(std::move(setup))) {
        playtest::launchLevel(*this, level);
        host().wait(600ms);  // until it has faded in
    }

    // Replaces any progress that the caller put in the setup, so the level launched in the
    // constructor is open in every visit.
    static playtest::GameSetup withProgress(playtest::GameSetup setup) {
        setup.progress = playtest::progressOpenTo(level);
        return setup;
    }

    [[nodiscard]] const play::PlayState& playState() { return playStateOf(*this); }
    [[nodiscard]] bool isPaused() { return shell().run.isPaused; }
    [[nodiscard]] double handX() { return visible("pauseHand").at(0)->position.x; }
    engine::Node& spinner() { return *visible("spinner").at(0); }

    /// How long the play scene stays on the screen from now.
    Millis timeUntilLevelSelect() {
        // Read from the game's clock, so the result does not depend on how fast the test runs.
        const Millis start = engine().clock.now();
        // An EXPECT lets the function go on and return the time even when level select never
        // comes.
        EXPECT_TRUE(waitForScene("levelSelect"));
        return engine().clock.now() - start;
    }
};

// The hand's x for retry: 512 - 337.92 - 133.65 = 40.43, a centre less half of 267.3.
constexpr double retryX = 512 - 0.33 * 1024 - 267.3 / 2;
// The hand's x for leaving, worked out the same way: 512 + 204.8 - 133.65 = 583.15.
constexpr double menuX = 512 + 0.2 * 1024 - 267.3 / 2;

// Both editions pause alike, but only Tumbaloo on a phone sends the play scene's events anywhere.
TEST(PauseKeys, PauseOnceAPressPickWhatTheHandPointsAtAndLogEachWayOut) {
    playtest::GameSetup setup{.edition = core::Edition::ring, .device = engine::describeDevice("android")};
    // Puts the recorder into the options, so it must run before the game is built from the setup.
    const auto analytics = support::recordAnalytics(setup.options);
    PlayVisit game(setup);

    game.host().pressKey("back");
    ASSERT_TRUE(game.isPaused());
    EXPECT_FALSE(game.shell().run.isInControllerMode);  // a phone's own key
    game.host().pressKey("back");
    // Lets the overlay fade out before the next key is sent.
    game.host().wait(300ms);
    EXPECT_FALSE(game.isPaused());

    // A held key acts once, however often it repeats.
    for (int repeat = 0; repeat < 3; ++repeat) {
        // Sends downs without an up in between, which is how a held key that repeats looks to the
        // game.
        game.engine().send(KeyEvent{"buttonStart", KeyPhase::down});
        game.host().step();
    }
    EXPECT_TRUE(game.isPaused());
    EXPECT_TRUE(game.shell().run.isInControllerMode);
    // The key has to come up before a later press of it can count as a new one.
    game.engine().send(KeyEvent{"buttonStart", KeyPhase::up});

    // The remote's middle key picks what the hand points at.
    game.host().pressKey("left");
    EXPECT_DOUBLE_EQ(game.handX(), retryX);
    game.host().pressKey("center");
    // The retry is seen after one frame, in the same scene and no longer paused.
    game.host().step();
    EXPECT_FALSE(game.isPaused());
    EXPECT_EQ(game.scene(), "game");

    // This time the hand is not moved, and where it starts the middle key leaves the level.
    game.host().pressKey("buttonStart");
    game.host().pressKey("center");
    EXPECT_NEAR(game.timeUntilLevelSelect().count(), 1000, 50);  // the fade, then the cross-fade

    playtest::launchLevel(game, level);
    // The level number is written with two digits, so level 5 is "05".
    const services::EventParameters levelFive{{"levelNumber", "05"}};
    std::vector<services::AnalyticsEvent> played = analytics->events;
    // Looks for "evel" so that both "level" and "Level" match, and drops the other events without
    // changing the order.
    std::erase_if(played, [](const auto& event) { return event.name.find("evel") == std::string::npos; });
    // One event for each launch, one for the retry and one for leaving, in that order. The pause
    // that was simply resumed adds nothing to this list.
    EXPECT_THAT(played, ElementsAre(services::AnalyticsEvent{"Started level ", levelFive},
                                    services::AnalyticsEvent{"Restarted level ", levelFive},
                                    services::AnalyticsEvent{"Quit Level", levelFive},
                                    services::AnalyticsEvent{"Started level ", levelFive}));
}

TEST(Pause, LetsGoOfASpinnerStopsTheClocksAndResumesWithTheSpinnerCoasting) {
    PlayVisit game;
    engine::HeadlessHost& host = game.host();
    const Vec2 centre = game.spinner().position;
    Vec2 point = centre + Vec2{0, -150};
    // The finger lands 150 straight above the centre, as y grows downwards; that is the angle of
    // -90 degrees from which the loop goes on.
    const int finger = host.press(point, engine::PointerSource::finger);
    for (int frame = 1; frame <= 20; ++frame) {
        // Each frame moves the finger 12 degrees round the centre, from -78 in the first to 150 in
        // the twentieth.
        point = centre + engine::direction(engine::toRadians(-90 + 12.0 * frame)) * 150.0;
        host.move(finger, point);
        host.step();
    }
    host.wait(1s);
    // The play clock must have started, or finding it unchanged during the pause would prove
    // nothing.
    ASSERT_GT(game.playState().timePlayed, 0);

    host.pressKey("buttonStart");
    ASSERT_TRUE(game.isPaused());
    // These three are copied before the wait, and two seconds of pause must leave each of them
    // exactly as it was.
    const double rotation = game.spinner().rotation;
    const double timePlayed = game.playState().timePlayed;
    const double tutorialTime = game.playState().tutorialTime;
    host.wait(2s);
    EXPECT_EQ(game.spinner().rotation, rotation);
    EXPECT_EQ(game.playState().timePlayed, timePlayed);
    EXPECT_EQ(game.playState().tutorialTime, tutorialTime);

    // It keeps its speed, and runs down by friction alone: the finger that is still down no longer drives it.
    host.pressKey("buttonStart");
    std::vector<double> turns;
    for (int frame = 0; frame < 3; ++frame) {
        const double before = game.spinner().rotation;
        // Takes up the circle at 150 degrees, where the finger stopped before the pause, and goes
        // on at the same 12 degrees a frame.
        point = centre + engine::direction(engine::toRadians(150 + 12.0 * frame)) * 150.0;
        host.move(finger, point);
        host.step();
        turns.push_back(game.spinner().rotation - before);
    }
    EXPECT_GT(turns[0], 1);
    // Friction takes a fixed 0.02 degrees a frame from the speed, so turns of 5, 4.98 and 4.96
    // would pass. A finger that still drove the spinner would break this even fall.
    EXPECT_NEAR(turns[0] - turns[1], 0.02, 1e-9);
    EXPECT_NEAR(turns[1] - turns[2], 0.02, 1e-9);
    // The finger is lifted only now, because the frames above need it to be down.
    host.release(finger);
    host.wait(1s);
    EXPECT_GT(game.playState().timePlayed, timePlayed);
}

TEST(Pause, RetryStartsAgainAtOnceWhileLeavingByKeyLetsTheSpinnersRunAndTheButtonStopsThem) {
    PlayVisit game({.device = engine::describeDevice("android")});
    engine::HeadlessHost& host = game.host();
    // A quarter turn, from above the centre to its right, and a release two frames later leave the
    // spinner coasting.
    const int finger = host.press(game.spinner().position + Vec2{0, -150}, engine::PointerSource::finger);
    host.move(finger, game.spinner().position + Vec2{150, 0});
    host.step(2);
    host.release(finger);
    host.wait(1s);

    // A phone's back key points the hand at leave. At resume the hand goes at once, while the overlay fades.
    host.pressKey("back");
    EXPECT_DOUBLE_EQ(game.handX(), menuX);
    host.pressKey("back");
    EXPECT_TRUE(game.shows("retry"));
    EXPECT_FALSE(game.shows("pauseHand"));
    // The overlay has to be gone before the next press pauses again.
    host.wait(300ms);
    host.pressKey("back");
    host.pressKey("left");
    EXPECT_DOUBLE_EQ(game.handX(), retryX);
    host.pressKey("buttonA");
    // One frame after the retry, the level stands as at its start: two spinners at rest, no time
    // played and the first section.
    host.step();
    EXPECT_EQ(game.visible("spinner").size(), 2);  // and none flying off
    EXPECT_EQ(game.spinner().rotation, 0);
    EXPECT_EQ(game.playState().timePlayed, 0);
    EXPECT_EQ(game.playState().subLevel, 1);

    // The first round leaves the level that was just retried. It ends in level select, so the
    // second round has to launch the level again.
    for (const bool isByKey : {true, false}) {
        if (!isByKey) {
            playtest::launchLevel(game, level);
            host.wait(600ms);
        }
        const int spin = host.press(game.spinner().position + Vec2{0, -150}, engine::PointerSource::finger);
        host.move(spin, game.spinner().position + Vec2{150, 0});
        host.step(2);
        host.release(spin);

        // Paused with this key, the hand points at leaving, so buttonA picks the same way out that
        // the other round clicks.
        host.pressKey("buttonStart");
        if (isByKey) {
            host.pressKey("buttonA");
        } else {
            game.clickOn("ls");
        }
        const double rotation = game.spinner().rotation;
        host.wait(200ms);
        // The spinners must go on turning after the key and stand still after the button.
        EXPECT_EQ(game.spinner().rotation != rotation, isByKey);
        // The 200 ms already waited belong to the way out: by key it takes 1000 ms in all, as in
        // the test of the pause keys, and by button 1500.
        EXPECT_NEAR(game.timeUntilLevelSelect().count(), isByKey ? 800 : 1300, 50);
    }
}

TEST(StarTimeBar, RunsFromTheFirstTouchAndDimsEachStarOnceItsWindowHasClosed) {
    PlayVisit game;
    engine::HeadlessHost& host = game.host();
    const shell::TimeBar& bar = game.shell().timeBar;
    // Holds this level's limits in seconds of play; the second window begins where the first one
    // ends.
    const levels::ScoreTimes times = game.shell().data.progression.scoreTimes[level];
    const auto starsAlpha = [&](int stars) { return bar.timerBarStars[stars]->alpha; };
    const auto waitForPlayTime = [&](double seconds) {
        // Waits for the exact value, so the play clock has to land on each limit that is asked
        // for. If it fails, the ASSERT leaves this lambda and not the test.
        ASSERT_TRUE(host.waitUntil([&] { return game.playState().timePlayed == seconds; }, 200s));
    };

    // A second without a touch must leave the bar full, since its time runs from the first touch.
    host.wait(1s);
    EXPECT_EQ(bar.timeBarOverlay->scale.x, 1);
    host.click(game.spinner().position, engine::PointerSource::finger);

    // At the limit itself all three stars are still lit. The overlay has almost run out, and the
    // segment for two stars has not begun.
    waitForPlayTime(times.first);
    EXPECT_EQ(starsAlpha(3), 1);
    EXPECT_GT(bar.timeBarOverlay->alpha, 0);
    EXPECT_LT(bar.timeBarOverlay->scale.x, 0.05);
    EXPECT_EQ(bar.timeBar->scale.x, 1);

    // The window closes half a second after its limit, and the 300 ms give the star time to dim to
    // 0.3.
    waitForPlayTime(times.first + 0.5);
    host.wait(300ms);
    EXPECT_EQ(bar.timeBarOverlay->alpha, 0);
    EXPECT_DOUBLE_EQ(starsAlpha(3), 0.3);
    EXPECT_EQ(starsAlpha(2), 1);
    // The second segment started when the first window closed, so 0.3 s of it are used: a window
    // of 10 s would leave 0.97.
    EXPECT_NEAR(bar.timeBar->scale.x, 1 - 0.3 / times.second, 0.02);

    waitForPlayTime(times.first + times.second);
    EXPECT_EQ(starsAlpha(2), 1);  // although this time earns one star
    waitForPlayTime(times.first + times.second + 0.5);
    host.wait(300ms);
    EXPECT_DOUBLE_EQ(starsAlpha(2), 0.3);
    EXPECT_EQ(bar.timeBar->alpha, 0);
    EXPECT_EQ(starsAlpha(1), 1);
    // The last segment stays full, as one star remains to be earned however long play lasts.
    EXPECT_EQ(bar.timerBarOneStar->scale.x, 1);

    // The next go starts with every star lit and every segment full.
    host.pressKey("buttonStart");
    game.clickOn("ls");
    ASSERT_TRUE(game.waitForScene("levelSelect"));
    playtest::launchLevel(game, level);
    // The stars are counted from 1, so the index is the number of stars that each one stands for.
    for (int stars = 1; stars <= core::maxStars; ++stars) EXPECT_EQ(starsAlpha(stars), 1);
    for (const auto& segment : {bar.timerBarOneStar, bar.timeBar, bar.timeBarOverlay}) {
        EXPECT_EQ(segment->scale.x, 1);
        EXPECT_EQ(segment->alpha, 1);
    }
}

TEST(Targets, AFadedNextTargetDotStaysWhereItStoodAndKeepsItsRowsNameHidden) {
    HeadlessGame game({.progress = playtest::progressOpenTo(level)});
    // The left side's second target on row 3, which a dot points to, and then two sections with no target there.
    constexpr int dotRow = 3;
    // A reference into the game's own catalogue. The changes must be made before the level is
    // launched, which rules out PlayVisit here.
    auto& sections = game.shell().data.catalogue.levelDefv2[level].targetData;
    // The highest section changed below is number 4.
    ASSERT_GT(sections.size(), 4);
    // Also clears the sustained notes, so that no held note can keep a side busy in a section
    // without a target.
    const auto aim = [&](int section, std::optional<int> left, std::optional<int> right) {
        sections[section].target = {left, right};
        sections[section].sustain = {};
    };
    aim(1, 1, std::nullopt);
    aim(2, dotRow, std::nullopt);
    aim(3, std::nullopt, 4);
    aim(4, std::nullopt, 5);
    playtest::launchLevel(game, level);
    const auto onTheLeft = [&](const std::string& name) {
        std::vector<engine::Node*> nodes;
        // Searches the whole stage and not just what is visible, because the row's label is
        // expected there with an alpha of 0.
        for (const auto& node : game.engine().display.stage->findAll(name)) {
            if (node->contentBounds().centre().x < shell::contentCentre.x) nodes.push_back(node.get());
        }
        return nodes;
    };

    playtest::SimulatedPlayer player(game);
    ASSERT_TRUE(player.playUntil([&] { return playStateOf(game).subLevel == 3; }));
    // One more frame lets the new section take effect before the nodes are read.
    player.playFrame();
    const auto label = onTheLeft(fmt::format("rowLabel{}", dotRow));
    ASSERT_EQ(label.size(), 1);
    EXPECT_EQ(label[0]->alpha, 0);
    const auto dot = onTheLeft("nextTargetDot");
    ASSERT_EQ(dot.size(), 1);
    EXPECT_NEAR(dot[0]->contentBounds().centre().y, label[0]->contentBounds().centre().y, 10);  // on its row
}

TEST(Targets, ASideWithoutATargetYetDimsItsSpinnerButNotItsLineUntilItLosesOne) {
    constexpr int lateEntry = 8;  // the right hand comes in after four sections, and the left then holds its note
    HeadlessGame game({.progress = playtest::progressOpenTo(lateEntry)});
    playtest::launchLevel(game, lateEntry);
    const auto& sections = game.shell().data.catalogue.levelDefv2[lateEntry].targetData;
    // Guards what the test needs from the level data: at first the left side has a target and the
    // right side has none.
    ASSERT_TRUE(sections[1].target.left && !sections[1].target.right);
    // Finds the first section where this is turned round, with a target on the right and none on
    // the left.
    const auto swap = std::ranges::find_if(
        sections, [](const levels::LevelSection& section) { return section.target.right && !section.target.left; });
    ASSERT_NE(swap, sections.end());
    const auto alphas = [&game](std::string_view name) {  // left, then right
        // Both places start at 0, so a side whose node is not visible fails the comparison instead
        // of passing unseen.
        std::vector<double> alpha(2);
        for (const auto& node : game.visible(name)) {
            alpha.at(node->contentBounds().centre().x < shell::contentCentre.x ? 0 : 1) = node->alpha;
        }
        return alpha;
    };

    game.host().wait(600ms);
    // The side that has had no target yet shows a dim spinner, while its line keeps its full
    // strength.
    EXPECT_THAT(alphas("spinner"), ElementsAre(1, 0.5));
    EXPECT_THAT(alphas("speedLine"), ElementsAre(1, 1));

    playtest::SimulatedPlayer player(game);
    // The wait is for the number one past the index found: a swap at index 5 is checked when
    // subLevel is 6.
    const int section = static_cast<int>(swap - sections.begin()) + 1;
    ASSERT_TRUE(player.playUntil([&] { return playStateOf(game).subLevel == section; }));
    player.playFrame();
    // Now the left side has lost its target, and both its spinner and its line are dim.
    EXPECT_THAT(alphas("spinner"), ElementsAre(0.5, 1));
    EXPECT_THAT(alphas("speedLine"), ElementsAre(0.5, 1));
}

TEST(PlayLayout, SectionDotsWrapAfterTwelveAndAResizeRestoresTheVignetteAndFollowsTheEdges) {
    constexpr int longLevel = 8;  // of 13 sections
    for (const bool vigIsOn : {true, false}) {
        HeadlessGame game(
            {.progress = playtest::progressOpenTo(longLevel), .settings = core::Settings{.vigIsOn = vigIsOn}});
        playtest::launchLevel(game, longLevel);
        game.host().wait(600ms);
        ASSERT_EQ(game.shell().data.catalogue.levelDefv2[longLevel].targetData.size(), 13);

        const auto dotsAt = [&game] {
            std::vector<Vec2> places;
            // Converted to content coordinates, so that the places can be compared with the
            // visible edges whatever the dots are grouped in.
            for (const auto& dot : game.visible("sectionDotBack")) places.push_back(dot->localToContent());
            return places;
        };
        const double left = game.shell().geometry.getMinVisX();
        std::vector<Vec2> places = dotsAt();
        ASSERT_EQ(places.size(), 13);
        EXPECT_EQ(places[0], (Vec2{left + 25, 75}));
        // The twelfth dot is 25 + 11 * 30 = 355 from the left edge; the thirteenth goes back to
        // 25, and 30 further down.
        EXPECT_EQ(places[11], (Vec2{left + 25 + 11 * 30, 75}));
        EXPECT_EQ(places[12], (Vec2{left + 25, 105}));

        playtest::SimulatedPlayer player(game);
        ASSERT_TRUE(player.playUntil([&game] { return playStateOf(game).subLevel > 1; }));
        const std::string& vignetteName = game.shell().platform.vigImage;
        // Looked up on the whole stage, because in the round with the setting off the vignette is
        // there but does not show.
        const auto vignette = game.engine().display.stage->findAll(vignetteName).at(0);
        game.host().wait(300ms);
        // Passing a section has raised the vignette above its resting strength, so the resize has
        // something to put back.
        EXPECT_GT(vignette->alpha, 0.3);

        game.engine().resize({1680, 720});
        game.host().step();
        const shell::Geometry& geometry = game.shell().geometry;
        EXPECT_EQ(game.shows(vignetteName), vigIsOn);
        // The resize sets the strength to 0.3 whether or not the vignette shows, and stretches it
        // over the new screen.
        EXPECT_DOUBLE_EQ(vignette->alpha, 0.3);
        EXPECT_EQ(vignette->contentBounds().size(), geometry.screenSize());
        EXPECT_EQ(dotsAt().at(12), (Vec2{geometry.getMinVisX() + 25, 105}));
        EXPECT_EQ(game.visible("pauseButton").at(0)->contentBounds().max.x, geometry.getMaxVisX() - 10);

        // The pause screen covers the whole visible screen through a resize as well.
        game.clickOn("pauseButton");
        game.engine().resize({1280, 960});
        game.host().step();
        EXPECT_EQ(game.visible("screen").at(0)->contentBounds().size(), geometry.screenSize());
    }
}

TEST(PlayLayout, ADebugBuildNamesTheKeyTheHeldNotesAndTheSoundingChord) {
    const auto isDebugText = [](const std::string& text) { return text.starts_with("Key: "); };
    // An ordinary visit shows no such text, so the line checked below is not part of normal play.
    EXPECT_TRUE(std::ranges::none_of(PlayVisit().texts(), isDebugText));

    playtest::GameSetup setup{.device = engine::describeDevice("android")};
    // Apart from the device, the app's name is all that sets this visit apart from the one above.
    setup.device.appName = "whirrel-debug";
    PlayVisit game(setup);
    const levels::LevelDefinition& played = game.shell().data.catalogue.levelDefv2[level];
    const levels::MusicalKey& key = played.set.key;
    // The line starts with the key's note at index 1 and ends ready for the chord: a note named C
    // gives "Key: C; Chord: ".
    const std::string unheld = fmt::format("Key: {}; Chord: ", key.notes[1]);
    EXPECT_THAT(game.texts(), testing::Contains(unheld));

    // Each section reads as its chord swells: the first with nothing held, and the one after the first sustained note
    // with that note first.
    const auto chordOf = [&](int section, std::string text) {
        for (const std::optional<int> step : played.targetData[section].chord) {
            // Empty steps are skipped, and every note is followed by a comma and a space, the last
            // one included.
            if (step) text += fmt::format("{}, ", key.notes[*step]);
        }
        return text;
    };
    // Picks the first section in which either side holds its note.
    const auto sustained = std::ranges::find_if(played.targetData, [](const levels::LevelSection& section) {
        return section.sustain.left > 0 || section.sustain.right > 0;
    });
    ASSERT_NE(sustained, played.targetData.end());
    // The left side wins if both hold one.
    const core::Side heldSide = sustained->sustain.left > 0 ? core::Side::left : core::Side::right;
    // The scale belongs to the stronger hand: the right side when rightHanded is set, and the left
    // when it is not. The other side's note comes from the arpeggio.
    const bool isScaleHeld = (heldSide == core::Side::right) == game.shell().data.settings.rightHanded;
    const std::string held =
        fmt::format("{}, ", (isScaleHeld ? key.notes : key.Arpeggio)[*sustained->target[heldSide]]);
    // An index of 3 gives section 5. The result is at least 2, so the loop below can go from
    // section 1 to this one in a single run of play.
    const int afterSustained = static_cast<int>(sustained - played.targetData.begin()) + 2;

    playtest::SimulatedPlayer player(game);
    for (const auto& [section, text] :
         {std::pair{1, chordOf(1, unheld)}, {afterSustained, chordOf(afterSustained, unheld + held)}}) {
        // The text has to appear exactly once while its own section is on, so the same words in
        // another section do not count.
        EXPECT_TRUE(player.playUntil(
            [&] { return game.playState().subLevel == section && std::ranges::count(game.texts(), text) == 1; }, 30s))
            << text;
    }
}

TEST(SpinnerInput, SticksNeverTurnASpinnerAndTheFirstLessonHearsThemOnlyAfterAWhile) {
    HeadlessGame game;
    playtest::launchLevel(game, 1);
    engine::HeadlessHost& host = game.host();
    // Sends the stick's move straight to the engine, without a frame, so that a caller can put a
    // touch in the same one.
    const auto stick = [&game] { game.engine().send(engine::AxisEvent{.axis = 1, .value = 0.8}); };

    host.wait(1s);
    stick();
    host.step();
    // After 1 s the lesson takes no notice of the stick, although the same event already switches
    // to controller mode.
    EXPECT_FALSE(playStateOf(game).hasSpinnedRing);
    EXPECT_TRUE(game.shell().run.isInControllerMode);
    host.wait(1500ms);  // 2.5 s on a desktop
    stick();
    host.step();
    EXPECT_TRUE(playStateOf(game).hasSpinnedRing);

    // A touch that begins in the frame of a stick's move is not taken but passed on, and the next one is taken.
    engine::Node& spinner = *game.visible("spinner").at(0);
    const Vec2 centre = spinner.position;
    // An unseen box under the spinner catches the touches that the spinner lets through. It is
    // hit-testable although invisible, and is put at the back so that the spinner is asked first.
    const engine::Owned<engine::Box> beneath = game.engine().display.stage->addRect(
        {.at = centre, .size = engine::square(400), .isVisible = false, .isHitTestable = true});
    beneath->toBack();
    int passedOn = 0;
    beneath->onTouch([&passedOn](const engine::TouchEvent& touch) {
        // Counts beginnings alone, so the moves and the end of a touch do not add to it.
        passedOn += touch.phase == engine::TouchPhase::began ? 1 : 0;
        return true;
    });
    for (const bool isStickMoved : {true, false}) {
        // No frame runs between the stick's move and the press, which puts both in the same frame.
        if (isStickMoved) stick();
        const int finger = host.press(centre + Vec2{0, -150}, engine::PointerSource::finger);
        host.step();
        host.move(finger, centre + Vec2{150, 0});
        host.step(2);
        host.release(finger);
        // In the first round the spinner stays at 0; in the second, without the stick, the same
        // touch turns it.
        EXPECT_EQ(spinner.rotation != 0, !isStickMoved);
        // The count is 1 in both rounds: the first touch reached the box, and the second was kept
        // by the spinner.
        EXPECT_EQ(passedOn, 1);
    }
}

TEST(SpinnerDressing, VibratesOnceATurnAndGrowsWithItsSpeed) {
    playtest::GameSetup setup{.device = engine::describeDevice("android"), .progress = playtest::progressOpenTo(level)};
    // Switched on before the game is built, since the requests for vibration are what is counted
    // at the end.
    setup.device.hasVibrator = true;
    HeadlessGame game(setup);
    playtest::launchLevel(game, level);
    engine::HeadlessHost& host = game.host();
    host.wait(600ms);
    engine::Node& spinner = *game.visible("spinner").at(0);
    const Vec2 centre = spinner.position;
    const double restingScale = spinner.scale.x;
    // At rest the scale is 1.35 * 0.95 = 1.2825, and the growth with speed is added to this.
    EXPECT_DOUBLE_EQ(restingScale, 1.35 * 0.95);

    const int finger = host.press(centre + Vec2{0, -150}, engine::PointerSource::finger);
    int turns = 0;
    const auto count = [&] {
        const double before = spinner.rotation;
        host.step();
        const double speed = spinner.rotation - before;
        // A turn is counted as the spinner passes the half-way mark: 170 degrees round to 0 turns
        // and 190 to 1, so the marks lie at 180, 540 and so on.
        turns += core::roundHalfUp(spinner.rotation / 360) != core::roundHalfUp(before / 360);
        // A speed of 15 degrees a frame adds 15 / 75 = 0.2. The sign is dropped, so turning either
        // way makes the spinner grow.
        EXPECT_NEAR(spinner.scale.x, restingScale + std::abs(speed) / 75, 1e-9);
    };
    // Thirty frames of 20 degrees lead the finger round by 600 degrees.
    for (int frame = 1; frame <= 30; ++frame) {
        host.move(finger, centre + engine::direction(engine::toRadians(-90 + 20.0 * frame)) * 150.0);
        count();
    }
    host.release(finger);
    // The coasting spinner is followed as well, so the turns it makes after the release are
    // counted and its size is checked as it slows.
    for (int frame = 0; frame < 300; ++frame) count();
    // Asks for some turns first, so that the comparison below cannot pass with none on either
    // side.
    EXPECT_GE(turns, 3);
    EXPECT_EQ(host.requests.vibrations.size(), turns);
}

}  // namespace
