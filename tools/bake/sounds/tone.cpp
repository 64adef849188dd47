/*
 * Builds a note by adding up waves, one for each audible partial. The movement that the partials
 * share is worked out first, as a list of gestures at even steps. Each partial derives its own
 * course of strengths and phases from that list, and the course is joined up as its wave is added
 * to the tone. Breath comes last, under the same gain. One `Dice` is handed through all of this,
 * so the order of the calls is part of the result.
 */
#include "bake/sounds/tone.h"

#include <complex>

#include "bake/sounds/breath.h"

namespace bake {
namespace {

using Phasor = std::complex<double>;

/// Movement is worked out once in this many samples, and joined by straight lines.
constexpr std::size_t stepLength = 128;
// As a gain, about 0.0005. It serves both to leave out weak partials and to end those that have
// decayed.
constexpr double inaudibleDecibels = -66;

/// What all the partials of a note share at one step.
struct Gesture {
    double seconds = 0;
    double gain = 1;
    double sweep = 0;           ///< From -1 to 1.
    double rollDecibels = 0;    ///< Lost since the last stroke.
    std::vector<double> bends;  ///< For each player, the radians by which the fundamental runs ahead.
};

/// One musician's vibrato, which is never quite even, over a slight unsteadiness of pitch.
class Player {
public:
    // Members are initialised in the order of their declaration. `swingRadians` asks `swing` for
    // its rate, so `swing` must stay declared above it.
    Player(const Movement& vibrato, double haste, const Note& note, Dice& dice)
        : swing(vibrato.hertz * haste, note, dice),
          mood(0.4, note, dice),
          drift(driftHertz, note, dice),
          swingRadians(radiansFor(vibrato.depth, swing.rate(), note)),
          driftRadians(radiansFor(vibrato.depth * 0.3, driftHertz, note)) {}

    // Warmth both deepens the vibrato and shifts its phase: at 0.5 the swing is 1.2 times as deep
    // and half a radian ahead.
    [[nodiscard]] double bendAt(double seconds) const {
        const double warmth = mood.at(seconds);
        return swingRadians * (1 + 0.4 * warmth) * std::sin(swing.angleAt(seconds) + warmth) +
               driftRadians * drift.at(seconds);
    }

private:
    static constexpr double driftHertz = 1.1;

    // A phase that swings by A radians at `rate` hertz moves the frequency by up to A * rate,
    // hence the division. For 10 cents at 440 Hz the frequency moves by 2.55 Hz, which at a rate
    // of 5 Hz takes 0.51 radians.
    static double radiansFor(double cents, double rate, const Note& note) {
        return note.hertz * (std::exp2(cents / 1200) - 1) / rate;
    }

