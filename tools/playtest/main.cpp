// Looks at the real game without a window. Results go to stdout as JSON, and everything else to stderr.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "playtest/bench.h"
#include "playtest/describe.h"
#include "playtest/monkey.h"
#include "playtest/play.h"
#include "playtest/tour.h"

namespace {

// The choice is stored through the reference during parsing, so the edition must live until then.
void addEdition(CLI::App& command, core::Edition& edition) {
    const auto choose = [&edition](const std::string& name) {
        // Every name but one means the spinner edition, which relies on the check below to turn
        // other names away.
        edition = name == "tumbaloo" ? core::Edition::ring : core::Edition::spinner;
    };
    command.add_option_function<std::string>("edition", choose, "The game")
        ->required()
        ->check(CLI::IsMember({"whirrel", "tumbaloo"}));
}

// The positional arguments fill in the order they are added here, as in "describe whirrel 1 20".
// Whether the numbers make sense together isn't tested at this point; describe() does that itself
// and throws.
void addLevelRange(CLI::App& command, playtest::LevelRange& range) {
    addEdition(command, range.edition);
    command.add_option("first", range.first, "The first level")->required();
    command.add_option("last", range.last, "The last level")->required();
    command.add_flag("--left-handed", range.isLeftHanded, "Mirror the levels");
}

}  // namespace

// Sets up the subcommands first, and the chosen one then runs from its callback inside parse().
// Options and callbacks refer to the local variables here, so these must stay in scope until
// parsing is over.
int main(int argc, char** argv) {
    CLI::App app("Looks at the real game without a window", "playtest");
    app.require_subcommand(1);
    // Describe and play can share one range because exactly one subcommand runs.
    playtest::LevelRange range;

    CLI::App* describe = app.add_subcommand("describe", "Print levels as the game would play them");
    addLevelRange(*describe, range);
    describe->callback([&] { playtest::describe(range, std::cout); });
    CLI::App* play = app.add_subcommand("play", "Have a simulated player play levels");
    addLevelRange(*play, range);
    play->callback([&] { playtest::play(range, std::cout); });

    playtest::MonkeyRun monkeyRun;
    // Stays true for the other subcommands, so only a monkey run can fail the exit code this way.
    bool isUnbroken = true;
    CLI::App* monkey = app.add_subcommand("monkey", "Play at random without drawing, and fail on what breaks");
    addEdition(*monkey, monkeyRun.edition);
    monkey->add_option("--seed", monkeyRun.seed, "Chooses the device, the progress and every action");
    monkey->add_option("--minutes", monkeyRun.minutes, "Of game time")->check(CLI::PositiveNumber);
    monkey->callback([&] {
        // Printed before the run, so that the seed is known even if the process dies, and to
        // stderr, so that stdout holds only JSON.
        std::cerr << "playtest: monkey with --seed " << monkeyRun.seed << '\n';
        isUnbroken = playtest::monkey(monkeyRun, std::cout);
    });

    std::vector<std::string> benchScenes;
    int benchFrames = 300;
    CLI::App* bench = app.add_subcommand("bench", "Draw real frames of the busiest scenes, and time them");
    // Each name given is checked. With none, the list stays empty, which bench() takes as all
    // scenes.
    bench->add_option("scenes", benchScenes, "Only these")->check(CLI::IsMember(playtest::benchScenes()));
    bench->add_option("--frames", benchFrames, "Frames a scene")->check(CLI::Range(10, 100'000));
    bench->callback([&] { playtest::bench(benchScenes, benchFrames, std::cout); });

    std::filesystem::path tourFolder;
    CLI::App* tour = app.add_subcommand("tour", "Picture every screen of both editions, and record a played level");
    tour->add_option("folder", tourFolder, "Where the pictures and sounds go")->required();
    tour->callback([&] { playtest::tour(tourFolder, std::cout); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Caught ahead of std::exception, from which it derives. A request for help also arrives
        // here, and exit() prints the text and returns 0 for it.
        return app.exit(error);
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    // Flushing first brings out a late write error, such as a full disk, so that cut-off results
    // don't count as success.
    return std::cout.flush() && isUnbroken ? EXIT_SUCCESS : EXIT_FAILURE;
}
