// An analytics service that keeps what it is sent.
#pragma once

#include <vector>

#include "app/app.h"

namespace support {

class RecordingAnalytics : public services::AnalyticsProvider {
public:
    void start(const std::optional<std::string>& apiKey) override {
        startedWith.push_back(apiKey);
        if (answersAtOnce) startAnswered.emit(true);
    }
    void send(const services::AnalyticsEvent& event) override { events.push_back(event); }

    [[nodiscard]] std::vector<std::string> names() const {
        std::vector<std::string> found;
        found.reserve(events.size());
        for (const auto& event : events) found.push_back(event.name);
        return found;
    }

    bool answersAtOnce = true;
    std::vector<std::optional<std::string>> startedWith;
    std::vector<services::AnalyticsEvent> events;
};

/// The scenes' events arrive only in the ring edition on a phone, and the adverts' only in the spinner edition
/// after its first four seconds.
inline std::shared_ptr<RecordingAnalytics> recordAnalytics(app::AppOptions& options) {
    auto recorder = std::make_shared<RecordingAnalytics>();
    options.providers.analytics = recorder;
    if (!options.serviceSettings) options.serviceSettings.emplace();
    options.serviceSettings->analyticsKey = "key";
    return recorder;
}

}  // namespace support
