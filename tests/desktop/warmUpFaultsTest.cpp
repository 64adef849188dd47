#include <csignal>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "desktop/desktopGame.h"
#include "desktop/gameProcess.h"
#include "playtest/levelSelectSteps.h"
#include "shell/sceneNames.h"

namespace support {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using Variables = std::vector<std::pair<std::string, std::string>>;

/// For the warm-up to reach the call that fails: its helpers give way to all else on a busy machine.
constexpr engine::Millis warmUpLimit = 120s;
/// Room for a busy machine: without the warm-up, level select is a few seconds away.
constexpr engine::Millis startLimit = 60s;
/// For a frame that the game draws to reach the window, with room for a busy machine.
constexpr engine::Millis frameLimit = 5s;
/// What a player waits at most, from closing the window or being told to end, for the game to be gone.
constexpr engine::Millis quitLimit = 500ms;
/// For a game to end that was asked to, with room for a busy machine.
constexpr engine::Millis endLimit = 10s;

bool hasExitedCleanly(std::optional<int> status) {
    return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
}

std::string describe(std::optional<int> status) {
    if (!status) return "still running";
    if (WIFSIGNALED(*status)) return fmt::format("killed by signal {}", WTERMSIG(*status));
    return fmt::format("exited with {}", WEXITSTATUS(*status));
}

/// The failing calls preloaded, in a sanitized game too. Its leaks are for the journeys in this process to find.
Variables withFailingCalls(Variables variables) {
    variables.emplace_back("LD_PRELOAD", FAILING_CALLS);
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    variables.emplace_back("ASAN_OPTIONS",
                           fmt::format("{}:verify_asan_link_order=0:detect_leaks=0", sanitizer ? sanitizer : ""));
    return variables;
}

/// What the game draws when it has come to rest at level select, with nothing failing.
engine::Bitmap restingLevelSelect(VirtualDisplay& display) {
    constexpr engine::Millis entranceTime = 2s;
    DesktopGame game(display);
    if (!game.waitForScene(shell::sceneNames::levelSelect)) throw std::runtime_error("level select never showed");
    game.runFor(entranceTime);
    return game.windowPicture();
}

/// The same screen as `reference`, drawn in another run. The background's swirls drift otherwise from one run to
/// another, but they are faint: the controls splash, or a window left black, differs from level select in more than
/// a twentieth of its pixels by this much.
bool showsTheSameScreen(const engine::Bitmap& picture, const engine::Bitmap& reference) {
    constexpr int clearlyDifferent = 80;
    constexpr double swirlsOnly = 0.01;
    return differenceBetween(picture, reference, clearlyDifferent).changedShare < swirlsOnly;
}

bool isAboutTheWarmUp(const std::string& line) {
    return line.find("warm-up") != std::string::npos;
}

struct Fault {
    const char* name;
    Variables variables;
    /// Of the line that says the warm-up was skipped, which shows that the call meant failed.
    const char* reason;
    /// The warm-up makes a second helper only on a machine of this many cores or more.
    unsigned leastCores = 1;
};

// The main thread makes the window's context current before the heir's context is made, again once the helpers'
// contexts are made, and then at the hand-over. The window's own context is the first that is made.
const std::vector<Fault> faults{
    {"handOver",
     {{"FAILING_CALL", "SDL_GL_MakeCurrent"}, {"FAILING_THREAD", "main"}, {"FAILING_AT", "3"}},
     "cannot hand the warmed context to the window"},
    {"backToTheWindow",
     {{"FAILING_CALL", "SDL_GL_MakeCurrent"}, {"FAILING_THREAD", "main"}, {"FAILING_AT", "2"}},
     "cannot make the window's context current again"},
    {"helpersRelease",
     {{"FAILING_CALL", "SDL_GL_MakeCurrent"}, {"FAILING_CONTEXT", "none"}},
     "cannot release a helper's context"},
    {"heirsContext", {{"FAILING_CALL", "SDL_GL_CreateContext"}, {"FAILING_AT", "2"}}, "cannot make a context"},
    {"firstThread",
     {{"FAILING_CALL", "pthread_create"}, {"FAILING_CALLER", "libstdc++"}},
     "cannot start a thread: Resource temporarily unavailable"},
    {"secondThread",
     {{"FAILING_CALL", "pthread_create"}, {"FAILING_CALLER", "libstdc++"}, {"FAILING_AT", "2"}},
     "cannot start a thread: Resource temporarily unavailable",
     8},
};

void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

class WarmUpFault : public testing::TestWithParam<Fault> {
protected:
    VirtualDisplay display;
};

TEST_P(WarmUpFault, LeavesTheGameDrawingAsWithoutItAndSaysSoInALine) {
    if (std::thread::hardware_concurrency() < GetParam().leastCores) GTEST_SKIP() << "too few cores for this helper";
    const engine::Bitmap levelSelect = restingLevelSelect(display);
    GameProcess game(display, {.variables = withFailingCalls(GetParam().variables)});
    ASSERT_TRUE(game.waitUntil([&] { return std::ranges::any_of(game.errorLines(), isAboutTheWarmUp); }, warmUpLimit))
        << describe(game.waitForEnd(0ms));
    EXPECT_THAT(game.errorLines(), Contains(AllOf(HasSubstr("warm-up was skipped"), HasSubstr(GetParam().reason))));

    // Level select, and not a picture that stopped as the warm-up failed.
    EXPECT_TRUE(game.waitUntil([&] { return showsTheSameScreen(game.windowPicture(), levelSelect); }, startLimit))
        << describe(game.waitForEnd(0ms));
    const engine::Bitmap shown = game.windowPicture();
    EXPECT_TRUE(game.waitUntil([&] { return game.windowPicture().pixels != shown.pixels; }, frameLimit));

    game.signal(SIGTERM);
    const auto status = game.waitForEnd(endLimit);
    EXPECT_TRUE(hasExitedCleanly(status)) << describe(status);
    EXPECT_EQ(std::ranges::count_if(game.errorLines(), isAboutTheWarmUp), 1)
        << testing::PrintToString(game.errorLines());
}

INSTANTIATE_TEST_SUITE_P(Failing, WarmUpFault, testing::ValuesIn(faults),
                         [](const auto& fault) { return fault.param.name; });

enum class Quit { byTheCloseButton, bySignal, byEscape };

std::string nameOf(const testing::TestParamInfo<Quit>& quit) {
    switch (quit.param) {
        case Quit::byTheCloseButton: return "byTheCloseButton";
        case Quit::bySignal: return "bySignal";
        case Quit::byEscape: return "byEscape";
    }
    return "";
}

void PrintTo(Quit quit, std::ostream* out) {
    *out << nameOf(testing::TestParamInfo<Quit>(quit, 0));
}

class SlowStartUp : public testing::TestWithParam<Quit> {
protected:
    /// Asks the game to end, in the way that the test is for, once it has been starting up for a while.
    /// Returns how long it took to end after being asked.
    engine::Millis quitDuringTheStartUp(const Variables& slowness) {
        // Past the making of the window and the app, even on a busy machine, while the helpers of the warm-up have
        // hidden windows open.
        constexpr engine::Millis intoTheStartUp = 1500ms;
        GameProcess game(display, {.variables = withFailingCalls(slowness), .progress = saved});
        unsigned long window = 0;
        if (!game.waitUntil([&] { return (window = game.window()) != 0; }, startLimit)) {
            ADD_FAILURE() << "no window: " << describe(game.waitForEnd(0ms));
            return {};
        }
        EXPECT_FALSE(game.waitForEnd(intoTheStartUp));

        const auto asked = std::chrono::steady_clock::now();
        switch (GetParam()) {
            case Quit::byTheCloseButton: display.askToClose(window); break;
            case Quit::bySignal: game.signal(SIGTERM); break;
            case Quit::byEscape:
                display.movePointer(display.originOf(window) + engine::Vec2{100, 100});
                display.holdKey("Escape", true);
                display.holdKey("Escape", false);
                break;
        }
        const auto status = game.waitForEnd(endLimit);
        const engine::Millis took = std::chrono::steady_clock::now() - asked;
        EXPECT_TRUE(hasExitedCleanly(status)) << describe(status);

        const auto kept = game.savedProgress();
        EXPECT_TRUE(kept && kept->unlockedLevels == saved.unlockedLevels);
        return took;
    }

    VirtualDisplay display;
    const core::Progress saved = playtest::progressOpenTo(8);
};

TEST_P(SlowStartUp, EndsWithinHalfASecondOfBeingAskedAndKeepsTheSave) {
    // A driver that takes 200 ms over each compile and link, as a slow one does: the window's own programs are still
    // being linked for the first frame three seconds in.
    EXPECT_LT(quitDuringTheStartUp({{"SLOW_CALLS", "glCompileShader,glLinkProgram"}, {"SLOW_MS", "200"}}), quitLimit);
}

TEST_P(SlowStartUp, DoesNotWaitForAHelperThatIsLongInOneCallOfTheDriver) {
    // As the warm-up's helpers fare on a loaded machine, where they give way to everything else: seconds in a call.
    EXPECT_LT(quitDuringTheStartUp(
                  {{"SLOW_CALLS", "glCompileShader,glLinkProgram"}, {"SLOW_MS", "4000"}, {"SLOW_THREAD", "other"}}),
              quitLimit);
}

INSTANTIATE_TEST_SUITE_P(Quitting, SlowStartUp, testing::Values(Quit::byTheCloseButton, Quit::bySignal, Quit::byEscape),
                         nameOf);

}  // namespace
}  // namespace support
