/*
 * Keeps adverts in stock by answering the network's events. A successful init() subscribes and
 * starts the network, whose initialised event sets off the first loads. After that, a ready event
 * enters a kind in the loaded set, a displayed event takes it out, and a closed event orders a new
 * one.
 */
#include "services/adverts/admobManager.h"

namespace services {
namespace {

constexpr const char* networkName = "admob";

}  // namespace

AdmobManager::AdmobManager(AdContext& context, AdvertIds ids, AdmobNetwork* network)
    : context(context), ids(std::move(ids)), network(network), forTheRun(context.shell.engine.clock) {}

void AdmobManager::init() {
    // Past this line the network is known not to be null, so isStarted also serves the other
    // methods as their null check.
    if (isStarted || !network || ids.appId.empty() || ids.interstitial.empty()) return;
    isStarted = true;
    // Subscribed before the start, so that an event sent during it is heard too.
    forTheRun.on(network->events, [this](const AdmobEvent& event) { onEvent(event); });
    network->start(ids.appId);
}

void AdmobManager::showBanner() {
    if (isStarted) network->show(AdKind::banner);
}

void AdmobManager::hide() {
    if (isStarted) network->hide();
}

void AdmobManager::load(AdKind kind, const std::string& unitId) {
    if (isStarted && !unitId.empty()) network->load(kind, unitId);
}

void AdmobManager::showVideo(AdKind kind) {
    if (!isStarted) return;
    // The music stays silent until the closed event restores it.
    context.silenceMusic();
    context.logRequest(networkName, kind == AdKind::rewardedVideo);
    network->show(kind);
}

void AdmobManager::onEvent(const AdmobEvent& event) {
    using enum AdmobEvent::Phase;
    switch (event.phase) {
        case initialised:
            loadInterstitial();
            forTheRun.after(1000ms, [this] { loadRewardedVideo(); });
            break;
        case ready: loaded.insert(event.kind); break;
        case displayed:
            context.log(networkName, "shown");
            // A shown advert is used up, so isLoaded must say no until the next ready event.
            loaded.erase(event.kind);
            loadInterstitial();
            break;
        case rewarded:
            context.log(networkName, "completed");
            context.giveAdReward();
            break;
        case clicked: context.log(networkName, "clicked"); break;
        case closed:
            context.restoreMusic();
            event.kind == AdKind::interstitial ? loadInterstitial() : loadRewardedVideo();
            break;
    }
}

}  // namespace services
