// The spinner edition's analytics and remote configuration. In the ring edition they exist but are never started.
#pragma once

#include "services/providers/reporting.h"

namespace services {

/// Carries the adverts' events.
class FirebaseAnalyticsManager {
public:
    FirebaseAnalyticsManager(AnalyticsProvider* provider, std::string storeName, std::string platform)
        : provider(provider), storeName(std::move(storeName)), platform(std::move(platform)) {}

    void init();
    /// Adds the store and the platform. Dropped before `init`.
    void logEvent(std::string name, EventParameters parameters = {});

private:
    AnalyticsProvider* provider;
    std::string storeName;
    std::string platform;
    bool isStarted = false;
};

class FirebaseConfigManager {
public:
    explicit FirebaseConfigManager(RemoteConfigProvider* provider) : provider(provider) {}

    void init();

    // No value before `init`.
    [[nodiscard]] std::optional<double> getNumber(const std::string& key) const;
    [[nodiscard]] std::optional<std::string> getString(const std::string& key) const;
    [[nodiscard]] std::optional<bool> getBoolean(const std::string& key) const;

private:
    RemoteConfigProvider* provider;
    bool isStarted = false;
};

}  // namespace services
