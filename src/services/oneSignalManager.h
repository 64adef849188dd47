// Starts the push service. A message that arrives is printed, and changes nothing in the game.
#pragma once

#include "engine/time/scope.h"
#include "services/providers/messaging.h"
#include "services/serviceSettings.h"

namespace services {

class OneSignalManager {
public:
    OneSignalManager(engine::Clock& clock, const core::Console& console, const ServiceSettings& settings,
                     PushProvider* provider);

private:
    void didReceiveRemoteNotification(const PushMessage& message) const;

    const core::Console& console;
    engine::Scope forTheRun;
};

}  // namespace services
