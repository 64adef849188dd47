/*
 * Renders the notes of every staff onto one `Stage`, hears it in the piece's room, then either
 * folds the result into a loop or trims its tail. Loudness is set last, because folding and
 * trimming change what is measured. Chance comes from dice seeded by name, so a piece is played
 * alike at every bake.
 */
#include "bake/sounds/performance.h"

#include <fmt/core.h>

#include "bake/sounds/loudness.h"
#include "bake/sounds/tone.h"

namespace bake {
namespace {

constexpr int echoRepeats = 3;
constexpr double echoPan = 0.7;

/// No player strikes two notes quite alike.
constexpr double touchDecibels = 1;

void playStaff(Stage& stage, const Staff& staff, const Piece& piece, Dice& dice) {
    const double beatSeconds = 60 / piece.beatsPerMinute;
    double side = 1;
    for (const auto& written : staff.notes) {
        const double heldSeconds = written.beats * beatSeconds;
        const Note note{.hertz = written.hertz,
                        .length = samplesIn(heldSeconds + staff.instrument.releaseSeconds),
                        .heldSeconds = heldSeconds};
        const Samples tone = renderTone(staff.instrument, note, dice);
        const double decibels = staff.decibels + written.decibels + dice.between(-touchDecibels, touchDecibels);
        const double start = written.startBeat * beatSeconds + dice.between(0, piece.looseSeconds);
        // Flips before use, so notes alternate about the pan, those of a chord too: with pan 0.1
        // and width 0.3 they sit at -0.2, 0.4, -0.2.
        side = -side;
        stage.place(tone, gainOf(decibels), staff.pan + side * staff.width, samplesIn(start));

        if (!staff.echo) continue;
        for (int repeat = 1; repeat <= echoRepeats; ++repeat) {
            // The repeats reuse the tone and fall by equal steps: an echo of -6 dB puts them 6, 12
            // and 18 dB below the note.
            stage.place(tone, gainOf(decibels + repeat * staff.echo->decibels), repeat % 2 == 0 ? echoPan : -echoPan,
                        samplesIn(start + repeat * staff.echo->beats * beatSeconds));
        }
    }
}

/// Cuts the tail where it can no longer be heard, so that the sound frees its channel.
void trimTail(Sound& sound) {
    constexpr double fadeSeconds = 0.25;
    const double floor = peakOf(sound) * gainOf(-54);
    std::size_t length = sound[0].size();
    while (length > 0 && std::abs(sound[0][length - 1]) + std::abs(sound[1][length - 1]) < floor) --length;

    // Reaches a quarter second past the last audible sample, so that the fade spares everything
    // audible. If the sound ended sooner, `resize` adds silence.
    length += samplesIn(fadeSeconds);
    for (auto& channel : sound) {
        channel.resize(length);
        for (std::size_t i = 0; i < length; ++i) channel[i] *= easeInOut(secondsOf(length - 1 - i) / fadeSeconds);
    }
}

}  // namespace

Sound perform(const Piece& piece) {
    Stage stage;
    for (std::size_t i = 0; i < piece.staves.size(); ++i) {
        // Each staff has its own dice, so editing the notes of one leaves chance in the others
        // alone.
        Dice staffDice(fmt::format("{} {}", piece.name, i));
        playStaff(stage, piece.staves[i], piece, staffDice);
    }

    Dice roomDice(piece.name);
    Sound sound = stage.heardIn(piece.room, roomDice);
    if (piece.loopBars) {
        const std::size_t length = samplesIn(*piece.loopBars * piece.beatsPerBar * 60 / piece.beatsPerMinute);
        for (auto& channel : sound) channel = wrapped(channel, length);
    } else {
        trimTail(sound);
    }
    setLoudness(sound, piece.lufs);
    return sound;
}

}  // namespace bake
