#include "bake/sounds/ensemble.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "bake/sounds/loudness.h"
#include "bake/sounds/tone.h"

namespace bake {
namespace {

// The lengths differ so that the four never come round together. The loudnesses put the player's voices in front, and
// leave room for every loop to peak at once while a voice is crossfading with itself.
constexpr std::array roles{
    Role{.name = "Drone", .seconds = 6.3, .lufs = -18.5},
    Role{.name = "Left", .seconds = 5.0, .lufs = -19, .isPitched = true},
    Role{.name = "Right", .seconds = 5.4, .lufs = -19, .isPitched = true},
    Role{.name = "Chord", .seconds = 5.9, .lufs = -23, .isPitched = true},
};

/// Two octaves up, anything higher would fold back as an alias.
constexpr double pitchedCeilingHertz = sampleRate / 2.0 / 4;

std::vector<Loop> loopsOf(const RecipeBlock& block, const Orchestra& orchestra) {
    std::vector<Loop> loops;
    loops.reserve(roles.size());
    for (const auto& role : roles) {
        loops.push_back({.name = fmt::format("Loop_{}_{}", block.heading.word(0), role.name), .role = role});
    }
    for (const auto& line : block.body) {
        if (line.keyword == "room") {
            for (auto& loop : loops) loop.room = toRoom(line);
            continue;
        }
        const auto loop = std::ranges::find(loops, line.keyword, [](const Loop& each) { return each.role.name; });
        if (loop == loops.end()) line.rejectKeyword();
        loop->layers.push_back({.instrument = orchestra.namedBy(line, 1),
                                .hertz = line.toHertz(line.word(0)),
                                .decibels = line.numberOr(2, 0),
                                .pan = line.numberOr(3, 0)});
    }
    for (const auto& loop : loops) {
        if (loop.layers.empty()) block.heading.reject(fmt::format("the ensemble has no {}", loop.role.name));
    }
    return loops;
}

/// The mean of the `width` samples round each sample of a loop.
Samples smoothed(const Samples& loop, std::size_t width) {
    Samples means(loop.size());
    double sum = 0;
    for (std::size_t i = 0; i < width; ++i) sum += loop[i];
    for (std::size_t i = 0; i < loop.size(); ++i) {
        means[(i + width / 2) % loop.size()] = sum / width;
        sum += loop[(i + width) % loop.size()] - loop[i];
    }
    return means;
}

/// Evens out most of the slow swelling that beats and echoes cause: a swell is what gives a loop's length away.
void steady(Samples& loop) {
    const std::size_t window = samplesIn(0.25);
    constexpr double firmness = 0.85;

    Samples power = loop;
    for (double& sample : power) sample *= sample;
    power = smoothed(smoothed(power, window), window);
    for (std::size_t i = 0; i < loop.size(); ++i) loop[i] *= std::pow(power[i], -firmness / 2);
}

}  // namespace

std::vector<Loop> readEnsembles(const std::filesystem::path& file, const Orchestra& orchestra) {
    std::vector<Loop> loops;
    for (const auto& block : readRecipe(file)) {
        if (block.heading.keyword != "ensemble") block.heading.rejectKeyword();
        std::ranges::move(loopsOf(block, orchestra), std::back_inserter(loops));
    }
    return loops;
}

Sound renderLoop(const Loop& loop) {
    const double rootHertz = loop.layers.front().hertz;
    const std::size_t length = samplesIn(std::round(loop.role.seconds * rootHertz) / rootHertz);

    Dice dice(loop.name);
    Stage stage;
    for (const auto& layer : loop.layers) {
        Note note{.hertz = layer.hertz, .length = length};
        if (loop.role.isPitched) note.ceilingHertz = pitchedCeilingHertz;
        stage.place(renderTone(layer.instrument, note, dice), gainOf(layer.decibels), layer.pan);
    }

    Sound sound = stage.heardIn(loop.room, dice);
    if (loop.role.isPitched) sound.resize(1);
    for (auto& channel : sound) {
        channel = wrapped(channel, length);
        steady(channel);
    }
    setLoudness(sound, loop.role.lufs);
    return sound;
}

}  // namespace bake
