// Measures a captured mix as an ear would judge it: pitch, level and clicks.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "engine/audio/sound.h"

namespace support {

/// The samples of one side.
using Signal = std::vector<float>;

struct Stereo {
    Signal left;
    Signal right;
};

/// Parts what `Mixer::takeCaptured` gives.
inline Stereo splitSides(std::span<const float> mix) {
    Stereo sides;
    for (std::size_t index = 0; index + 1 < mix.size(); index += engine::mixChannels) {
        sides.left.push_back(mix[index]);
        sides.right.push_back(mix[index + 1]);
    }
    return sides;
}

/// The root mean square.
inline double level(std::span<const float> signal) {
    double energy = 0;
    for (const float sample : signal) energy += sample * sample;
    return std::sqrt(energy / static_cast<double>(signal.size()));
}

inline double decibels(double ratio) {
    return 20 * std::log10(ratio);
}

/// The largest jump between neighbouring samples, which is what a click is.
inline double largestStep(std::span<const float> signal) {
    float largest = 0;
    for (std::size_t index = 1; index < signal.size(); ++index) {
        largest = std::max(largest, std::abs(signal[index] - signal[index - 1]));
    }
    return largest;
}

/// The amplitude of the partial at one frequency, whatever else sounds with it.
inline double amplitudeAt(std::span<const float> signal, double hertz) {
    constexpr double turn = 2 * std::numbers::pi;
    const auto count = static_cast<double>(signal.size());
    double real = 0;
    double imaginary = 0;
    double index = 0;
    for (const float sample : signal) {
        const double windowed = sample * (1 - std::cos(turn * index / count));
        const double phase = turn * hertz * index++ / engine::mixRate;
        real += windowed * std::cos(phase);
        imaginary += windowed * std::sin(phase);
    }
    return 2 * std::hypot(real, imaginary) / count;
}

/// How far the strongest partial within a whole tone of a frequency lies above it, to a tenth of a cent.
/// Meant for a fifth of a second or so. It says nothing of how strong that partial is.
inline double centsFrom(std::span<const float> signal, double hertz) {
    const auto strongest = [&](double around, int steps, double stepCents) {
        double best = around;
        double bestAmplitude = -1;
        for (int step = -steps; step <= steps; ++step) {
            const double cents = around + step * stepCents;
            const double amplitude = amplitudeAt(signal, hertz * std::exp2(cents / 1200));
            if (amplitude <= bestAmplitude) continue;
            best = cents;
            bestAmplitude = amplitude;
        }
        return best;
    };
    return strongest(strongest(strongest(0, 40, 5), 5, 1), 10, 0.1);
}

}  // namespace support
