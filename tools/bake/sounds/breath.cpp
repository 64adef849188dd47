#include "bake/sounds/breath.h"

namespace bake {
namespace {

/// Long enough for the filters to ring out, so that a loop's tail can be laid over its start.
constexpr double ringSeconds = 1;

enum class Pass { low, band };

/// A two-pole state-variable filter.
void filter(Samples& samples, Pass pass, double hertz) {
    constexpr double damping = std::numbers::sqrt2;
    const double g = std::tan(std::numbers::pi * hertz / sampleRate);
    const double scale = 1 / (1 + g * (g + damping));
    // Keeps a dying tail out of the denormal range, where arithmetic crawls.
    constexpr double bias = 1e-20;
    double bandState = 0;
    double lowState = 0;
    for (double& sample : samples) {
        const double band = scale * (bandState + g * (sample + bias - lowState));
        const double low = lowState + g * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        sample = pass == Pass::low ? low : band;
    }
}

/// Feeds the samples back one period later, as a pipe does, which gathers noise round the harmonics.
void resonate(Samples& samples, double hertz, double feedback) {
    const double period = sampleRate / hertz;
    const auto whole = static_cast<std::size_t>(period);
    const double fraction = period - whole;
    for (std::size_t i = whole + 1; i < samples.size(); ++i) {
        samples[i] += feedback * std::lerp(samples[i - whole], samples[i - whole - 1], fraction);
    }
}

}  // namespace

Samples renderBreath(const Breath& breath, const Note& note, Dice& dice) {
    Samples noise(note.length);
    for (double& sample : noise) sample = dice.between(-1, 1);
    if (note.isLoop()) noise.resize(note.length + samplesIn(ringSeconds));

    resonate(noise, note.hertz, breath.focus);
    for (int stage = 0; stage < 2; ++stage) {
        filter(noise, Pass::band, breath.hertz);
        filter(noise, Pass::low, 0.7 * note.ceilingHertz);
    }
    noise = wrapped(noise, note.length);

    const double gain = gainOf(breath.decibels) / rootMeanSquare(noise);
    for (double& sample : noise) sample *= gain;
    return noise;
}

}  // namespace bake
