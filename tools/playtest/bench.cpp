/*
 * Times named scenes on a headless host. Each scene has a function that builds a host or game of
 * its own, brings it to the state of interest and then measures a run of frames, so no scene
 * inherits state from another. Waiting counts in game time, while the measurements use a steady
 * clock. The results go out as one line of JSON for each scene.
 */
#include "playtest/bench.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "app/config.h"
#include "engine/device/userEnvironment.h"
#include "levelselect/stripLayout.h"
#include "playtest/levelSelectSteps.h"
#include "playtest/simulatedPlayer.h"
#include "shell/geometry.h"
#include "shell/sceneNames.h"

namespace playtest {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr engine::Outputs benchScreen{.pixels = {1280, 720}, .willDraw = true};

double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes a copy, so that sorting leaves the caller's order alone. `values` must not be empty. The
// index is rounded down, which for the median of four values picks the third; the clamp keeps a
// fraction of 1 in range.
double percentile(std::vector<double> values, double fraction) {
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<std::size_t>(fraction * values.size()))];
}

/// Steps and draws frames, and times both. `stepOnce` must step the game by one frame.
BenchResult measure(engine::HeadlessHost& host, int frames, const std::function<void()>& stepOnce) {
    std::vector<double> frameTimes;
    std::vector<double> updateTimes;
    BenchResult result;
    for (int frame = 0; frame < frames; ++frame) {
        const auto start = Clock::now();
        stepOnce();
        // Both times run from the same start, so a frame's time includes its update.
        updateTimes.push_back(millisSince(start));
        // Overwritten at each frame: the result keeps the count of the last one.
        result.drawCalls = host.draw();
        frameTimes.push_back(millisSince(start));
    }
    result.frameMs = percentile(frameTimes, 0.5);
    result.p99Ms = percentile(frameTimes, 0.99);
    result.updateMs = percentile(updateTimes, 0.5);
    return result;
}

/// Steps until `isThere` holds, and returns the longest step. Throws after a minute of game time.
double stepUntil(engine::HeadlessHost& host, const std::function<bool()>& isThere, std::string_view what) {
    double longest = 0;
    // Checks before it steps, so a condition that holds already costs no step and returns 0.
    // `waited` grows by one frame's length a step, however long the step really took. `isThere`
    // runs before each step and may therefore act on the game too.
    for (engine::Millis waited{}; !isThere(); waited += engine::frameLength) {
        if (waited > 60s) throw std::runtime_error(fmt::format("could not {}", what));
        const auto start = Clock::now();
        host.step();
        longest = std::max(longest, millisSince(start));
    }
    return longest;
}

bool isAtRest(HeadlessGame& game, std::string_view scene) {
    // The name alone is not enough, as the change to the scene may still be under way.
    return game.scene() == scene && !game.engine().scenes.isChanging();
}

/// A clear and one blended picture over the whole screen: the least that any scene can cost.
BenchResult floor() {
    // Declared before the host, so that the folder outlives the host that uses it.
    const engine::ScratchFolder scratch;
    engine::HeadlessHost host(app::contentSettings(core::Edition::spinner), {.appName = "bench"},
                              scratch.appFolders(engine::findResourceFolder()), benchScreen);
    // Half-clear everywhere, so that every pixel is blended: a shipped picture with a clear middle draws only its
    // frame.
    engine::Bitmap halfClear = engine::Bitmap::blank(benchScreen.pixels);
    // Every fourth byte from the third index on is a pixel's alpha, and 128 of 255 is about half.
    for (std::size_t i = 3; i < halfClear.pixels.size(); i += 4) halfClear.pixels[i] = 128;
    if (!engine::writePng(halfClear, scratch.path() / "floor.png")) throw std::runtime_error("cannot write the floor");
    const auto picture = host.engine().display.stage->addImage(
        scratch.path() / "floor.png", {.at = shell::contentCentre, .size = shell::contentSize});
    host.draw();  // uploads the picture
    // Always 300 frames, whatever number the caller asked for.
    return measure(host, 300, [&host] { host.step(); });
}

/// From start-up to level select, then to the first world's page.
BenchResult hub(core::Edition edition, int levelsOpen, int frames) {
    const auto starting = Clock::now();
    HeadlessGame game({.edition = edition, .outputs = benchScreen, .progress = progressOpenTo(levelsOpen)});
    const double startMs = millisSince(starting);
    const auto isThere = [&] {
        // Pressed again before each step for as long as the splash shows.
        if (game.scene() == shell::sceneNames::customSplash) game.host().pressKey("buttonA");
        return isAtRest(game, shell::sceneNames::levelSelect);
    };
    // The longest single stall, not the whole wait: a start-up of 400 ms and a worst step of 30 ms
    // give 400.
    const double enterMs = std::max(startMs, stepUntil(game.host(), isThere, "reach level select"));
    showLevel(game, 1);
    // Draws once and waits before measuring, to keep the costs of the first draw out of the
    // figures.
    game.host().draw();
    game.host().wait(1s);
    BenchResult result = measure(game.host(), frames, [&game] { game.host().step(); });
    result.enterMs = enterMs;
    return result;
}

