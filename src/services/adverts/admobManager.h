// Keeps one interstitial and one rewarded video of the first iOS advert network in stock, and shows them.
#pragma once

#include <set>

#include "services/adverts/adContext.h"
#include "services/providers/advertNetworks.h"
#include "services/serviceSettings.h"

namespace services {

class AdmobManager {
public:
    /// Without a network, an app id or an interstitial unit, it never has an advert.
    AdmobManager(AdContext& context, AdvertIds ids, AdmobNetwork* network);

    void init();
    [[nodiscard]] bool isLoaded(AdKind kind) const { return loaded.contains(kind); }

    // The caller has checked that one is loaded.
    void showInterstitial() { showVideo(AdKind::interstitial); }
    void showRewardedVideo() { showVideo(AdKind::rewardedVideo); }
    void showBanner();
    void hide();

    // Each needs a unit of its kind.
    void loadInterstitial() { load(AdKind::interstitial, ids.interstitial); }
    void loadRewardedVideo() { load(AdKind::rewardedVideo, ids.rewarded); }
    void loadBanner() { load(AdKind::banner, ids.banner); }

private:
    void load(AdKind kind, const std::string& unitId);
    void showVideo(AdKind kind);
    void onEvent(const AdmobEvent& event);

    AdContext& context;
    AdvertIds ids;
    AdmobNetwork* network;
    bool isStarted = false;
    std::set<AdKind> loaded;
    engine::Scope forTheRun;
};

}  // namespace services
