/*
 * Passes the spinner edition's events and configuration lookups to providers that may be null. In
 * both managers `init` sets `isStarted` only when there is a provider, so that one flag also
 * guards the pointer in the later calls.
 */
#include "services/firebaseManagers.h"

namespace services {

void FirebaseAnalyticsManager::init() {
    if (!provider) return;
    provider->start(std::nullopt);
    isStarted = true;
}

void FirebaseAnalyticsManager::logEvent(std::string name, EventParameters parameters) {
    if (!isStarted || name.empty()) return;
    // These two keys replace any value the caller gave under the same names.
    parameters["storeName"] = storeName.empty() ? "unknown" : storeName;
    parameters["platform"] = platform.empty() ? "unknown" : platform;
    provider->send({std::move(name), std::move(parameters)});
}

void FirebaseConfigManager::init() {
    if (!provider) return;
    provider->start();
    isStarted = true;
    // The service has to be started before it can fetch.
    provider->fetch();
}

std::optional<double> FirebaseConfigManager::getNumber(const std::string& key) const {
    return isStarted ? provider->getNumber(key) : std::nullopt;
}

std::optional<std::string> FirebaseConfigManager::getString(const std::string& key) const {
    return isStarted ? provider->getString(key) : std::nullopt;
}

std::optional<bool> FirebaseConfigManager::getBoolean(const std::string& key) const {
    return isStarted ? provider->getBoolean(key) : std::nullopt;
}

}  // namespace services
