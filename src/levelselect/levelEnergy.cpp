/*
 * Pours points into a level's bars from the lowest up, and counts the bars that reach capacity.
 * The object only refers to the shared progress and progression, so each write changes them
 * directly. `fullBars` reads the flags of bars already counted, and so lags behind the stores
 * until `markFullBarsCounted` or `countNewFullBars` runs.
 */
#include "levelselect/levelEnergy.h"

#include <algorithm>
#include <cmath>

namespace levelselect {

using core::barsPerLevel;

double LevelEnergy::fraction(int bar) const {
    return std::min(store(bar) / capacity(bar), 1.0);
}

int LevelEnergy::fullBars() const {
    return static_cast<int>(std::ranges::count(progression.levelBars[level], true));
}

std::optional<int> LevelEnergy::openBar() const {
    for (int bar = 1; bar <= barsPerLevel; ++bar) {
        if (!isFull(bar)) return bar;
    }
    return {};
}

double LevelEnergy::pour(double share, double pointsLeft) {
    const std::optional<int> bar = openBar();
    if (!bar) return 0;

    // Takes back what overfilled the bar below. With a capacity of 10, a store of 9, a share of 3
    // and 5 left, the first call leaves 12 and returns 2. The next moves the extra 2 back, pours 3
    // into bar 2 and returns 1.
    if (*bar > 1) pointsLeft += skim(*bar - 1);
    store(*bar) += share;
    // No bar follows the top one, so its excess is dropped.
    skim(barsPerLevel);
    return std::max(pointsLeft - share, 0.0);
}

void LevelEnergy::pourAll(double points) {
    for (int bar = 1; bar <= barsPerLevel; ++bar) {
        store(bar) += points;
        // With capacities of 10 and 20, 35 points fill both and leave 5 for the third.
        points = skim(bar);
    }
    // Sums of a frame's fractional shares can fall a hair short of the whole number that they stand for.
    constexpr double roundingError = 1e-6;
    // Without this, 6.9999999 would be rounded down to 6 and not 7.
    if (const auto bar = openBar()) store(*bar) += roundingError;
    roundDown();
    countNewFullBars();
}

void LevelEnergy::roundDown() {
    for (int bar = 1; bar <= barsPerLevel; ++bar) store(bar) = std::floor(store(bar));
}

int LevelEnergy::countNewFullBars() {
    const int before = fullBars();
    markFullBarsCounted();
    // Bars marked earlier are in both counts, so calling this again adds nothing.
    const int added = fullBars() - before;
    progress.totalFullBars += added;
    return added;
}

void LevelEnergy::markFullBarsCounted() {
    for (int bar = 1; bar <= barsPerLevel; ++bar) {
        if (isFull(bar)) progression.levelBars[level][bar] = true;
    }
}

double LevelEnergy::skim(int bar) {
    const double excess = std::max(store(bar) - capacity(bar), 0.0);
    store(bar) = std::min(store(bar), capacity(bar));
    return excess;
}

int countFullBars(const levels::Progression& progression, int world) {
    int count = 0;
    for (int place = 1; place <= levels::levelsPerWorld; ++place) {
        const int level = (world - 1) * levels::levelsPerWorld + place;
        count += static_cast<int>(std::ranges::count(progression.levelBars[level], true));
    }
    return count;
}

}  // namespace levelselect
