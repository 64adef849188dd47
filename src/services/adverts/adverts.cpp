/*
 * Starts the advert managers that suit the platform and, on request, asks them in a fixed order
 * for a rewarded advert. The managers share one context for reports and rewards. Before start(),
 * no network has an advert, so a request falls through to the house adverts.
 */
#include "services/adverts/adverts.h"

namespace services {

// The managers get plain pointers to the networks, which must therefore outlive them.
Adverts::Adverts(shell::Shell& shell, const ServiceSettings& settings, const Providers& providers,
                 FirebaseAnalyticsManager& analytics)
    : context(shell, analytics),
      vungleManager(context, settings.vungle, providers.vungle.get()),
      appodealManager(context, settings.appodealKey, providers.appodeal.get()),
      admobManager(context, settings.admob, providers.admob.get()),
      houseAdManager(context, settings.s3Path) {}

void Adverts::start() {
    if (std::exchange(isStarted, true)) return;
    const shell::Platform& platform = context.shell.platform;
    if (platform.isAndroid()) appodealManager.init();
    if (platform.isIos()) {
        admobManager.init();
        vungleManager.init();
    }
    houseAdManager.library.getLatestAdData();
}

/// A manager that this platform doesn't start never has an advert.
void Adverts::offerRewardedAdvert() {
    constexpr AdKind rewarded = AdKind::rewardedVideo;
    // Logged before the choice, so a request counts even when no network can meet it.
    context.logTrigger();
    if (vungleManager.hasLoaded(rewarded)) {
        vungleManager.showRewarded();
    } else if (appodealManager.hasLoaded(rewarded)) {
        appodealManager.show(rewarded);
    } else if (admobManager.isLoaded(rewarded)) {
        admobManager.showRewardedVideo();
    } else {
        houseAdManager.show(true);
    }
}

}  // namespace services
