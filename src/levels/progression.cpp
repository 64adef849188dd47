/*
 * Keeps the pacing tables by level number and opens levels as the player's total grows. The
 * constructor works out bars and score times for the hand-made levels, and reset starts the tables
 * that added worlds extend. In the spinner edition lookAhead prices the next page row,
 * hasEarnedNewWorlds compares the star count with the price of its first level, and addNewWorlds
 * appends that row and prices the one after. The length of unlockEnergies is the number of levels
 * in play.
 */
#include "levels/progression.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/utils.h"

namespace levels {
namespace {

int unlockEnergy(core::Edition edition, int level) {
    if (edition == core::Edition::ring) return (level - 1) * 3;

    // The rate climbs across a page row and starts again on the next, so a new row opens before the last is mastered.
    const int world = placeOf(level).worldPosition + 1;
    // Level 32 costs floor(31 * 2.9) = 89, but level 33 only floor(32 * 1.4) = 44.
    return static_cast<int>(std::floor((level - 1) * (0.9 + 0.5 * world)));
}

core::Numbered<int> barCapacities(int level) {
    constexpr std::array<double, core::barsPerLevel> baseCapacities{10, 15, 22.5, 33.75, 50.625};
    core::Numbered<int> capacities;
    // Level 1 gets 60, 90, 135, 203 and 304.
    for (const double base : baseCapacities) capacities.append(core::roundHalfUp((level + 5) * base));
    return capacities;
}

}  // namespace

Progression::Progression(core::Edition edition, Catalogue& catalogue, core::Progress& progress)
    : edition(edition), catalogue(catalogue), progress(progress) {
    for (int level = 1; level <= baseNumLevels; ++level) {
        levelBarValues.append(barCapacities(level));
        calculateLevelTimes(level);
    }
    const int wholeFirstLevel = core::sum(levelBarValues[1]);
    // The bars of level 1 add up to 792, so a slow finish earns 158 and the best 792.
    levelScores = {.slow = core::roundHalfUp(wholeFirstLevel / 5.0), .best = wholeFirstLevel};
    reset();
}

bool Progression::hasEarnedNewWorlds() const {
    // lookAhead leaves this map empty in the ring edition, so nothing is found there.
    const auto next = nextUnlockEnergies.find(numLevels() + 1);
    return next != nextUnlockEnergies.end() && progress.totalFullBars >= next->second;
}

void Progression::addNewWorlds() {
    for (int added = 0; added < baseNumLevels; ++added) addLevel();
    lookAhead();
    countStars();
}

void Progression::reset() {
    unlockEnergies.clear();
    worldLevels.clear();
    levelBars.clear();
    for (int level = 1; level <= baseNumLevels; ++level) {
        unlockEnergies.append(unlockEnergy(edition, level));
        worldLevels.append(placeOf(level).worldPosition + 1);
        levelBars.append(core::Numbered<bool>(core::barsPerLevel, false));
    }
    lookAhead();
}

void Progression::calculateLevelTimes(int level) {
    scoreTimes.growTo(level);
    scoreTimes[level] = levelTimes(catalogue.levelDefv2[level], edition);
}

bool Progression::isDueToUnlock(int level) const {
    // An empty optional is not equal to false, which is what keeps undecided levels out.
    return progress.unlockedLevels[level] == false && progress.total() >= unlockEnergies[level];
}

void Progression::runUnlockPass() {
    if (edition == core::Edition::spinner) {
        countStars();
    } else {
        progress.totalFullBars = std::min(progress.totalFullBars, baseNumLevels * core::barsPerLevel);
    }
    progress.hasPrevPerfect = progress.hasPerfect;
    progress.totalPerfects = static_cast<int>(std::ranges::count(progress.hasPerfect, true));

    for (int level = 1; level <= numLevels(); ++level) {
        if (isDueToUnlock(level)) progress.unlockedLevels[level] = true;
    }
}

void Progression::addLevel() {
    // Read before the append below, which raises numLevels by one.
    const LevelPlace place = placeOf(numLevels() + 1);
    const int level = place.level;
    unlockEnergies.append(unlockEnergy(edition, level));
    worldLevels.growTo(level);
    if (place.positionInWorld == levelsPerWorld) worldLevels[level] = place.worldPosition + 1;

    progress.unlockedLevels.growTo(level);
    // Keeps a state that is already there and turns an undecided one into locked.
    progress.unlockedLevels[level] = progress.unlockedLevels[level].value_or(false);

    // A level that the catalogue lacks gets a copy of the definition 32 levels back, so that its
    // score times can be worked out. The append lands on the right number only while the catalogue
    // has no gaps.
    if (!catalogue.levelDefv2.has(level)) catalogue.levelDefv2.append(catalogue.levelDefv2[level - baseNumLevels]);
    calculateLevelTimes(level);
}

void Progression::lookAhead() {
    nextUnlockEnergies.clear();
    if (edition == core::Edition::ring) return;
    for (int level = numLevels() + 1; level <= numLevels() + baseNumLevels; ++level) {
        nextUnlockEnergies[level] = unlockEnergy(edition, level);
    }
}

void Progression::countStars() {
    progress.starsEarned.growTo(numLevels(), 0);
    progress.totalFullBars = core::sum(progress.starsEarned);
}

}  // namespace levels
