/*
 * Turns a score's text into a LevelDefinition. The text is cut into labelled lines of equal
 * length, so that mark n of a line belongs to section n, and the label then picks the reader that
 * writes the line into the shared targetData. The first slip found throws, so no half-read level
 * is returned.
 */
#include "levels/tune.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "core/utils.h"

namespace levels {
namespace {

struct Line {
    std::string label;
    core::Numbered<std::string> marks;
};

[[noreturn]] void reject(std::string_view slip, std::string_view text) {
    throw std::runtime_error(fmt::format("A tune has {}: \"{}\"", slip, text));
}

// Repeated spaces give empty words, which are dropped along with the bars, so columns can be
// padded freely. The first word left is the label and the rest are marks: "arp/3 . . 3 | ~" gives
// four.
std::vector<Line> splitLines(std::string_view score) {
    std::vector<Line> lines;
    for (const std::string& text : core::explode(score, "\n")) {
        Line line;
        for (const std::string& word : core::explode(text, " ")) {
            if (word.empty() || word == "|") continue;
            (line.label.empty() ? line.label : line.marks.append({})) = word;
        }
        if (line.label.empty()) continue;
        if (!lines.empty() && line.marks.size() != lines.front().marks.size()) reject("lines of unequal length", text);
        lines.push_back(line);
    }
    return lines;
}

template <typename Number>
Number toNumber(std::string_view mark) {
    Number number{};
    const auto [end, error] = std::from_chars(mark.data(), mark.data() + mark.size(), number);
    // Parsing must reach the end of the mark. For an int, from_chars reads "1.5" as 1 without an
    // error, and only the test of end rejects it.
    if (error != std::errc() || end != mark.data() + mark.size()) reject("a mark that is not a number", mark);
    return number;
}

void readInstrument(const Line& line, core::Side side, LevelDefinition& level) {
    level.rings.append(core::number(side));
    level.maxPitches.append(toNumber<int>(line.label.substr(line.label.find('/') + 1)));

    // The section where the side's current note began, or null in a rest. A "~" lengthens that
    // section and not its own: "3 ~ ~" adds 2 to the sustain of the first. The pointer leads into
    // targetData, which must not grow during this loop.
    LevelSection* sounding = nullptr;
    for (int number = 1; number <= line.marks.size(); ++number) {
        const std::string& mark = line.marks[number];
        if (mark == ".") {
            sounding = nullptr;
        } else if (mark == "~") {
            if (!sounding) reject("a held rest", line.label);
            ++sounding->sustain[side];
        } else {
            sounding = &level.targetData[number];
            sounding->target[side] = toNumber<int>(mark);
        }
    }
}

void readChordVoice(const Line& line, int voice, LevelDefinition& level) {
    // Voices count from 0, unlike sections, so the size of the chord array is the first voice
    // refused.
    if (voice >= std::ssize(LevelSection().chord)) reject("too many lines of one kind", line.label);
    for (int number = 1; number <= line.marks.size(); ++number) {
        if (line.marks[number] != ".") level.targetData[number].chord[voice] = toNumber<int>(line.marks[number]);
    }
}

void readTimes(const Line& line, LevelDefinition& level) {
    for (int number = 1; number <= line.marks.size(); ++number) {
        // "1.5" becomes 1500. A rest is no number, so every column needs a time.
        level.targetData[number].time = engine::Millis(std::round(toNumber<double>(line.marks[number]) * 1000));
    }
}

}  // namespace

LevelDefinition readTune(const Tune& tune, const core::Numbered<LevelSet>& levelSets) {
    const std::vector<Line> lines = splitLines(tune.score);
    LevelDefinition level{.set = levelSets[tune.set], .ringColours = tune.ringColours};
    // The readers index the sections directly, so all of them must exist first.
    level.targetData.growTo(lines.at(0).marks.size());

    // The arpeggio goes first wherever it is written, since the level lists its instruments from left to right.
    for (const Line& line : lines) {
        if (line.label.starts_with("arp/")) readInstrument(line, core::Side::left, level);
    }
    int chordVoices = 0;
    for (const Line& line : lines) {
        if (line.label.starts_with("scale/")) {
            readInstrument(line, core::Side::right, level);
        } else if (line.label == "chord") {
            readChordVoice(line, chordVoices++, level);
        } else if (line.label == "seconds") {
            readTimes(line, level);
        } else if (!line.label.starts_with("arp/")) {
            reject("a line of an unknown kind", line.label);
        }
    }
    return level;
}

}  // namespace levels
