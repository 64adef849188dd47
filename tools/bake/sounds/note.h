// One note to be played, and the slow movements within it. In a looped note all of them come round at the seam.
#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "bake/sounds/dice.h"
#include "bake/sounds/samples.h"

namespace bake {

struct Note {
    double hertz = 0;
    std::size_t length = 0;             ///< In samples, the release included.
    std::optional<double> heldSeconds;  ///< None for a loop, which neither begins nor ends.
    double ceilingHertz = 12000;        ///< Nothing sounds above this.

    [[nodiscard]] bool isLoop() const { return !heldSeconds; }

    /// The nearest frequency that this note can hold: in a loop, one that makes whole cycles.
    [[nodiscard]] double fit(double frequency) const {
        if (!isLoop()) return frequency;
        return std::max(1.0, std::round(frequency * secondsOf(length))) / secondsOf(length);
    }
};

/// A regular swing between -1 and 1.
class Swing {
public:
    Swing(double rate, const Note& note, Dice& dice) : hertz(note.fit(rate)), start(dice.angle()) {}

    [[nodiscard]] double rate() const { return hertz; }
    [[nodiscard]] double angleAt(double seconds) const { return start + fullTurn * hertz * seconds; }
    [[nodiscard]] double at(double seconds) const { return std::sin(angleAt(seconds)); }

private:
    double hertz;
    double start;
};

/// An irregular swing, mostly between -1 and 1.
class Wander {
public:
    Wander(double rate, const Note& note, Dice& dice)
        : swings{Swing(rate * dice.between(0.4, 0.7), note, dice), Swing(rate * dice.between(0.8, 1.2), note, dice),
                 Swing(rate * dice.between(1.5, 2.3), note, dice)} {}

    [[nodiscard]] double at(double seconds) const {
        return 0.5 * swings[0].at(seconds) + 0.5 * swings[1].at(seconds) + 0.25 * swings[2].at(seconds);
    }

private:
    std::array<Swing, 3> swings;
};

}  // namespace bake
