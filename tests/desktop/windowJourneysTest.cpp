#include <array>
#include <cmath>
#include <deque>
#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "desktop/desktopGame.h"
#include "levelselect/stripLayout.h"
#include "playtest/levelSelectSteps.h"
#include "playtest/simulatedHand.h"
#include "shell/sceneNames.h"
#include "support/loopbackServer.h"

namespace support {
namespace {

using namespace shell::sceneNames;
using engine::Vec2;

/// Between the buttons of a world page, where a drag moves the strip.
constexpr Vec2 gapBetweenLevels{512, 353};
/// Of the pixels, those that may differ between two frames of one screen: particles and the like.
constexpr double sameScreen = 0.01;
/// A click or key that acts does so within a frame or two. This is room for a busy machine.
constexpr engine::Millis answerLimit = 5s;
/// For the strip to come to rest, the window to take its new size, or the probe of the network to answer.
constexpr engine::Millis settleLimit = 10s;
/// For the screen's list and both its pictures from the loopback server, with the flips that they wait for.
constexpr engine::Millis downloadLimit = 20s;
/// For the graphics driver to compile every kind of drawing, with room for a busy machine.
constexpr engine::Millis warmUpLimit = 120s;
/// Time enough for a person to win the first level, with room for a busy machine.
constexpr engine::Millis playLimit = 120s;

/// The one mouse of a real window, pressed and moved by a simulated hand.
class WindowMouse final : public playtest::Touchscreen {
public:
    explicit WindowMouse(DesktopGame& game) : game(game) {}

    int press(Vec2 point) override {
        game.pointAt(point);
        game.holdButton(true);
        return 1;
    }
    void move(int /*touch*/, Vec2 point) override { game.pointAt(point); }
    void release(int /*touch*/) override { game.holdButton(false); }

private:
    DesktopGame& game;
};

/// Where the right side's speed line and target stand on the screen.
playtest::Sight lookRight(DesktopGame& game) {
    playtest::Sight sight;
    const auto note = [&](const char* name, std::optional<double> playtest::Sight::*height) {
        for (const auto& node : game.engine().display.stage->findAll(name)) {
            const Vec2 place = node->contentBounds().centre();
            if (node->shownAlpha() > 0 && place.x > shell::contentCentre.x) sight.*height = place.y;
        }
    };
    note("speedLine", &playtest::Sight::lineY);
    note("noteMarker", &playtest::Sight::targetY);
    return sight;
}

/// Plays a level with targets on the right side only, as a person with the mouse in one hand and 200 ms of reaction
/// would, until the grid has gone.
bool winByTheMouse(DesktopGame& game) {
    constexpr std::size_t reactionFrames = 12;
    WindowMouse mouse(game);
    playtest::SimulatedHand hand(mouse, game.shell().platform.edition, core::Side::right);
    const auto line = game.engine().display.stage->findAll("speedLine").at(0);
    std::deque<playtest::Sight> unheeded;
    const bool hasWon = game.runUntil(
        [&] {
            unheeded.push_back(lookRight(game));
            if (unheeded.size() > reactionFrames) {
                hand.move(unheeded.front());
                unheeded.pop_front();
            }
            return line->isRemoved();
        },
        playLimit);
    hand.lift();
    return hasWon;
}

/// A flick: the button is let go as the last move is made, as a person's finger leaves the mouse still moving. Were a
/// frame run in between, a slow frame on a busy machine would leave the drag looking as if it had stopped.
void flickStrip(DesktopGame& game, Vec2 by) {
    constexpr int steps = 6;
    game.moveMouse(gapBetweenLevels);
    game.holdButton(true);
    for (int step = 1; step < steps; ++step) game.moveMouse(gapBetweenLevels + by * step / steps);
    game.pointAt(gapBetweenLevels + by);
    game.holdButton(false);
}

class Window : public testing::Test {
protected:
    /// The window shows the game's latest frame, so its buffer swaps are taken.
    static void expectFreshPicture(DesktopGame& game) {
        EXPECT_LT(game.waitForWindowToShowTheGame().changedShare, sameScreen) << "on " << game.scene();
    }

