// The advert managers of the platform, and the order in which they are asked.
#pragma once

#include "services/adverts/admobManager.h"
#include "services/adverts/appodealManager.h"
#include "services/adverts/houseAdManager.h"
#include "services/adverts/vungleManager.h"
#include "services/providers/providers.h"

namespace services {

class Adverts {
public:
    Adverts(shell::Shell& shell, const ServiceSettings& settings, const Providers& providers,
            FirebaseAnalyticsManager& analytics);

    /// Starts the managers and the download of the house adverts. Only the first call of a run does anything.
    void start();

    /// Shows the first rewarded advert that is ready, if any. The reward comes through the hook `giveAdReward`.
    void offerRewardedAdvert();

    AdContext context;
    VungleManager vungleManager;
    AppodealManager appodealManager;
    AdmobManager admobManager;
    HouseAdManager houseAdManager;

private:
    bool isStarted = false;
};

}  // namespace services
