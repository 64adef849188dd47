/*
 * Builds every online service from one set of settings and providers, then starts the spinner
 * edition's configuration and analytics.
 */
#include "services/services.h"

namespace services {

// The other members are built from `settings` and `providers`, some by reference, so these two
// must be initialised first and destroyed last.
Services::Services(shell::Shell& shell, Providers offered, ServiceSettings chosen)
    : settings(std::move(chosen)),
      providers(std::move(offered)),
      oneSignalManager(shell.engine.clock, shell.console, settings, providers.push.get()),
      games(shell, settings, providers),
      analytics(shell.engine.clock, shell.platform, settings.analyticsKey, providers.analytics.get()),
      firebaseConfigManager(providers.remoteConfig.get()),
      firebaseAnalyticsManager(providers.analytics.get(), shell.platform.storeName,
                               std::string(shell.engine.device.info.platform())),
      adverts(shell, settings, providers, firebaseAnalyticsManager),
      sharing(shell, settings, providers),
      social(shell, settings, providers.socialNetwork.get()),
      notificationManager(shell, providers.notifications.get()),
      network(shell.engine.network),
      forTheRun(shell.engine.clock) {
    if (!shell.platform.isSpinnerEdition()) return;
    firebaseConfigManager.init();
    // Until these four seconds have passed, `firebaseAnalyticsManager` drops the events it is
    // given. The timer belongs to `forTheRun`, as its lambda uses `this`.
    forTheRun.after(4000ms, [this] { firebaseAnalyticsManager.init(); });
}

engine::Request Services::checkInternetConnection(std::function<void(bool isOnline)> onAnswer) {
    return network.probe(settings.probeAddress, settings.probePort, 1s, std::move(onAnswer));
}

}  // namespace services