    /// Reaches level select, and flicks the strip to the first world's page.
    static void reachFirstWorld(DesktopGame& game) {
        ASSERT_TRUE(game.waitForScene(levelSelect));
        // A flick is read from the frames of the drag, and on a machine that runs many games at once the driver's
        // warm-up, which starts with each, can take them.
        ASSERT_TRUE(game.runUntil([&] { return game.desktopHost().hasWarmedUpDriver(); }, warmUpLimit));
        flickStrip(game, {-400, 0});
        ASSERT_TRUE(game.runUntil([&] { return game.shell().run.pageNumber == 1; }, settleLimit));
        const auto strip = game.engine().display.stage->findAll("pageStrip").at(0);
        const Vec2 rest{levelselect::pageX(1), levelselect::rowY(0)};
        ASSERT_TRUE(game.runUntil([&] { return length(strip->position - rest) < 1; }, settleLimit));
    }

    VirtualDisplay display;
};

TEST_F(Window, StartsUpAndOpensEachMenuByTheMouse) {
    DesktopGame game(display);
    ASSERT_TRUE(game.waitForScene(customSplash));
    expectFreshPicture(game);
    ASSERT_TRUE(game.waitForScene(levelSelect));
    expectFreshPicture(game);

    reachFirstWorld(game);
    for (const std::string_view menu : {settingsScreen, creditScreen}) {
        game.clickOn(menu);
        ASSERT_TRUE(game.waitForScene(menu));
        expectFreshPicture(game);
        game.clickOn("backButton");
        ASSERT_TRUE(game.waitForScene(levelSelect));
        expectFreshPicture(game);
    }
}

/// Of the pixels, those that show something other than the background.
double shareDrawn(const engine::Bitmap& picture, engine::Colour background) {
    const auto plain = [](double part) { return static_cast<int>(std::lround(part * 255)); };
    const std::array<int, 3> backdrop{plain(background.r), plain(background.g), plain(background.b)};
    std::size_t drawn = 0;
    for (std::size_t at = 0; at < picture.pixels.size(); at += 4) {
        for (std::size_t channel = 0; channel < 3; ++channel) {
            if (std::abs(picture.pixels[at + channel] - backdrop.at(channel)) > 8) {
                ++drawn;
                break;
            }
        }
    }
    return static_cast<double>(drawn) / static_cast<double>(picture.pixels.size() / 4);
}

TEST_F(Window, LinksEveryShaderFirstAndDrawsAsWellOnceTheWarmedContextTakesOver) {
    DesktopGame game(display);
    // As the first frame is drawn.
    ASSERT_TRUE(game.runUntil([&] { return game.engine().clock.now() > engine::Millis{}; }, warmUpLimit));
    EXPECT_EQ(game.desktopHost().programCount(), engine::shaderCount);

    ASSERT_TRUE(game.runUntil([&] { return game.desktopHost().hasWarmedUpDriver(); }, warmUpLimit));
    ASSERT_TRUE(game.waitForScene(levelSelect));
    expectFreshPicture(game);
    // Not the background alone, as when the new context had lost what the old one had bound for good.
    EXPECT_GT(shareDrawn(game.windowPicture(), game.engine().display.background), 0.25);
    EXPECT_EQ(game.desktopHost().programCount(), engine::shaderCount);
}

TEST_F(Window, LaunchesALevelAndWinsItByTheMouse) {
    DesktopGame game(display);
    reachFirstWorld(game);
    game.clickOn("level1");
    ASSERT_TRUE(game.waitForScene(game.shell().platform.gameName()));
    expectFreshPicture(game);

    ASSERT_TRUE(winByTheMouse(game));
    ASSERT_TRUE(game.waitForScene(levelSelect));
    EXPECT_GE(game.shell().data.progress.starsEarned[1], 1);
    expectFreshPicture(game);
}

TEST_F(Window, AsksBeforeQuittingAndQuitsWhenTold) {
    DesktopGame game(display);
    reachFirstWorld(game);
    game.pressKey("BackSpace");
    ASSERT_TRUE(game.runUntil([&] { return game.shows("exitPopup"); }, answerLimit));
    expectFreshPicture(game);

    // The question covers level select, and takes the clicks meant for it.
    game.clickOn("settingsScreen");
    game.runFor(1000ms);
    EXPECT_EQ(game.scene(), levelSelect);
    game.pressKey("BackSpace");
    EXPECT_TRUE(game.runUntil([&] { return !game.shows("exitPopup"); }, answerLimit));
    expectFreshPicture(game);

    game.pressKey("BackSpace");
    ASSERT_TRUE(game.runUntil([&] { return game.shows("exitPopup"); }, answerLimit));
    game.pressKey("a");
    EXPECT_TRUE(game.runUntil([&] { return game.hasEnded(); }, answerLimit));
}

TEST_F(Window, FollowsTheWindowAsItIsResized) {
    constexpr engine::PixelSize smaller{900, 700};
    DesktopGame game(display);
    reachFirstWorld(game);
    display.resize(game.window(), smaller);
    ASSERT_TRUE(game.runUntil([&] { return game.engine().display.viewport.pixels == smaller; }, settleLimit));
    expectFreshPicture(game);
    EXPECT_EQ(game.windowPicture().size, smaller);

    // Clicks land where the new layout shows the buttons.
    game.clickOn(settingsScreen);
    ASSERT_TRUE(game.waitForScene(settingsScreen));
    expectFreshPicture(game);
}

/// However the window system spaces a press and its release, a click on a screen that has settled acts.
class SettledScreen : public Window, public testing::WithParamInterface<bool> {
protected:
    /// A press held as long as a quick player holds it.
    static constexpr engine::Millis playerHold = 80ms;

