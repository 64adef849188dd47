/*
 * Checks what `JsonHandler` reads, repairs, reports and writes, using real files in the folders
 * that `PlayerFiles` provides. Building a `Game` loads at once, so a test plants its files first;
 * a second `Game` over the same files acts as the next run. Replaced `DiskCalls` make chosen steps
 * fail. `printed` and `errors` collect messages from the load onwards, so some tests clear
 * `printed` before the save they look at.
 */
#include <cerrno>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "core/jsonHandler.h"
#include "support/playerFiles.h"

namespace core {
namespace {

using nlohmann::json;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// One run of the game, as far as its files go.
struct Game {
    explicit Game(const support::PlayerFiles& files, const DiskCalls& disk = {})
        : handler(files.folders, settings, progress, files.console, disk) {
        handler.load(BarCapacities(baseNumLevels, {300, 450, 675, 1013, 1519}));
    }

    // These come before the handler because it works on these very objects: tests change them
    // here, and `save` writes the changes.
    Settings settings;
    Progress progress;
    JsonHandler handler;
};

// Takes whatever arguments a call has and fails as a POSIX call does, with -1 and `errno` set, so
// that one function can replace several of them.
constexpr auto diskFull = [](auto...) {
    errno = ENOSPC;
    return -1;
};

std::string listOfZeros(int count) {
    return json(std::vector<int>(count, 0)).dump();
}

TEST(JsonHandler, TheShippedProgressIsAFreshStart) {
    support::PlayerFiles files;
    Game game(files);
    EXPECT_TRUE(game.handler.jsonDefaulted());
    EXPECT_THAT(files.printed, ElementsAre("defaulting to ResourceDirectory", "checking for v1 savedata",
                                           "defaulting to v2 ResourceDirectory"));
    EXPECT_THAT(files.errors, IsEmpty());

    game.handler.reset();
    EXPECT_EQ(files.readJson(progressFileName), json::parse(std::ifstream(files.folders.resource / progressFileName)));
    EXPECT_THAT(files.names(), ElementsAre(progressFileName));
}

TEST(JsonHandler, TheNextRunFindsWhatWasSaved) {
    support::PlayerFiles files;
    Game game(files);
    // A third has no finite decimal form, so it comes back equal only if enough digits are
    // written.
    game.settings = {.vigIsOn = false,
                     .canShowSparks = false,
                     .rightHanded = false,
                     .difficultyRating = 1.0 / 3,
                     .isLoggedIn = true};
    // An entry without a value must come back as one, not as false.
    game.progress.unlockedLevels[2].reset();
    game.progress.unlockedLevels.growTo(64, true);
    game.progress.starsEarned.growTo(64, 2);
    game.progress.levelEnergy[3] = 950;
    game.progress.hasPerfect[4] = true;
    game.progress.energyBarStore[5][32] = 12.25;
    game.progress.totalFullBars = 7;
    game.progress.canVibrate = false;
    game.progress.hasLoggedInGPGS = true;
    game.progress.hasShownFirstNotification = true;
    files.printed.clear();
    game.handler.save();

    const Game next(files);
    EXPECT_FALSE(next.handler.jsonDefaulted());
    EXPECT_EQ(next.settings, game.settings);
    EXPECT_EQ(next.progress, game.progress);
    EXPECT_THAT(files.printed, ElementsAre("Saved Level Data", "Saved User Data"));
}

// Renaming a new file over this path would replace the link and leave the synced copy out of date,
// so the save has to land at the link's target.
TEST(JsonHandler, ASaveThatIsALinkStaysOneAndItsTargetTakesTheProgress) {
    support::PlayerFiles files;
    Game(files).handler.save();
    const std::filesystem::path synced = files.folders.documents.parent_path() / "synced";
    create_directory(synced);
    rename(files.path(progressFileName), synced / progressFileName);
    create_symlink(synced / progressFileName, files.path(progressFileName));

    Game game(files);
    game.progress.starsEarned[1] = 3;
    game.handler.save();

    EXPECT_TRUE(is_symlink(files.path(progressFileName)));
    EXPECT_EQ(Game(files).progress.starsEarned[1], 3);
    EXPECT_EQ(files.readJson(progressFileName), json::parse(std::ifstream(synced / progressFileName)));
    EXPECT_THAT(files.errors, IsEmpty());
}

TEST(JsonHandler, WritesOnlyTheFileThatChanged) {
    support::PlayerFiles files;
    int writes = 0;
    // Each file written takes one `mkstemp`, so counting these counts files.
    Game game(files, {.create = [&](char* name) {
                  ++writes;
                  return ::mkstemp(name);
              }});
    game.handler.save();
    game.handler.save();
    // The first save writes both files, the second neither, as nothing changed in between.
    EXPECT_EQ(writes, 2);

    game.settings.canDisplayNotes = !game.settings.canDisplayNotes;
    game.handler.save();
    EXPECT_EQ(writes, 3);
}

TEST(JsonHandler, AWriteThatFailsAtAnyStepLeavesTheOldFileAndSaysSo) {
    // Really closes the descriptor, so that the pretended failure doesn't leak it.
    const auto closeAndFail = [](int descriptor) { return diskFull(::close(descriptor)); };
    const std::pair<const char*, DiskCalls> cases[] = {
        {"create", {.create = diskFull}},   {"write", {.write = diskFull}},   {"flush", {.flush = diskFull}},
        {"close", {.close = closeAndFail}}, {"rename", {.rename = diskFull}},
    };
    for (const auto& [step, disk] : cases) {
        SCOPED_TRACE(step);
        support::PlayerFiles files;
        Game(files).handler.save();
        const std::string before = files.read(progressFileName);

        Game game(files, disk);
        game.progress.starsEarned[1] = 3;
        files.printed.clear();
        game.handler.save();

        EXPECT_EQ(files.read(progressFileName), before);
        EXPECT_THAT(files.names(), ElementsAre(progressFileName, settingsFileName));
        // The settings haven't changed, so they need no write and count as saved even on this
        // disk.
        EXPECT_THAT(files.printed, ElementsAre("Saved User Data"));
        EXPECT_THAT(files.errors, ElementsAre(AllOf(HasSubstr(files.path(progressFileName)), HasSubstr("No space"))));
    }
}

TEST(JsonHandler, ADamagedFileIsKeptAndTheGameGoesOn) {
    // Valid JSON can count as damaged too: a bare list or `null`, an empty settings object, a
    // value of the wrong type. So do 60,000 entries in a list, 50,000 nested lists and 5 MiB of
    // trailing spaces. `1e999` is too large for a double, unlike the `1e300` that a later test
    // sees brought into range.
    const std::pair<std::string_view, std::string> cases[] = {
        {progressFileName, ""},
        {progressFileName, R"({"stars": [3, 3)"},
        {progressFileName, "[1, 2]"},
        {progressFileName, "null"},
        {progressFileName, R"({"vigMode": true})"},
        {progressFileName, R"({"stars": 3})"},
        {progressFileName, R"({"stars": ["3"]})"},
        {progressFileName, R"({"levelsUnlocked": [1]})"},
        {progressFileName, R"({"totalBars": NaN})"},
        {progressFileName, R"({"totalBars": 1e999})"},
        {progressFileName, std::string(R"({"totalBars": 1})") + '\0' + "more"},
        {progressFileName, R"({"stars": )" + listOfZeros(60'000) + "}"},
        {progressFileName, R"({"totalBars": 1, "x": )" + std::string(50'000, '[') + std::string(50'000, ']') + "}"},
        {progressFileName, R"({"totalBars": 1})" + std::string(5 << 20, ' ')},
        {settingsFileName, "\xff\xfe"},
        {settingsFileName, "{}"},
        {settingsFileName, R"({"difficulty": "hard"})"},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(bytes.substr(0, 40));
        support::PlayerFiles files;
        const Game fresh(files);
        const std::string earlier = std::string(name) + ".damaged-1";
        const std::string kept = std::string(name) + ".damaged-2";
        // With this name taken, the damaged file must get the next number and leave the earlier
        // one alone.
        files.write(earlier, "damaged before");
        files.write(name, bytes);

        Game game(files);
        game.handler.save();

        EXPECT_EQ(game.progress, fresh.progress);
        EXPECT_EQ(game.settings, fresh.settings);
        // A plain comparison keeps a failure from printing megabytes.
        EXPECT_TRUE(files.read(kept) == bytes);
        EXPECT_EQ(files.read(earlier), "damaged before");
        EXPECT_THAT(files.errors, Contains(HasSubstr(kept)));
        EXPECT_FALSE(Game(files).handler.jsonDefaulted());
    }
}

TEST(JsonHandler, WhatCannotBeOpenedIsNotTakenForMissing) {
    support::PlayerFiles files;
    create_directory(files.path(progressFileName));
    // A link to nothing: a check that follows links would report that no file is there.
    create_symlink(files.path("unplugged"), files.path(settingsFileName));

    Game(files).handler.save();
    EXPECT_TRUE(is_directory(files.path("savedDatav2.json.damaged-1")));
    EXPECT_TRUE(is_symlink(files.path("settings.json.damaged-1")));
}

TEST(JsonHandler, ALinkToWhatIsNotAFileIsSaidOnceAndLeftAsItIs) {
    support::PlayerFiles files;
    const std::filesystem::path elsewhere = files.folders.documents.parent_path() / "elsewhere";
    create_directory(elsewhere);
    // Opening a pipe for reading normally waits for a writer, and none comes here, so a handler
    // that simply opened it would hang the test.
    ASSERT_EQ(mkfifo((elsewhere / "pipe").c_str(), S_IRWXU), 0);
    create_directory(elsewhere / "folder");
    create_symlink(elsewhere / "pipe", files.path(settingsFileName));
    create_symlink(elsewhere / "folder", files.path(progressFileName));
    const support::PlayerFiles fresh;

    Game game(files);
    game.progress.starsEarned[1] = 3;
    game.handler.save();
    game.handler.reset();

    EXPECT_EQ(game.settings, Game(fresh).settings);
    // One message for each file, although the run loads, saves and resets.
    EXPECT_THAT(files.errors, ElementsAre(AllOf(HasSubstr(settingsFileName), HasSubstr("left as it is")),
                                          AllOf(HasSubstr(progressFileName), HasSubstr("left as it is"))));
    EXPECT_THAT(files.printed, testing::Not(Contains(HasSubstr("Save"))));
    // Unlike a directory or a broken link at the path itself, these links aren't moved aside to a
    // damaged name.
    EXPECT_THAT(files.names(), ElementsAre(progressFileName, settingsFileName));
    EXPECT_TRUE(is_fifo(elsewhere / "pipe"));
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere / "folder"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(elsewhere), {}), 2);
}

TEST(JsonHandler, ADamagedFileThatCannotBeMovedIsNotWrittenOver) {
    support::PlayerFiles files;
    files.write(progressFileName, "half a save");
    // Lets a rename onto a `.json` name through and refuses others, such as the move to
    // `savedDatav2.json.damaged-1`, so that only keeping the damaged file fails.
    const auto refuseToKeep = [](const char* from, const char* to) {
        return std::string_view(to).ends_with(".json") ? ::rename(from, to) : diskFull();
    };

    Game(files, {.rename = refuseToKeep}).handler.save();
    EXPECT_EQ(files.read(progressFileName), "half a save");
    EXPECT_THAT(files.printed, testing::Not(Contains("Saved Level Data")));
}

TEST(JsonHandler, GapsAreFilledAndNumbersBroughtIntoRange) {
    support::PlayerFiles files;
    files.write(settingsFileName, R"({"difficulty": 0, "showNotes": true, "canShowSparks": null})");
    // Stars are cut to whole numbers from 0 to 3: 7 gives 3, null and -1 give 0, 2.9 gives 2 and
    // 1e300 gives 3.
    files.write(progressFileName, R"({"levelsUnlocked": [true, null], "stars": [7, null, -1, 2.9, 1e300],
                                      "score": [-5], "totalBars": -1e300, "bar2": [1e300], "bar3": null})");
    const Game game(files);

    EXPECT_THAT(files.errors, IsEmpty());
    EXPECT_EQ(game.settings, (Settings{.vigIsOn = false, .rightHanded = false, .difficultyRating = 0.1}));
    // Bar 2 holds at most 450, so 1e300 ends there, and the negative score and total end at their
    // defaults. A null in `levelsUnlocked` stays without a value, whereas levels past the end of
    // the list become false.
    Progress expected{.unlockedLevels = {true, std::nullopt}, .starsEarned = {3, 0, 0, 2, 3}};
    expected.unlockedLevels.growTo(baseNumLevels, false);
    expected.starsEarned.growTo(baseNumLevels);
    expected.energyBarStore[2][1] = 450;
    EXPECT_EQ(game.progress, expected);
}

// The file's lists count from 0 and levels from 1: index 15 is level 16, which keeps its place,
// and index 16 is level 17, which moves to 25.
TEST(JsonHandler, TheOlderThirdWorldBecomesTheFourth) {
    json old{{"totalBars", 41}};
    for (const int index : {15, 16}) {
        old["levelsUnlocked"][index] = true;
        old["perfectScore"][index] = true;
        old["score"][index] = 650;
        old["bar1"][index] = 220;
        old["bar2"][index] = 330;
        old["bar3"][index] = 100;
    }
    old["bar1"][17] = 9000;
    support::PlayerFiles files;
    files.write(threeWorldFileName, old.dump());

    Game game(files);
    const Progress& progress = game.progress;
    const auto barsOf = [&](int level) {
        std::vector<double> bars;
        for (const auto& store : progress.energyBarStore) bars.push_back(store[level]);
        return bars;
    };
    EXPECT_THAT(barsOf(16), ElementsAre(220, 330, 100, 0, 0));
    EXPECT_THAT(barsOf(17), ElementsAre(0, 0, 0, 0, 0));
    // The moved level's energy, 220 + 330 + 100 = 650, is poured again into the bars of today: 300
    // fills the first, and 350 goes to the second.
    EXPECT_THAT(barsOf(25), ElementsAre(300, 350, 0, 0, 0));
    // Index 17, the old level 18, held 9000. The five bars take 3957 in all, and the rest is
    // dropped.
    EXPECT_THAT(barsOf(26), ElementsAre(300, 450, 675, 1013, 1519));
    for (const auto& [level, wasPlayed] : {std::pair{16, true}, {17, false}, {25, true}}) {
        EXPECT_EQ(progress.unlockedLevels[level], wasPlayed) << level;
        EXPECT_EQ(progress.hasPerfect[level], wasPlayed) << level;
        EXPECT_EQ(progress.levelEnergy[level], wasPlayed ? 650 : 0) << level;
    }
    EXPECT_EQ(progress.totalFullBars, 41);
    // Loading the older file writes nothing. Only a save does, and it leaves this file byte for
    // byte as it was.
    EXPECT_THAT(files.names(), ElementsAre(threeWorldFileName));

    game.handler.save();
    EXPECT_EQ(files.read(threeWorldFileName), old.dump());
}

// A damaged older file isn't renamed as the newer ones are: it is reported, and the save writes a
// fresh progress file with the first level unlocked.
TEST(JsonHandler, ADamagedOlderFileStaysWhereItIs) {
    support::PlayerFiles files;
    files.write(threeWorldFileName, R"({"bar1": {}})");

    Game(files).handler.save();
    EXPECT_EQ(files.read(threeWorldFileName), R"({"bar1": {}})");
    EXPECT_THAT(files.errors, ElementsAre(HasSubstr(threeWorldFileName)));
    EXPECT_EQ(files.readJson(progressFileName)["levelsUnlocked"][0], true);
}

TEST(JsonHandler, OtherFilesFallBackToTheShippedCopyAndThenToAnEmptyList) {
    support::PlayerFiles files;
    Game game(files);
    // An empty object isn't written, so the load that follows finds no file and returns an empty
    // list.
    game.handler.saveFile(json::object(), "list.json");
    EXPECT_THAT(files.names(), IsEmpty());
    EXPECT_EQ(game.handler.loadFile("list.json"), json::array());

    game.handler.saveFile({1, 2}, "list.json");
    EXPECT_EQ(game.handler.loadFile("list.json"), json({1, 2}));

    files.write(settingsFileName, "<html>");
    EXPECT_TRUE(game.handler.loadFile(settingsFileName).contains("difficulty"));
}

}  // namespace
}  // namespace core
