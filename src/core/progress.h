// What the player has earned.
#pragma once

#include <optional>

#include "core/numbered.h"

namespace core {

inline constexpr int baseNumLevels = 32;  ///< The hand-made levels. Those above them are generated.
inline constexpr int barsPerLevel = 5;
inline constexpr int maxStars = 3;

/// What each energy bar holds when it is full, by level and then by bar.
using BarCapacities = Numbered<Numbered<int>>;

/// The lists go by level and always cover the hand-made ones. Those of unlocks and stars run on into generated worlds.
struct Progress {
    /// No value means undecided, so compare an entry with true or false rather than testing it.
    Numbered<std::optional<bool>> unlockedLevels = Numbered<std::optional<bool>>(baseNumLevels, false);
    Numbered<double> levelEnergy = Numbered<double>(baseNumLevels, 0);  ///< Points earned over all plays.
    Numbered<int> starsEarned = Numbered<int>(baseNumLevels, 0);
    Numbered<bool> hasPerfect = Numbered<bool>(baseNumLevels, false);
    Numbered<bool> hasPrevPerfect = hasPerfect;  ///< The perfects that level select has revealed. Not saved.
    /// Points held, by bar and then by level.
    Numbered<Numbered<double>> energyBarStore = Numbered<Numbered<double>>(barsPerLevel, levelEnergy);

    int totalFullBars = 0;  ///< Full energy bars in the ring edition, stars in the spinner edition.
    int totalPerfects = 0;  ///< Not saved.

    bool hasLoggedInGPGS = false;
    bool canVibrate = true;
    bool hasShownFirstNotification = false;

    /// What levels are unlocked with.
    [[nodiscard]] int total() const { return totalFullBars + totalPerfects; }

    bool operator==(const Progress&) const = default;
};

}  // namespace core
