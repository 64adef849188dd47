/*
 * Checks which achievements a given progress earns, and which store's service receives the scores,
 * unlocks and requests to show them. The first tests call earnedAchievements() on a Progress
 * filled by hand; the others go through GamesServices, where edition, platform and store choose
 * between Game Center, Play Games, GameCircle and none. Calls made while the services are built
 * are kept in startCalls, apart from those that rig.calls() returns.
 */
#include "services/achievements.h"
#include "services/servicesRig.h"

namespace services {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Sets the levels from first to last, both included. T is deduced from the store and from the
// value, so the two must agree exactly: a store of doubles needs 1.0, as 1 would not compile.
template <class T>
void fill(core::Numbered<T>& byLevel, int first, int last, T value) {
    for (int level = first; level <= last; ++level) byLevel[level] = value;
}

TEST(Achievements, StarsEarnWorldsAndTotals) {
    core::Progress progress;
    const auto earned = [&] { return earnedAchievements(Edition::spinner, progress); };
    // A world is eight levels. Levels 9 to 16 all have stars, which earns 2, but level 16 has only
    // two of them, which withholds 13. Level 1 has none, so the first world earns neither 1 nor
    // 12.
    fill(progress.starsEarned, 2, 16, 3);
    progress.starsEarned[16] = 2;
    progress.totalFullBars = 15;
    EXPECT_THAT(earned(), ElementsAre(2));

    progress.starsEarned[1] = 3;
    progress.totalFullBars = 72;
    EXPECT_THAT(earned(), ElementsAre(1, 12, 2, 5, 6, 7, 8, 9));

    fill(progress.starsEarned, 1, 32, 3);
    // A total of 96 adds 10, which 72 did not reach.
    progress.totalFullBars = 96;
    EXPECT_THAT(earned(), ElementsAre(1, 12, 2, 13, 3, 14, 4, 15, 5, 6, 7, 8, 9, 10));
}

TEST(Achievements, EnergyAndPerfectsEarnWorldsAndTotals) {
    core::Progress progress;
    const auto earned = [&] { return earnedAchievements(Edition::ring, progress); };
    fill(progress.energyBarStore[1], 17, 32, 1.0);
    // Half a bar on level 17 holds back the third world, 17 to 24, while 25 to 32 are full and
    // earn 4.
    progress.energyBarStore[1][17] = 0.5;
    progress.totalFullBars = 35;
    EXPECT_THAT(earned(), ElementsAre(4));

    progress.hasPerfect[32] = true;
    // Perfects count toward the total as well: 35 full bars and 1 perfect make 36, which brings 5.
    progress.totalPerfects = 1;
    EXPECT_THAT(earned(), ElementsAre(4, 5, 11));

    // Levels 9 to 16 are now all perfect, which earns 13, but level 24 is missing from the third
    // world, so 14 stays out. The total is 191 + 1 = 192.
    fill(progress.hasPerfect, 9, 23, true);
    progress.totalFullBars = 191;
    EXPECT_THAT(earned(), ElementsAre(4, 5, 6, 7, 8, 9, 10, 11, 13));
}

TEST(GamesServices, ScoresAndAchievementsGoToTheStoresOwnService) {
    struct Case {
        Edition edition;
        engine::SystemInfo device;
        Lines calls;
    };
    // The store matters as much as the platform: among Android stores, samsung gets the score but
    // no unlock, and gameStick gets nothing. The spinner edition submits no score.
    for (const auto& [edition, device, calls] : std::vector<Case>{
             {Edition::ring, deviceOf("iphone"), {"center score center-board 36", "center unlock total-1"}},
             {Edition::ring, deviceOf("android"), {"play score play-board 36", "play unlock total-1"}},
             {Edition::ring, deviceOf("android", "amazon"), {"circle score tu_lb_1 36", "circle unlock total-1"}},
             {Edition::ring, deviceOf("android", "samsung"), {"play score play-board 36"}},
             {Edition::ring, deviceOf("android", "gameStick"), {}},
             {Edition::ring, deviceOf("linux"), {}},
             {Edition::spinner, deviceOf("iphone"), {"center unlock total-1"}},
             {Edition::spinner, deviceOf("simulator"), {}}}) {
        Rig rig(edition, device);
        // GameCircle ignores requests until it is ready, so without this the amazon case would
        // record nothing.
        rig.scripted.gameCircle->ready = true;
        // 30 full bars and 6 perfects make the 36 that is submitted.
        rig.shell.data.progress.totalFullBars = 30;
        rig.shell.data.progress.totalPerfects = 6;
        rig.services->games.updateScores();
        rig.services->games.updateAchievements();
        EXPECT_EQ(rig.calls(), calls) << device.platform() << " " << device.store;
    }
}

TEST(GamesServices, PlayGamesLogsInForThePlayerAndThenShowsWhatWasAskedFor) {
    Rig rig(Edition::ring, deviceOf("android"));
    GamesServices& games = rig.services->games;
    auto& play = *rig.scripted.playGames;
    EXPECT_THAT(rig.startCalls, Contains("play login silent"));

    games.showLeaderboard();
    // A refused login drops the request behind it: the leaderboard isn't shown when the later
    // login succeeds, only the achievements asked for with that one.
    play.answerLogin(false);
    EXPECT_FALSE(rig.shell.data.progress.hasLoggedInGPGS);
    games.showAchievements();
    play.answerLogin(true);
    EXPECT_TRUE(rig.shell.data.progress.hasLoggedInGPGS);
    games.showLeaderboard();
    EXPECT_THAT(rig.calls(),
                ElementsAre("play login asked", "play login asked", "play achievements", "play leaderboard all"));

    games.recordVideo();
    play.captureOverlayChanged.emit(true);
    // The capture overlay is already open, so this request is ignored; one "play capture" is
    // expected in all.
    games.recordVideo();
    play.captureOverlayChanged.emit(false);
    play.hasCapture = false;
    games.recordVideo();
    EXPECT_THAT(rig.calls(), ElementsAre("play capture"));
    EXPECT_THAT(rig.texts(), ElementsAre("Video capture is not supported on this device"));
}

TEST(GamesServices, ALoginOnASmallerAndroidStoreSubmitsTheScoreInPlaceOfShowingIt) {
    Rig rig(Edition::ring, deviceOf("android", "samsung"));
    rig.services->games.showLeaderboard();
    // The login answers the waiting request with a score, 0 for a fresh progress. The leaderboard
    // shows only when asked for again, and the achievements not at all.
    rig.scripted.playGames->answerLogin(true);
    rig.services->games.showLeaderboard();
    rig.services->games.showAchievements();
    EXPECT_THAT(rig.calls(), ElementsAre("play login asked", "play score play-board 0", "play leaderboard all"));
}

TEST(GamesServices, GameCircleIsLeftAloneUntilItIsReady) {
    EXPECT_THAT(Rig(Edition::spinner, deviceOf("android", "amazon")).startCalls,
                Contains("circle start true false false"));
    Rig rig(Edition::ring, deviceOf("android", "amazon"));
    EXPECT_THAT(rig.startCalls, Contains("circle start false true false"));
    // Dropped for good: no score is sent once the service becomes ready.
    rig.services->games.updateScores();
    for (const bool isReady : {false, true}) {
        rig.scripted.gameCircle->ready = isReady;
        rig.services->games.showLeaderboard();
        rig.services->games.showAchievements();
    }
    EXPECT_THAT(rig.calls(), ElementsAre("circle leaderboard tu_lb_1", "circle achievements"));
}

TEST(GamesServices, GameCenterAsksASignedOutPlayerToSignIn) {
    Rig rig(Edition::ring, deviceOf("iphone"));
    // Signed out, the two requests bring one message and one sign-in between them. They aren't
    // kept: after the sign-in each screen shows once, for the second pass.
    for (const bool isSignedIn : {false, true}) {
        rig.scripted.gameCenter->signInAnswered.emit(isSignedIn);
        rig.services->games.showLeaderboard();
        rig.services->games.showAchievements();
    }
    EXPECT_THAT(rig.texts(), ElementsAre(HasSubstr("Not signed into Game Center")));
    EXPECT_THAT(rig.calls(), ElementsAre("center sign in", "center leaderboard all", "center achievements"));
}

}  // namespace
}  // namespace services
