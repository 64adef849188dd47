/*
 * Listens to the audio files that ship with the game and measures what an ear would notice: pitch,
 * clicks, dips, balance and headroom. Files are read into channels of samples, and the helpers
 * turn those into a few numbers that the tests hold against limits. Loops are treated as circular
 * throughout, so that the seam between end and start can be examined like any other stretch.
 */
#include <algorithm>
#include <complex>
#include <map>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "bake/sounds/loudness.h"
#include "bake/sounds/soundFile.h"

namespace bake {
namespace {

// The roots in the second octave.
constexpr double c = 65.4064;
constexpr double eFlat = 77.7817;
constexpr double g = 97.9989;
constexpr double a = 110;

Sound ogg(const std::string& name) {
    return readSound(fmt::format("{}/audio/Android/{}.ogg", ASSET_DIR, name));
}

Sound caf(const std::string& name) {
    return readSound(fmt::format("{}/audio/iOS/{}.caf", ASSET_DIR, name));
}

Samples excerpt(const Samples& loop, std::size_t start, std::size_t length) {
    Samples part(length);
    // Indices wrap round, so an excerpt may run across the seam: starting 3 before the end with a
    // length of 6 takes the last three samples and the first three. The loop must not be empty.
    for (std::size_t i = 0; i < length; ++i) part[i] = loop[(start + i) % loop.size()];
    return part;
}

struct Pitch {
    double hertz = 0;  ///< Where it was listened for.
    double share = 0;  ///< Of the sound's power.
    // Hundredths of a semitone by which the sound lies above that frequency, negative when below.
    double cents = 0;
};

/// Follows the phase of whatever lies near a frequency, which gives the centre of even a wavering section of players.
Pitch listenAt(const Samples& samples, double hertz, int cyclesAtATime = 8) {
    constexpr std::size_t stride = 4;
    // Rounded down to a multiple of the stride, so that every block sums exactly block / stride
    // samples and the weight below makes a true average.
    const std::size_t block = samplesIn(cyclesAtATime / hertz) / stride * stride;
    const std::size_t blocks = samples.size() / block;
    std::complex<double> advance;
    std::complex<double> previous;
    double power = 0;
    for (std::size_t start = 0; start < blocks * block; start += block) {
        std::complex<double> sum;
        for (std::size_t i = start; i < start + block; i += stride) {
            // The phase counts from the start of the sound, not of the block, so a steady tone at
            // exactly this frequency gives the same angle in every block.
            sum += samples[i] * std::polar(1.0 * stride / block, -fullTurn * hertz * secondsOf(i));
        }
        // The angle of this product is how far the phase has moved since the last block, and loud
        // blocks weigh more. The first block adds nothing, as there is no previous one.
        advance += sum * std::conj(previous);
        // A sine of amplitude A averages to A / 2 here, and 2 * (A / 2)² = A² / 2 is its power.
        power += 2 * std::norm(sum) / blocks;
        previous = sum;
    }
    // The angle is known only to within half a turn either way, so with 8 cycles to a block the
    // reach is a sixteenth of the frequency, about a semitone. With 32 cycles it is a quarter of
    // that.
    const double sharpHertz = std::arg(advance) / fullTurn / secondsOf(block);
    return {.hertz = hertz,
            .share = power / std::pow(rootMeanSquare(samples), 2),
            .cents = 1200 * std::log2(1 + sharpHertz / hertz)};
}

/// The lowest octave of the root that is plainly heard.
Pitch fundamentalOf(const Samples& samples, double root) {
    for (const double octave : {1, 2, 4}) {
        // The pitch returned carries the octave that was heard, not the root asked for, and later
        // checks build on that.
        if (const Pitch pitch = listenAt(samples, root * octave); pitch.share > 0.04) return pitch;
    }
    throw std::runtime_error("the root is not heard");
}

/// Near 1 when everything that sounds is a harmonic of the frequency.
double likenessAfterOneCycle(const Samples& loop, double hertz) {
    Samples change = excerpt(loop, samplesIn(1 / hertz), loop.size());
    mixInto(change, loop, -1);
    // This is the correlation of the loop with itself one cycle later. No change gives 1, an
    // unrelated signal has twice the power in its change and gives 0, and an inverted one gives
    // -1.
    return 1 - std::pow(rootMeanSquare(change) / rootMeanSquare(loop), 2) / 2;
}

/// The largest third difference, which a smooth wave hardly has and a jump has twice over.
double sharpestJolt(const Samples& samples) {
    double jolt = 0;
    for (std::size_t i = 3; i < samples.size(); ++i) {
        // For 0, 0, 1, 1 this is 1 - 3 + 0 - 0 = -2, so a jump of 1 counts as 2.
        jolt = std::max(jolt, std::abs(samples[i] - 3 * samples[i - 1] + 3 * samples[i - 2] - samples[i - 3]));
    }
    return jolt;
}

void expectSeamless(const Sound& loop) {
    constexpr double inaudibleJolt = 0.0022;
    const std::size_t instant = samplesIn(0.02);
    const std::size_t second = samplesIn(1);
    for (const auto& channel : loop) {
        const double usualJolt = sharpestJolt(excerpt(channel, 0, second));
        // All three differences within these six samples straddle the seam. The loop's own first
        // second sets the allowance, since a bright sound is naturally rougher.
        EXPECT_LT(sharpestJolt(excerpt(channel, channel.size() - 3, 6)), inaudibleJolt + usualJolt) << "a click";
        // The 40 milliseconds around the seam must keep at least half the level of the whole
        // second around it.
        EXPECT_GT(rootMeanSquare(excerpt(channel, channel.size() - instant, 2 * instant)),
                  0.5 * rootMeanSquare(excerpt(channel, channel.size() - second / 2, second)))
            << "a dip";
    }
}

TEST(ShippedLoops, HoldTheirRootsSeamlesslyAndMixWithoutClipping) {
    const std::map<std::string, double> roots{{"C1", c},      {"C2", c},      {"C3", c}, {"A1", a},
                                              {"A2", a},      {"A3", a},      {"A4", a}, {"Eb1", eFlat},
                                              {"Eb2", eFlat}, {"Eb3", eFlat}, {"G1", g}, {"G2", g}};
    // What a role can add to one speaker: a voice crossfades with itself, and the two chord voices are centred.
    const std::map<std::string, double> mostGain{
        {"Drone", 0.35}, {"Left", 2 * 0.8}, {"Right", 2 * 0.8}, {"Chord", 2 * 0.64 * std::sqrt(0.5)}};

    // Collected over all stems, unlike the peaks, because a role should sound equally loud
    // whichever stem is playing.
    std::map<std::string, std::vector<double>> loudnesses;
    for (const auto& [stem, root] : roots) {
        std::map<std::string, double> peaks;
        for (const auto& [role, gain] : mostGain) {
            const std::string name = fmt::format("Loop_{}_{}", stem, role);
            SCOPED_TRACE(name);
            const Sound loop = ogg(name);
            EXPECT_GT(secondsOf(loop[0].size()), 4);
            expectSeamless(loop);
            expectSeamless(caf(name));

            const Pitch pitch = fundamentalOf(loop[0], root);
            EXPECT_NEAR(pitch.cents, 0, 3);
            // Drones are exempt: they may be stereo and hold more than one note.
            if (role != "Drone") {
                EXPECT_EQ(loop.size(), 1);
                EXPECT_GT(likenessAfterOneCycle(loop[0], pitch.hertz), 0.95) << "more than one note";
            }
            peaks[role] = gain * peakOf(loop);
            loudnesses[role].push_back(loudnessOf(loop));
        }
        // The worst case for one speaker, with all peaks falling together. Only the louder of the
        // two side voices counts, while chord and drone reach both speakers.
        EXPECT_LT(std::max(peaks["Left"], peaks["Right"]) + peaks["Chord"] + peaks["Drone"], 1) << stem;
    }

    for (auto& [role, values] : loudnesses) {
        std::ranges::sort(values);
        EXPECT_LT(values.back() - values.front(), 2) << role;
    }
    // Independent sounds add by power, hence the hypotenuse, and two equal chord voices come to √2
    // times one. The loudest accompaniment is then held against the quietest voice.
    const double accompaniment = std::hypot(0.64 * gainOf(loudnesses["Chord"].back()) * std::sqrt(2.0),
                                            0.35 * gainOf(loudnesses["Drone"].back()));
    for (const char* voice : {"Left", "Right"}) EXPECT_GT(0.8 * gainOf(loudnesses[voice].front()), accompaniment);
}

TEST(ShippedMusic, IsALongStereoLoopWithNoSilenceToStartIn) {
    const Sound music = ogg("Tumbaloo_Music");
    ASSERT_EQ(music.size(), 2);
    EXPECT_GE(secondsOf(music[0].size()), 90);
    expectSeamless(music);

    const double usual = rootMeanSquare(music[0]);
    for (std::size_t start = 0; start < music[0].size(); start += sampleRate) {
        // Ten decibels down is about 0.32 of the usual level. The last excerpt may wrap round to
        // the beginning.
        EXPECT_GT(rootMeanSquare(excerpt(music[0], start, sampleRate)), usual * gainOf(-10)) << secondsOf(start);
    }
}

TEST(ShippedEffects, EndLevelsOnTheChordOfTheirKey) {
    struct Ending {
        std::string name;
        double root;
        int third;
    };
    // The third is given in semitones, 4 for a major key and 3 for a minor one.
    for (const auto& ending :
         {Ending{"hit_c", c, 4}, {"hit_a", a, 3}, {"hit_a2", a, 3}, {"hit_e", eFlat, 3}, {"hit_g", g, 3}}) {
        const Samples rest = excerpt(ogg(ending.name)[0], samplesIn(1), samplesIn(1));
        const auto shareOf = [&](int semitones) {
            double share = 0;
            for (const int octave : {1, 2, 3, 4}) {
                // For the third of C major an octave up this listens at 65.4064 * 2^(1 + 4/12),
                // about 164.8 Hz. Blocks of 32 cycles are long enough to tell neighbouring
                // semitones apart.
                share += listenAt(rest, ending.root * std::exp2(octave + semitones / 12.0), 32).share;
            }
            return share;
        };
        EXPECT_GT(shareOf(0), std::max(shareOf(ending.third), shareOf(7))) << ending.name;
        // 7 minus the third is the other third, 3 for 4 and 4 for 3, so this tells major from
        // minor.
        EXPECT_GT(shareOf(ending.third), 4 * shareOf(7 - ending.third)) << ending.name;
    }
}

TEST(ShippedEffects, StartAndEndWithoutAClick) {
    for (const char* name : {"hit_c", "hit_a", "hit_a2", "hit_e", "hit_g", "button", "locked", "game_load",
                             "UI_Optimum", "conversation_send_2"}) {
        for (const Sound& sound : {ogg(name), caf(name)}) {
            EXPECT_NEAR(sound[0].front(), 0, 0.005) << name;
            // The end is held to a stricter limit than the start.
            EXPECT_NEAR(sound[0].back(), 0, 0.0001) << name;
            EXPECT_GT(peakOf(sound), 0.1) << name;
            EXPECT_LT(peakOf(sound), 0.95) << name;
        }
    }
    expectSeamless(ogg("Score_Bar_2"));
}

}  // namespace
}  // namespace bake
