// Everything through which the game reaches the world outside, started in the order in which it stands here.
#pragma once

#include "services/adverts/adverts.h"
#include "services/analytics.h"
#include "services/firebaseManagers.h"
#include "services/gamesServices.h"
#include "services/notificationManager.h"
#include "services/oneSignalManager.h"
#include "services/sharing.h"
#include "services/socialLogin.h"

namespace services {

/// Callers never ask whether a service is there: one that is absent does nothing.
class Services {
public:
    Services(shell::Shell& shell, Providers offered, ServiceSettings chosen);
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    /// Answers on a later frame and within a second, unless the request has been dropped by then.
    engine::Request checkInternetConnection(std::function<void(bool isOnline)> onAnswer);

    const ServiceSettings settings;
    const Providers providers;
    OneSignalManager oneSignalManager;
    GamesServices games;
    Analytics analytics;
    FirebaseConfigManager firebaseConfigManager;
    FirebaseAnalyticsManager firebaseAnalyticsManager;
    Adverts adverts;
    Sharing sharing;
    SocialLogin social;
    NotificationManager notificationManager;

private:
    engine::Network& network;
    engine::Scope forTheRun;
};

}  // namespace services
