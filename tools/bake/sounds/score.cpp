/*
 * Builds pieces from a score: a `piece` block opens one, and the `staff` blocks after it join the
 * latest piece. `toPiece` reads all of a piece's settings before its staves come, because
 * `Notation` needs the length of a bar. `Notation` then walks the marks of the `play` lines and
 * records when each note starts and how long it lasts, both in beats, so the tempo matters only in
 * performance.
 */
#include "bake/sounds/score.h"

#include <map>
#include <sstream>

#include <fmt/core.h>

namespace bake {
namespace {

/// Follows a staff's "play" lines from mark to mark.
class Notation {
public:
    explicit Notation(double barBeats) : beatsPerBar(barBeats) {}

    // Beat, note length and dynamic carry over from mark to mark and from line to line, so a staff
    // can be split over several `play` lines anywhere.
    void read(const RecipeLine& line, std::vector<WrittenNote>& notes) {
        const std::map<std::string, double> dynamics{{"pp", -12}, {"p", -7}, {"mp", -3}, {"mf", 0}, {"f", 3}};
        for (const auto& mark : line.values) {
            if (mark == "|") {
                checkBarLine(line);
            } else if (dynamics.contains(mark)) {
                decibels = dynamics.at(mark);
            } else {
                readChord(line, mark, notes);
            }
        }
    }

private:
    void checkBarLine(const RecipeLine& line) const {
        // `remainder` measures to the nearest bar line, so a beat of 3.9999999, reached by adding
        // thirds, is off by only -1e-7 and passes; `fmod` would give nearly 4.
        if (std::abs(std::remainder(beat, beatsPerBar)) < 1e-6) return;
        line.reject(fmt::format("a bar line falls {:g} beats into a bar", std::fmod(beat, beatsPerBar)));
    }

    void readChord(const RecipeLine& line, const std::string& mark, std::vector<WrittenNote>& notes) {
        const auto colon = mark.find(':');
        // A length holds until another is given: in `C4:0.5 D4` both notes last half a beat.
        if (colon != std::string::npos) beats = line.toNumber(mark.substr(colon + 1));
        if (beats <= 0) line.reject(fmt::format("\"{}\" takes no time", mark));

        std::istringstream names(mark.substr(0, colon));
        // The names in a mark share one start, and time moves on once: `C4+E4:2` adds two notes
        // and advances 2 beats. A dash adds no note, which makes a rest.
        for (std::string name; std::getline(names, name, '+');) {
            if (name == "-") continue;
            notes.push_back({.hertz = line.toHertz(name), .startBeat = beat, .beats = beats, .decibels = decibels});
        }
        beat += beats;
    }

    double beatsPerBar;
    // Counted from the start of the staff, not of the bar.
    double beat = 0;
    double beats = 1;
    double decibels = 0;
};

Piece toPiece(const RecipeBlock& block) {
    Piece piece{.name = block.heading.word(0)};
    for (const auto& line : block.body) {
        if (line.keyword == "tempo") {
            piece.beatsPerMinute = line.positive(0);
        } else if (line.keyword == "bar") {
            piece.beatsPerBar = line.positive(0);
        } else if (line.keyword == "loop") {
            piece.loopBars = line.positive(0);
        } else if (line.keyword == "loose") {
            piece.looseSeconds = line.positive(0);
        } else if (line.keyword == "loudness") {
            piece.lufs = line.number(0);
        } else if (line.keyword == "room") {
            piece.room = toRoom(line);
        } else {
            line.rejectKeyword();
        }
    }
    return piece;
}

Staff toStaff(const RecipeBlock& block, const Orchestra& orchestra, double beatsPerBar) {
    Staff staff{.instrument = orchestra.namedBy(block.heading, 0), .decibels = block.heading.numberOr(1, 0)};
    // Fresh for each staff, so every staff begins at beat 0, with notes of one beat at 0 dB.
    Notation notation(beatsPerBar);
    for (const auto& line : block.body) {
        if (line.keyword == "play") {
            notation.read(line, staff.notes);
        } else if (line.keyword == "pan") {
            staff.pan = line.number(0);
            staff.width = line.numberOr(1, 0);
        } else if (line.keyword == "echo") {
            staff.echo = {.beats = line.positive(0), .decibels = line.number(1)};
        } else {
            line.rejectKeyword();
        }
    }
    if (staff.notes.empty()) block.heading.reject("the staff has no notes");
    return staff;
}

}  // namespace

std::vector<Piece> readScore(const std::filesystem::path& file, const Orchestra& orchestra) {
    std::vector<Piece> pieces;
    for (const auto& block : readRecipe(file)) {
        if (block.heading.keyword == "piece") {
            pieces.push_back(toPiece(block));
        } else if (block.heading.keyword == "staff" && !pieces.empty()) {
            pieces.back().staves.push_back(toStaff(block, orchestra, pieces.back().beatsPerBar));
        } else {
            block.heading.rejectKeyword();
        }
    }
    return pieces;
}

}  // namespace bake
