#include "playtest/monkey.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <numbers>
#include <random>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "levels/levelPlace.h"
#include "play/playScene.h"
#include "playtest/levelSelectSteps.h"
#include "playtest/simulatedPlayer.h"
#include "shell/sceneNames.h"

namespace playtest {
namespace {

using engine::Millis;
using engine::Vec2;
using namespace std::chrono_literals;

/// Thrown by a check, to end the run with its reason.
struct Broken : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What the player has earned in the hand-made levels, where nothing may shrink but by a reset.
struct Standing {
    int unlocked = 0;
    int stars = 0;
    double energy = 0;
    int fullBars = 0;

    explicit Standing(const core::Progress& progress) : fullBars(progress.totalFullBars) {
        for (int level = 1; level <= core::baseNumLevels; ++level) {
            unlocked += progress.unlockedLevels[level] == true ? 1 : 0;
            stars += progress.starsEarned[level];
            energy += progress.levelEnergy[level];
        }
    }
    [[nodiscard]] bool hasLostAnythingSince(const Standing& before) const {
        return unlocked < before.unlocked || stars < before.stars || energy < before.energy ||
               fullBars < before.fullBars;
    }
};

/// What piles up when something forgets to let go.
struct Holdings {
    int nodes = 0;
    int pending = 0;  ///< Timers, transitions and frame listeners.
    int textures = 0;
    int sounds = 0;

    Holdings(int nodes, int pending, int textures, int sounds)
        : nodes(nodes), pending(pending), textures(textures), sounds(sounds) {}
    explicit Holdings(engine::Engine& engine)
        : nodes(static_cast<int>(engine.display.stage->descendants().size())),
          pending(engine.clock.pendingCount()),
          textures(engine.display.textures.count()),
          sounds(engine.mixer.loadedSoundCount()) {}

    [[nodiscard]] std::string describe() const {
        return fmt::format("{} display objects, {} timers, {} textures, {} sounds", nodes, pending, textures, sounds);
    }
};

/// More than a level select that showed the same held before, allowing for what comes and goes.
bool hasPiledUp(const Holdings& now, const Holdings& least) {
    return now.nodes > least.nodes + 60 || now.pending > least.pending + 15 || now.textures > least.textures + 10 ||
           now.sounds > least.sounds + 5;
}

/// The page rows whose level buttons exist. Level select makes a row's buttons when the row first comes near the
/// screen, so a row that the strip has passed over holds its buttons from then on.
std::set<int> builtRows(const engine::Engine& engine) {
    constexpr std::string_view mark = "level";
    std::set<int> rows;
    for (const auto& node : engine.display.stage->descendants()) {
        const std::string_view name = node->name;
        if (!name.starts_with(mark)) continue;
        int level = 0;
        const auto [end, error] = std::from_chars(name.data() + mark.size(), name.data() + name.size(), level);
        if (error == std::errc() && end == name.data() + name.size() && level > 0) {
            rows.insert(levels::placeOf(level).pageRow);
        }
    }
    return rows;
}

/// Level selects that show the same levels, locks, stars and bars, and have built the same rows, hold alike.
using LevelSelectShown = std::tuple<int, int, int, int, std::set<int>>;

class Monkey {
public:
    explicit Monkey(const MonkeyRun& run);

    MonkeyReport play();

private:
    using Action = void (Monkey::*)();

    static GameSetup chooseSetup(const MonkeyRun& run, std::mt19937& random);

    void act();
    void tap();
    void swipe();
    void circle();
    void key();
    void stick();
    void resize();
    void suspend();
    void restart();
    void idle();
    void win();
    void launch();

    /// Leaves whatever screen is shown for level select, as a player would, and checks what it holds there.
    void leaveToLevelSelect();
    void checkStanding();
    void answerAlert();
    void wait(Millis time);
    /// Adds the game time since the last count. A suspended game's clock stands still, and so does this.
    void countTime();

