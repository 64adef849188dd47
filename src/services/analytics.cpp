/*
 * Sends events to a provider once it has answered that it started. Until then, or if it is left
 * out or fails, logEvent() drops them, and nothing is queued.
 */
#include "services/analytics.h"

namespace services {

Analytics::Analytics(engine::Clock& clock, const shell::Platform& platform, const std::string& apiKey,
                     AnalyticsProvider* provider)
    : untilAnswered(clock) {
    if (platform.isSpinnerEdition() || platform.isWindows32 || platform.store == shell::Store::glenrook) return;
    if (!provider || apiKey.empty()) return;

    // Subscribed before start(), so that even an immediate answer is heard.
    untilAnswered.on(provider->startAnswered, [this, provider](bool hasStarted) {
        untilAnswered.clear();
        if (hasStarted) running = provider;
        logEvent("Started game");
    });
    provider->start(apiKey);
}

void Analytics::logEvent(std::string name, EventParameters parameters) {
    if (running) running->send({std::move(name), std::move(parameters)});
}

}  // namespace services
