/*
 * Listens to the push provider, starts it, and prints each message with its additional data.
 */
#include "services/oneSignalManager.h"

#include <fmt/core.h>

namespace services {

OneSignalManager::OneSignalManager(engine::Clock& clock, const core::Console& console, const ServiceSettings& settings,
                                   PushProvider* provider)
    : console(console), forTheRun(clock) {
    // Without a provider or an app id, nothing is subscribed or started. Otherwise the listener
    // comes first, so that a message delivered during `start` is not lost.
    if (!provider || settings.pushAppId.empty()) return;
    forTheRun.on(provider->received, [this](const PushMessage& message) { didReceiveRemoteNotification(message); });
    provider->start(settings.pushAppId, settings.pushSenderNumber);
}

void OneSignalManager::didReceiveRemoteNotification(const PushMessage& message) const {
    console.out(fmt::format("Push notification{}: {}", message.isAppActive ? "" : " in the background", message.text));
    for (const auto& [key, value] : message.additionalData) console.out(fmt::format("  {}: {}", key, value));
}

}  // namespace services
