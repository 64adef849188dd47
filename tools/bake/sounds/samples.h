// Sound in memory, and the arithmetic that every stage of the sound baker shares.
#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace bake {

constexpr int sampleRate = 44100;
constexpr double fullTurn = 2 * std::numbers::pi;

/// One channel, with full scale at 1.
using Samples = std::vector<double>;

/// One channel, or left and right of the same length.
using Sound = std::vector<Samples>;

inline double gainOf(double decibels) {
    return std::exp(decibels * std::numbers::ln10 / 20);
}

inline std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

inline double secondsOf(std::size_t samples) {
    return static_cast<double>(samples) / sampleRate;
}

/// Rises from 0 to 1 without a corner at either end, and stays there.
double easeInOut(double progress);

double rootMeanSquare(const Samples& samples);

/// Adds `source` to `mix` from the sample `start` on, lengthening `mix` when it must.
void mixInto(Samples& mix, const Samples& source, double gain, std::size_t start = 0);

/// Lays whatever lies past `length` over the beginning, where it would sound if the samples were played in a loop.
Samples wrapped(const Samples& samples, std::size_t length);

/// Frame by frame, as files and meters take it.
Samples interleaved(const Sound& sound);

}  // namespace bake