    /// Clicks the middle of what shows by that name. With `isOneTurn`, the press and release reach the window before
    /// the loop next takes its events, as when a frame is slow.
    void click(DesktopGame& game, std::string_view name) {
        const Vec2 point = game.boundsOf(name).centre();
        if (!GetParam()) return game.click(point, playerHold);
        game.moveMouse(point);
        game.holdButton(true);
        game.holdButton(false);
        game.runFor(engine::frameLength);
    }
};

TEST_P(SettledScreen, ClicksOnLevelsAndOnRetryAlwaysAct) {
    DesktopGame game(display, {.progress = playtest::progressOpenTo(8)});
    reachFirstWorld(game);
    for (const int level : {3, 4}) {
        click(game, fmt::format("level{}", level));
        EXPECT_TRUE(game.runUntil([&] { return game.shell().run.isLaunching; }, answerLimit)) << "level " << level;
        ASSERT_TRUE(game.waitForScene(game.shell().platform.gameName()));
        ASSERT_TRUE(game.runUntil([&] { return game.shows("pauseButton"); }, answerLimit));

        game.clickOn("pauseButton");
        ASSERT_TRUE(game.runUntil([&] { return game.shows("retry"); }, answerLimit));
        game.runFor(500ms);  // the overlay has faded in
        const auto line = game.engine().display.stage->findAll("speedLine").at(0);
        click(game, "retry");
        EXPECT_TRUE(game.runUntil([&] { return line->isRemoved() && !game.shell().run.isPaused; }, answerLimit));

        game.clickOn("pauseButton");
        ASSERT_TRUE(game.runUntil([&] { return game.shows("ls"); }, answerLimit));
        game.clickOn("ls");
        // Right after arriving, as a player who wants the next level would.
        ASSERT_TRUE(game.waitForScene(levelSelect));
    }
}

INSTANTIATE_TEST_SUITE_P(PressAndRelease, SettledScreen, testing::Bool(),
                         [](const auto& test) { return test.param ? "inOneTurnOfTheLoop" : "turnsApart"; });

TEST_F(Window, KeepsShowingTheMoreGamesScreenOnceItsPicturesArrive) {
    LoopbackServer server;
    std::ostringstream picture;
    picture << std::ifstream(ASSET_DIR "/images/likeMask.png").rdbuf();
    server.route("/whirrel/advertsWR.php", {.body = R"([[1, 0, "org.example.one"], [2, 0, "org.example.two"]])"});
    for (const char* path :
         {"/tumbaloo/ad_1_512.png", "/tumbaloo/ad_2_512.png", "/tumbaloo/ad_1_256.png", "/tumbaloo/ad_2_256.png"}) {
        server.route(path, {.body = picture.str()});
    }
    DesktopSetup setup{.device = "android"};
    setup.options.switches.isUsingGamesWeLike = true;
    setup.options.serviceSettings = {
        .probeAddress = LoopbackServer::host, .probePort = server.port(), .moreGamesHost = server.url("")};
    DesktopGame game(display, setup);
    reachFirstWorld(game);
    ASSERT_TRUE(game.runUntil([&] { return game.shows(advertsScreen); }, settleLimit));

    game.clickOn(advertsScreen);
    ASSERT_TRUE(game.waitForScene(advertsScreen));
    ASSERT_TRUE(
        game.runUntil([&] { return game.engine().display.stage->findAll("listedGame").size() == 2; }, downloadLimit));
    expectFreshPicture(game);
}

}  // namespace
}  // namespace support
