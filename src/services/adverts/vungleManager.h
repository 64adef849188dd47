// Shows the adverts of the second iOS network, which reports for itself when a placement can be played.
#pragma once

#include <set>

#include "services/adverts/adContext.h"
#include "services/providers/advertNetworks.h"
#include "services/serviceSettings.h"

namespace services {

/// It has one placement of each kind.
class VungleManager {
public:
    /// In the ring edition, and without a network or any of its ids, it is inert.
    VungleManager(AdContext& context, AdvertIds ids, VungleNetwork* network);

    void init();
    [[nodiscard]] bool hasLoaded(AdKind kind) const { return playable.contains(placementOf(kind)); }
    void showRewarded() { show(AdKind::rewardedVideo); }
    void showInterstitial() { show(AdKind::interstitial); }

    [[nodiscard]] std::string getPluginVersion() const { return "v5: " + (network ? network->version() : ""); }

private:
    [[nodiscard]] const std::string& placementOf(AdKind kind) const;
    void show(AdKind kind);
    void onEvent(const VungleEvent& event);
    void onEnded(const VungleEvent& event);

    AdContext& context;
    AdvertIds ids;
    VungleNetwork* network;
    bool isInitialised = false;
    std::set<std::string> playable;
    engine::Task listener;
    engine::Scope forTheRun;
};

}  // namespace services
