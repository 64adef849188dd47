#include "bake/sounds/stage.h"

#include <algorithm>
#include <bit>

#include "bake/sounds/fourier.h"

namespace bake {
namespace {

/// The share of the gap to its input that a one-pole filter closes at each sample.
double smoothingFor(double hertz) {
    return 1 - std::exp(-fullTurn * hertz / sampleRate);
}

/// What one ear hears of a clap: noise that gathers, then dies away and darkens. It has unit gain in the middle of the
/// range, and little bass, which would only muddy the tones and pull them apart between the speakers.
Samples echoOf(const Room& room, Dice& dice) {
    constexpr double gapSeconds = 0.015;
    constexpr double gatherSeconds = 0.05;
    constexpr double firstHertz = 7000;
    constexpr double lastHertz = 900;
    const double bassSmoothing = smoothingFor(240);

    Samples echo(samplesIn(room.seconds));
    double energy = 0;
    double dulled = 0;
    double bass = 0;
    for (std::size_t i = 0; i < echo.size(); ++i) {
        const double age = static_cast<double>(i) / echo.size();
        const double noise =
            dice.between(-1, 1) * easeInOut((secondsOf(i) - gapSeconds) / gatherSeconds) * gainOf(-60 * age);
        energy += noise * noise;
        dulled += (noise - dulled) * smoothingFor(firstHertz * std::pow(lastHertz / firstHertz, age));
        bass += (dulled - bass) * bassSmoothing;
        echo[i] = dulled - bass;
    }
    for (double& sample : echo) sample /= std::sqrt(energy);
    return echo;
}

/// Convolves with both ears' echoes at once: the left is carried as the real part and the right as the imaginary.
Sound reverberate(const Samples& dry, const Samples& leftEcho, const Samples& rightEcho) {
    const std::size_t size = std::bit_ceil(2 * leftEcho.size());
    const std::size_t blockLength = size - leftEcho.size();
    const Fourier fourier(size);

    ComplexSamples response(size);
    for (std::size_t i = 0; i < leftEcho.size(); ++i) response[i] = {leftEcho[i] / size, rightEcho[i] / size};
    fourier.toSpectrum(response);

    Sound wet(2, Samples(dry.size() + leftEcho.size()));
    ComplexSamples block;
    for (std::size_t start = 0; start < dry.size(); start += blockLength) {
        block.assign(size, 0);
        std::copy_n(&dry[start], std::min(blockLength, dry.size() - start), block.begin());
        fourier.toSpectrum(block);
        for (std::size_t i = 0; i < size; ++i) block[i] *= response[i];
        fourier.toSamples(block);
        for (std::size_t i = 0; i < std::min(size, wet[0].size() - start); ++i) {
            wet[0][start + i] += block[i].real();
            wet[1][start + i] += block[i].imag();
        }
    }
    return wet;
}

}  // namespace

Room toRoom(const RecipeLine& line) {
    return {.seconds = line.positive(0), .decibels = line.number(1)};
}

void Stage::place(const Samples& tone, double gain, double pan, std::size_t start) {
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
    mixInto(left, tone, gain * std::cos(angle), start);
    mixInto(right, tone, gain * std::sin(angle), start);
}

Sound Stage::heardIn(const Room& room, Dice& dice) const {
    Samples centre;
    mixInto(centre, left, gainOf(room.decibels) / 2);
    mixInto(centre, right, gainOf(room.decibels) / 2);
    const Samples leftEcho = echoOf(room, dice);
    const Samples rightEcho = echoOf(room, dice);

    Sound sound = reverberate(centre, leftEcho, rightEcho);
    mixInto(sound[0], left, 1);
    mixInto(sound[1], right, 1);
    return sound;
}

}  // namespace bake
