// The services on a bare shell, with scripted providers and the settings of the documented example.
#pragma once

#include <gmock/gmock.h>

#include "services/services.h"
#include "support/bareShell.h"
#include "support/recordingAnalytics.h"
#include "support/scriptedProviders.h"

namespace services {

using core::Edition;
using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

// An empty store keeps whatever store the described device already has.
inline engine::SystemInfo deviceOf(std::string_view name, std::string_view store = "") {
    engine::SystemInfo device = engine::describeDevice(name);
    if (!store.empty()) device.store = store;
    return device;
}

// Copies the example under the name the loader looks for, so the tests go through the same reading
// path as a player's file. copy_file throws if the example is missing.
inline ServiceSettings exampleSettings(const shell::Platform& platform) {
    const engine::ScratchFolder config;
    std::filesystem::copy_file(DOCS_DIR "/services.example.json", config.path() / serviceSettingsFileName);
    return loadServiceSettings(config.path(), platform, {});
}

struct Rig : shell::BareShell {
    /// `adjust` may change the settings, in which no host is set.
    explicit Rig(Edition edition, engine::SystemInfo device = {},
                 const std::function<void(ServiceSettings&)>& adjust = {}, bool willDraw = false)
        : BareShell(edition, std::move(device), {1280, 720}, willDraw), settings(exampleSettings(shell.platform)) {
        // Cleared before adjust runs, so a rig has these hosts only if its test sets them.
        settings.s3Path = settings.probeAddress = "";
        if (adjust) adjust(settings);
        analytics->answersAtOnce = false;
        listening.on(shell.hooks.giveAdReward, [this] { ++rewards; });
        restart();
        // Takes the calls made while the services were built, so that calls() in a test returns
        // just the later ones.
        startCalls = calls();
    }

    // Destroys the current services and builds new ones on the same shell, providers and settings.
    // References into the old services dangle afterwards, while the stage, the files and the
    // reward count carry over.
    void restart() { services.emplace(shell, providers, settings); }
    Lines calls() { return scripted.calls.take(); }

    /// Starts the adverts once their events are no longer dropped.
    Adverts& startAdverts() {
        services->firebaseAnalyticsManager.init();
        services->adverts.start();
        return services->adverts;
    }

    /// The network and action of each advert event since the last time of asking.
    Lines adEvents() {
        Lines lines;
        // An event with network house, action click and app T becomes "house:click T". A rewarded
        // flag, if present, adds its word before the app.
        for (auto& [name, parameters] : std::exchange(analytics->events, {})) {
            EXPECT_EQ(name, "wr_ad_data");
            std::string line = std::get<std::string>(parameters["network"]) + ":";
            line += std::get<std::string>(parameters["action"]);
            if (parameters.contains("rewarded"))
                line += std::get<bool>(parameters["rewarded"]) ? " rewarded" : " plain";
            if (parameters.contains("app")) line += " " + std::get<std::string>(parameters["app"]);
            lines.push_back(line);
        }
        return lines;
    }

    [[nodiscard]] Lines texts() const {
        Lines found;
        for (const auto& node : shell.engine.display.stage->descendants()) {
            const auto* text = dynamic_cast<const engine::Text*>(node.get());
            // Text that is faded out or hidden is left out, so a test sees what a player could
            // read, in stage order.
            if (text && text->shownAlpha() > 0) found.push_back(text->text());
        }
        return found;
    }

    ServiceSettings settings;
    std::shared_ptr<support::RecordingAnalytics> analytics = std::make_shared<support::RecordingAnalytics>();
    // Built from analytics, which must therefore be declared first.
    Providers providers{.analytics = analytics};
    support::ScriptedProviders scripted{providers};
    Lines startCalls;
    int rewards = 0;
    engine::Scope listening{shell.engine.clock};
    // Declared last, so it is destroyed before the providers and the scope it was used with.
    std::optional<Services> services;
};

}  // namespace services
