/*
 * Checks when each edition may send analytics events, and what is started as the services are
 * built. The ring edition sends through services->analytics and the spinner edition through
 * firebaseAnalyticsManager, while the other route stays silent. Events logged too early are
 * dropped, not queued for later.
 */
#include "services/servicesRig.h"

namespace services {
namespace {

TEST(Analytics, TheRingEditionSendsEventsOnlyAfterASuccessfulStart) {
    for (const bool starts : {true, false}) {
        Rig rig(Edition::ring, deviceOf("android", "ouya"));
        EXPECT_THAT(rig.analytics->startedWith, ElementsAre("key-ouya"));
        rig.services->analytics.logEvent("too early");
        // The first answer is final. After false, the true that follows changes nothing and no
        // event is sent; after true, it must not log "Started game" a second time.
        rig.analytics->startAnswered.emit(starts);
        rig.analytics->startAnswered.emit(true);
        rig.services->analytics.logEvent("Level time", {{"time", 12.5}});
        // Five seconds outlast the spinner edition's four, so the silence of the next call is due
        // to the edition and not to the time.
        rig.host.wait(5s);
        rig.services->firebaseAnalyticsManager.logEvent("wr_ad_data");

        const std::vector<AnalyticsEvent> sent{{"Started game"}, {"Level time", {{"time", 12.5}}}};
        EXPECT_EQ(rig.analytics->events, starts ? sent : std::vector<AnalyticsEvent>());
    }
}

TEST(Analytics, TheRingEditionStartsNoneOnTheDesktopOrOnGlenrook) {
    for (const auto& device : {deviceOf("linux"), deviceOf("android", "glenrook")}) {
        EXPECT_THAT(Rig(Edition::ring, device).analytics->startedWith, IsEmpty());
    }
}

TEST(Analytics, TheSpinnerEditionSendsOnlyTheManagersEventsAndOnlyAfterFourSeconds) {
    Rig rig(Edition::spinner, deviceOf("android"));
    // 3950 ms falls just short of the four seconds, and the 100 ms below bring it to 4050, so the
    // bound is tested from both sides.
    rig.host.wait(3950ms);
    rig.services->firebaseAnalyticsManager.logEvent("too early");
    rig.host.wait(100ms);
    rig.analytics->startAnswered.emit(true);
    rig.services->analytics.logEvent("Quit Level");
    rig.services->firebaseAnalyticsManager.logEvent("");
    rig.services->firebaseAnalyticsManager.logEvent("late");
    EXPECT_THAT(rig.analytics->events,
                ElementsAre(AnalyticsEvent{"late", {{"storeName", "google"}, {"platform", "android"}}}));
}

TEST(StartUp, PushStartsFirstAndRemoteConfigurationOnlyInTheSpinnerEdition) {
    Rig spinner(Edition::spinner, deviceOf("iphone"));
    // The order is checked too: push comes first, and the configuration is started before it is
    // fetched.
    EXPECT_THAT(spinner.startCalls,
                ElementsAre("push start push-ios 1234567890", "center sign in", "config start", "config fetch"));
    const FirebaseConfigManager& config = spinner.services->firebaseConfigManager;
    EXPECT_EQ(config.getNumber("any"), 7);
    EXPECT_EQ(config.getString("any"), "any");
    EXPECT_EQ(config.getBoolean("any"), true);

    Rig ring(Edition::ring, deviceOf("linux"));
    EXPECT_THAT(ring.startCalls, ElementsAre("push start push-other 1234567890"));
    const FirebaseConfigManager& unstarted = ring.services->firebaseConfigManager;
    // Without a start the getters answer nullopt, so a caller can tell an unknown value from a 0
    // or a false.
    EXPECT_EQ(unstarted.getNumber("any"), std::nullopt);
    EXPECT_EQ(unstarted.getString("any"), std::nullopt);
    EXPECT_EQ(unstarted.getBoolean("any"), std::nullopt);

    Lines printed;
    // Hooked up only after the rig is built, so lines printed during the start aren't collected.
    ring.console.out = [&](std::string_view line) { printed.emplace_back(line); };
    ring.scripted.push->received.emit({.text = "New worlds"});
    EXPECT_THAT(printed, ElementsAre(testing::HasSubstr("New worlds")));
}

}  // namespace
}  // namespace services
