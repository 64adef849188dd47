/*
 * Measures a sound with libebur128 and scales all its channels by one gain to reach a wanted
 * loudness. `setLoudness` checks before it writes, so a sound that it rejects is left unchanged.
 */
#include "bake/sounds/loudness.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <ebur128.h>
#include <fmt/core.h>

namespace bake {

double loudnessOf(const Sound& sound) {
    // `ebur128_destroy` wants the address of the pointer, which `unique_ptr` does not pass by
    // itself.
    const auto destroy = [](ebur128_state* state) { ebur128_destroy(&state); };
    const std::unique_ptr<ebur128_state, decltype(destroy)> meter(
        ebur128_init(sound.size(), sampleRate, EBUR128_MODE_I));
    double lufs = 0;
    if (!meter || ebur128_add_frames_double(meter.get(), interleaved(sound).data(), sound[0].size()) != 0 ||
        ebur128_loudness_global(meter.get(), &lufs) != 0) {
        throw std::runtime_error("cannot measure the loudness");
    }
    return lufs;
}

double peakOf(const Sound& sound) {
    double peak = 0;
    for (const auto& channel : sound) {
        for (const double sample : channel) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

void setLoudness(Sound& sound, double lufs) {
    const double gain = gainOf(lufs - loudnessOf(sound));
    // Silence measures as minus infinity, which makes the gain infinite.
    if (!std::isfinite(gain)) throw std::runtime_error("the sound is silent, or too short to measure");
    if (gain * peakOf(sound) >= 1) throw std::runtime_error(fmt::format("the sound would clip at {} LUFS", lufs));
    for (auto& channel : sound) {
        for (double& sample : channel) sample *= gain;
    }
}

}  // namespace bake