    [[nodiscard]] bool isPlaying() { return dynamic_cast<const play::PlayScene*>(game.engine().scenes.currentScene()); }
    [[nodiscard]] bool isAtRestInLevelSelect();
    [[nodiscard]] Vec2 anywhere();
    [[nodiscard]] double uniform(double from, double to) { return std::uniform_real_distribution(from, to)(random); }
    [[nodiscard]] int between(int from, int to) { return std::uniform_int_distribution(from, to)(random); }
    [[nodiscard]] bool chance(double p) { return std::bernoulli_distribution(p)(random); }

    const MonkeyRun run;
    std::mt19937 random;
    HeadlessGame game;
    MonkeyReport report;
    Millis played{};
    Millis clockSeen{};  ///< The game clock's time when `played` was last brought up to date.
    Millis lastLeaving{};
    Standing standing;
    std::map<LevelSelectShown, Holdings> leastHeld;
};

Monkey::Monkey(const MonkeyRun& run)
    : run(run), random(run.seed), game(chooseSetup(run, random)), standing(game.shell().data.progress) {}

GameSetup Monkey::chooseSetup(const MonkeyRun& run, std::mt19937& random) {
    std::vector<std::string> devices = engine::deviceNames();
    // The simulator always runs the spinner edition.
    if (run.edition == core::Edition::ring) std::erase(devices, "simulator");
    GameSetup setup{.edition = run.edition,
                    .device = engine::describeDevice(devices[random() % devices.size()]),
                    .options = {.seed = static_cast<double>(random() % 1000 + 1)}};
    if (random() % 4 == 0) return setup;  // a first run

    const int lastOpen = static_cast<int>(random() % 40) + 1;
    setup.progress =
        progressOpenTo(run.edition == core::Edition::ring ? std::min(lastOpen, core::baseNumLevels) : lastOpen);
    return setup;
}

MonkeyReport Monkey::play() {
    const Millis length{static_cast<long long>(run.minutes * 60'000)};
    try {
        while (played < length) {
            act();
            if (run.afterEachAction) run.afterEachAction(game);
            countTime();
            ++report.events;
            report.scenes.insert(game.scene());
            answerAlert();
            if (game.host().requests.exit) restart();
            checkStanding();
            if (played - lastLeaving > 90s) leaveToLevelSelect();
        }
        leaveToLevelSelect();
    } catch (const std::exception& error) {
        report.failure = fmt::format("{} in {} after {} events", error.what(), game.scene(), report.events);
    }
    return report;
}

void Monkey::act() {
    struct Weighted {
        int weight;
        Action action;
    };
    static constexpr std::array actions{
        Weighted{30, &Monkey::tap},    Weighted{12, &Monkey::swipe},  Weighted{10, &Monkey::circle},
        Weighted{14, &Monkey::key},    Weighted{5, &Monkey::stick},   Weighted{2, &Monkey::resize},
        Weighted{3, &Monkey::suspend}, Weighted{1, &Monkey::restart}, Weighted{10, &Monkey::idle},
        Weighted{6, &Monkey::win},     Weighted{6, &Monkey::launch},
    };
    int total = 0;
    for (const Weighted& each : actions) total += each.weight;
    int pick = between(1, total);
    for (const Weighted& each : actions) {
        if ((pick -= each.weight) <= 0) return (this->*each.action)();
    }
}

Vec2 Monkey::anywhere() {
    const engine::Bounds area = game.engine().display.viewport.visible();
    return {uniform(area.min.x, area.max.x), uniform(area.min.y, area.max.y)};
}

void Monkey::tap() {
    game.host().click(anywhere(), chance(0.8) ? engine::PointerSource::mouse : engine::PointerSource::finger);
    wait(Millis{between(0, 800)});
}

void Monkey::swipe() {
    const int frames = between(2, 30);
    game.host().drag(anywhere(), anywhere(), frames);
    wait(Millis{between(0, 1500)});
}

void Monkey::circle() {
    // Round an instrument's centre, or anywhere: a player spins what lies under the finger.
    const Vec2 centre = anywhere();
    const double radius = uniform(40, 250);
    const double turnsPerFrame = uniform(0.005, 0.066) * (chance(0.5) ? 1 : -1);
    const int frames = between(30, 400);
    engine::HeadlessHost& host = game.host();
    const int touch = host.press(centre + Vec2{radius, 0},
                                 chance(0.8) ? engine::PointerSource::mouse : engine::PointerSource::finger);
    for (int frame = 1; frame <= frames; ++frame) {
        const double angle = 2 * std::numbers::pi * turnsPerFrame * frame;
        host.move(touch, centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
        host.step();
    }
    host.release(touch);
}

void Monkey::key() {
    static const std::vector<std::string> names{"back",    "center",  "left",         "right",       "up",
                                                "down",    "buttonA", "buttonB",      "buttonStart", "menu",
                                                "buttonX", "buttonY", "buttonSelect", "escape"};
    // The last, Escape, quits and has the game started again, so it comes more rarely than the rest.
    const std::string& name = names[between(0, static_cast<int>(names.size()) - (chance(0.05) ? 1 : 2))];
    game.host().pressKey(name);
    wait(Millis{between(0, 1000)});
}

void Monkey::stick() {
    engine::Engine& engine = game.engine();
    const int axis = between(1, 4);
    const int frames = between(10, 300);
    for (int frame = 0; frame < frames; ++frame) {
        const double angle = frame * 0.2;
        engine.send(engine::AxisEvent{.axis = axis, .value = axis % 2 == 1 ? std::cos(angle) : std::sin(angle)});
        game.host().step();
    }
    engine.send(engine::AxisEvent{.axis = axis, .value = 0});
}

void Monkey::resize() {
    static constexpr std::array sizes{engine::PixelSize{1280, 720},  engine::PixelSize{1024, 768},
                                      engine::PixelSize{2560, 1080}, engine::PixelSize{720, 1280},
                                      engine::PixelSize{800, 600},   engine::PixelSize{1920, 1080}};
    game.engine().resize(sizes[between(0, sizes.size() - 1)]);
    wait(Millis{between(0, 500)});
}

void Monkey::suspend() {
    engine::Engine& engine = game.engine();
    engine.send(engine::SystemEvent::suspend);
    game.host().step(between(1, 120));  // nothing moves meanwhile
    engine.send(engine::SystemEvent::resume);
    wait(Millis{between(0, 1000)});
}

void Monkey::restart() {
    const Standing before(game.shell().data.progress);
    countTime();
    game.errors.clear();
    game.restart();
    clockSeen = game.engine().clock.now();
    if (!game.errors.empty()) throw Broken("after a restart the game said: " + game.errors.front());
    if (Standing(game.shell().data.progress).hasLostAnythingSince(before)) {
        throw Broken("a restart lost progress: the save didn't hold what was earned");
    }
    wait(Millis{between(100, 3000)});
}

void Monkey::idle() {
    wait(Millis{between(500, 10'000)});
}

void Monkey::win() {
    if (!isPlaying() || game.shell().run.isPaused || game.engine().scenes.isChanging()) return;
    SimulatedPlayer(game).win(120s);
}

void Monkey::launch() {
    // Random taps seldom find a level, so now and then the monkey chooses one as a player would.
    if (!isAtRestInLevelSelect()) return;
    std::vector<engine::Ref<engine::Node>> buttons;
    for (int level = 1; level <= game.shell().data.progression.numLevels(); ++level) {
        for (auto& button : game.visible(fmt::format("level{}", level))) buttons.push_back(std::move(button));
    }
    if (buttons.empty()) return;
    game.host().click(buttons[between(0, static_cast<int>(buttons.size()) - 1)]->localToContent());
    wait(Millis{between(500, 4000)});
}

void Monkey::leaveToLevelSelect() {
    using namespace shell::sceneNames;
    const Millis deadline = played + 120s;
    while (!isAtRestInLevelSelect()) {
        if (played > deadline) throw Broken("can't get back to level select");
        answerAlert();
        if (game.host().requests.exit) restart();
        // What a player without keys would touch, and else the keys that a remote has.
        const auto touchOrPress = [this](std::string_view name, const std::string& key) {
            game.shows(name) ? game.clickOn(name) : game.host().pressKey(key);
        };
        if (game.scene() == customSplash || game.scene() == brackwillSplash) {
            game.host().click(
                game.engine().display.viewport.visible().centre());  // a splash leaves by itself, or on a tap
        } else if (isPlaying() && !game.engine().scenes.isChanging()) {
            game.shell().run.isPaused ? touchOrPress("ls", "buttonA") : touchOrPress("pauseButton", "buttonStart");
        } else if (game.scene() != levelSelect) {
            touchOrPress("backButton", "back");
        } else if (game.shell().run.isExitPopupOpen) {
            game.host().pressKey("back");
        }
        wait(2s);
        countTime();
    }
    lastLeaving = played;
    ++report.events;

    wait(3s);  // for what a return sets going to settle
    const Holdings held(game.engine());
    const Standing now(game.shell().data.progress);
    const LevelSelectShown shown{game.shell().data.progression.numLevels(), now.unlocked, now.stars, now.fullBars,
                                 builtRows(game.engine())};
    const auto [least, isFirst] = leastHeld.try_emplace(shown, held);
    if (hasPiledUp(held, least->second)) {
        throw Broken(
            fmt::format("level select now holds {}, where it held {}", held.describe(), least->second.describe()));
    }
    if (!isFirst) {
        Holdings& fewest = least->second;
        fewest = {std::min(held.nodes, fewest.nodes), std::min(held.pending, fewest.pending),
                  std::min(held.textures, fewest.textures), std::min(held.sounds, fewest.sounds)};
    }
}

void Monkey::checkStanding() {
    // The settings' reset box is the only thing that may take progress away, and it says so when it does.
    const bool hasReset = std::ranges::find(game.printed, "Reset saved data") != game.printed.end();
    game.printed.clear();
    const Standing now(game.shell().data.progress);
    if (now.hasLostAnythingSince(standing) && !hasReset) throw Broken("progress shrank without a reset");
    standing = now;
}

void Monkey::answerAlert() {
    auto& alert = game.host().requests.alert;
    if (!alert) return;
    const engine::Alert shown = std::move(*alert);
    alert.reset();
    if (shown.onChoice) shown.onChoice(between(1, std::max<int>(1, shown.buttons.size())));
    game.host().step();
}

void Monkey::wait(Millis time) {
    game.host().wait(time);
}

void Monkey::countTime() {
    const Millis now = game.engine().clock.now();
    played += now - clockSeen;
    clockSeen = now;
}

bool Monkey::isAtRestInLevelSelect() {
    const shell::RunState& state = game.shell().run;
    return game.scene() == shell::sceneNames::levelSelect && !game.engine().scenes.isChanging() &&
           !state.isExitPopupOpen && !state.isLaunching;
}

}  // namespace

MonkeyReport runMonkey(const MonkeyRun& run) {
    try {
        return Monkey(run).play();
    } catch (const std::exception& error) {
        return {.failure = fmt::format("{} while starting", error.what())};
    }
}

bool monkey(const MonkeyRun& run, std::ostream& out) {
    const MonkeyReport report = runMonkey(run);
    nlohmann::ordered_json line{{"seed", run.seed}, {"events", report.events}, {"scenes", report.scenes}};
    if (!report.failure.empty()) line["failure"] = report.failure;
    out << line << std::endl;
    return report.failure.empty();
}

}  // namespace playtest
