/*
 * Turns each `instrument` block of a recipe into an `Instrument` and keeps it under its name. A
 * body line is offered to `setColour`, `setMovement` and `setEnvelope` in turn, which return false
 * for a keyword they don't know. Lines apply in the order written: a repeated setting overwrites
 * the earlier one, while partials and formants add up. `namedBy` then finds an instrument for a
 * line that mentions it.
 */
#include "bake/sounds/instrument.h"

#include <cmath>

#include <fmt/core.h>

namespace bake {
namespace {

constexpr int highestHarmonic = 48;

void addHarmonics(Instrument& instrument, const RecipeLine& line) {
    for (std::size_t i = 0; i < line.values.size(); ++i) {
        // A dash skips a harmonic but still counts its place: `0 - -12` gives ratios 1 and 3.
        if (line.word(i) != "-") instrument.partials.push_back({.ratio = i + 1.0, .decibels = line.number(i)});
    }
}

// The first value is in decibels per octave, and the optional second is added to even harmonics
// only. After harmonic 4 at -12 dB, `slope -6 -3` puts harmonic 8 at -12 - 6 - 3 = -21 dB.
void addSlope(Instrument& instrument, const RecipeLine& line) {
    if (instrument.partials.empty()) line.reject("a slope needs harmonics to carry on from");
    // A copy, because `push_back` below may move the partials. Whichever partial came last counts,
    // so after an overtone at 2.7 the slope begins at harmonic 3.
    const Partial last = instrument.partials.back();
    for (int harmonic = static_cast<int>(last.ratio) + 1; harmonic <= highestHarmonic; ++harmonic) {
        const double fall = line.number(0) * std::log2(harmonic / last.ratio);
        const double hollow = harmonic % 2 == 0 ? line.numberOr(1, 0) : 0;
        instrument.partials.push_back({.ratio = 1.0 * harmonic, .decibels = last.decibels + fall + hollow});
    }
}

bool setColour(Instrument& instrument, const RecipeLine& line) {
    if (line.keyword == "harmonics") {
        addHarmonics(instrument, line);
    } else if (line.keyword == "slope") {
        addSlope(instrument, line);
    } else if (line.keyword == "overtone") {
        instrument.partials.push_back({.ratio = line.positive(0), .decibels = line.number(1)});
    } else if (line.keyword == "formant") {
        instrument.formants.push_back({.hertz = line.positive(0),
                                       .widthOctaves = line.positive(1),
                                       .decibels = line.number(2),
                                       .travelOctaves = line.numberOr(3, 0)});
    } else if (line.keyword == "cutoff") {
        instrument.cutoffHertz = line.positive(0);
    } else if (line.keyword == "breath") {
        instrument.breath = {.decibels = line.number(0), .hertz = line.positive(1), .focus = line.number(2)};
    } else if (line.keyword == "section") {
        // The integer division leaves out the leader: 5 players give 2 pairs, and so do 4.
        instrument.pairs = static_cast<int>(line.positive(0)) / 2;
        instrument.spreadCents = line.number(1);
    } else {
        return false;
    }
    return true;
}

bool setMovement(Instrument& instrument, const RecipeLine& line) {
    // The pointers lead into this one instrument, so the map is built afresh for each call.
    const std::map<std::string, Movement*> movements{{"sweep", &instrument.sweep},
                                                     {"vibrato", &instrument.vibrato},
                                                     {"shimmer", &instrument.shimmer},
                                                     {"tremolo", &instrument.tremolo},
                                                     {"roll", &instrument.roll}};
    if (!movements.contains(line.keyword)) return false;
    *movements.at(line.keyword) = {.depth = line.number(0), .hertz = line.positive(1)};
    return true;
}

bool setEnvelope(Instrument& instrument, const RecipeLine& line) {
    if (line.keyword == "envelope") {
        instrument.attackSeconds = line.positive(0);
        instrument.releaseSeconds = line.positive(1);
    } else if (line.keyword == "decay") {
        instrument.decaySeconds = line.positive(0);
        instrument.damping = line.number(1);
    } else {
        return false;
    }
    return true;
}

Instrument toInstrument(const RecipeBlock& block) {
    Instrument instrument;
    for (const auto& line : block.body) {
        const bool known =
            setColour(instrument, line) || setMovement(instrument, line) || setEnvelope(instrument, line);
        if (!known) line.rejectKeyword();
    }
    if (instrument.partials.empty()) block.heading.reject("an instrument needs harmonics");
    return instrument;
}

}  // namespace

Orchestra::Orchestra(const std::filesystem::path& file) {
    for (const auto& block : readRecipe(file)) {
        if (block.heading.keyword != "instrument") block.heading.rejectKeyword();
        // `emplace` leaves an existing entry alone and reports false, so a repeated name is caught
        // and does not replace the first.
        const bool isNew = instruments.emplace(block.heading.word(0), toInstrument(block)).second;
        if (!isNew) block.heading.reject("another instrument has this name");
    }
}

const Instrument& Orchestra::namedBy(const RecipeLine& line, std::size_t index) const {
    const auto found = instruments.find(line.word(index));
    if (found == instruments.end()) line.reject(fmt::format("there is no instrument \"{}\"", line.word(index)));
    return found->second;
}

}  // namespace bake
