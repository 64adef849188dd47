/*
 * Walks each edition through its screens and saves numbered pictures, plus a sound recording of
 * one won level. Every stage builds its own headless games with the progress, language or device
 * it needs, so the stages share nothing but the file naming and the picture count. A screen that
 * doesn't open or a picture that can't be saved throws, which ends the whole tour.
 */
#include "playtest/tour.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/audio/sound.h"
#include "playtest/levelSelectSteps.h"
#include "playtest/simulatedPlayer.h"
#include "shell/sceneNames.h"

namespace playtest {
namespace {

using namespace shell::sceneNames;
using core::Edition;

constexpr engine::Outputs tourScreen{.pixels = {1280, 720}, .willDraw = true};

/// One edition's walk through the game, each picture named after the edition and numbered in order.
class Tour {
public:
    Tour(Edition edition, std::filesystem::path folder, std::ostream& out)
        : edition(edition),
          prefix(edition == Edition::ring ? "tumbaloo" : "whirrel"),
          folder(std::move(folder)),
          out(out) {}

    void startUp();
    void levelSelect();
    void menuScreens();
    void playLevels();
    void unseenScreens();

private:
    void shoot(HeadlessGame& game, std::string_view what);
    void waitAndShoot(HeadlessGame& game, engine::Millis time, std::string_view what);
    void visit(HeadlessGame& game, std::string_view screen, std::string_view label = {});
    void playAndRecord(HeadlessGame& game, int level);

