/*
 * Drives a headless game to the level-select strip and checks page turning, the logo's blur and
 * the swirl of particles behind the pages. Each test builds its own HeadlessGame, moves it on with
 * the playtest steps or the host's clicks and drags, and then reads the shell's run state, the
 * texts shown or the backdrop's emitter. Game time passes as the host steps or waits, so the order
 * of waits and checks is part of what is tested.
 */
#include <gmock/gmock.h>

#include "app/config.h"
#include "levels/palettes.h"
#include "levelselect/stripLayout.h"
#include "playtest/levelSelectSteps.h"

namespace {

using core::Edition;
using playtest::HeadlessGame;

TEST(LevelSelect, AMouseFindsItsWayFromTheSplashIntoALevel) {
    for (const Edition edition : {Edition::spinner, Edition::ring}) {
        HeadlessGame game({.edition = edition, .progress = playtest::progressOpenTo(12)});
        playtest::launchLevel(game, 12);
        EXPECT_EQ(game.shell().run.levelNumber, 12);
    }
}

TEST(Logo, ATouchOnTheLogoPageBlursTheSpinnerLogoGentlerTheFirstTimeAndNowhereElse) {
    HeadlessGame game;
    playtest::reachLevelSelect(game);
    // Presses, takes the highest blur seen over 30 frames and lets go. A blur that rises and falls
    // inside that span is still caught, and it must be back at exactly 0 at the end. Each call is
    // a touch of its own, so the number of calls made before it matters.
    const auto peakBlur = [&game] {
        const auto* snapshot = dynamic_cast<const engine::Snapshot*>(game.visible("logo").at(0)->parent());
        const int touch = game.host().press({100, 400});
        double peak = 0;
        for (int frame = 0; frame < 30; ++frame) {
            game.host().step();
            peak = std::max(peak, snapshot->zoomBlur);
        }
        game.host().release(touch);
        EXPECT_EQ(snapshot->zoomBlur, 0);
        return peak;
    };
    // The same touch peaks at 0.7 the first time and at 1 the second, so these two calls cannot
    // change places.
    EXPECT_NEAR(peakBlur(), 0.7, 0.01);
    EXPECT_NEAR(peakBlur(), 1, 0.01);

    // One page further on, the same press must leave the blur at 0 in all 30 frames.
    playtest::flickStrip(game, {1, 0});
    EXPECT_EQ(peakBlur(), 0);
}

TEST(LevelSelect, DotsAndFlicksTurnThePagesAndTheLabelFollowsBoth) {
    for (const Edition edition : {Edition::spinner, Edition::ring}) {
        HeadlessGame game({.edition = edition});
        playtest::reachLevelSelect(game);
        const shell::RunState& run = game.shell().run;
        /// The corner's "row : page", once it has had time to fade in or out.
        const auto pageLabel = [&] {
            game.host().wait(1s);
            std::vector<std::string> shown = game.texts();
            // A text counts as the label if it holds a colon with a space on each side, so an
            // empty result means that no label is shown.
            std::erase_if(shown, [](const std::string& text) { return text.find(" : ") == std::string::npos; });
            return shown;
        };
        EXPECT_THAT(pageLabel(), testing::IsEmpty());

        game.clickOn("pageDot2");
        EXPECT_EQ(run.pageNumber, 2);
        EXPECT_THAT(pageLabel(), testing::ElementsAre("1 : 2"));
        EXPECT_EQ(run.worldNumber, 2);

        // Two flicks of one page each take the strip from page 2 to page 4.
        playtest::flickStrip(game, {1, 0});
        playtest::flickStrip(game, {1, 0});
        EXPECT_THAT(pageLabel(), testing::ElementsAre("1 : 4"));
        EXPECT_EQ(run.worldNumber, 4);

        game.clickOn("pageDot0");
        EXPECT_EQ(run.pageNumber, 0);
        EXPECT_THAT(pageLabel(), testing::IsEmpty());
    }
}

TEST(LevelSelect, BothEditionsShowAGalaxyInThePagesColourThatCanBeSeenOnTheirBackground) {
    struct Case {
        Edition edition;
        double lighter;  ///< The galaxy's light on the spinner edition's night, or its ink on the ring edition's paper.
    };
    for (const auto [edition, lighter] : {Case{Edition::spinner, 1}, Case{Edition::ring, -1}}) {
        SCOPED_TRACE(app::titleOf(edition));
        HeadlessGame game({.edition = edition, .outputs = {.pixels = {320, 180}, .willDraw = true}});
        playtest::reachLevelSelect(game);
        // This is a reference to the backdrop's own member, so if a page turn puts another emitter
        // there, the checks after the turn read the new one.
        const auto& galaxy = game.shell().backdrop.bgEmitter.node;
        ASSERT_TRUE(galaxy);
        // At its own strength from the first frame, with nothing fading in.
        EXPECT_DOUBLE_EQ(galaxy->alpha, 0.2);
        game.clickOn("pageDot2");
        game.host().step();
        EXPECT_DOUBLE_EQ(galaxy->alpha, 0.2);
        game.host().wait(12s);  // it grows from nothing over its particles' lifespan

        EXPECT_TRUE(galaxy->particles.isRunning());
        EXPECT_DOUBLE_EQ(galaxy->alpha, 0.2);
        const engine::Colour pageColour = levels::pageColour(edition, 2);
        for (const engine::Colour& colour :
             {galaxy->particles.params.startColor, galaxy->particles.params.finishColor}) {
            // The alpha is set to 1 before comparing, so only the hue of the particles has to
            // match the page.
            EXPECT_EQ(colour.withAlpha(1), pageColour);
        }

        game.host().draw();
        const engine::Bitmap shown = game.host().capture();
        // Nothing steps between the two captures, so the galaxy's visibility is the one thing
        // changed from one to the other.
        galaxy->isVisible = false;
        const engine::Bitmap hidden = game.host().capture();
        int changed = 0;
        for (int y = 0; y < shown.size.height; ++y) {
            for (int x = 0; x < shown.size.width; ++x) {
                const engine::Colour with = shown.at(x, y);
                const engine::Colour without = hidden.at(x, y);
                // The sign turns darkening into a gain on paper: channels that sum to 2.5 with the
                // galaxy and 2.6 without it give -1 * -0.1 = 0.1, which passes the threshold of
                // 0.03.
                const double gain = lighter * (with.r + with.g + with.b - without.r - without.g - without.b);
                if (gain > 0.03) ++changed;
            }
        }
        // At 320 by 180 pixels, more than 576 of them have to differ.
        EXPECT_GT(changed, shown.size.width * shown.size.height / 100) << changed;
    }
}

// Each new swirl starts empty and fills the screen over its particles' lifespan; the one it replaces fades away as it
// runs.
TEST(LevelSelect, EachNewSwirlGrowsFromNothingWhileTheOneBeforeFadesStillRunning) {
    // Three rows' worth of levels are open, because the flicks below go down to row number 2,
    // counting from 0.
    HeadlessGame game({.progress = playtest::progressOpenTo(3 * levelselect::levelsPerRow)});
    engine::HeadlessHost& host = game.host();
    const shell::RunState& run = game.shell().run;
    // Returns a copy of the handle, unlike a reference to the member, so firstRow below keeps
    // naming the old emitter after the backdrop has moved on to the next.
    const auto galaxy = [&] { return game.shell().backdrop.bgEmitter.node; };
    const auto count = [](const engine::Ref<engine::Emitter>& emitter) {
        return emitter->particles.particles().size();
    };
    /// Releases a flick toward the page wanted, and steps one frame.
    const auto flick = [&](engine::Vec2 toward) {
        constexpr engine::Vec2 gapBetweenLevels{512, 353};
        // The pointer moves away from the page wanted: toward {0, 1} drags from (512, 353) up to
        // (512, 153).
        host.drag(gapBetweenLevels, gapBetweenLevels - toward * 200, 3);
        host.step();
    };

    playtest::reachLevelSelect(game);
    EXPECT_LE(count(galaxy()), 1);
    host.wait(5s);
    EXPECT_GE(count(galaxy()), 8);

    flick({1, 0});
    flick({0, 1});
    ASSERT_EQ(run.pageRowNumber, 1);
    const auto firstRow = galaxy();
    EXPECT_LE(count(firstRow), 1);
    host.wait(3s);
    EXPECT_GE(count(firstRow), 20);

    flick({0, 1});
    ASSERT_EQ(run.pageRowNumber, 2);
    EXPECT_NE(galaxy(), firstRow);
    EXPECT_LE(count(galaxy()), 1);
    // Taken just after the swap, so the later count shows whether the old swirl went on emitting
    // while it faded.
    const size_t before = count(firstRow);
    host.wait(1500ms);
    EXPECT_TRUE(firstRow->particles.isRunning());
    EXPECT_GE(count(firstRow), before);
    // Half of the full strength of 0.2 is left after 1.5 s, in step with a fade that is over by 3
    // s, when the emitter must be gone.
    EXPECT_NEAR(firstRow->alpha, 0.1, 0.01);
    host.wait(1500ms);
    EXPECT_TRUE(firstRow->isRemoved());
}

// On a generated row, too, the swirl comes back from a play in the colour of its page rather than of its world.
TEST(LevelSelect, TheSwirlTakesItsPagesColourAtEveryEntry) {
    // Skips one whole row and one whole world, which gives the first level of the second row's
    // second world.
    constexpr int secondWorldOfSecondRow = levelselect::levelsPerRow + levels::levelsPerWorld + 1;
    HeadlessGame game({.progress = playtest::progressOpenTo(secondWorldOfSecondRow)});
    playtest::launchLevel(game, secondWorldOfSecondRow);
    // Leaves the level through the pause screen, so that level select is entered a second time and
    // has to choose the swirl's colour again.
    game.host().pressKey("buttonStart");
    game.host().wait(300ms);
    game.clickOn("ls");
    playtest::reachLevelSelect(game);

    const engine::EmitterParams& params = game.shell().backdrop.bgEmitter.emitterParams();
    const engine::Colour pageColour = levels::pageColour(Edition::spinner, 2);
    for (const engine::Colour& colour : {params.startColor, params.finishColor}) {
        EXPECT_NEAR(colour.r, pageColour.r, 1e-9);
        EXPECT_NEAR(colour.g, pageColour.g, 1e-9);
        EXPECT_NEAR(colour.b, pageColour.b, 1e-9);
    }
    EXPECT_EQ(params.startColorVariance.withAlpha(1), engine::grey(0.3));
    EXPECT_EQ(params.finishColorVariance.withAlpha(1), engine::grey(0.5));
}

}  // namespace
