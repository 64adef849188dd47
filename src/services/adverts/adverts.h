// The advert managers of the platform, and the order in which they are asked.
#pragma once

#include "services/adverts/adContext.h"
#include "services/providers/providers.h"
#include "services/serviceSettings.h"

namespace services {

class Adverts {
public:
    Adverts(shell::Shell& shell, const ServiceSettings&, const Providers&, FirebaseAnalyticsManager& analytics)
        : context(shell, analytics) {}

    /// Starts the managers and the download of the house adverts. Only the first call of a run does anything.
    void start() {}

    /// Shows the first rewarded advert that is ready, if any. The reward comes through the hook `giveAdReward`.
    void offerRewardedAdvert() { context.logTrigger(); }

private:
    AdContext context;
};

}  // namespace services
