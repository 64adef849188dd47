// What every advert manager does to the game around it: report, reward, and make room in the music.
#pragma once

#include "services/firebaseManagers.h"
#include "shell/shell.h"

namespace services {

// Gives the advert managers their common way to the game: analytics events, the reward hook and
// the volume of the music channel. The public log puts the network's name among the parameters and
// hands them to the private one, which adds the action and sends the event. It holds only
// references, so the shell and the analytics manager must outlive it.
class AdContext {
public:
    AdContext(shell::Shell& shell, FirebaseAnalyticsManager& analytics) : shell(shell), analytics(analytics) {}

    void log(const char* network, const char* action, EventParameters more = {}) {
        more["network"] = network;
        log(action, std::move(more));
    }
    void logRequest(const char* network, bool isRewarded) { log(network, "request", {{"rewarded", isRewarded}}); }
    // The type is spelled out because a bare {} would also fit the other overload, as a null
    // action.
    void logTrigger() { log("ad_trigger", EventParameters()); }

    void giveAdReward() { shell.hooks.giveAdReward.emit(); }

    // Lasts until restoreMusic is called, since nothing here undoes it after a time.
    void silenceMusic() { fadeMusic(0); }
    void restoreMusic() { fadeMusic(shell::musicVolume); }

    shell::Shell& shell;

private:
    void log(const char* action, EventParameters parameters) {
        parameters["action"] = action;
        analytics.logEvent("wr_ad_data", std::move(parameters));
    }
    void fadeMusic(double volume) { shell.engine.mixer.fade(shell::channels::music, volume, 500ms); }

    FirebaseAnalyticsManager& analytics;
};

}  // namespace services
