/*
 * Checks the level buttons: when further rows are built and opened, where a tap counts, which
 * buttons offer an advert and how new stars are counted. Each game starts with prepared progress
 * and is brought to level select, where the tests drag, click or wait in measured amounts.
 * SoundLog listens in on the mixer, so that a sound can prove an event happened and how often.
 * isBuilt looks for buttons anywhere on the stage, while visible() and shows() ask about what the
 * player sees.
 */
#include <numeric>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "playtest/levelSelectSteps.h"

namespace {

using core::Edition;
using engine::Millis;
using engine::Vec2;
using playtest::HeadlessGame;
using testing::ElementsAre;

/// Whirrel progress with that many stars, three to a level from the first.
core::Progress progressWithStars(int stars) {
    core::Progress progress;
    progress.starsEarned.growTo(levels::baseNumLevels, 0);
    // Fills the levels until the stars run out: 43 become three each on levels 1 to 14 and one on
    // level 15. Zero stars leave all the levels at 0.
    for (int level = 1; stars > 0; ++level, stars -= core::maxStars) {
        progress.starsEarned[level] = std::min(stars, core::maxStars);
    }
    return progress;
}

bool isBuilt(HeadlessGame& game, int level) {
    return !game.engine().display.stage->findAll(fmt::format("level{}", level)).empty();
}

/// The sounds that the game starts from now on, by name.
class SoundLog {
public:
    // The mixer's callback holds a pointer to this object, so the log must stay alive and in place
    // while the game can still play sounds. Setting up another log on the same game takes the
    // callback from the first.
    explicit SoundLog(HeadlessGame& game) {
        game.engine().mixer.onPlay = [this](const engine::Playback& playback) {
            // Folder and extension are dropped, so "locked.ogg" is counted as "locked".
            started.push_back(std::filesystem::path(playback.sound->path).stem());
        };
    }

