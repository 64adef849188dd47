// The tables that pace the game: what each level costs to unlock, what it can earn and how fast it must be played.
#pragma once

#include <map>
#include <optional>

#include "core/edition.h"
#include "core/numbered.h"
#include "core/progress.h"
#include "levels/catalogue.h"
#include "levels/levelPlace.h"
#include "levels/levelTimes.h"

namespace levels {

/// The points of a finish in the ring edition.
struct LevelScores {
    int slow = 0;
    int best = 0;
};

/// The tables go by level number.
class Progression {
public:
    Progression(core::Edition edition, Catalogue& catalogue, core::Progress& progress);

    /// The levels in play: the hand-made ones, and those of the worlds added since start-up or the last reset.
    [[nodiscard]] int numLevels() const { return unlockEnergies.size(); }
    [[nodiscard]] int getNumWorlds() const { return numLevels() / levelsPerWorld; }

    /// Whether the player's stars reach the first level after the last. Never in the ring edition.
    [[nodiscard]] bool hasEarnedNewWorlds() const;

    /// Spinner edition: appends a page row of four worlds, and counts the stars again.
    void addNewWorlds();

    /// Drops the added worlds and forgets which bars were counted. The catalogue keeps its records.
    void reset();

    void calculateLevelTimes(int level);

    /// Whether a level is locked although the player's total reaches it. An undecided level never is.
    [[nodiscard]] bool isDueToUnlock(int level) const;

    /// Brings freshly loaded progress up to date: works out its totals and opens the levels that they reach.
    void runUnlockPass();

    core::Numbered<int> unlockEnergies;     ///< The total at which a level unlocks.
    std::map<int, int> nextUnlockEnergies;  ///< The same for the four worlds that would be added next.
    /// The world, 1 to 4, on its page row. Of an added world only the last level has one.
    core::Numbered<std::optional<int>> worldLevels;
    core::BarCapacities levelBarValues;              ///< Hand-made levels only.
    core::Numbered<core::Numbered<bool>> levelBars;  ///< By level and bar: level select has counted it as full.
    LevelScores levelScores;
    core::Numbered<ScoreTimes> scoreTimes;

private:
    void addLevel();
    void lookAhead();
    void countStars();

    core::Edition edition;
    Catalogue& catalogue;
    core::Progress& progress;
};

}  // namespace levels
