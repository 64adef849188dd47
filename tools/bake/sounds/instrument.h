// What an instrument is made of. assets/sounds/instruments.txt explains each setting by ear.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/sounds/recipe.h"

namespace bake {

struct Partial {
    double ratio = 1;  ///< To the note's own frequency.
    double decibels = 0;
};

/// A resonance of the instrument's body, which stays where it is whatever the note.
struct Formant {
    double hertz = 0;
    double widthOctaves = 0;
    double decibels = 0;
    double travelOctaves = 0;  ///< How far the sweep carries it either way.
};

struct Movement {
    double depth = 0;
    double hertz = 1;
};

struct Breath {
    double decibels = 0;  ///< Against the tone.
    double hertz = 0;
    double focus = 0;  ///< From 0, plain air, towards 1, a whistle on the note's harmonics.
};

struct Instrument {
    std::vector<Partial> partials;
    std::vector<Formant> formants;
    double cutoffHertz = 6000;
    std::optional<Breath> breath;

    int pairs = 0;  ///< Of players who join the leader, one as flat as the other is sharp.
    double spreadCents = 0;

    Movement sweep;    ///< Of the cutoff, in octaves.
    Movement vibrato;  ///< In cents.
    Movement shimmer;  ///< Of each partial by itself, in decibels.
    Movement tremolo;  ///< In decibels.
    Movement roll;     ///< Decibels lost between one stroke and the next.

    double attackSeconds = 0.1;
    double releaseSeconds = 0.5;
    std::optional<double> decaySeconds;  ///< For a struck note to fall by 60 dB.
    double damping = 0;                  ///< A partial dies faster by its ratio to this power.
};

class Orchestra {
public:
    explicit Orchestra(const std::filesystem::path& file);

    /// The instrument that one of a line's values names.
    [[nodiscard]] const Instrument& namedBy(const RecipeLine& line, std::size_t index) const;

private:
    std::map<std::string, Instrument> instruments;
};

}  // namespace bake