    [[nodiscard]] long count(std::string_view sound) const { return std::ranges::count(started, sound); }

private:
    std::vector<std::filesystem::path> started;
};

/// The levels whose buttons offer an advert, in order.
std::vector<int> levelsWithAdverts(HeadlessGame& game) {
    std::vector<int> levels;
    for (const auto& advert : game.engine().display.stage->findAll("adButton")) {
        // The advert sits two levels below the button whose name carries the number: "level12"
        // gives 12.
        const std::string& button = advert->parent()->parent()->name;
        levels.push_back(std::stoi(button.substr(std::string_view("level").size())));
    }
    std::ranges::sort(levels);
    return levels;
}

TEST(Rows, AFlickFromTheLastRowOpensTheNextOnceItsFirstLevelIsEarnedAndBuildsItPlaceByPlace) {
    // 44 is the first generated level's price: floor(32 x 1.4).
    HeadlessGame short_({.progress = progressWithStars(43)});
    playtest::reachLevelSelect(short_);
    // With one star less than the price, the flick neither moves to another row nor adds levels.
    playtest::flickStrip(short_, {0, 1});
    EXPECT_EQ(short_.shell().run.pageRowNumber, 0);
    EXPECT_EQ(short_.shell().data.progression.numLevels(), 32);

    HeadlessGame sideways({.progress = progressWithStars(44)});
    playtest::reachLevelSelect(sideways);
    playtest::flickStrip(sideways, {1, 0});
    // The new row adds 32 levels, four worlds of eight, to the 32 there were.
    EXPECT_EQ(sideways.shell().data.progression.numLevels(), 64);
    EXPECT_EQ(sideways.shell().run.pageRowNumber, 0);  // built below, but not moved to
    EXPECT_EQ(sideways.shell().run.pageNumber, 1);

    HeadlessGame game({.progress = progressWithStars(44)});
    playtest::reachLevelSelect(game);
    const SoundLog sounds(game);
    game.host().drag({512, 353}, {512, 153}, 3);
    EXPECT_EQ(game.shell().data.progression.numLevels(), 64);
    EXPECT_EQ(game.shell().run.pageRowNumber, 1);

    const std::optional<bool>& opened = game.shell().data.progress.unlockedLevels[33];
    // A place every 200 ms, the same place of all four worlds at once.
    game.host().wait(300ms);
    // The first place of the first, second and fourth world: 33, 33 + 8 and 33 + 24. The second
    // place is due at 400 ms.
    EXPECT_TRUE(isBuilt(game, 33) && isBuilt(game, 41) && isBuilt(game, 57));
    EXPECT_FALSE(isBuilt(game, 34));
    // Makes 1500 ms in all: the seventh place came at 1400 and the eighth is due at 1600.
    game.host().wait(1200ms);
    EXPECT_TRUE(isBuilt(game, 39));
    EXPECT_FALSE(isBuilt(game, 40));
    game.host().wait(800ms);
    EXPECT_TRUE(isBuilt(game, 40) && isBuilt(game, 64));
    // Reached exactly, so it looked locked and opens with the unlock check.
    EXPECT_EQ(opened, false);
    EXPECT_EQ(sounds.count("UI_Optimum"), 0);
    game.host().wait(200ms);
    EXPECT_EQ(opened, true);
    EXPECT_EQ(sounds.count("UI_Optimum"), 1);
    EXPECT_EQ(game.shell().data.progress.unlockedLevels[34], false);
}

TEST(LevelButtons, ATapActsWithin125OfTheCentreAndAnEarlyLockedLevelOnlySaysSo) {
    HeadlessGame game({.edition = Edition::ring});
    playtest::reachLevelSelect(game);
    // Turns to the first world, so that level2 is visible and its centre can be read.
    game.clickOn("pageDot1");
    game.host().wait(1500ms);
    const Vec2 centre = game.visible("level2").at(0)->localToContent();
    const shell::RunState& run = game.shell().run;
    const SoundLog sounds(game);

    // One unit too far out, so the chosen level stays 1. The next click, at 124, selects level 2,
    // though all it gets is the locked sound.
    game.host().click(centre + Vec2{0, 125});
    EXPECT_EQ(run.levelNumber, 1);
    EXPECT_EQ(sounds.count("locked"), 0);

    game.host().click(centre + Vec2{0, 124});
    EXPECT_EQ(run.levelNumber, 2);
    EXPECT_EQ(sounds.count("locked"), 1);
    EXPECT_THAT(game.engine().mixer.playback(shell::channels::interface)->sound->path, testing::EndsWith("locked.ogg"));
    // Gives an advert or a launch time to appear, so that their absence means something.
    game.host().wait(600ms);
    EXPECT_FALSE(game.shows("houseAd"));
    EXPECT_EQ(game.scene(), "levelSelect");
}

TEST(LevelButtons, AdvertsAreOfferedFromTheSecondWorldOnAndInWhirrelOncePerColourOfAWorld) {
    HeadlessGame ring({.edition = Edition::ring});
    playtest::reachLevelSelect(ring);
    // Levels 9 to 32, so in this edition all the levels after the first world carry an advert.
    std::vector<int> fromNine(levels::baseNumLevels - levels::levelsPerWorld);
    std::iota(fromNine.begin(), fromNine.end(), levels::levelsPerWorld + 1);
    EXPECT_EQ(levelsWithAdverts(ring), fromNine);

    HeadlessGame whirrel;
    playtest::reachLevelSelect(whirrel);
    const auto& catalogue = whirrel.shell().data.catalogue.levelDefv2;
    std::vector<int> firstOfEachColour;
    for (int world = 2; world <= levels::maxWorlds; ++world) {
        std::set<int> colours;
        for (int place = 1; place <= levels::levelsPerWorld; ++place) {
            const int level = (world - 1) * levels::levelsPerWorld + place;
            // insert() reports true when the palette is new to the set, and the set starts empty
            // for each world. The list therefore gets the first level of each colour in a world,
            // already in ascending order.
            if (colours.insert(catalogue[level].set.palette).second) firstOfEachColour.push_back(level);
        }
    }
    EXPECT_EQ(levelsWithAdverts(whirrel), firstOfEachColour);
}

TEST(StarFlight, NewStarsCountIntoTheTotalOneByOneAsTheyLandAndOnlyThenOpenLevels) {
    HeadlessGame game;
    // As a first play of level 1 leaves it: three stars saved, none counted yet.
    game.shell().data.progress.starsEarned[1] = core::maxStars;
    game.shell().run.pointsEarned = core::maxStars;
    // The progress and run state are filled in before level select opens, since it starts the
    // stars' flight from them.
    game.shell().run.pageNumber = 1;
    const SoundLog sounds(game);
    game.host().pressKey("buttonA");
    ASSERT_TRUE(game.waitForScene("levelSelect"));
    const core::Progress& progress = game.shell().data.progress;

    std::vector<int> totals{progress.totalFullBars};
    int landedBeforeCounting = 0;
    // The condition doubles as a probe: besides waiting for the full total, it notes each change
    // on the way and checks that level 2 stays locked while the total is 0.
    game.host().waitUntil([&] {
        if (progress.totalFullBars != totals.back()) {
            totals.push_back(progress.totalFullBars);
            // Level 2 costs one star, and opens with the first one counted.
            EXPECT_EQ(progress.unlockedLevels[2], true);
        } else if (totals.back() == 0) {
            EXPECT_EQ(progress.unlockedLevels[2], false);
            landedBeforeCounting =
                std::max(landedBeforeCounting, 3 - static_cast<int>(game.visible("flyingStar").size()));
        }
        return progress.totalFullBars == core::maxStars;
    });
    // Two stars counted at once would leave a gap in this list.
    EXPECT_THAT(totals, ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(sounds.count("conversation_send_2"), 3);
    EXPECT_GE(landedBeforeCounting, 1);  // each star counts a while after it lands
    EXPECT_FALSE(game.shows("flyingStar"));
    EXPECT_EQ(game.visible("earnedStar").size(), 3);
    EXPECT_THAT(game.texts(), testing::Contains("3"));
}

}  // namespace
