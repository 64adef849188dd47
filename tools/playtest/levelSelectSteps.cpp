/*
 * Drives level select with keys, clicks and drags, and reads the game's run state to see whether
 * each one worked. Launching a level builds on showing it, which first reaches level select and
 * then flicks to the world and the row in turn. Each flick waits for the strip to rest before the
 * next begins. Apart from this, a ready-made progress can be built to start a game from.
 */
#include "playtest/levelSelectSteps.h"

#include <stdexcept>

#include <fmt/core.h>

#include "levelselect/stripLayout.h"
#include "shell/sceneNames.h"

namespace playtest {
namespace {

using engine::Vec2;

void require(bool hasWorked, std::string_view step) {
    if (!hasWorked) throw std::runtime_error(fmt::format("could not {}", step));
}

void waitForStrip(HeadlessGame& game) {
    const shell::RunState& run = game.shell().run;
    const auto strip = game.engine().display.stage->findAll("pageStrip").at(0);
    // Worked out once from the current page and row, so the flick must already have changed them
    // when the wait begins.
    const Vec2 rest{levelselect::pageX(run.pageNumber), levelselect::rowY(run.pageRowNumber)};
    require(game.host().waitUntil([&] { return length(strip->position - rest) < 1; }), "bring the strip to rest");
}

/// Flicks along one axis until `number`, the run state's page or row, is the one wanted.
void flickUntil(HeadlessGame& game, const int& number, int wanted, Vec2 axis) {
    while (number != wanted) {
        const int before = number;
        flickStrip(game, number < wanted ? axis : -axis);
        // A flick that changes nothing ends the loop with an error, where it would otherwise
        // repeat forever.
        require(number != before, "turn the page");
    }
}

}  // namespace

void reachLevelSelect(HeadlessGame& game) {
    using namespace shell::sceneNames;
    engine::HeadlessHost& host = game.host();
    if (game.scene() == customSplash) host.pressKey("buttonA");
    require(game.waitForScene(levelSelect), "reach level select");

    // Read before the wait, which ends only when both signs of a result are gone. It then decides
    // how long to let things settle.
    const bool hasResult = game.shell().run.pointsEarned > 0 || game.shows("flyingStar");
    const auto isShown = [&] { return game.shell().run.pointsEarned == 0 && !game.shows("flyingStar"); };
    require(host.waitUntil(isShown), "see the result to its end");
    host.wait(hasResult ? 1000ms : 100ms);
}

void flickStrip(HeadlessGame& game, Vec2 toward) {
    constexpr Vec2 gapBetweenLevels{512, 353};
    const int levelsBefore = game.shell().data.progression.numLevels();
    // The drag goes against the wanted direction: for {1, 0} it runs from (512, 353) to (312,
    // 353), pulling the next world in.
    game.host().drag(gapBetweenLevels, gapBetweenLevels - toward * 200, 3);
    if (game.shell().data.progression.numLevels() > levelsBefore) game.host().wait(2500ms);
    waitForStrip(game);
}

void showLevel(HeadlessGame& game, int level) {
    const levels::LevelPlace place = levels::placeOf(level);
    reachLevelSelect(game);
    // The run state counts differently from a place: worldPosition 0 is page 1, and pageRow 3 is
    // row 2.
    flickUntil(game, game.shell().run.pageNumber, place.worldPosition + 1, {1, 0});
    flickUntil(game, game.shell().run.pageRowNumber, place.pageRow - 1, {0, 1});
}

void launchLevel(HeadlessGame& game, int level) {
    showLevel(game, level);
    game.host().click(game.visible(fmt::format("level{}", level)).at(0)->localToContent());
    require(game.waitForScene(game.shell().platform.gameName()), fmt::format("launch level {}", level));
}

core::Progress progressOpenTo(int lastLevel) {
    core::Progress progress;
    progress.unlockedLevels.growTo(lastLevel);
    for (int level = 1; level <= lastLevel; ++level) progress.unlockedLevels[level] = true;

    // Two stars a level earn each next row, and leave one to be won.
    const int levelsAbove = levelselect::firstLevelOf(levels::placeOf(lastLevel).pageRow - 1) - 1;
    progress.starsEarned.growTo(lastLevel, 0);
    // The last level's own row keeps 0 stars. If that row began at level 13, levels 1 to 12 would
    // get two each.
    for (int level = 1; level <= levelsAbove; ++level) progress.starsEarned[level] = 2;
    return progress;
}

}  // namespace playtest
