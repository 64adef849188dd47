/*
 * Plays the headless game through the adverts that open locked levels and the reminders set when
 * the player leaves, checking what shows and what was saved. The advert tests tap locked level 9
 * through shared helpers and read progress back from the game's folders, so an unlock held only in
 * memory fails them. The reminder tests put scripted providers into the setup before the game is
 * built from it, then watch the list of pending notifications. Waits and steps of the host carry
 * the game forward, so their place between the taps is part of each test.
 */
#include <gmock/gmock.h>

#include "playtest/levelSelectSteps.h"
#include "support/loopbackServer.h"
#include "support/scriptedProviders.h"

namespace {

using playtest::GameSetup;
using playtest::HeadlessGame;
using testing::ElementsAre;

/// The first that an advert can open.
constexpr int lockedLevel = 9;

void tapLockedLevel(HeadlessGame& game) {
    playtest::showLevel(game, lockedLevel);
    game.clickOn("level9");
    // Gives the advert time to come up, as callers look for it straight after this returns.
    game.host().wait(600ms);
}

// Builds a second GameData on the game's folders instead of asking the running shell, so the
// answer is what a restart would find.
core::Progress savedProgress(HeadlessGame& game) {
    return levels::GameData({.edition = game.shell().platform.edition}, game.folders, game.shell().console).progress;
}

bool isSavedAsOpen(HeadlessGame& game) {
    return savedProgress(game).unlockedLevels[lockedLevel] == true;
}

TEST(HouseAdverts, ADownloadedAdvertOpensALockedLevelForGood) {
    support::LoopbackServer server;
    server.route("/cloud/houseAds/houseAdData_v1.json",
                 {.body = R"([{"image": "fresh.png", "chance": 1, "time": 3, "yesText": "Get it", "noText": "No",
                               "urls": {"default": "https://example.org/fresh"}}])"});
    server.route("/cloud/houseAds/fresh.png", {.body = core::readWholeFile(ASSET_DIR "/fallback/whirrel.png").value()});
    // The preparation writes services.json with the loopback server's address, so the routes
    // above, which share the /cloud/ prefix, serve the advert list and its picture. The doubled
    // braces are fmt's way to print single ones.
    HeadlessGame game({.edition = core::Edition::ring, .prepare = [&](const engine::Folders& folders) {
                           core::writeWholeFile(folders.config / "services.json",
                                                fmt::format(R"({{"s3Path": "{}"}})", server.url("/cloud/")));
                       }});
    // The download has to end before the tap, since the picture checked below must be the fetched
    // one.
    playtest::reachLevelSelect(game);
    while (game.app().services.adverts.houseAdManager.library.isDownloading()) game.host().step();

    tapLockedLevel(game);
    ASSERT_TRUE(game.shows("houseAd"));
    // A path in the temporary folder shows that the picture came from the server and not from the
    // shipped assets.
    EXPECT_EQ(game.visible<engine::Image>("houseAd")[0]->picture.name,
              game.folders.temporary / services::houseAdPictureFolderName / "fresh.png");

    // Neither a swipe nor a click gets through to level select.
    game.host().drag({900, 384}, {100, 384}, 6);
    game.clickOn("level10");
    game.clickOn("settingsScreen");
    game.host().wait(3500ms);
    // Waiting alone doesn't open the level here. That takes the answer below, unlike the shipped
    // advert in the next test, which goes without a tap.
    EXPECT_FALSE(isSavedAsOpen(game));

    game.clickOn("houseAdYes");
    game.host().wait(2s);
    // Had the swipe or either click got through, the page or the scene would differ here.
    EXPECT_EQ(game.scene(), "levelSelect");
    EXPECT_EQ(game.shell().run.pageNumber, 2);
    EXPECT_THAT(game.host().requests.urls, ElementsAre("https://example.org/fresh"));
    EXPECT_TRUE(isSavedAsOpen(game));

    game.restart();
    playtest::launchLevel(game, lockedLevel);
    EXPECT_THAT(game.errors, testing::IsEmpty());
}

TEST(HouseAdverts, OutOfTheBoxAShippedAdvertOpensALockedLevel) {
    HeadlessGame game;
    tapLockedLevel(game);
    EXPECT_TRUE(game.shows("houseAd"));
    EXPECT_FALSE(isSavedAsOpen(game));
    game.host().wait(5s);
    EXPECT_FALSE(game.shows("houseAd"));
    EXPECT_TRUE(isSavedAsOpen(game));
    playtest::launchLevel(game, lockedLevel);
}