    const Edition edition;
    const std::string prefix;
    const std::filesystem::path folder;
    std::ostream& out;
    int taken = 0;
};

void Tour::shoot(HeadlessGame& game, std::string_view what) {
    // The count goes up before it is used and runs on through all the games of one edition, so a
    // seventh picture called `logo` in the spinner edition becomes whirrel-07-logo.png.
    const std::filesystem::path file = folder / fmt::format("{}-{:02}-{}.png", prefix, ++taken, what);
    if (!game.host().saveScreenshot(file)) throw std::runtime_error("could not save " + file.string());
    out << file.string() << std::endl;
}

void Tour::waitAndShoot(HeadlessGame& game, engine::Millis time, std::string_view what) {
    game.host().wait(time);
    shoot(game, what);
}

void Tour::startUp() {
    HeadlessGame game({.edition = edition, .outputs = tourScreen});
    std::string shown;
    // The 100 ms limit makes this wait a polling step: each pass lets the game run a little, then
    // looks at which scene is up. `shown` keeps a scene from being taken twice, and nothing is
    // taken halfway through a scene change.
    while (!game.waitForScene(shell::sceneNames::levelSelect, 100ms)) {
        if (game.scene() == shown || game.engine().scenes.isChanging()) continue;
        shown = game.scene();
        waitAndShoot(game, 1200ms, shown);
    }
    waitAndShoot(game, 1500ms, "first-run");
}

void Tour::levelSelect() {
    core::Progress progress = progressOpenTo(12);
    // Gives the row a mix of results: level 1 gets two stars, level 2 three, level 3 one, and so
    // on up to level 10.
    for (int level = 1; level <= 10; ++level) progress.starsEarned[level] = 1 + level % 3;
    HeadlessGame game({.edition = edition, .outputs = tourScreen, .progress = progress});
    showLevel(game, 1);
    flickStrip(game, {-1, 0});
    waitAndShoot(game, 500ms, "logo");
    // The strip stands on the logo page here, one flick before the first world, so the first pass
    // lands on world 1. The labels count flicks and aren't read from the game, so an extra or
    // missing flick above would misname every picture.
    for (int world = 1; world <= levels::maxWorlds; ++world) {
        flickStrip(game, {1, 0});
        waitAndShoot(game, 500ms, fmt::format("world-{}", world));
    }
    flickStrip(game, {1, 0});
    waitAndShoot(game, 500ms, "rate-page");

    showLevel(game, 1);
    game.host().pressKey("back");
    waitAndShoot(game, 800ms, "exit-question");
    game.host().pressKey("back");
    // The running game is resized, so these two pictures show the level select laid out anew and
    // not freshly started in that shape.
    game.engine().resize({1024, 768});
    waitAndShoot(game, 500ms, "4x3");
    game.engine().resize({2520, 1080});
    waitAndShoot(game, 500ms, "21x9");

    // The ring edition stops here, so the same screen can carry a different number in each
    // edition.
    if (edition != Edition::spinner) return;
    HeadlessGame endless({.edition = edition, .outputs = tourScreen, .progress = progressOpenTo(40)});
    showLevel(endless, 33);
    waitAndShoot(endless, 500ms, "generated-row");
}

void Tour::visit(HeadlessGame& game, std::string_view screen, std::string_view label) {
    // Waiting for level select first lets a caller press back and visit the next screen at once.
    // It also carries a newly made game through its start-up.
    if (!game.waitForScene(shell::sceneNames::levelSelect)) throw std::runtime_error("level select didn't return");
    game.shell().run.toGame = false;
    game.engine().scenes.gotoScene(screen);
    if (!game.waitForScene(screen)) throw std::runtime_error(fmt::format("could not open {}", screen));
    waitAndShoot(game, 1500ms, label.empty() ? std::string(screen) : fmt::format("{}-{}", screen, label));
}

void Tour::menuScreens() {
    HeadlessGame game({.edition = edition, .outputs = tourScreen, .progress = progressOpenTo(8)});
    visit(game, settingsScreen);
    game.host().pressKey("back");
    visit(game, creditScreen);
    game.host().pressKey("back");
    // Language is given when a game is made, so each one needs a game of its own. The label keeps
    // their pictures apart, since all show the same screen.
    for (const char* language : {"fr", "tr", "ru", "zh-CN"}) {
        HeadlessGame abroad({.edition = edition, .device = {.language = language}, .outputs = tourScreen});
        visit(abroad, settingsScreen, language);
    }
    for (const char* device : {"iphone", "android-tv"}) {
        HeadlessGame posed({.edition = edition, .device = engine::describeDevice(device), .outputs = tourScreen});
        visit(posed, settingsScreen, device);
    }
}

void Tour::unseenScreens() {
    // Behind build switches: no player of this build reaches them.
    HeadlessGame game(
        {.edition = edition, .outputs = tourScreen, .options = {.switches = {.isUsingGamesWeLike = true}, .seed = 1}});
    visit(game, advertsScreen);
    game.host().pressKey("back");
    visit(game, scoreScreen);
}

// The game must have been made with captured audio. What was captured up to the launch is taken
// and dropped, so the recording starts with the level and not with the menus.
void Tour::playAndRecord(HeadlessGame& game, int level) {
    launchLevel(game, level);
    (void)game.engine().mixer.takeCaptured();
    {
        SimulatedPlayer player(game);
        if (!player.win()) throw std::runtime_error(fmt::format("could not win level {}", level));
    }
    // Keeps three more seconds of sound after the win, so the recording doesn't break off at the
    // moment the grid goes.
    game.host().wait(3s);
    const std::filesystem::path file = folder / fmt::format("{}-level-{}.wav", prefix, level);
    engine::writeWav(file, game.engine().mixer.takeCaptured());
    out << file.string() << std::endl;
}

void Tour::playLevels() {
    HeadlessGame game({.edition = edition, .outputs = tourScreen, .progress = progressOpenTo(core::baseNumLevels)});
    launchLevel(game, 1);
    waitAndShoot(game, 2500ms, "lesson");
    {
        SimulatedPlayer player(game);
        // A condition that never holds turns playUntil into a plain six seconds of play. The hands
        // stay down afterwards, so the picture shows the game in mid-play.
        player.playUntil([] { return false; }, 6s);
        shoot(game, "play");
        // The fingers come off before the pause button is clicked, and the sights from before the
        // pause are forgotten.
        player.letGo();
        game.clickOn("pauseButton");
        waitAndShoot(game, 500ms, "pause");
        // Play has to be resumed before win(), which expects a play scene that isn't paused.
        game.clickOn("screen");
        game.host().wait(500ms);
        player.win();
    }
    waitAndShoot(game, 300ms, "finish");  // the instrument flies off, or shatters
    if (!game.waitForScene(shell::sceneNames::levelSelect)) throw std::runtime_error("no result after a win");
    waitAndShoot(game, 800ms, "result");
    // Taken 2.3 seconds after the level select came back, to show the result once it has moved on
    // from the first picture.
    waitAndShoot(game, 1500ms, "result-later");

    const auto& levels = game.shell().data.catalogue.levelDefv2;
    // Looks for the first level with an instrument on both sides and takes one picture of it. If
    // an edition has none, the picture is left out and the numbering simply goes on.
    for (int level = 1; level <= core::baseNumLevels; ++level) {
        if (!levels[level].hasInstrument(core::Side::left) || !levels[level].hasInstrument(core::Side::right)) continue;
        launchLevel(game, level);
        SimulatedPlayer player(game);
        player.playUntil([] { return false; }, 10s);
        shoot(game, "two-hands");
        break;
    }

    // Capturing sound is chosen when a game is made, so the recording needs its own. It borrows
    // only the screen size from tourScreen.
    HeadlessGame recording({.edition = edition,
                            .outputs = {.pixels = tourScreen.pixels, .audio = engine::AudioOutput::captured},
                            .progress = progressOpenTo(8)});
    playAndRecord(recording, 5);
}

}  // namespace

void tour(const std::filesystem::path& folder, std::ostream& out) {
    std::filesystem::create_directories(folder);
    for (const Edition edition : {Edition::spinner, Edition::ring}) {
        // A new Tour for each edition starts the numbering again at 1, and the differing prefixes
        // keep the files apart in the shared folder.
        Tour walk(edition, folder, out);
        walk.startUp();
        walk.levelSelect();
        walk.menuScreens();
        walk.playLevels();
        walk.unseenScreens();
    }
}

}  // namespace playtest
