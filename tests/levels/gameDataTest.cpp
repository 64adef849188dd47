/*
 * Runs the game's data through whole starts, with files on disk, and checks what is stored,
 * unlocked, added and reset. Starting twice in one test stands for closing and reopening the game,
 * since both starts share the same folders. GameData ties together progress, progression tables,
 * catalogue and settings: the tests change progress directly and read the effect through the
 * tables. Several compare files or catalogues as a whole, so that stray leftovers count as well.
 */
#include <gmock/gmock.h>

#include "levels/gameData.h"
#include "support/playerFiles.h"

namespace levels {
namespace {

using core::Edition;
using nlohmann::json;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::FieldsAre;

class GameDataTest : public testing::Test {
protected:
    // The braces build the result in the caller's place, with no copy or move of GameData.
    GameData start(Edition edition) { return {{.edition = edition}, files.folders, files.console}; }

    // New for each test, so nothing saved by one can reach another.
    support::PlayerFiles files;
};

TEST_F(GameDataTest, AFreshInstallWritesBothFilesAndALaterStartNeither) {
    const GameData data({.vigForcedOff = true}, files.folders, files.console);
    EXPECT_THAT(files.names(), ElementsAre("savedDatav2.json", "settings.json"));
    EXPECT_EQ(files.readJson("settings.json")["vigMode"], false);

    // Drops what the first start printed, so that the empty console below speaks for the second
    // start alone.
    files.printed.clear();
    start(Edition::spinner);
    EXPECT_THAT(files.printed, testing::IsEmpty());
}

TEST_F(GameDataTest, RingTables) {
    GameData data = start(Edition::ring);
    const Progression& tables = data.progression;
    // Both values fit three for each level before this one: 3 × 1 and 3 × 31.
    EXPECT_EQ(tables.unlockEnergies[2], 3);
    EXPECT_EQ(tables.unlockEnergies[32], 93);
    // The first bar grows by 10 a level, and each further one is 1.5 times the last, rounded only
    // at the end. Level 2 shows why: 70 × 1.5³ = 236.25 gives 236, while going on from the rounded
    // 158 would give 237.
    EXPECT_THAT(tables.levelBarValues[1], ElementsAre(60, 90, 135, 203, 304));
    EXPECT_THAT(tables.levelBarValues[2], ElementsAre(70, 105, 158, 236, 354));
    EXPECT_THAT(tables.levelBarValues[32], ElementsAre(370, 555, 833, 1249, 1873));
    EXPECT_THAT(tables.levelScores, FieldsAre(158, 792));

    // Five bars in each of 32 levels make 160, and even that earns no new worlds in this edition.
    data.progress.totalFullBars = 160;
    EXPECT_FALSE(tables.hasEarnedNewWorlds());
}

TEST_F(GameDataTest, TutorialTimes) {
    const auto firstFour = [this](Edition edition) {
        // The table is copied, since the GameData it belongs to is gone after this statement.
        const auto times = start(edition).progression.scoreTimes;
        return std::vector(times.begin(), times.begin() + 4);
    };
    EXPECT_THAT(firstFour(Edition::ring), ElementsAreArray<ScoreTimes>({{21, 41}, {26, 52}, {33, 66}, {33, 65}}));
    EXPECT_THAT(firstFour(Edition::spinner), ElementsAreArray<ScoreTimes>({{17, 11}, {22, 13}, {26, 16}, {28, 17}}));
}

TEST_F(GameDataTest, SpinnerWorldsAreAddedFourAtATime) {
    GameData data = start(Edition::spinner);
    Progression& tables = data.progression;
    // One bar short of the threshold, then exactly on it.
    data.progress.totalFullBars = 43;
    EXPECT_FALSE(tables.hasEarnedNewWorlds());
    data.progress.totalFullBars = 44;
    EXPECT_TRUE(tables.hasEarnedNewWorlds());

    tables.addNewWorlds();
    // Four worlds become eight, which makes 64 energies. They don't rise throughout: after the 89
    // of level 32, level 33 starts again at 44, the very count that earned the new worlds.
    EXPECT_EQ(tables.getNumWorlds(), 8);
    // clang-format off
    EXPECT_THAT(tables.unlockEnergies, ElementsAreArray({
        0,   1,   2,   4,   5,   7,   8,   9,      15,  17,  19,  20,  22,  24,  26,  28,
        38,  40,  43,  45,  48,  50,  52,  55,     69,  72,  75,  78,  81,  84,  87,  89,
        44,  46,  47,  49,  50,  51,  53,  54,     76,  77,  79,  81,  83,  85,  87,  89,
        115, 117, 120, 122, 124, 127, 129, 132,    162, 165, 168, 171, 174, 176, 179, 182,
    }));
    // clang-format on
    EXPECT_EQ(tables.nextUnlockEnergies.at(65), 89);
    EXPECT_EQ(tables.worldLevels[9], 2);
    EXPECT_EQ(tables.worldLevels[47], std::nullopt);
    EXPECT_EQ(tables.worldLevels[48], 2);
    // An added level is decided as locked, not left undecided.
    EXPECT_EQ(data.progress.unlockedLevels[64], false);
    // Until it is generated, an added level has the definition of an earlier one, here 32 levels
    // back.
    EXPECT_EQ(data.catalogue.levelDefv2[64], data.catalogue.levelDefv2[32]);
}

TEST_F(GameDataTest, TheUnlockPassCountsPerfectsAndLeavesUndecidedLevelsAlone) {
    files.write("savedDatav2.json",
                R"({"levelsUnlocked": [true, null], "totalBars": 7, "perfectScore": [true, null, true]})");
    const GameData data = start(Edition::ring);
    const core::Progress& progress = data.progress;

    // Seven bars and two perfects. The null between the perfects adds nothing.
    EXPECT_EQ(progress.total(), 9);
    EXPECT_EQ(progress.hasPrevPerfect, progress.hasPerfect);
    // The total of 9 would pay for level 2, which costs 3, but a stored null stays undecided.
    EXPECT_EQ(progress.unlockedLevels[2], std::nullopt);
    // At three more for each level, level 4 costs 9 and is just reached, while level 5 costs 12.
    EXPECT_EQ(progress.unlockedLevels[4], true);
    EXPECT_EQ(progress.unlockedLevels[5], false);
}

TEST_F(GameDataTest, ProgressInGeneratedWorldsCountsAndSurvivesUntilTheyAreAddedAgain) {
    // The saved total is wrong on purpose; the start has to count the stars again.
    json saved{{"totalBars", 99}};
    saved["stars"][0] = 1;
    // The file counts from 0, so this is level 70, far beyond the 32 that exist at the start. The
    // places skipped between are filled with null.
    saved["stars"][69] = 3;
    saved["levelsUnlocked"][33] = true;
    files.write("savedDatav2.json", saved.dump());

    GameData data = start(Edition::spinner);
    // One star and three stars replace the saved 99, although level 70 isn't there yet.
    EXPECT_EQ(data.progress.totalFullBars, 4);
    EXPECT_EQ(data.progression.numLevels(), 32);
    data.jsonHandler.save();
    // Saving must write back the entries that no current level uses, or progress there would be
    // lost.
    EXPECT_EQ(files.readJson("savedDatav2.json")["stars"][69], 3);

    data.progression.addNewWorlds();
    EXPECT_EQ(data.progress.totalFullBars, 4);
    // Level 33 costs 44 against a total of 4 and stays locked. Level 34 is entry 33 of the file,
    // and what was saved as unlocked remains so.
    EXPECT_EQ(data.progress.unlockedLevels[33], false);
    EXPECT_EQ(data.progress.unlockedLevels[34], true);
}

TEST_F(GameDataTest, AResetDropsAddedWorldsWhichCanThenBeEarnedAgain) {
    GameData data = start(Edition::spinner);
    // Changed before the baseline is saved, so the reset is compared with a file written after
    // this choice.
    data.progress.canVibrate = false;
    data.jsonHandler.save();
    const json freshStart = files.readJson("savedDatav2.json");

    data.progression.addNewWorlds();
    // A copy, as the next call extends the table itself.
    const auto energies = data.progression.unlockEnergies;
    data.progression.addNewWorlds();
    // From here progress is altered in several places, some in added levels, so that the reset has
    // something to undo in each.
    data.progress.starsEarned[40] = 3;
    data.progress.unlockedLevels[40] = true;
    data.progress.energyBarStore[1][1] = 60;
    data.progression.levelBars[1][1] = true;
    data.progress.totalPerfects = 1;
    data.resetProgress();

    EXPECT_EQ(files.readJson("savedDatav2.json"), freshStart);
    EXPECT_EQ(files.printed.back(), "Reset saved data");
    EXPECT_EQ(data.progress.total(), 0);
    EXPECT_FALSE(data.progression.levelBars[1][1]);
    // The first energy beyond the base levels is back at the threshold of a new game.
    EXPECT_EQ(data.progression.nextUnlockEnergies.at(33), 44);

    // Adding the worlds again must give the same table, and no star or unlocked level from before
    // the reset may return.
    data.progression.addNewWorlds();
    EXPECT_EQ(data.progression.unlockEnergies, energies);
    EXPECT_EQ(data.progress.starsEarned[40], 0);
    EXPECT_EQ(data.progress.unlockedLevels[40], false);
}

TEST_F(GameDataTest, EveryLevelFollowsTheHandHoweverItCameToBe) {
    // Each game gets a freshly made generator, so both draw the same numbers and can be compared.
    const auto playGeneratedLevel = [](GameData& data) {
        core::Random random;
        data.progression.addNewWorlds();
        data.generateData(random, 33, {10, 1, 0.5});
    };
    GameData rightHanded = start(Edition::spinner);
    playGeneratedLevel(rightHanded);
    // Written after the first game has started, so only the second one reads it.
    files.write("settings.json", R"({"rightHanded": false})");
    GameData leftHanded = start(Edition::spinner);
    playGeneratedLevel(leftHanded);

    const LevelDefinition& level = leftHanded.catalogue.levelDefv2[33];
    EXPECT_THAT(level.maxPitches, ElementsAre(5, 3));
    EXPECT_EQ(level.set.instruments.left, "audio/Android/Loop_C2_Right.ogg");
    EXPECT_THAT(leftHanded.progression.scoreTimes[33], FieldsAre(28, 17));

    // The call sets the hand and doesn't toggle it: the second one must not swap the levels back.
    // The result has to equal a game that was left-handed from its start.
    rightHanded.setRightHanded(false);
    rightHanded.setRightHanded(false);
    EXPECT_EQ(rightHanded.catalogue.levelDefv2, leftHanded.catalogue.levelDefv2);
}

TEST_F(GameDataTest, AGeneratedLevelKeepsItsNotesButNotItsColoursFromTapToTap) {
    const GameData data = start(Edition::spinner);
    core::Random random(1);
    const LevelDefinition first = data.generated(random, 50, {10, 1, 0.5});
    // A different seed must change the colours but not the notes, so the notes can't depend on the
    // generator that is passed in.
    random.randomseed(2);
    const LevelDefinition second = data.generated(random, 50, {10, 1, 0.5});

    EXPECT_EQ(first.targetData, second.targetData);
    EXPECT_NE(first.levelColours, second.levelColours);
}

}  // namespace
}  // namespace levels