    Swing swing;
    Wander mood;
    Wander drift;
    double swingRadians;
    double driftRadians;
};

double envelopeAt(const Instrument& instrument, const Note& note, double seconds) {
    // Without a held time there is no attack or release to shape.
    if (!note.heldSeconds) return 1;
    const double left = 1 - easeInOut((seconds - *note.heldSeconds) / instrument.releaseSeconds);
    // Squaring makes the release fall faster: where `left` is 0.5, its share of the gain is 0.25.
    return easeInOut(seconds / instrument.attackSeconds) * left * left;
}

/// How far a rolled note has died away: 0 as the soft mallet lands, and nearly 1 just before the next stroke.
double rollLoss(double angle) {
    constexpr double strokeShare = 0.12;
    const double progress = std::fmod(angle / fullTurn, 1.0);
    // Loss grows evenly and is taken back during the first 12% of each turn. It starts at 0.88,
    // reaches 0 at 0.12 and climbs to 0.88 again, so there is no jump between strokes.
    return progress + 1 - easeInOut(progress / strokeShare) - strokeShare;
}

std::vector<Gesture> gesturesOf(const Instrument& instrument, const Note& note, Dice& dice) {
    // The leader comes first, then two followers for each pair. `Unison` relies on this order: its
    // beat i goes with bend i + 1.
    std::vector<Player> players{Player(instrument.vibrato, 1, note, dice)};
    for (int i = 0; i < 2 * instrument.pairs; ++i) {
        const double haste = dice.between(0.75, 1.25);
        players.emplace_back(instrument.vibrato, haste, note, dice);
    }
    const Swing sweep(instrument.sweep.hertz, note, dice);
    const Swing tremolo(instrument.tremolo.hertz, note, dice);
    const Swing roll(instrument.roll.hertz, note, dice);

    std::vector<Gesture> gestures;
    // Runs one step past the end, so that each sample has a gesture on either side. A note of 300
    // samples gets gestures at 0, 128, 256 and 384.
    for (std::size_t sample = 0; sample < note.length + stepLength; sample += stepLength) {
        const double seconds = secondsOf(sample);
        Gesture gesture{
            .seconds = seconds,
            .gain = envelopeAt(instrument, note, seconds) * gainOf(instrument.tremolo.depth * tremolo.at(seconds)),
            .sweep = sweep.at(seconds),
            .rollDecibels = instrument.roll.depth * rollLoss(roll.angleAt(seconds))};
        for (const auto& player : players) gesture.bends.push_back(player.bendAt(seconds));
        gestures.push_back(std::move(gesture));
    }
    return gestures;
}

/// What the instrument's body does to a frequency, in decibels.
double bodyResponse(const Instrument& instrument, double hertz, double sweep) {
    const double overCutoff = hertz / (instrument.cutoffHertz * std::exp2(instrument.sweep.depth * sweep));
    const double squared = overCutoff * overCutoff;
    // Takes off 3 dB at the cutoff and about 12 dB an octave above it. The sweep moves the cutoff
    // by up to `depth` octaves.
    double decibels = -10 * std::log10(1 + squared * squared);
    for (const auto& formant : instrument.formants) {
        const double distance =
            (std::log2(hertz / formant.hertz) - formant.travelOctaves * sweep) / formant.widthOctaves;
        // Half a width from its centre, a formant still gives half its decibels.
        decibels += formant.decibels / (1 + 4 * distance * distance);
    }
    return decibels;
}

/// One partial as the whole section plays it.
class Unison {
public:
    Unison(const Instrument& instrument, double partialRatio, const Note& note, Dice& dice)
        : ratio(partialRatio), leaderAngle(dice.angle()) {
        // A solo player has no beats, and `at` then returns the leader alone at unit strength.
        if (instrument.pairs == 0) return;
        // The lowest partials are left mostly to the leader: beating there would make the whole note pump.
        followerGain = std::min(0.7, 0.2 * ratio) / std::sqrt(instrument.pairs);
        for (int pair = 1; pair <= instrument.pairs; ++pair) {
            // With a spread of 12 cents and three pairs, the pairs stand about 4, 8 and 12 cents
            // out, each varied by up to 30%.
            const double cents = instrument.spreadCents * pair / instrument.pairs * dice.between(0.7, 1.3);
            const double beatHertz = note.hertz * ratio * (std::exp2(cents / 1200) - 1);
            beats.emplace_back(beatHertz, note, dice);
            beats.emplace_back(beatHertz, note, dice);
        }
    }

