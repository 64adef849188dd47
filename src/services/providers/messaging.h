// What the game expects of a push service, and of the notifications that a phone schedules itself.
#pragma once

#include <chrono>
#include <map>
#include <string>

#include "engine/time/signal.h"

namespace services {

struct PushMessage {
    std::string text;
    std::map<std::string, std::string> additionalData;
    bool isAppActive = false;
};

class PushProvider {
public:
    virtual ~PushProvider() = default;

    virtual void start(const std::string& appId, const std::string& senderNumber) = 0;

    engine::Signal<PushMessage> received;
};

struct Notification {
    std::chrono::seconds delay{};
    std::string alert;
    int badge = 0;
    std::string sound;  ///< From the resource folder.

    bool operator==(const Notification&) const = default;
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    virtual void schedule(const Notification& notification) = 0;
    virtual void cancelAll() = 0;
};

}  // namespace services
