/*
 * Builds a level from its place: the place gives the seed, and its column on the page row picks
 * the tier that bounds rows, section count, times and odds. The rest is drawn from one random
 * sequence, in the order variant, arpeggio rows, scale rows, section times, then the targets and
 * chord of each section. Composer draws from that same generator and filters the key's chord
 * table, so that chords fit their targets.
 */
#include "levels/levelGenerator.h"

#include <algorithm>
#include <array>

#include "levels/chords.h"

namespace levels {
namespace {

using Targets = core::PerSide<std::optional<int>>;

struct Range {
    int lowest;
    int highest;
};

struct Tier {
    Range arpeggioRows;
    Range scaleRows;
    Range sections;
    Range tenthsOfASecond;
    int twoTargetPercent;
};

// Indexed by a place's worldPosition, 0 to 3. Times are in tenths, so {8, 20} gives 800 to 2000 ms
// before the last section is stretched.
constexpr std::array<Tier, maxWorlds> tiers{{
    {{2, 3}, {5, 6}, {8, 12}, {8, 20}, 50},
    {{3, 3}, {5, 7}, {10, 16}, {9, 25}, 60},
    {{3, 4}, {6, 8}, {12, 20}, {10, 30}, 70},
    {{4, 4}, {7, 8}, {14, 24}, {11, 35}, 80},
}};

constexpr int loneScalePercent = 75;  // Of the sections that have one target.
constexpr double lastSectionStretch = 1.5;

struct Variant {
    KeyId key;
    std::string_view stem;
};

Variant drawVariant(core::Random& random) {
    using enum KeyId;
    return random.pick<Variant>({{a, "A1"},
                                 {a, "A2"},
                                 {a, "A3"},
                                 {a, "A4"},
                                 {c, "C1"},
                                 {c, "C2"},
                                 {c, "C3"},
                                 {efm, "Eb1"},
                                 {efm, "Eb2"},
                                 {efm, "Eb3"},
                                 {g, "G1"},
                                 {g, "G2"}});
}

int draw(core::Random& random, Range range) {
    return random.wholeRandom(range.lowest, range.highest);
}

/// Draws the sections of one level.
class Composer {
public:
    Composer(core::Random& random, const Tier& tier, KeyId key, core::PerSide<int> rows)
        : random(random), tier(tier), key(key), rows(rows) {}

    core::Numbered<LevelSection> compose() {
        core::Numbered<LevelSection> sections = drawTimes();
        const engine::Millis longest = std::ranges::max(sections, {}, &LevelSection::time).time;
        // With 10 sections this is 0.05, so section 4 is tested against 0.2.
        const double chancePerSection = 0.5 / sections.size();

        for (int number = 1; number <= sections.size(); ++number) {
            LevelSection& section = sections[number];
            const bool usesBothSides = happens(tier.twoTargetPercent);
            // Redraws until the scale target differs from the previous section's; the arpeggio
            // target may repeat. Two missing targets count as equal, so two sections with only an
            // arpeggio target never follow each other.
            do {
                section.target = usesBothSides ? drawTwoTargets() : drawOneTarget();
            } while (number > 1 && section.target.right == sections[number - 1].target.right);

            // Short sections and late ones are the likeliest to bring a chord, and the last always does.
            const bool hasChord = number == sections.size() || section.time / longest <= random.random() ||
                                  random.random() <= number * chancePerSection;
            // The tests above stop at the first that holds, so they take none, one or two draws.
            // Reordering them would shift the draws that follow.
            if (hasChord) section.chord = drawChord(section.target);
        }
        return sections;
    }

private:
    bool happens(int percent) { return random.wholeRandom(0, 100) <= percent; }

    core::Numbered<LevelSection> drawTimes() {
        core::Numbered<LevelSection> sections(draw(random, tier.sections), {});
        for (LevelSection& section : sections) section.time = draw(random, tier.tenthsOfASecond) * 100ms;
        // Done before compose looks for the longest time, so the stretched value counts there:
        // 2000 ms becomes 3000 ms.
        sections[sections.size()].time *= lastSectionStretch;
        return sections;
    }

    Targets drawTwoTargets() {
        const int arpeggioRow = random.wholeRandom(rows.left);
        // The table must have a row for this arpeggio row whose scale row is within the grid, or
        // drawRow has nothing to pick from.
        const ChordRow chosen =
            drawRow([&](const ChordRow& row) { return row.arpeggioRow == arpeggioRow && row.scaleRow <= rows.right; });
        return {.left = arpeggioRow, .right = chosen.scaleRow};
    }

    Targets drawOneTarget() {
        if (happens(loneScalePercent)) return {.right = random.wholeRandom(rows.right)};
        return {.left = random.wholeRandom(rows.left)};
    }

    std::array<std::optional<int>, 2> drawChord(const Targets& target) {
        // A missing target fits any row. When both are set, the pair came from this same table in
        // drawTwoTargets, so at least one row matches.
        const ChordRow chosen = drawRow([&](const ChordRow& row) {
            return (!target.left || target.left == row.arpeggioRow) && (!target.right || target.right == row.scaleRow);
        });
        return {chosen.voiceA, chosen.voiceB};
    }

    template <typename Test>
    ChordRow drawRow(Test fits) {
        core::Numbered<ChordRow> candidates;
        for (const ChordRow& row : chords(key)) {
            if (fits(row)) candidates.append(row);
        }
        return random.pick(candidates);
    }

    core::Random& random;
    const Tier& tier;
    KeyId key;
    core::PerSide<int> rows;
};

}  // namespace

LevelDefinition generateLevel(core::Random& random, const LevelPlace& place, const core::SoundFormat& sounds) {
    const double world = place.worldNumber;
    // Level 33 has worldNumber 4 and positionInWorld 1, so its seed is 16 + 1 + 33 = 50.
    random.randomseed(world * world + place.positionInWorld + place.level);

    const Tier& tier = tiers.at(place.worldPosition);
    const Variant variant = drawVariant(random);
    const int arpeggioRows = draw(random, tier.arpeggioRows);
    const int scaleRows = draw(random, tier.scaleRows);
    return {
        .set = makeGeneratedSet(variant.key, variant.stem, sounds),
        .rings = {1, 2},
        .ringColours = {1, 2},
        .maxPitches = {arpeggioRows, scaleRows},
        .targetData = Composer(random, tier, variant.key, {arpeggioRows, scaleRows}).compose(),
    };
}

}  // namespace levels