// Searches the catalogue instead of naming a level, so the scene still works when levels are
// rearranged. Levels count from 1.
int firstLevelWithTwoInstruments(HeadlessGame& game) {
    const auto& levels = game.shell().data.catalogue.levelDefv2;
    for (int level = 1; level <= core::baseNumLevels; ++level) {
        if (levels[level].hasInstrument(core::Side::left) && levels[level].hasInstrument(core::Side::right)) {
            return level;
        }
    }
    throw std::runtime_error("no level has two instruments");
}

/// The simulated player plays a level with two instruments, as the frames are drawn.
BenchResult play(core::Edition edition, int frames) {
    // Opens all the base levels, because the one that is found may be any of them.
    HeadlessGame game({.edition = edition, .outputs = benchScreen, .progress = progressOpenTo(core::baseNumLevels)});
    const int level = firstLevelWithTwoInstruments(game);
    showLevel(game, level);
    game.host().click(game.visible(fmt::format("level{}", level)).at(0)->localToContent());
    const std::string_view gameName = game.shell().platform.gameName();
    const double enterMs = stepUntil(
        game.host(), [&] { return isAtRest(game, gameName); }, "enter a level");

    SimulatedPlayer player(game);
    // The condition never holds, so only the time limit ends this.
    player.playUntil([] { return false; }, 8s);  // until both instruments turn, and sparks fly
    // The update time here includes the simulated player's own work.
    BenchResult result = measure(game.host(), frames, [&player] { player.playFrame(); });
    result.enterMs = enterMs;
    return result;
}

/// Energy poured into the bars after the first level is won.
BenchResult pour(int frames) {
    HeadlessGame game({.edition = core::Edition::ring, .outputs = benchScreen, .progress = progressOpenTo(1)});
    launchLevel(game, 1);
    SimulatedPlayer(game).win();
    stepUntil(
        game.host(), [&] { return isAtRest(game, shell::sceneNames::levelSelect); }, "see the result");
    // Without points the bars would stay still, and the scene would measure an idle level select.
    if (game.shell().run.pointsEarned <= 0) throw std::runtime_error("no energy to pour");
    return measure(game.host(), frames, [&game] { game.host().step(); });
}

// The one table of scenes: its order is the order in which they are listed and, by default, run.
// The pour measures at most 120 frames, so a request for 300 gives 120 and a request for 60 gives
// 60.
const std::vector<std::pair<std::string, std::function<BenchResult(int frames)>>>& allScenes() {
    using enum core::Edition;
    // Rows count from 0, so 29 is the thirtieth.
    constexpr int thirtyRows = levelselect::firstLevelOf(29);
    // Static, so that the reference stays valid and each call returns the same vector.
    // `benchScene` compares iterators from separate calls and depends on that.
    static const std::vector<std::pair<std::string, std::function<BenchResult(int)>>> scenes{
        {"floor", [](int) { return floor(); }},
        {"whirrel-hub", [](int frames) { return hub(spinner, 8, frames); }},
        {"whirrel-hub-30-rows", [](int frames) { return hub(spinner, thirtyRows, frames); }},
        {"whirrel-play", [](int frames) { return play(spinner, frames); }},
        {"tumbaloo-hub", [](int frames) { return hub(ring, 8, frames); }},
        {"tumbaloo-pour", [](int frames) { return pour(std::min(frames, 120)); }},
        {"tumbaloo-play", [](int frames) { return play(ring, frames); }},
    };
    return scenes;
}

}  // namespace

std::vector<std::string> benchScenes() {
    std::vector<std::string> names;
    for (const auto& [name, run] : allScenes()) names.push_back(name);
    return names;
}

BenchResult benchScene(const std::string& scene, int frames) {
    const auto found = std::ranges::find(allScenes(), scene, [](const auto& each) { return each.first; });
    // An unknown name throws before anything is run.
    if (found == allScenes().end()) throw std::runtime_error("no such bench scene: " + scene);
    BenchResult result = found->second(frames);
    result.scene = scene;
    return result;
}

void bench(const std::vector<std::string>& only, int frames, std::ostream& out) {
    // An empty list stands for all scenes. Either branch yields a temporary vector, which lives
    // until the loop ends.
    for (const std::string& scene : only.empty() ? benchScenes() : only) {
        const BenchResult result = benchScene(scene, frames);
        // The ordered kind keeps the fields as written here instead of sorting them by name.
        const nlohmann::ordered_json line{{"scene", result.scene},         {"frameMs", result.frameMs},
                                          {"p99Ms", result.p99Ms},         {"updateMs", result.updateMs},
                                          {"drawCalls", result.drawCalls}, {"enterMs", result.enterMs}};
        // Flushes after each scene, so that finished results are out even if a later scene throws.
        out << line << std::endl;
    }
}

}  // namespace playtest