    [[nodiscard]] Phasor at(const Gesture& gesture) const {
        // Bends are in radians of the fundamental, so the third partial runs ahead three times as
        // far.
        Phasor sum = std::polar(1.0, leaderAngle + ratio * gesture.bends[0]);
        for (std::size_t i = 0; i < beats.size(); ++i) {
            const double sharpOrFlat = i % 2 == 0 ? 1 : -1;
            sum += std::polar(followerGain,
                              sharpOrFlat * beats[i].angleAt(gesture.seconds) + ratio * gesture.bends[i + 1]);
        }
        // Keeps the power near 1 however many play. One pair at ratio 2 has a gain of 0.4, so the
        // sum is divided by the root of 1.32.
        return sum / std::sqrt(1 + beats.size() * followerGain * followerGain);
    }

private:
    double ratio;
    double leaderAngle;
    double followerGain = 0;
    std::vector<Swing> beats;
};

/// A partial's strength and phase at each step, until it has died away.
std::vector<Phasor> courseOf(const Partial& partial, const Instrument& instrument, const Note& note,
                             const std::vector<Gesture>& gestures, Dice& dice) {
    const Unison unison(instrument, partial.ratio, note, dice);
    const Wander shimmer(instrument.shimmer.hertz, note, dice);
    const double height = std::log2(partial.ratio);
    // The fundamental shimmers at 0.2 of the depth, the octave at 0.8, and partials from about 2.5
    // times the fundamental at all of it.
    const double shimmerDepth = instrument.shimmer.depth * std::min(1.0, 0.2 + 0.6 * height);
    // A loop must not decay, or its end would no longer meet its start.
    const bool decays = instrument.decaySeconds && !note.isLoop();
    const double lossPerSecond =
        decays ? 60 / *instrument.decaySeconds * std::pow(partial.ratio, instrument.damping) : 0;

    std::vector<Phasor> course;
    for (const auto& gesture : gestures) {
        const double lost = lossPerSecond * gesture.seconds;
        // The loss only grows, so nothing after this step matters. At 40 dB a second the course
        // ends after 1.65 seconds.
        if (lost > -inaudibleDecibels) break;
        // A roll dulls the note as well as softening it: the octave loses twice the decibels of
        // the fundamental.
        const double decibels = partial.decibels + bodyResponse(instrument, note.hertz * partial.ratio, gesture.sweep) +
                                shimmerDepth * shimmer.at(gesture.seconds) - gesture.rollDecibels * (1 + height) - lost;
        course.push_back(gesture.gain * gainOf(decibels) * unison.at(gesture));
    }
    return course;
}

// Adds the real part of course times wave. One step of the wave is tabulated, and `turn` brings it
// to the right phase for each later step, which saves a sine for each sample. `tone` must have
// room for one step less than the course has entries.
void addWave(Samples& tone, double hertz, const std::vector<Phasor>& course) {
    const double radiansPerSample = fullTurn * hertz / sampleRate;
    std::array<Phasor, stepLength> wave;
    for (std::size_t i = 0; i < stepLength; ++i) wave[i] = std::polar(1.0, radiansPerSample * i);

    // Written as a sum because size() - 1 would wrap round for an empty course.
    for (std::size_t step = 0; step + 1 < course.size(); ++step) {
        const std::size_t start = step * stepLength;
        const Phasor turn = std::polar(1.0, radiansPerSample * start);
        const Phasor change = turn * (course[step + 1] - course[step]) / static_cast<double>(stepLength);
        Phasor now = turn * course[step];
        for (std::size_t i = 0; i < stepLength; ++i, now += change) {
            tone[start + i] += now.real() * wave[i].real() - now.imag() * wave[i].imag();
        }
    }
}

/// The partials worth playing on this note, scaled to unit power between them.
std::vector<Partial> audiblePartials(const Instrument& instrument, const Note& note) {
    const auto levelOf = [&](const Partial& partial) {
        return partial.decibels + bodyResponse(instrument, note.hertz * partial.ratio, 0);
    };
    double power = 0;
    // A sine of amplitude a has power a * a / 2. The sum takes in partials that are dropped below,
    // so leaving one out does not make the others louder.
    for (const auto& partial : instrument.partials) power += std::pow(gainOf(levelOf(partial)), 2) / 2;

    std::vector<Partial> audible;
    for (Partial partial : instrument.partials) {
        partial.decibels -= 10 * std::log10(power);
        const bool isInRange = note.hertz * partial.ratio < note.ceilingHertz;
        if (isInRange && levelOf(partial) > inaudibleDecibels) audible.push_back(partial);
    }
    return audible;
}

// The breath must end before the last gesture, since each sample reads the gesture after its own
// step.
void addBreath(Samples& tone, const Samples& breath, const std::vector<Gesture>& gestures) {
    for (std::size_t i = 0; i < breath.size(); ++i) {
        const std::size_t step = i / stepLength;
        const double progress = static_cast<double>(i % stepLength) / stepLength;
        tone[i] += breath[i] * std::lerp(gestures[step].gain, gestures[step + 1].gain, progress);
    }
}

}  // namespace

Samples renderTone(const Instrument& instrument, const Note& note, Dice& dice) {
    const auto gestures = gesturesOf(instrument, note, dice);
    // Whole steps, so that `addWave` needs no bounds check; the surplus is cut off at the end.
    Samples tone(gestures.size() * stepLength);
    for (const auto& partial : audiblePartials(instrument, note)) {
        addWave(tone, note.fit(note.hertz * partial.ratio), courseOf(partial, instrument, note, gestures, dice));
    }
    if (instrument.breath) addBreath(tone, renderBreath(*instrument.breath, note, dice), gestures);
    tone.resize(note.length);
    return tone;
}

}  // namespace bake
