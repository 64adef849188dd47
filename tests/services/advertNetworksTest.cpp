/*
 * Drives the advert managers against scripted networks: a test emits the events that a network
 * would send, then compares the recorded calls, advert events, rewards and music volume with what
 * it expects. Reading rig.calls() also empties the record, so a comparison covers only what
 * happened since the last reading, and a bare rig.calls() discards what came before. Order matters
 * throughout: a manager is started, its network answers that it is initialised, and only then do
 * requests get through. When no network can serve an offer, the house advert takes it.
 */
#include "services/servicesRig.h"

namespace services {
namespace {

using enum AdKind;

// Lets 550 ms of host time pass before reading, so that a volume change under way is over. The
// wait also runs whatever else is timed, so moving a call to this can change which delayed loads
// the next rig.calls() returns.
double settledMusicVolume(Rig& rig) {
    rig.host.wait(550ms);
    return rig.shell.engine.mixer.volume(shell::channels::music);
}

// Emits to all three networks whatever the device, which also proves that one the edition never
// started isn't asked: on linux all three report in and the house advert still shows. Appodeal
// gets no stock event, as being initialised is enough for it to be offered.
void stockEveryNetwork(Rig& rig) {
    rig.scripted.vungle->events.emit({VungleEvent::Phase::initialised});
    rig.scripted.vungle->events.emit({VungleEvent::Phase::availability, rig.settings.vungle.rewarded, false, true});
    rig.scripted.appodeal->events.emit({AppodealEvent::Phase::initialised});
    rig.scripted.admob->events.emit({AdmobEvent::Phase::ready, rewardedVideo});
}

TEST(Adverts, EachPlatformStartsItsOwnNetworksOnceAndAsksThemInOrder) {
    struct Case {
        Edition edition;
        const char* device;
        Lines started;
        Lines shown;  ///< With none, a house advert shows.
    };
    // The order of starting isn't the order of asking: the spinner edition on an iPhone starts
    // AdMob before Vungle, yet the offer goes to Vungle although both have stock.
    for (const auto& [edition, device, started, shown] : std::vector<Case>{
             {Edition::spinner,
              "iphone",
              {"admob start admob-ios", "vungle start vungle-ios,ios-rewarded,ios-plain"},
              {"vungle play ios-rewarded"}},
             {Edition::ring, "iphone", {"admob start admob-ios"}, {"admob show rewardedVideo"}},
             {Edition::ring, "android", {"appodeal start appodeal-other"}, {"appodeal show rewardedVideo"}},
             {Edition::spinner, "simulator", {}, {}},
             {Edition::ring, "linux", {}, {}}}) {
        SCOPED_TRACE(device);
        Rig rig(edition, deviceOf(device));
        Adverts& adverts = rig.startAdverts();
        // startAdverts() has already started the networks, so this second start must add nothing,
        // or a network would be listed twice below.
        adverts.start();
        EXPECT_EQ(rig.calls(), started);

        stockEveryNetwork(rig);
        rig.calls();
        adverts.offerRewardedAdvert();
        EXPECT_EQ(rig.calls(), shown);
        EXPECT_EQ(adverts.houseAdManager.isShowing(), shown.empty());
        EXPECT_THAT(rig.adEvents(), ElementsAre(":ad_trigger", testing::_));
    }
}

TEST(Adverts, ANetworkThatRunsDryGivesWayToTheNextAndLastToAHouseAdvert) {
    Rig rig(Edition::spinner, deviceOf("iphone"));
    Adverts& adverts = rig.startAdverts();
    stockEveryNetwork(rig);
    // The flags left out take their defaults, which withdraws the stock that stockEveryNetwork()
    // announced for this placement.
    rig.scripted.vungle->events.emit({VungleEvent::Phase::availability, "ios-rewarded"});
    rig.calls();
    adverts.offerRewardedAdvert();
    EXPECT_THAT(rig.calls(), ElementsAre("admob show rewardedVideo"));

    // A displayed video is used up. No new ready event follows, so AdMob has nothing for the
    // second offer.
    rig.scripted.admob->events.emit({AdmobEvent::Phase::displayed, rewardedVideo});
    adverts.offerRewardedAdvert();
    EXPECT_TRUE(adverts.houseAdManager.isShowing());
}

TEST(Admob, KeepsItsStockAndRewardsOnlyWhenTheNetworkSaysSo) {
    using enum AdmobEvent::Phase;
    const std::string loadPlain = "admob load interstitial admob-ios-plain";
    const std::string loadRewarded = "admob load rewardedVideo admob-ios-rewarded";
    Rig rig(Edition::ring, deviceOf("iphone"));
    AdmobManager& manager = rig.startAdverts().admobManager;
    const auto& events = rig.scripted.admob->events;
    events.emit({initialised});
    // The two loads are staggered: the plain one is recorded by 950 ms, the rewarded one only
    // between 950 and 1050 ms.
    rig.host.wait(950ms);
    EXPECT_THAT(rig.calls(), ElementsAre("admob start admob-ios", loadPlain));
    rig.host.wait(100ms);
    EXPECT_THAT(rig.calls(), ElementsAre(loadRewarded));

    // Starting from full volume shows that the music comes back at 0.66 after the advert, not at
    // whatever it was before.
    rig.shell.engine.mixer.setVolume(shell::channels::music, 1);
    manager.showRewardedVideo();
    EXPECT_EQ(settledMusicVolume(rig), 0);
    // One video's whole life pays a single reward, and by the time it has closed both units have
    // been asked for again.
    for (const auto phase : {displayed, clicked, rewarded, closed}) events.emit({phase, rewardedVideo});
    EXPECT_THAT(rig.calls(), ElementsAre("admob show rewardedVideo", loadPlain, loadRewarded));
    EXPECT_EQ(settledMusicVolume(rig), 0.66);

    manager.showInterstitial();
    // Closing an interstitial reloads the plain unit alone, and adds neither a reward nor an
    // advert event.
    events.emit({closed, interstitial});
    EXPECT_THAT(rig.calls(), ElementsAre("admob show interstitial", loadPlain));
    EXPECT_EQ(rig.rewards, 1);
    EXPECT_THAT(rig.adEvents(), ElementsAre("admob:request rewarded", "admob:shown", "admob:clicked", "admob:completed",
                                            "admob:request plain"));
}

TEST(Appodeal, ShowsOnlyWhenReadyAndRewardsOnceForARewardedVideo) {
    using enum AppodealEvent::Phase;
    Rig rig(Edition::spinner, deviceOf("android"));
    AppodealManager& manager = rig.startAdverts().appodealManager;
    const auto& events = rig.scripted.appodeal->events;
    // A failed initialisation leaves the manager unready, so the next show() logs no request and
    // leaves hasShownAd false.
    events.emit({.phase = initialised, .isError = true});
    manager.show(rewardedVideo);
    EXPECT_FALSE(rig.shell.run.hasShownAd);

    manager.init();
    events.emit({initialised});
    // A failed display logs nothing; the one "shown" expected at the end comes from the rewarded
    // video.
    events.emit({.phase = displayed, .isError = true});
    manager.show(interstitial);
    // The network reports a reward, but the advert last asked for was an interstitial, so none is
    // paid.
    events.emit({.phase = other, .reportsReward = true});
    EXPECT_EQ(rig.rewards, 0);

    manager.show(rewardedVideo);
    // Both events report the reward, and the pair must pay it once.
    for (const auto phase : {displayed, clicked}) events.emit({.phase = phase, .reportsReward = true});
    EXPECT_EQ(rig.rewards, 1);
    EXPECT_TRUE(rig.shell.run.hasShownAd);
    EXPECT_THAT(rig.adEvents(), ElementsAre("appodeal:request plain", "appodeal:request rewarded", "appodeal:shown",
                                            "appodeal:clicked"));
}

TEST(Vungle, RewardsOnlyACompletedRewardedPlacementAndThenReloadsIt) {
    using enum VungleEvent::Phase;
    Rig rig(Edition::spinner, deviceOf("iphone"));
    VungleManager& manager = rig.startAdverts().vungleManager;
    const auto& events = rig.scripted.vungle->events;
    rig.calls();
    // After this failure showRewarded() is dropped: it leaves neither a play call nor a request
    // event.
    events.emit({.phase = initialised, .isError = true});
    manager.showRewarded();
    events.emit({initialised});
    manager.showInterstitial();
    // A completed plain placement logs its completion but pays nothing. Its reload is delayed, so
    // it is absent from the calls read next and appears after the rewarded play further down.
    events.emit({.phase = ended, .placement = "ios-plain", .wasCompleted = true});
    EXPECT_THAT(rig.calls(), ElementsAre("vungle load ios-plain", "vungle play ios-plain"));

    manager.showRewarded();
    EXPECT_EQ(settledMusicVolume(rig), 0);
    events.emit({started});
    // Followed but not completed: this logs a click, gives the music back and pays nothing.
    events.emit({.phase = ended, .placement = "ios-rewarded", .wasFollowed = true});
    EXPECT_EQ(settledMusicVolume(rig), 0.66);
    EXPECT_EQ(rig.rewards, 0);
    // With the 550 ms spent in settledMusicVolume(), 1050 ms have passed since the rewarded
    // placement ended, enough for its reload to be recorded.
    rig.host.wait(500ms);
    EXPECT_THAT(rig.calls(),
                ElementsAre("vungle play ios-rewarded", "vungle load ios-plain", "vungle load ios-rewarded"));

    events.emit({.phase = ended, .placement = "ios-rewarded", .wasCompleted = true});
    EXPECT_EQ(rig.rewards, 1);
    EXPECT_THAT(rig.adEvents(), ElementsAre("vungle:request plain", "vungle:completed", "vungle:request rewarded",
                                            "vungle:shown", "vungle:click", "vungle:completed"));
}

TEST(AdvertNetworks, WhatNothingShowsYetStillWaitsForItsNetworkAndIds) {
    Rig android(Edition::spinner, deviceOf("android"));
    AppodealManager& appodeal = android.services->adverts.appodealManager;
    // Both requests are dropped before the start; the load and hide in the expected list are the
    // later pair.
    appodeal.load(interstitial);
    appodeal.hide(interstitial);
    android.startAdverts();
    android.scripted.appodeal->events.emit({AppodealEvent::Phase::initialised});
    appodeal.load(interstitial);
    appodeal.hide(interstitial);
    // destroy() records no call itself, but afterwards show() is dropped and init() has to start
    // the network again, which is the second start in the list.
    appodeal.destroy();
    appodeal.show(rewardedVideo);
    EXPECT_FALSE(appodeal.hasLoaded(rewardedVideo));
    appodeal.init();
    EXPECT_THAT(android.calls(), ElementsAre("appodeal start appodeal-other", "appodeal load interstitial",
                                             "appodeal hide interstitial", "appodeal start appodeal-other"));

    Rig iphone(Edition::spinner, deviceOf("iphone"));
    AdmobManager& admob = iphone.services->adverts.admobManager;
    admob.hide();
    iphone.startAdverts();
    iphone.calls();
    admob.loadBanner();  // no banner unit is ever configured
    admob.hide();
    EXPECT_THAT(iphone.calls(), ElementsAre("admob hide"));
    EXPECT_EQ(iphone.services->adverts.vungleManager.getPluginVersion(), "v5: scripted");
    // This rig's adverts are never started, and only the prefix comes back.
    EXPECT_EQ(Rig(Edition::ring, deviceOf("iphone")).services->adverts.vungleManager.getPluginVersion(), "v5: ");
}

}  // namespace
}  // namespace services
