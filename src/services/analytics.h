// The scenes' one call for analytics events. Only the ring edition, away from the desktop, sends them anywhere.
#pragma once

#include "engine/time/scope.h"
#include "services/providers/reporting.h"
#include "shell/platform.h"

namespace services {

class Analytics {
public:
    Analytics(engine::Clock& clock, const shell::Platform& platform, const std::string& apiKey,
              AnalyticsProvider* provider);

    /// Dropped unless the service has reported its start.
    void logEvent(std::string name, EventParameters parameters = {});

private:
    AnalyticsProvider* running = nullptr;
    engine::Scope untilAnswered;
};

}  // namespace services
