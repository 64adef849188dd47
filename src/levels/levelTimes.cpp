/*
 * Estimates how long a level takes and derives two limits from it. The estimate adds a start
 * allowance, the holding time of each section and a move between neighbouring sections, with
 * allowances that depend on the edition. The slack factor then stretches the sum by 7.5 percent.
 */
#include "levels/levelTimes.h"

#include <algorithm>
#include <cmath>

namespace levels {
namespace {

struct Allowances {
    engine::Millis start;
    engine::Millis perRowDown;
    engine::Millis perRowUp;
    engine::Millis perMove;
    double secondTimeFactor;
};

constexpr Allowances ringAllowances{
    .start = 750ms, .perRowDown = 1000ms, .perRowUp = 600ms, .perMove = 1000ms, .secondTimeFactor = 2};
constexpr Allowances spinnerAllowances{
    .start = 350ms, .perRowDown = 450ms, .perRowUp = 450ms, .perMove = 750ms, .secondTimeFactor = 0.6};

constexpr double slack = 1.075;

/// The hands move together, so the longer move sets the time.
engine::Millis moveTime(const LevelSection& from, const LevelSection& to, const Allowances& allowed) {
    engine::Millis longest{};
    for (const core::Side side : core::sides) {
        if (!from.target[side] || !to.target[side]) continue;
        const int rowsUp = *to.target[side] - *from.target[side];
        // In the ring edition two rows up take 1000 + 2 * 600 = 2200 ms in all, and two rows down
        // 3000 ms. Staying on the same row still costs perMove.
        const engine::Millis travel = rowsUp > 0 ? rowsUp * allowed.perRowUp : -rowsUp * allowed.perRowDown;
        longest = std::max(longest, allowed.perMove + travel);
    }
    return longest;
}

int wholeSeconds(engine::Millis time) {
    return static_cast<int>(std::ceil(time.count() * 0.001));
}

}  // namespace

ScoreTimes levelTimes(const LevelDefinition& level, core::Edition edition) {
    const Allowances& allowed = edition == core::Edition::ring ? ringAllowances : spinnerAllowances;
    const auto& sections = level.targetData;

    engine::Millis total = allowed.start;
    for (int number = 1; number <= sections.size(); ++number) {
        total += sections[number].time;
        if (number > 1) total += moveTime(sections[number - 1], sections[number], allowed);
    }
    total *= slack;
    // Both limits round up from the unrounded total: 2956.25 ms gives 3 and, in the ring edition,
    // 6.
    return {wholeSeconds(total), wholeSeconds(total * allowed.secondTimeFactor)};
}

}  // namespace levels
