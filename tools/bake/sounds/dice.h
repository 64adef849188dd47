// Chance that comes out the same at every bake.
#pragma once

#include <random>
#include <string_view>

#include "bake/sounds/samples.h"

namespace bake {

class Dice {
public:
    /// Seeded by a name, so that editing one sound leaves the others as they were.
    explicit Dice(std::string_view name) {
        std::seed_seq seed(name.begin(), name.end());
        generator.seed(seed);
    }

    /// The standard distributions are avoided because they differ between libraries.
    double between(double low, double high) { return low + (high - low) * generator() / std::mt19937::max(); }

    double angle() { return between(0, fullTurn); }

private:
    std::mt19937 generator;
};

}  // namespace bake
