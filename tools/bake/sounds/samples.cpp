/*
 * Basic arithmetic on sample buffers: easing, level, mixing, folding and interleaving.
 */
#include "bake/sounds/samples.h"

#include <algorithm>
#include <numeric>

namespace bake {

double easeInOut(double progress) {
    const double x = std::clamp(progress, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

double rootMeanSquare(const Samples& samples) {
    // `samples` must not be empty, or this divides 0 by 0.
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
}

void mixInto(Samples& mix, const Samples& source, double gain, std::size_t start) {
    mix.resize(std::max(mix.size(), start + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i) mix[start + i] += gain * source[i];
}

Samples wrapped(const Samples& samples, std::size_t length) {
    Samples loop(length);
    // The modulo folds a tail of any length, even over several rounds: with a length of 4, sample
    // 9 lands on 1. Fewer samples than `length` leave silence after them.
    for (std::size_t i = 0; i < samples.size(); ++i) loop[i % length] += samples[i];
    return loop;
}

Samples interleaved(const Sound& sound) {
    Samples frames;
    frames.reserve(sound.size() * sound[0].size());
    for (std::size_t i = 0; i < sound[0].size(); ++i) {
        for (const auto& channel : sound) frames.push_back(channel[i]);
    }
    return frames;
}

}  // namespace bake