TEST(HouseAdverts, FromTheTapOnItsCoverTakesEveryTapUntilItHasGoneAndTheTappedLevelOpens) {
    for (const bool isNextLocked : {true, false}) {
        SCOPED_TRACE(isNextLocked ? "a locked level next" : "an open level next");
        core::Progress progress;
        // Grows the list to level 10 so that its entry can be set: closed in the first round, open
        // in the second.
        progress.unlockedLevels.growTo(lockedLevel + 1);
        progress.unlockedLevels[lockedLevel + 1] = !isNextLocked;
        // It draws, as a player's game does, so its advert's picture takes real time to get ready.
        HeadlessGame game({.edition = core::Edition::ring,
                           .outputs = {.pixels = {1280, 720}, .willDraw = true},
                           .progress = progress});
        playtest::showLevel(game, lockedLevel);
        game.clickOn("level9");
        // So short a wait puts the second tap between the first and the advert's appearance, when
        // level 10 could still wrongly take it.
        game.host().wait(40ms);
        game.clickOn("level10");
        // The limit turns a picture that never gets ready into a failed assertion instead of an
        // endless loop.
        for (int frame = 0; frame < 2000 && !game.shows("houseAd"); ++frame) {
            game.host().step();
            game.host().draw();
        }
        ASSERT_TRUE(game.shows("houseAd"));

        game.host().wait(6s);
        EXPECT_FALSE(game.shows("houseAd"));
        EXPECT_EQ(game.scene(), "levelSelect");
        EXPECT_TRUE(isSavedAsOpen(game));
        // Level 10 must be saved just as it began, so the early tap neither opened it nor started
        // an advert for it.
        EXPECT_EQ(savedProgress(game).unlockedLevels[lockedLevel + 1], !isNextLocked);
    }
}

TEST(Reminders, LeavingReplacesTheScheduleAndOnlyTheFirstTimeEverAddsTomorrow) {
    GameSetup setup{.edition = core::Edition::ring,
                    .device = engine::describeDevice("android"),
                    .progress = core::Progress{.totalFullBars = 12}};
    const support::ScriptedProviders scripted(setup.options.providers);
    // A reference to the provider's own list, so later checks see it as it is then, also after the
    // restart.
    const auto& pending = scripted.notifications->pending;
    const auto pendingDays = [&] {
        std::vector<double> days;
        days.reserve(pending.size());
        // Dividing one duration by another gives a plain number, so a delay of 48 hours becomes 2
        // days.
        for (const auto& reminder : pending) days.push_back(reminder.delay / 24.0h);
        return days;
    };
    HeadlessGame game(setup);
    EXPECT_THAT(pending, testing::IsEmpty());

    game.restart();
    // The restart counts as leaving, and as the first time it adds day 1. The suspend below leaves
    // four entries, not nine, because the old schedule is replaced.
    ASSERT_THAT(pendingDays(), ElementsAre(1, 2, 4, 7, 28));
    EXPECT_NE(pending.front().alert, pending.back().alert);
    EXPECT_EQ(pending.back().alert, "Stars Collected: 12. Can you get more?");
    EXPECT_TRUE(engine::fileExists(game.folders.resource / pending.back().sound));

    game.engine().send(engine::SystemEvent::suspend);
    EXPECT_THAT(pendingDays(), ElementsAre(2, 4, 7, 28));
}

TEST(Reminders, TheFirstSuspendOfAllIsSavedAlsoWhereNothingSchedulesThem) {
    for (const bool hasService : {true, false}) {
        GameSetup setup{.device = engine::describeDevice(hasService ? "android" : "linux")};
        // Declared outside the if and before the game, so the providers outlive it: locals are
        // destroyed in reverse order.
        std::optional<support::ScriptedProviders> scripted;
        if (hasService) scripted.emplace(setup.options.providers);
        HeadlessGame game(setup);
        EXPECT_FALSE(savedProgress(game).hasShownFirstNotification);
        game.engine().send(engine::SystemEvent::suspend);
        EXPECT_TRUE(savedProgress(game).hasShownFirstNotification) << hasService;
    }
}

}  // namespace
