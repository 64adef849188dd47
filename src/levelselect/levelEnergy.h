// The ring edition's rule for pouring points into a level's five energy bars.
#pragma once

#include <optional>

#include "core/progress.h"
#include "levels/progression.h"

namespace levelselect {

/// One hand-made level's share of the progress. Bars count from 1, the lowest and smallest.
class LevelEnergy {
public:
    LevelEnergy(core::Progress& progress, levels::Progression& progression, int level)
        : progress(progress), progression(progression), level(level) {}

    /// From 0 to 1.
    [[nodiscard]] double fraction(int bar) const;
    [[nodiscard]] bool isFull(int bar) const { return store(bar) >= capacity(bar); }
    [[nodiscard]] int fullBars() const;
    /// The one that takes the next points. None when all are full.
    [[nodiscard]] std::optional<int> openBar() const;

    /// Moves `share` from `pointsLeft` into the open bar, whole even when less is left, and returns what remains.
    /// What overfills a bar comes back with the next share. When every bar is full, nothing remains.
    [[nodiscard]] double pour(double share, double pointsLeft);
    /// Pours all of the points at once, and ends the pour.
    void pourAll(double points);
    /// Ends a pour: stores are kept as whole numbers.
    void roundDown();

    /// Adds the bars that have become full to the player's total, and returns how many they were.
    int countNewFullBars();
    /// Notes that the bars now full are already in the total, as they are in progress that was loaded.
    void markFullBarsCounted();

private:
    [[nodiscard]] double& store(int bar) const { return progress.energyBarStore[bar][level]; }
    [[nodiscard]] double capacity(int bar) const { return progression.levelBarValues[level][bar]; }
    /// Cuts a bar back to its capacity, and returns what that took off.
    double skim(int bar);

    core::Progress& progress;
    levels::Progression& progression;
    int level;
};

/// The full bars of hand-made world 1 to 4.
int countFullBars(const levels::Progression& progression, int world);

}  // namespace levelselect
