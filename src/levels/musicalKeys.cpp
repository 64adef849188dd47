/*
 * Builds a key's pitch ratios and note names over two octaves from its semitone steps, then picks
 * the arpeggio out of those lists.
 */
#include "levels/musicalKeys.h"

#include <array>
#include <cmath>

namespace levels {
namespace {

constexpr int stepsPerOctave = 7;
constexpr int semitonesPerOctave = 12;
// Counted from 1 like the lists they index, unlike the step of the scale loop below, which starts
// at 0.
constexpr std::array arpeggioSteps{1, 3, 5, 8, 10};

struct Scale {
    std::array<int, stepsPerOctave> semitones;
    std::array<std::string_view, stepsPerOctave> notes;
};

constexpr std::array major{0, 2, 4, 5, 7, 9, 11};
constexpr std::array naturalMinor{0, 2, 3, 5, 7, 8, 10};

Scale scaleOf(KeyId id) {
    switch (id) {
        case KeyId::a: return {naturalMinor, {"A", "B", "C", "D", "E", "F", "G"}};
        case KeyId::efm: return {naturalMinor, {"Eb", "F", "Gb", "Ab", "Bb", "Cb", "Db"}};
        case KeyId::g: return {naturalMinor, {"G", "A", "Bb", "C", "D", "Eb", "F"}};
        case KeyId::c: break;
    }
    return {major, {"C", "D", "E", "F", "G", "A", "B"}};
}

}  // namespace

MusicalKey musicalKeys(KeyId id) {
    const Scale scale = scaleOf(id);
    MusicalKey key{.hits = id};
    for (int step = 0; step <= 2 * stepsPerOctave; ++step) {
        // The division comes first and gives whole octaves. In C major step 9 is 4 + 12 = 16
        // semitones, a ratio of about 2.52, and becomes entry 10.
        const int semitones = scale.semitones[step % stepsPerOctave] + step / stepsPerOctave * semitonesPerOctave;
        key.ratios.append(std::pow(2.0, static_cast<double>(semitones) / semitonesPerOctave));
        key.notes.append(scale.notes[step % stepsPerOctave]);
    }
    for (const int step : arpeggioSteps) {
        key.Arp.append(key.ratios[step]);
        key.Arpeggio.append(key.notes[step]);
    }
    return key;
}

}  // namespace levels
