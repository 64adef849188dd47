/*
 * Splits a recipe into blocks of words, and converts single words to numbers or pitches on
 * request. `readRecipe` checks only the layout; what a keyword means and which values it needs is
 * left to the callers, who ask through the accessors. Complaints about a line go through `reject`,
 * which puts its place in front.
 */
#include "bake/sounds/recipe.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

namespace bake {

const std::string& RecipeLine::word(std::size_t index) const {
    if (index >= values.size()) reject(fmt::format("\"{}\" lacks a value", keyword));
    return values[index];
}

double RecipeLine::number(std::size_t index) const {
    return toNumber(word(index));
}

double RecipeLine::positive(std::size_t index) const {
    if (number(index) <= 0) reject(fmt::format("{} must be above 0", word(index)));
    return number(index);
}

double RecipeLine::numberOr(std::size_t index, double fallback) const {
    return index < values.size() ? number(index) : fallback;
}

double RecipeLine::toNumber(std::string_view text) const {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so `3dB` is rejected and not read as 3.
    if (result.ec != std::errc{} || result.ptr != end) reject(fmt::format("\"{}\" is not a number", text));
    return value;
}

double RecipeLine::toHertz(std::string_view note) const {
    // A letter's index is its distance from C in semitones, with dots for the black keys: E is 4
    // and A is 9.
    constexpr std::string_view semitones = "C.D.EF.G.A.B";
    if (note.size() < 2 || note[0] == '.' || semitones.find(note[0]) == std::string_view::npos) {
        reject(fmt::format("\"{}\" is not a note", note));
    }
    const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    const double octave = toNumber(note.substr(accidental == 0 ? 1 : 2));
    const int aboveA = static_cast<int>(semitones.find(note[0])) - static_cast<int>(semitones.find('A')) + accidental;
    // For `Eb3`, `aboveA` is 4 - 9 - 1 = -6 and the exponent 3 - 4 - 0.5 = -1.5, which gives about
    // 155.6 Hz.
    return 440 * std::exp2(octave - 4 + aboveA / 12.0);
}

void RecipeLine::reject(std::string_view reason) const {
    throw std::runtime_error(fmt::format("{}: {}", place, reason));
}

void RecipeLine::rejectKeyword() const {
    reject(fmt::format("\"{}\" means nothing here", keyword));
}

std::vector<RecipeBlock> readRecipe(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error(fmt::format("cannot read {}", file.string()));

    std::vector<RecipeBlock> blocks;
    std::string text;
    for (int number = 1; std::getline(stream, text); ++number) {
        RecipeLine line{.place = fmt::format("{}:{}", file.filename().string(), number)};
        std::istringstream words(text);
        if (!(words >> line.keyword) || line.keyword.starts_with('#')) continue;
        // Only a `#` that begins a word ends the line, so the sharp in `F#5` survives.
        for (std::string word; words >> word && !word.starts_with('#');) line.values.push_back(word);

        // The keyword holds no blanks, so the text starts with it only when the line is not
        // indented.
        if (text.starts_with(line.keyword)) {
            blocks.push_back({.heading = line});
        } else {
            if (blocks.empty()) line.reject("an indented line needs a heading above it");
            blocks.back().body.push_back(line);
        }
    }
    return blocks;
}

}  // namespace bake
