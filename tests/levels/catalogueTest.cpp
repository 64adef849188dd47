/*
 * Checks the musical keys, the reader that turns a written score into a level, and the catalogue
 * built from such levels. Two helpers carry much of the work: one holds a level to the limits of
 * play, the other works out which pitches sound together, held notes included. The catalogue tests
 * each build their own Catalogue, look levels up by number from 1, and run from exact values for
 * the lessons to general rules on harmony, timing and reach. The last ones change the hand or the
 * platform and look at what follows from it.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include <gmock/gmock.h>

#include "levels/catalogue.h"
#include "levels/levelGenerator.h"
#include "levels/levelTimes.h"
#include "levels/tune.h"

namespace levels {
namespace {

using core::Side;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

// The four lessons before this level are compared value by value, so the rules on melody, harmony
// and reach start here.
constexpr int firstAfterTutorial = 5;

// Row counts are stored per instrument, not per hand, so the side is first turned into an
// instrument number.
int rowsOf(const LevelDefinition& level, Side side) {
    return level.maxPitches[level.instrumentNumber(side)];
}

/// What the play scenes take on trust from a right-handed level.
void expectPlayable(const LevelDefinition& level) {
    // A failed ASSERT leaves this helper only, so the caller's loop still goes on to the next
    // level. The sizes come first because the checks below look things up by number.
    ASSERT_GE(level.targetData.size(), 2);
    ASSERT_EQ(level.maxPitches.size(), level.rings.size());
    ASSERT_EQ(level.ringColours.size(), level.rings.size());
    for (const int colour : level.ringColours) EXPECT_TRUE(colour >= 1 && colour <= 5);

    // Sections count from 1. The number is kept, rather than a plain range loop, because a held
    // note has to look at the section after it.
    for (int number = 1; number <= level.targetData.size(); ++number) {
        const LevelSection& section = level.targetData[number];
        EXPECT_GT(section.time, 0ms);
        EXPECT_TRUE(section.target.left || section.target.right);
        // A chord step may be empty; one that is set must have a ratio in the key, or there would
        // be no pitch to play.
        for (const auto step : section.chord) EXPECT_TRUE(!step || level.set.key.ratios.has(*step));

        for (const Side side : core::sides) {
            const std::optional<int> row = section.target[side];
            if (row) {
                // The order matters: the row count is read here only once the side is known to
                // have an instrument.
                EXPECT_TRUE(level.hasInstrument(side) && *row >= 1 && *row <= rowsOf(level, side));
                EXPECT_LE(rowsOf(level, side), side == Side::left ? 5 : 9);
            }
            // A held note must start from a target on the same side, and the next section must
            // leave that side free or repeat the row. With row 1 held and nothing after it,
            // value_or gives 1 and the check passes; a 2 there would fail. An empty row stops the
            // expression before it is dereferenced.
            if (section.sustain[side] > 0) {
                EXPECT_TRUE(row && level.targetData[number + 1].target[side].value_or(*row) == row);
            }
        }
    }
}

/// The pitches that sound in each section, held notes included, in semitones within the octave.
std::vector<std::set<int>> harmonies(const LevelDefinition& level) {
    // Twelve times the base-2 logarithm counts semitones: 1.4983 gives 7, and 2.5198 gives 16,
    // which folds to 4. Rounding comes before the cast, since 6.9999 would otherwise be cut to 6.
    // Ratios must be at least 1, because a negative count stays negative under %.
    const auto semitone = [](double ratio) { return static_cast<int>(std::lround(12 * std::log2(ratio))) % 12; };
    const MusicalKey& key = level.set.key;
    std::vector<std::set<int>> sounding(level.targetData.size());
    auto now = sounding.begin();
    for (const LevelSection& section : level.targetData) {
        for (const auto step : section.chord) {
            if (step) now->insert(semitone(key.ratios[*step]));
        }
        for (const Side side : core::sides) {
            if (!section.target[side]) continue;
            // The two hands read different tables: a left row picks a note of the arpeggio, a
            // right row a step of the scale. The same row number can therefore mean different
            // pitches.
            const int note = semitone((side == Side::left ? key.Arp : key.ratios)[*section.target[side]]);
            // A sustain of 0 adds the note to its own section only, and a sustain of 2 to the next
            // two as well. The iterator is indexed forwards, so a sustain must not reach past the
            // last section.
            for (int later = 0; later <= section.sustain[side]; ++later) now[later].insert(note);
        }
        // The continue above belongs to the loop over sides, so this step is reached for each
        // section and keeps the sets in line with the sections.
        ++now;
    }
    return sounding;
}

// Each ratio is a power of two in twelfths: 4/12 gives 1.2599 and 3/12 gives 1.1892, so c has a
// major third here and g a minor one. The numbers are matched exactly, without a tolerance. Step
// 15 lies two octaves up, hence 4.
TEST(MusicalKeys, AreInEqualTemperament) {
    EXPECT_THAT(musicalKeys(KeyId::c).Arp,
                ElementsAre(1, 1.2599210498948732, 1.4983070768766815, 2, 2.5198420997897464));
    EXPECT_THAT(musicalKeys(KeyId::g).Arp, ElementsAre(1, 1.189207115002721, 1.4983070768766815, 2, 2.378414230005442));
    EXPECT_EQ(musicalKeys(KeyId::a).ratios[15], 4);
    EXPECT_THAT(musicalKeys(KeyId::efm).Arpeggio, ElementsAre("Eb", "Gb", "Bb", "Eb", "Gb"));
}

TEST(Tune, ATildeHoldsTheNoteBeforeIt) {
    // Columns line up across the score's lines, one per section, and the bars don't count as one.
    // The arp line reads 1 ~ ~ 3, so row 1 is held for two more sections and row 3 starts in the
    // fourth. The scale line reads . 4 2 ~, so only the 2 is held, for one section.
    const LevelDefinition level = readTune(
        {.score = "scale/5 . 4 | 2 ~ \n arp/3 1 ~ | ~ 3 \n chord . 5 | 6 7 \n seconds 1 1.1 | 2 3"}, makeLevelSets({}));
    // The left instrument comes first although the score names the scale line first.
    EXPECT_THAT(level.maxPitches, ElementsAre(3, 5));
    EXPECT_THAT(level.targetData,
                ElementsAre(LevelSection{.target = {1, {}}, .sustain = {2, 0}, .time = 1000ms},
                            LevelSection{.target = {{}, 4}, .chord = {5}, .time = 1100ms},
                            LevelSection{.target = {{}, 2}, .chord = {6}, .sustain = {0, 1}, .time = 2000ms},
                            LevelSection{.target = {3, {}}, .chord = {7}, .time = 3000ms}));
}

TEST(Tune, SlipsAreRefused) {
    // In turn: two notes with a single time, a note with a stray letter, a tilde with no note
    // before it, a misspelt line name, and three chord lines where a section is compared by two
    // steps.
    for (const char* score :
         {"scale/3 1 2 \n seconds 1", "scale/3 1 2x", "scale/3 . ~", "scael/3 1 2", "chord 1 \n chord 3 \n chord 5"}) {
        EXPECT_THROW(readTune({.score = score}, makeLevelSets({})), std::runtime_error) << score;
    }
}

TEST(Catalogue, TheFourLessonsAreAsWritten) {
    using Section = std::array<int, 5>;  // the targets of both sides or -1, both chord steps or 0, and milliseconds
    // One lesson as plain numbers. In the first, {-1, 3, 5, 7, 1200} means no left target, right
    // row 3, chord steps 5 and 7, and 1.2 seconds.
    struct Lesson {
        int set;
        int ring;  ///< The number of its only instrument.
        int ringColour;
        int rows;
        std::vector<Section> sections;
    };
    // clang-format off
    const std::array<Lesson, 4> lessons{{
        {1, 2, 1, 3, {{-1, 3, 5, 7, 1200}, {-1, 2, 8, 5, 2000}, {-1, 3, 5, 7, 1200}, {-1, 2, 8, 5, 2500},
                      {-1, 1, 3, 5, 3500}}},
        {1, 1, 2, 3, {{3, -1, 1, 3, 2000}, {2, -1, 5, 7, 2000}, {3, -1, 1, 3, 2000}, {1, -1, 3, 5, 2000},
                      {2, -1, 5, 2, 2000}, {1, -1, 5, 1, 3000}}},
        {4, 2, 1, 4, {{-1, 2, 4, 8, 1500}, {-1, 4, 8, 6, 1500}, {-1, 1, 3, 5, 1500}, {-1, 3, 5, 7, 1500},
                      {-1, 1, 5, 7, 1500}, {-1, 3, 1, 5, 800}, {-1, 2, 4, 8, 800}, {-1, 4, 7, 2, 3000}}},
        {7, 1, 1, 4, {{1, -1, 3, 5, 1300}, {2, -1, 4, 7, 1300}, {3, -1, 8, 3, 2000}, {1, -1, 4, 7, 1300},
                      {2, -1, 1, 7, 1300}, {3, -1, 1, 2, 2000}, {2, -1, 4, 7, 1300}, {3, -1, 8, 3, 1300},
                      {4, -1, 5, 10, 3000}}},
    }};
    // clang-format on
    const Catalogue catalogue({});
    for (int number = 1; number <= 4; ++number) {
        SCOPED_TRACE(number);
        // The array counts from 0 and the levels from 1.
        const Lesson& lesson = lessons.at(number - 1);
        const LevelDefinition& level = catalogue.levelDefv2[number];
        EXPECT_EQ(level.set, catalogue.levelSets[lesson.set]);
        EXPECT_THAT(level.rings, ElementsAre(lesson.ring));
        EXPECT_THAT(level.ringColours, ElementsAre(lesson.ringColour));
        EXPECT_THAT(level.maxPitches, ElementsAre(lesson.rows));
        std::vector<Section> sections;
        for (const LevelSection& section : level.targetData) {
            // The table has no column for held notes, so their absence is checked apart. The extra
            // parentheses keep the macro from splitting its argument at the comma.
            EXPECT_EQ(section.sustain, (core::PerSide<int>{0, 0}));
            sections.push_back({section.target.left.value_or(-1), section.target.right.value_or(-1),
                                section.chord[0].value_or(0), section.chord[1].value_or(0),
                                static_cast<int>(section.time.count())});
        }
        EXPECT_EQ(sections, lesson.sections);
    }
}

TEST(Catalogue, EveryLevelIsPlayable) {
    const Catalogue catalogue({});
    ASSERT_EQ(catalogue.levelDefv2.size(), baseNumLevels);
    // One generator serves all the generated levels, so each of them draws on from where the one
    // before stopped.
    core::Random random;
    for (int level = 1; level <= 300; ++level) {
        SCOPED_TRACE(level);
        const LevelPlace place = placeOf(level);
        // The place decides the source: a generated level is made on the spot, and the others are
        // read from the catalogue.
        expectPlayable(place.isGenerated() ? generateLevel(random, place, {}) : catalogue.levelDefv2[level]);
    }
}

TEST(Catalogue, EachWorldHasItsSetsHeldNotesAndLevelsForOneHand) {
    const Catalogue catalogue({});
    for (int world = 1; world <= maxWorlds; ++world) {
        SCOPED_TRACE(world);
        std::set<int> palettes;
        int oneHandedLevels = 0;
        bool hasHeldNotes = false;
        for (int position = 1; position <= levelsPerWorld; ++position) {
            const LevelDefinition& level = catalogue.levelDefv2[(world - 1) * levelsPerWorld + position];
            palettes.insert(level.set.palette);
            bool needsBothHands = false;
            for (const LevelSection& section : level.targetData) {
                // A level needs both hands only if some section has a target for each of them. One
                // that alternates between the hands, or holds a note on one side while the other
                // plays, still counts as one-handed.
                needsBothHands = needsBothHands || (section.target.left && section.target.right);
                hasHeldNotes = hasHeldNotes || section.sustain.left > 0 || section.sustain.right > 0;
            }
            if (!needsBothHands) ++oneHandedLevels;
        }
        // Each world owns three palettes in a row, and the set has sorted them and dropped
        // repeats: world 2 must give exactly 4, 5 and 6.
        EXPECT_THAT(palettes, ElementsAre(3 * world - 2, 3 * world - 1, 3 * world));
        EXPECT_GE(oneHandedLevels, world == 1 ? 8 : 4);
        EXPECT_TRUE(hasHeldNotes);
    }
}

TEST(Catalogue, TunesAreDistinctConsonantAndEndAtHome) {
    const Catalogue catalogue({});
    std::set<std::vector<int>> melodies;
    // A melody is the row of each section, with left rows negated to keep the hands apart. Where
    // both hands have a target the right one stands for the section, so two levels that differ
    // only in the left part there count as the same tune.
    for (int number = firstAfterTutorial; number <= baseNumLevels; ++number) {
        SCOPED_TRACE(number);
        const LevelDefinition& level = catalogue.levelDefv2[number];
        std::vector<int> melody;
        for (const LevelSection& section : level.targetData)
            melody.push_back(section.target.right.value_or(-section.target.left.value_or(0)));
        EXPECT_TRUE(melodies.insert(melody).second);

        const std::vector<std::set<int>> sounding = harmonies(level);
        for (const std::set<int>& notes : sounding) {
            // Neighbouring semitones and tritones clash. The first sum wraps so that 11 meets 0.
            // The second needs no wrap, because the lower note of a tritone finds the upper: 5
            // finds 11.
            const auto clashes = [&](int note) { return notes.contains((note + 1) % 12) || notes.contains(note + 6); };
            // The section number comes from the element's address, which works only because the
            // loop takes the sets by reference.
            EXPECT_TRUE(std::ranges::none_of(notes, clashes)) << "in section " << &notes - sounding.data() + 1;
        }
        // The last section must sound a full triad on the key's first note, minor or major. Held
        // notes count towards it.
        EXPECT_THAT(sounding.back(), ElementsAre(0, testing::AnyOf(3, 4), 7));
    }
}

TEST(Catalogue, TunesAreKindToTheHand) {
    const Catalogue catalogue({});
    for (int number = firstAfterTutorial; number <= baseNumLevels; ++number) {
        SCOPED_TRACE(number);
        const LevelDefinition& level = catalogue.levelDefv2[number];
        EXPECT_THAT(levelTimes(level, core::Edition::spinner).first, AllOf(Ge(20), Le(60)));
        EXPECT_THAT(levelTimes(level, core::Edition::ring).first, AllOf(Ge(20), Le(66)));
        // Rings turn slower than the finger, so the upper rows ask for hard circling: short notes near the top, and
        // the long ones, such as the closing chord, well below it.
        for (const LevelSection& section : level.targetData) {
            for (const Side side : core::sides) {
                const int rows = rowsOf(level, side);
                // Without a target the row is 0, which passes both limits below.
                const int row = section.target[side].value_or(0);
                // With nine rows the limit is 7.65, so rows 8 and 9 may last 1.2 seconds at most.
                EXPECT_FALSE(row > rows * 0.85 && section.time > 1200ms) << "row " << row << " of " << rows;
                // With nine rows this starts at row 7, since 6 is the first whole number above
                // 5.4. Exactly two seconds is already too long.
                EXPECT_FALSE(row - 1 >= rows * 0.6 && section.time >= 2s) << "row " << row << " of " << rows;
            }
        }
    }
}

TEST(Catalogue, SwappingHandsMirrorsTheLevelsAndUndoesItself) {
    const Catalogue rightHanded({});
    Catalogue catalogue({});
    catalogue.swapHandedness();

    const LevelDefinition& lone = catalogue.levelDefv2[1];
    // The right target of the lesson becomes a left one, with chord and time unchanged.
    EXPECT_EQ(lone.targetData[1], (LevelSection{.target = {3, {}}, .chord = {5, 7}, .time = 1200ms}));
    EXPECT_THAT(lone.rings, ElementsAre(2));
    EXPECT_TRUE(lone.hasInstrument(Side::left));
    EXPECT_FALSE(lone.hasInstrument(Side::right));
    // The left hand now plays the sound that was made for the right one, so the swap moves the
    // instrument and not just the row.
    EXPECT_EQ(lone.set.instruments.left, "audio/Android/Loop_C1_Right.ogg");
    // The shared sets must be swapped along with the levels, or the two would no longer match.
    EXPECT_EQ(lone.set, catalogue.levelSets[1]);

    const LevelDefinition& pair = catalogue.levelDefv2[5];
    // The rings trade places, but their colours keep the order of the unswapped level.
    EXPECT_THAT(pair.rings, ElementsAre(2, 1));
    EXPECT_EQ(pair.ringColours, rightHanded.levelDefv2[5].ringColours);
    EXPECT_GT(pair.targetData[3].sustain.right, 0);

    // The references above point into this catalogue, so they see the second swap too; the whole
    // catalogue is then compared with one that was never swapped.
    catalogue.swapHandedness();
    EXPECT_EQ(catalogue.levelDefv2, rightHanded.levelDefv2);
    EXPECT_EQ(catalogue.levelSets, rightHanded.levelSets);
}

TEST(Catalogue, FollowsThePlatform) {
    const Catalogue catalogue({"iOS", ".caf"}, /*isSimulator=*/true);
    // On a simulator the third level is cut to two sections, where the lesson has eight.
    EXPECT_EQ(catalogue.levelDefv2[3].targetData.size(), 2);
    EXPECT_EQ(catalogue.levelDefv2[4].set.drone, "audio/iOS/Loop_Eb1_Drone.caf");
}

}  // namespace
}  // namespace levels
