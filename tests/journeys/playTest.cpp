#include <gmock/gmock.h>

#include "play/playScene.h"
#include "playtest/levelSelectSteps.h"
#include "playtest/simulatedPlayer.h"
#include "support/listening.h"

namespace {

using core::Side;
using engine::Millis;
using playtest::HeadlessGame;
using playtest::SimulatedPlayer;

const play::PlayState& playStateOf(HeadlessGame& game) {
    return dynamic_cast<const play::PlayScene&>(*game.engine().scenes.currentScene()).playState();
}

TEST(Playing, ANewPlayerIsTaughtWinsTheFirstLevelAndKeepsItAfterARestart) {
    HeadlessGame game;
    playtest::launchLevel(game, 1);
    game.host().wait(600ms);
    EXPECT_TRUE(game.shows("helpIndicators"));

    SimulatedPlayer player(game);
    ASSERT_TRUE(player.win());
    ASSERT_TRUE(game.waitForScene("levelSelect"));
    EXPECT_TRUE(game.host().waitUntil([&] { return game.shows("flyingStar"); }));
    playtest::reachLevelSelect(game);
    const int stars = game.shell().data.progress.starsEarned[1];
    EXPECT_GE(stars, 1);
    EXPECT_EQ(game.visible("earnedStar").size(), stars);

    game.restart();
    EXPECT_EQ(game.shell().data.progress.starsEarned[1], stars);
    playtest::launchLevel(game, 2);
    EXPECT_EQ(game.shell().run.levelNumber, 2);
}

TEST(Playing, ALearnerWhoMissesIsToldHowAndThenShownWhere) {
    HeadlessGame game({.progress = playtest::progressOpenTo(4)});
    playtest::launchLevel(game, 3);  // its spinner is on the right
    Millis sinceEntry{};
    const auto secondsUntil = [&](const std::function<bool()>& isShown, Millis limit) {
        Millis waited{};
        for (; !isShown() && waited < limit; waited += engine::frameLength) game.host().step();
        sinceEntry += waited;
        return waited / 1s;
    };
    const auto prompt = [&] { return game.visible<engine::Text>("tutorialText"); };

    // A touch that hardly turns the spinner: the prompt comes five seconds later, and the helps six seconds into the
    // level.
    const engine::Vec2 centre = shell::contentSize * engine::Vec2{0.8, 0.5};
    secondsUntil([] { return false; }, 500ms);  // as the scene fades in
    game.host().drag(centre, centre + engine::Vec2{0, 20}, 1, engine::PointerSource::finger);
    sinceEntry += engine::frameLength;
    EXPECT_NEAR(secondsUntil([&] { return !prompt().empty(); }, 10s), 5, 0.05);
    ASSERT_FALSE(prompt().empty());
    EXPECT_EQ(prompt().front()->text(), "Spin Faster");
    EXPECT_LT(prompt().front()->contentBounds().max.x, shell::contentCentre.x - 75);  // on the free half
    EXPECT_FALSE(game.shows("helpIndicators"));
    secondsUntil([&] { return game.shows("helpIndicators"); }, 2s);
    EXPECT_NEAR(sinceEntry / 1s, 6, 0.1);

    // Reaching the target clears the prompt at once.
    {
        SimulatedPlayer player(game);
        ASSERT_TRUE(player.playUntil([&] { return game.shows("energyBar"); }, 1500ms));
        ASSERT_FALSE(prompt().empty());
        player.playUntil([] { return false; }, 300ms);
        EXPECT_TRUE(prompt().empty());
    }

    // Spinning far too fast takes the line above the grid.
    constexpr double radius = 150;
    constexpr double pace = 0.4;  // radians a frame
    const int finger = game.host().press(centre + engine::Vec2{radius, 0}, engine::PointerSource::finger);
    double angle = 0;
    const auto spinsFast = [&] {
        game.host().move(finger, centre + engine::direction(angle += pace) * radius);
        return !prompt().empty() && prompt().front()->text() == "Spin Slower";
    };
    EXPECT_LT(secondsUntil(spinsFast, 10s), 6);
    game.host().release(finger);
}

/// A level on which both spinners first play together, and then a side's note is held through a section that gives
/// that side no target and does not end the level.
struct HeldNote {
    int level = 0;
    int section = 0;  ///< Whose note is held through the next.
    Side side = Side::left;
};

HeldNote findHeldNote(HeadlessGame& game) {
    const auto& levels = game.shell().data.catalogue.levelDefv2;
    for (int level = 5; level <= 32; ++level) {
        const auto& sections = levels[level].targetData;
        bool hasBothTargets = false;  // for long enough to be heard, before the hold
        for (int section = 1; section + 1 < sections.size(); ++section) {
            const levels::LevelSection& played = sections[section];
            hasBothTargets |= played.target.left && played.target.right && played.time >= 1200ms;
            for (const Side side : core::sides) {
                const levels::LevelSection& next = sections[section + 1];
                if (hasBothTargets && played.sustain[side] > 0 && !next.target[side] && next.time >= 1500ms) {
                    return {level, section, side};
                }
            }
        }
    }
    throw std::runtime_error("no level holds a note");
}

/// What one side plays apart from what sounds on both, such as the chord voices and the drone.
support::Signal apart(const support::Signal& own, const support::Signal& other) {
    support::Signal difference(own.size());
    std::ranges::transform(own, other, difference.begin(), std::minus());
    return difference;
}

/// The loudest of a note's first partials. A loop need not be loudest at its fundamental.
double loudestPartial(const support::Signal& signal, double hertz) {
    double loudest = hertz;
    for (int harmonic = 2; harmonic <= 6; ++harmonic) {
        if (support::amplitudeAt(signal, hertz * harmonic) > support::amplitudeAt(signal, loudest)) {
            loudest = hertz * harmonic;
        }
    }
    return loudest;
}

/// The side sounds the note on its own side of the stereo field.
void expectNoteOn(const support::Signal& own, const support::Signal& other, double note) {
    const support::Signal alone = apart(own, other);
    const double partial = loudestPartial(alone, note);
    EXPECT_NEAR(support::centsFrom(alone, partial), 0, 5);
    EXPECT_GT(support::amplitudeAt(alone, partial), 0.02);
    EXPECT_GT(support::amplitudeAt(own, partial), 2 * support::amplitudeAt(other, partial));
}

struct PlayedMix : HeadlessGame {
    PlayedMix() : HeadlessGame({.outputs = {.pixels = {1280, 720}, .audio = engine::AudioOutput::captured}}) {
        held = findHeldNote(*this);
        restartOpenTo(held.level);
    }

