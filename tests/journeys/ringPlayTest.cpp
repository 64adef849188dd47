/*
 * Plays the ring edition without a window, from the first touch to the pour of points in level
 * select, and checks what stands on the stage, in the play state and in the saved progress.
 * RingLevel launches a level and finds rings, pins and hands by the half of the screen that they
 * are on. Input arrives as touches through the host, as sticks through a virtual gamepad and the
 * desktop's input code, or from a simulated player that can use either. The host or the player
 * steps the time, so a check reads the state after a known stretch of play.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/host/desktopInput.h"
#include "play/playScene.h"
#include "playtest/levelSelectSteps.h"
#include "playtest/simulatedPlayer.h"
#include "support/virtualGamepad.h"

namespace {

using core::Side;
using engine::Vec2;
using playtest::HeadlessGame;

/// Both targets at once, for most of the tune.
constexpr int twoHandedLevel = 15;

/// Tumbaloo with a level on the screen, as a player reaches it: by mouse, from level select.
struct RingLevel : HeadlessGame {
    explicit RingLevel(int level, bool isRightHanded = true)
        : HeadlessGame({.edition = core::Edition::ring, .progress = playtest::progressOpenTo(level)}) {
        // The hand must be set before the launch, since it decides on which side a one-ring level
        // puts its ring.
        shell().data.setRightHanded(isRightHanded);
        playtest::launchLevel(*this, level);
        host().wait(500ms);  // until it has faded in, nothing can be touched
    }

    /// What the player sees of one side's ring: the ring itself, the pin that it hangs on, the hand on the pin.
    engine::Node& ofSide(std::string_view name, Side side) {
        // Sides are told apart by where a node stands at this moment, not by a stored side, so a
        // pin led across the middle would be found as the other side's. A node exactly on the
        // centre line counts as right.
        for (const auto& node : engine().display.stage->findAll(name)) {
            if ((node->position.x < shell::contentCentre.x) == (side == Side::left)) return *node;
        }
        // Throwing ends the test with the missing name, where a null result would only fail later.
        // Ask for a ring or pin only while the play has one on that side.
        throw std::runtime_error(fmt::format("no {} on that side", name));
    }
    engine::Node& ring(Side side) { return ofSide("ring", side); }
    // Returned by value, so a test can keep an earlier position and compare it with a later one.
    // ring() returns a reference instead, through which later reads see the current rotation.
    Vec2 pin(Side side) { return ofSide("pin", side).position; }
    // The hand is the invitation to take the pin and is hidden while the pin is held, so a hidden
    // hand means held.
    bool isPinHeld(Side side) { return !ofSide("ringHand", side).isVisible; }

    // The cast to a reference throws std::bad_cast when another scene is current, so this works
    // only during play. Fetch the state anew after a retry or a change of scene.
    [[nodiscard]] const play::PlayState& playState() {
        return dynamic_cast<const play::PlayScene&>(*engine().scenes.currentScene()).playState();
    }
};

/// The desktop's own input code, fed by a gamepad that exists only inside SDL.
struct Gamepad {
    // The body runs once both members are made, so this first pump already finds the pad, before
    // any stick is pushed.
    explicit Gamepad(engine::Engine& engine) : input(engine) { input.pump(); }

    // All four axes are set before the one pump, so both sticks reach the game together. No frame
    // is stepped here; that is left to the caller or the simulated player.
    void push(const core::PerSide<Vec2>& sticks) {
        pad.push(SDL_CONTROLLER_AXIS_LEFTX, sticks.left.x);
        pad.push(SDL_CONTROLLER_AXIS_LEFTY, sticks.left.y);
        pad.push(SDL_CONTROLLER_AXIS_RIGHTX, sticks.right.x);
        pad.push(SDL_CONTROLLER_AXIS_RIGHTY, sticks.right.y);
        input.pump();
    }

    // Members are made in the order of declaration and destroyed in reverse: the input exists
    // before the pad and outlives it.
    engine::DesktopInput input;
    support::VirtualGamepad pad;
};

TEST(RingPlay, TheFirstLessonSwingsItsRingUntilThePlayerTouchesIt) {
    for (const bool isRightHanded : {true, false}) {
        RingLevel game(1, isRightHanded);
        const Side side = isRightHanded ? Side::right : Side::left;
        // The middle of the pin's swing. The two x values mirror each other about 512, and y grows
        // downward, so the point lies 150 above the line at 70 percent of the height.
        const Vec2 centre{side == Side::left ? 204.8 : 819.2, 0.7 * shell::contentHeight - 150};
        engine::Node& ring = game.ring(side);
        // The factor mirrors the left-handed case: a rotation of -8 on the right and one of 8 on
        // the left both come out as -8.
        EXPECT_LT(ring.rotation * (isRightHanded ? 1 : -1), 0) << "the kick turns it toward the grid";

        game.host().wait(1500ms);
        // The lesson leads the pin round by itself, 125 to 135 from the middle, while the hand
        // still shows that nobody holds it.
        EXPECT_NEAR(length(game.pin(side) - centre), 130, 5);
        EXPECT_GT(std::abs(ring.rotation), 60);
        EXPECT_FALSE(game.isPinHeld(side));

        // A corner of its picture is too far out to take the pin, but it ends the lesson where the pin stands.
        game.host().click(ring.position + Vec2{0.9, 0.9} * 320);
        // Motion left over from the lesson gets a second to die down before the resting place is
        // noted.
        game.host().wait(1s);
        const Vec2 stopped = game.pin(side);
        game.host().wait(1s);
        EXPECT_LT(length(game.pin(side) - stopped), 0.1);
        EXPECT_FALSE(game.isPinHeld(side));
        // A touch that takes no pin doesn't start the clock, even two seconds later.
        EXPECT_EQ(game.playState().timePlayed, 0);
    }
}

TEST(RingPlay, EachFingerHoldsThePinThatItTookLast) {
    RingLevel game(twoHandedLevel);
    engine::HeadlessHost& host = game.host();
    const Vec2 right = game.ring(Side::right).position;
    const Vec2 left = game.ring(Side::left).position;
    const int first = host.press(right, engine::PointerSource::finger);
    // This finger lands 100 above the middle of the ring, and the pin must jump to the finger
    // rather than keep its distance from it.
    const int second = host.press(left + Vec2{0, -100}, engine::PointerSource::finger);
    host.step();
    EXPECT_TRUE(game.isPinHeld(Side::right));
    EXPECT_TRUE(game.isPinHeld(Side::left));
    EXPECT_LT(length(game.pin(Side::left) - (left + Vec2{0, -100})), 1);

    host.move(first, right + Vec2{60, 0});
    host.wait(200ms);
    EXPECT_LT(length(game.pin(Side::right) - (right + Vec2{60, 0})), 1);
    // Only the first finger moved, so the other pin has to stay where its own finger is.
    EXPECT_LT(length(game.pin(Side::left) - (left + Vec2{0, -100})), 1);

    // A new touch takes a held pin, and the old one's moves and end are ignored from then on.
    const Vec2 taken = game.ring(Side::right).position;
    const int third = host.press(taken, engine::PointerSource::finger);
    // If the first finger still led the pin, the pin would end 80 to the left of the new touch,
    // far outside the tolerance of 1 below.
    host.move(first, taken + Vec2{-80, 0});
    host.release(first);
    host.wait(200ms);
    EXPECT_TRUE(game.isPinHeld(Side::right));
    EXPECT_LT(length(game.pin(Side::right) - taken), 1);

    // A touch that the system cancels must let go of the pin just as a lifted finger does.
    host.release(second, engine::TouchPhase::cancelled);
    host.step();
    EXPECT_FALSE(game.isPinHeld(Side::left));
    host.release(third);
    host.wait(500ms);
    EXPECT_FALSE(game.isPinHeld(Side::right));
    EXPECT_GT(game.playState().timePlayed, 0);
}

TEST(RingPlay, TwoFingersPlayATwoRingLevelToItsEndAndTheRingsShatter) {
    RingLevel game(twoHandedLevel);
    playtest::SimulatedPlayer player(game);
    bool wereBothHeld = false;
    // The handle is copied before play starts, so the line can still be asked whether it was
    // removed after it has left the stage.
    const auto line = game.engine().display.stage->findAll("speedLine").at(0);
    EXPECT_TRUE(player.playUntil([&] {
        // The end is checked before the pins, because ofSide throws when it finds no hand on a
        // side.
        if (line->isRemoved()) return true;
        wereBothHeld |= game.isPinHeld(Side::left) && game.isPinHeld(Side::right);
        return false;
    }));
    player.letGo();
    EXPECT_TRUE(wereBothHeld);
    EXPECT_TRUE(game.shell().data.progress.hasPerfect[twoHandedLevel]);

    // Both rings break into the pieces of their set, which fly apart and fade.
    const int pieces = game.shell().data.catalogue.levelDefv2[twoHandedLevel].set.ringShatter;
    const auto fragments = game.engine().display.stage->findAll("fragment");
    // With 12 pieces in the set, two rings make 24 fragments. The handles keep the nodes readable
    // while they fly.
    ASSERT_EQ(std::ssize(fragments), 2 * pieces);
    const Vec2 start = fragments.front()->position;
    game.host().wait(1s);
    EXPECT_GT(length(fragments.front()->position - start), 50);
    EXPECT_LT(fragments.front()->shownAlpha(), 0.6);
    game.host().wait(1100ms);
    EXPECT_FALSE(game.shows("fragment"));
}

TEST(RingPlay, TwoSticksOfAGamepadPlayATwoRingLevelToItsEnd) {
    RingLevel game(twoHandedLevel);
    Gamepad gamepad(game.engine());
    // The player's stick positions go through the pad, SDL and the desktop input instead of
    // becoming touches, so the whole path of a real gamepad is played.
    playtest::SimulatedPlayer player(game, [&gamepad](const core::PerSide<Vec2>& sticks) { gamepad.push(sticks); });
    EXPECT_TRUE(player.win());
    EXPECT_TRUE(game.shell().run.isInControllerMode);
    EXPECT_GT(game.shell().data.progress.levelEnergy[twoHandedLevel], 0);
}

TEST(RingPlay, OnAOneRingLevelTheOtherStickMovesNothingAndItsOwnCoversTheGrid) {
    RingLevel game(1);
    Gamepad gamepad(game.engine());
    const auto circle = [&](Side side, double pace, double speedUp, engine::Millis time) {
        double angle = 0;
        for (engine::Millis played{}; played < time; played += engine::frameLength) {
            // The pace is in radians a frame and is capped at four turns a second: at 60 frames a
            // second, 8 pi / 60 or about 0.419.
            pace = std::min(pace + speedUp, 4 * 2 * std::numbers::pi / engine::framesPerSecond);
            angle += pace;
            core::PerSide<Vec2> sticks;
            sticks[side] = engine::direction(angle);
            gamepad.push(sticks);
            game.host().step();
        }
    };
    game.host().wait(2500ms);  // the first lessons take no sticks before
    circle(Side::left, 0.2, 0, 2s);
    // The clock runs for the other side's stick too, although that stick moves no pin.
    EXPECT_GT(game.playState().timePlayed, 0);
    const Vec2 home{819.2, shell::contentCentre.y};
    EXPECT_LT(length(game.pin(Side::right) - home), 5) << "the ring's own stick, at rest, leads its pin home";

    // Sped up smoothly to four turns a second, a stick swings the ring to the top of the grid.
    double highest = shell::contentHeight;
    const auto line = game.engine().display.stage->findAll("speedLine").at(0);
    // At 60 frames a second the pace climbs from 0.1 to the cap of 0.419 in about 1063 frames, or
    // 17.7 seconds, so the 20 seconds end at full speed.
    circle(Side::right, 0.1, 0.0003, 20s);
    for (int frame = 0; frame < 60; ++frame) {
        circle(Side::right, 0.42, 0, engine::frameLength);
        // The smallest y is the highest point. Once the line is removed the level is won, which
        // the check below accepts as well.
        if (!line->isRemoved()) highest = std::min(highest, line->position.y);
    }
    EXPECT_TRUE(line->isRemoved() || highest < 60);
}

TEST(RingPlay, AReleaseCountsInAFrameInWhichAStickMoved) {
    RingLevel game(twoHandedLevel);
    const int touch = game.host().press(game.ring(Side::right).position, engine::PointerSource::finger);
    game.host().step();
    ASSERT_TRUE(game.isPinHeld(Side::right));
    // The stick event and the release are both sent before the next step, so one frame has to deal
    // with the two of them.
    game.engine().send(engine::AxisEvent{.axis = 1, .value = 0.5});
    game.host().release(touch);
    game.host().step();
    EXPECT_FALSE(game.isPinHeld(Side::right));
}

TEST(RingPlay, APauseLetsGoOfThePinsAndHoldsTheRingsStill) {
    RingLevel game(twoHandedLevel);
    engine::Node& ring = game.ring(Side::right);
    const int touch = game.host().press(ring.position, engine::PointerSource::finger);
    // Pulling the pin aside sets the ring in motion, so that the pause has something to stop.
    game.host().move(touch, ring.position + Vec2{80, 0});
    game.host().wait(500ms);
    game.clickOn("pauseButton");
    game.host().wait(300ms);
    ASSERT_TRUE(game.shows("retry"));
    EXPECT_FALSE(game.isPinHeld(Side::right));
    const double rotation = ring.rotation;
    const double timePlayed = game.playState().timePlayed;
    // The pause has already let go of the pin, so the late end of this touch must change nothing.
    game.host().release(touch);
    game.host().wait(1s);
    // Exact equality is meant: a paused ring doesn't move even by a rounding error.
    EXPECT_EQ(ring.rotation, rotation);
    EXPECT_EQ(game.playState().timePlayed, timePlayed);

    game.clickOn("screen");
    game.host().wait(500ms);
    EXPECT_NE(ring.rotation, rotation);
}

TEST(RingPlay, BehindTheBlurSwitchEachRingAndSpeedLineTrailsAFaintCopy) {
    for (const bool isUsingBlur : {false, true}) {
        playtest::GameSetup setup{.edition = core::Edition::ring, .progress = playtest::progressOpenTo(twoHandedLevel)};
        setup.options.switches.isUsingBlur = isUsingBlur;
        HeadlessGame game(setup);
        playtest::launchLevel(game, twoHandedLevel);
        game.host().wait(500ms);
        playtest::SimulatedPlayer player(game);
        // The condition is never true, so the player simply plays for two seconds and leaves rings
        // and lines in motion, with trails to compare.
        player.playUntil([] { return false; }, 2s);

        const engine::Group& stage = *game.engine().display.stage;
        const auto copies = stage.findAll("blurredCopy");
        // Two rings and two speed lines give four copies; with the switch off there are none, and
        // the rest of the round is skipped.
        ASSERT_EQ(copies.size(), isUsingBlur ? 4 : 0);
        if (copies.empty()) continue;
        for (const char* name : {"ring", "speedLine"}) {
            for (const auto& original : stage.findAll(name)) {
                // Picks the nearest copy under the same parent. The distance of 1e9 rules out
                // copies under other parents, such as the other side's, however close their
                // coordinates are.
                const auto copy = *std::ranges::min_element(copies, {}, [&](const auto& node) {
                    return node->parent() == original->parent() ? length(node->position - original->position) : 1e9;
                });
                // Without this, an original that had faded to 0 would pass the next check with a
                // copy at 0.
                EXPECT_GT(original->alpha, 0) << name;
                EXPECT_DOUBLE_EQ(copy->alpha, 0.3 * original->alpha) << name;
                // A few frames behind, as a trail.
                EXPECT_LT(length(copy->position - original->position), 100) << name;
                EXPECT_NEAR(copy->rotation, original->rotation, 30) << name;
            }
        }
    }
}

TEST(RingResult, TheTimeBarRunsOutFromTheFirstTouchAndKeepsAQuarterOfItsEnergy) {
    RingLevel game(twoHandedLevel);
    const shell::TimeBar& bar = game.shell().timeBar;
    const levels::ScoreTimes times = game.shell().data.progression.scoreTimes[twoHandedLevel];
    game.host().wait(2s);
    EXPECT_EQ(bar.timeBarOverlay->scale.x, 1) << "nothing counts before the first touch";

    // A pin held still plays nothing, so the level can't end while the time runs.
    game.host().press(game.ring(Side::right).position, engine::PointerSource::finger);
    // The division is in whole seconds, so an odd time is halved downward: 41 seconds give 20.
    game.host().wait(500ms + std::chrono::seconds(times.first) / 2);
    EXPECT_NEAR(bar.timeBarOverlay->scale.x, 0.5, 0.02);
    // The second bar stays full until the first time has run out.
    EXPECT_EQ(bar.timeBar->scale.x, 1);
    EXPECT_EQ(bar.timeBarBG->fill, game.shell().run.levelColors.pr.withAlpha(204 * core::colour255));

    ASSERT_TRUE(game.host().waitUntil([&] { return game.playState().timePlayed > times.first; }, 60s));
    // The wait ends as soon as the clock passes the first time; one more frame lets the bars show
    // it.
    game.host().step();
    EXPECT_EQ(bar.timeBarOverlay->shownAlpha(), 0);
    EXPECT_EQ(bar.timeBarBG->fill, engine::black.withAlpha(64 * core::colour255));
    game.host().wait(std::chrono::seconds(times.second) / 2);
    EXPECT_NEAR(bar.timeBar->scale.x, 0.5, 0.02);

    game.host().wait(std::chrono::seconds(times.second));
    // One and a half times the second time has now passed since the first ran out, yet the bar
    // rests at a quarter and the clock exactly at the second time: both stop there.
    EXPECT_EQ(bar.timeBar->scale.x, 0.25);
    EXPECT_EQ(game.playState().timePlayed, times.second);
}

TEST(RingPlay, ARetryOrAQuitFromThePauseShattersTheRingsOfTheAbandonedPlay) {
    RingLevel game(twoHandedLevel);
    const int pieces = game.shell().data.catalogue.levelDefv2[twoHandedLevel].set.ringShatter;
    const auto fragmentCount = [&game] { return std::ssize(game.engine().display.stage->findAll("fragment")); };
    const auto pause = [&game] {
        game.clickOn("pauseButton");
        game.host().wait(300ms);
    };

    // The pieces of a retried play fly off without fading, while the new rings fade in.
    pause();
    game.clickOn("retry");
    game.host().step();
    const auto fragments = game.engine().display.stage->findAll("fragment");
    ASSERT_EQ(std::ssize(fragments), 2 * pieces);
    game.host().wait(200ms);
    EXPECT_EQ(fragments.front()->alpha, 1);
    // Two and not four: the rings of the abandoned play are gone, and only the new pair is on the
    // stage.
    EXPECT_EQ(game.engine().display.stage->findAll("ring").size(), 2);
    EXPECT_FALSE(game.playState().didRestart);

    // A quit breaks them under the white cover, once it has faded in.
    game.host().wait(1500ms);
    pause();
    // Counted first because pieces from the retry may still be on the stage: 24 left over would
    // have to become 48, not 24.
    const auto before = fragmentCount();
    game.clickOn("ls");
    ASSERT_TRUE(game.host().waitUntil([&] { return fragmentCount() == before + 2 * pieces; }));
    EXPECT_EQ(game.engine().display.stage->findAll("fadeWhiteFG").at(0)->shownAlpha(), 1);
    EXPECT_TRUE(game.waitForScene("levelSelect"));
}

TEST(RingPlay, WhilePausedOnlyTheLeftStickMovesThePointingHandAndOnlyOnceItShows) {
    RingLevel game(twoHandedLevel);
    Gamepad gamepad(game.engine());
    const int touch = game.host().press(game.ring(Side::left).position, engine::PointerSource::finger);
    game.host().move(touch, game.ring(Side::left).position + Vec2{40, 0});
    game.host().wait(200ms);
    game.clickOn("pauseButton");
    game.host().wait(300ms);
    ASSERT_TRUE(game.shows("retry"));
    EXPECT_FALSE(game.shows("pauseHand")) << "made, but a mouse player doesn't see it";

    // Finds the hand whether or not it is visible, and throws if the pause hasn't made one.
    const auto handX = [&game] { return game.engine().display.stage->findAll("pauseHand").at(0)->position.x; };
    const auto push = [&](const core::PerSide<Vec2>& sticks) {
        gamepad.push(sticks);
        game.host().step();
    };
    push({.left = {0.5, 0}});
    ASSERT_TRUE(game.shows("pauseHand"));
    EXPECT_GT(handX(), shell::contentCentre.x);
    // A tilt of 0.2 is too slight to move the hand, while 0.3 below is enough, so the threshold
    // lies between them.
    push({.left = {-0.2, 0}});
    // Even a full tilt of the right stick leaves the hand where it was.
    push({.right = {-1, 0}});
    EXPECT_GT(handX(), shell::contentCentre.x);
    push({.left = {-0.3, 0}});
    EXPECT_LT(handX(), shell::contentCentre.x);
}

/// The first level, won within its first time by a player with a finger.
struct WonFirstLevel : RingLevel {
    // EXPECT and not ASSERT, because a failed ASSERT returns from its function, which a
    // constructor doesn't allow. The win may still be on its way to level select when this ends,
    // so tests wait for that scene.
    WonFirstLevel() : RingLevel(1) { EXPECT_TRUE(playtest::SimulatedPlayer(*this).win()); }

    /// Every bar of the first level is full.
    bool areBarsFull() {
        const levels::GameData& data = shell().data;
        for (int bar = 1; bar <= core::barsPerLevel; ++bar) {
            // The two tables are indexed in opposite orders, the store by bar and then level, the
            // full values by level and then bar. Both count from 1.
            if (data.progress.energyBarStore[bar][1] != data.progression.levelBarValues[1][bar]) return false;
        }
        return true;
    }
};

TEST(RingResult, APerfectFinishPoursIntoTheBarsForFourSecondsAndTheWholeTimeBarFades) {
    WonFirstLevel game;
    EXPECT_EQ(game.shell().run.pointsEarned, 792);
    ASSERT_TRUE(game.waitForScene("levelSelect"));
    const shell::TimeBar& timeBar = game.shell().timeBar;
    EXPECT_EQ(timeBar.timeBarOverlay->shownAlpha(), 1);

    engine::Millis pouring{};
    game.host().waitUntil([&] {
        // Counts only frames after the first point has left, so the wait before the pour doesn't
        // add to the four seconds.
        if (game.shell().run.pointsEarned < 792) pouring += engine::frameLength;
        return game.shell().run.pointsEarned == 0;
    });
    EXPECT_NEAR(pouring.count(), 4000, 50);
    EXPECT_TRUE(game.areBarsFull());
    EXPECT_EQ(game.shell().data.progress.totalFullBars, 5);

    game.host().wait(1100ms);
    for (const auto& bar : timeBar.bars()) EXPECT_EQ(bar->shownAlpha(), 0);
    EXPECT_EQ(game.visible("perfectDiamond").size(), 1);
    EXPECT_EQ(game.shell().data.progress.totalPerfects, 1);
}

TEST(RingResult, LeavingTheGameBeforeThePourHasEndedKeepsWhatWasEarned) {
    for (const bool hasReachedLevelSelect : {false, true}) {
        WonFirstLevel game;
        if (hasReachedLevelSelect) {
            ASSERT_TRUE(game.waitForScene("levelSelect"));
            // Below 400 of the 792 points, about half is in the bars, so the restart falls in the
            // middle of the pour. The other round restarts before level select is reached.
            game.host().waitUntil([&] { return game.shell().run.pointsEarned < 400; });
        }
        game.restart();
        EXPECT_TRUE(game.areBarsFull()) << hasReachedLevelSelect;
        EXPECT_EQ(game.shell().data.progress.totalFullBars, 5);
        EXPECT_TRUE(game.shell().data.progress.hasPerfect[1]);
    }
}

TEST(RingResult, ASlowFirstLevelStillFillsThreeBars) {
    RingLevel game(1);
    game.host().click(game.ring(Side::right).position);
    // The click starts the play, and the idle 45 seconds use up the time for a perfect finish. The
    // win then earns 285 points instead of 792.
    game.host().wait(45s);
    EXPECT_TRUE(playtest::SimulatedPlayer(game).win());
    EXPECT_EQ(game.shell().run.pointsEarned, 285);
    EXPECT_EQ(game.shell().data.progress.levelEnergy[1], 158);
    EXPECT_FALSE(game.shell().data.progress.hasPerfect[1]);

    playtest::reachLevelSelect(game);
    // Three full bars, against the five of a perfect finish.
    EXPECT_EQ(game.shell().data.progress.totalFullBars, 3);
}

}  // namespace
