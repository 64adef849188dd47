// The outside services that a host may offer: other companies' software, and a phone's own popups.
#pragma once

#include <memory>

#include "services/providers/advertNetworks.h"
#include "services/providers/gamesNetworks.h"
#include "services/providers/messaging.h"
#include "services/providers/popups.h"
#include "services/providers/reporting.h"

namespace services {

/// A null provider is not available, and nothing stands in for it. The desktop has none of them.
/// They answer through signals, on the game's thread, so that no answer can reach a listener that has gone.
struct Providers {
    std::shared_ptr<AnalyticsProvider> analytics;
    std::shared_ptr<RemoteConfigProvider> remoteConfig;
    std::shared_ptr<PushProvider> push;
    std::shared_ptr<LocalNotifications> notifications;

    std::shared_ptr<PlayGames> playGames;
    std::shared_ptr<GameCircle> gameCircle;
    std::shared_ptr<GameCenter> gameCenter;

    std::shared_ptr<AdmobNetwork> admob;
    std::shared_ptr<AppodealNetwork> appodeal;
    std::shared_ptr<VungleNetwork> vungle;

    std::shared_ptr<SharePopups> sharePopups;
    std::shared_ptr<ReviewPopups> reviewPopups;
    std::shared_ptr<SocialNetwork> socialNetwork;
};

}  // namespace services
