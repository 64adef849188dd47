/*
 * Turns saved progress into a list of earned slot numbers, worked out afresh at each call with no
 * memory of earlier results. One edition is judged by stars and full bars, the other by energy
 * bars, perfects and an overall total. Both go through the worlds with the same counting helper
 * and through a row of rising thresholds with addTotals.
 */
#include "services/achievements.h"

#include <array>

#include "levels/levelPlace.h"

namespace services {
namespace {

using levels::levelsPerWorld;

constexpr int worlds = core::baseNumLevels / levelsPerWorld;
constexpr int firstTotalSlot = 5;
constexpr int firstPerfectSlot = 11;
constexpr int firstMasterySlot = 12;

/// How many levels of the world have at least `least` in the list.
template <class T>
int countReaching(const core::Numbered<T>& byLevel, int world, T least) {
    int count = 0;
    for (int place = 1; place <= levelsPerWorld; ++place) {
        // Levels are numbered from 1 straight through the worlds, so place 3 of world 2 is level
        // levelsPerWorld + 3.
        if (byLevel[(world - 1) * levelsPerWorld + place] >= least) ++count;
    }
    return count;
}

template <class T>
bool allReach(const core::Numbered<T>& byLevel, int world, T least) {
    return countReaching(byLevel, world, least) == levelsPerWorld;
}

void addTotals(std::vector<int>& slots, int total, const std::array<int, 6>& thresholds) {
    int slot = firstTotalSlot;
    // The slot moves on even when a threshold is missed, which ties each threshold to its slot: a
    // total of 50 against 16, 32, 48, 64, 72 and 96 adds 5, 6 and 7.
    for (const int threshold : thresholds) {
        if (total >= threshold) slots.push_back(slot);
        ++slot;
    }
}

std::vector<int> earnedWithStars(const core::Progress& progress) {
    std::vector<int> slots;
    for (int world = 1; world <= worlds; ++world) {
        if (allReach(progress.starsEarned, world, 1)) slots.push_back(world);
        // World 2 mastered gives 12 + 2 - 1 = 13, right after its 2, so the list isn't in rising
        // order.
        if (allReach(progress.starsEarned, world, core::maxStars)) slots.push_back(firstMasterySlot + world - 1);
    }
    addTotals(slots, progress.totalFullBars, {16, 32, 48, 64, 72, 96});
    return slots;
}

std::vector<int> earnedWithEnergy(const core::Progress& progress) {
    std::vector<int> slots;
    for (int world = 1; world <= worlds; ++world) {
        if (allReach(progress.energyBarStore[1], world, 1.0)) slots.push_back(world);
    }
    addTotals(slots, progress.total(), {36, 60, 84, 108, 150, 192});

    bool hasAnyPerfect = false;
    for (int world = 1; world <= worlds; ++world) {
        const int perfects = countReaching(progress.hasPerfect, world, true);
        // The exchange lets this slot in once, at the first world with a perfect, however many
        // follow.
        if (perfects > 0 && !std::exchange(hasAnyPerfect, true)) slots.push_back(firstPerfectSlot);
        if (perfects == levelsPerWorld) slots.push_back(firstMasterySlot + world - 1);
    }
    return slots;
}

}  // namespace

std::vector<int> earnedAchievements(core::Edition edition, const core::Progress& progress) {
    return edition == core::Edition::spinner ? earnedWithStars(progress) : earnedWithEnergy(progress);
}

}  // namespace services