    void restartOpenTo(int level) {
        shell().data.progress = playtest::progressOpenTo(level);
        shell().data.jsonHandler.save();
        restart();
        playtest::launchLevel(*this, level);
    }

    /// What is heard over the next frames, while the player plays on.
    support::Stereo listen(SimulatedPlayer& player, Millis length) {
        (void)engine().mixer.takeCaptured();  // only what follows counts
        for (Millis played{}; played < length; played += engine::frameLength) player.playFrame();
        return support::splitSides(engine().mixer.takeCaptured());
    }

    /// The row's note of a side, from the loop's root.
    double noteOf(Side side, int row) {
        const levels::LevelDefinition& level = shell().data.catalogue.levelDefv2[held.level];
        const bool playsScale = (side == Side::right) == shell().data.settings.rightHanded;
        const double root = std::map<levels::KeyId, double>{
            {levels::KeyId::c, 65.4064},
            {levels::KeyId::a, 110},
            {levels::KeyId::efm, 77.7817},
            {levels::KeyId::g,
             97.9989}}.at(level.set.key.hits);
        return root * (playsScale ? level.set.key.ratios : level.set.key.Arp)[row];
    }

    HeldNote held;
};

TEST(PlayedMix, EachSideSoundsItsRowsNoteOnItsOwnSideHoldsItAndFallsSilentInThePause) {
    PlayedMix game;
    SimulatedPlayer player(game);
    const auto& sections = game.shell().data.catalogue.levelDefv2[game.held.level].targetData;

    // Both on target for long enough that the new notes sound over the fading old ones, with time to spare.
    int steadyFrames = 0;
    ASSERT_TRUE(player.playUntil([&] {
        const auto bars = game.visible("energyBar");
        steadyFrames = bars.size() == 2 ? steadyFrames + 1 : 0;
        return steadyFrames > 36 && bars.front()->scale.y < 0.6;
    }));
    const int section = playStateOf(game).subLevel;
    ASSERT_LE(section, game.held.section);
    const support::Stereo both = game.listen(player, 250ms);
    ASSERT_EQ(playStateOf(game).subLevel, section);
    for (const Side side : core::sides) {
        SCOPED_TRACE(side == Side::left ? "left" : "right");
        const support::Signal& own = side == Side::left ? both.left : both.right;
        const support::Signal& other = side == Side::left ? both.right : both.left;
        expectNoteOn(own, other, game.noteOf(side, *sections[section].target[side]));
    }

    // The hand lets go of a held note, which sounds on through the section.
    const Side side = game.held.side;
    ASSERT_TRUE(player.playUntil([&] { return playStateOf(game).subLevel == game.held.section + 1; }));
    const double heldNote = game.noteOf(side, *sections[game.held.section].target[side]);
    const auto heldSideOf = [side](const support::Stereo& mix) {
        return side == Side::left ? apart(mix.left, mix.right) : apart(mix.right, mix.left);
    };
    const support::Signal atFirst = heldSideOf(game.listen(player, 250ms));
    const double partial = loudestPartial(atFirst, heldNote);
    player.playUntil([] { return false; }, 650ms);
    const support::Signal later = heldSideOf(game.listen(player, 250ms));
    ASSERT_EQ(playStateOf(game).subLevel, game.held.section + 1);
    EXPECT_NEAR(support::centsFrom(later, partial), 0, 5);
    EXPECT_GT(support::amplitudeAt(later, partial), 0.7 * support::amplitudeAt(atFirst, partial));

    player.letGo();
    game.clickOn("pauseButton");
    game.host().wait(1500ms);
    (void)game.engine().mixer.takeCaptured();
    game.host().wait(500ms);
    const support::Stereo paused = support::splitSides(game.engine().mixer.takeCaptured());
    EXPECT_LT(support::level(paused.left) + support::level(paused.right), 1e-4);
}

}  // namespace
