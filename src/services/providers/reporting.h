// What the game expects of an analytics service and of a remote-configuration service.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/time/signal.h"

namespace services {

using EventValue = std::variant<std::string, int, double, bool>;
using EventParameters = std::map<std::string, EventValue>;

struct AnalyticsEvent {
    std::string name;
    EventParameters parameters;

    bool operator==(const AnalyticsEvent&) const = default;
};

class AnalyticsProvider {
public:
    virtual ~AnalyticsProvider() = default;

    /// Only the ring edition's service takes a key.
    virtual void start(const std::optional<std::string>& apiKey) = 0;
    virtual void send(const AnalyticsEvent& event) = 0;

    engine::Signal<bool> startAnswered;  ///< With whether it started.
};

class RemoteConfigProvider {
public:
    virtual ~RemoteConfigProvider() = default;

    virtual void start() = 0;
    virtual void fetch() = 0;
    [[nodiscard]] virtual std::optional<double> getNumber(const std::string& key) const = 0;
    [[nodiscard]] virtual std::optional<std::string> getString(const std::string& key) const = 0;
    [[nodiscard]] virtual std::optional<bool> getBoolean(const std::string& key) const = 0;
};

}  // namespace services
