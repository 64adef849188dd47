// The game's one source of chance: a multiply-with-carry generator that draws the same numbers on every device.
#pragma once

#include <utility>

#include "core/numbered.h"

namespace core {

/// Generated levels and their colours are never stored, only drawn again, so this arithmetic must not change.
/// A fractional seed leaves a fraction in the draws that follow: use wholeRandom for anything that counts.
class Random {
public:
    explicit Random(double seed = 0) { randomseed(seed); }

    void randomseed(double seed);
    /// Seeds from the clock, in whole seconds.
    void randomseed();

    /// From 0 to 1, both included.
    double random();
    double random(double highest) { return random(1, highest); }
    double random(double lowest, double highest);

    /// The same draws, rounded down.
    int wholeRandom(int highest) { return wholeRandom(1, highest); }
    int wholeRandom(int lowest, int highest);

    /// One entry of a list that is not empty.
    template <typename T>
    T pick(const Numbered<T>& list) {
        return list[wholeRandom(list.size())];
    }

    template <typename T>
    Numbered<T>& shuffle(Numbered<T>& list) {
        for (int round = 0; round < 2 * list.size(); ++round) {
            const int first = wholeRandom(list.size());
            const int second = wholeRandom(list.size());
            std::swap(list[first], list[second]);
        }
        return list;
    }

private:
    double step();

    double value = 0;
    double carry = 0;
};

}  // namespace core
