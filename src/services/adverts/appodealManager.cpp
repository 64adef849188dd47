/*
 * Passes calls on to the network once its initialised event has come without an error. Showing an
 * advert notes whether a reward is owed, and a later event that reports the reward settles it
 * through the context.
 */
#include "services/adverts/appodealManager.h"

namespace services {
namespace {

constexpr const char* networkName = "appodeal";

}  // namespace

AppodealManager::AppodealManager(AdContext& context, std::string appKey, AppodealNetwork* network)
    : context(context), appKey(std::move(appKey)), network(network), listening(context.shell.engine.clock) {}

void AppodealManager::init() {
    if (isReady || !network || appKey.empty()) return;
    // Until the network is ready, init() can run again; an earlier subscription left in place
    // would handle each event twice.
    listening.clear();
    listening.on(network->events, [this](const AppodealEvent& event) { onEvent(event); });
    network->start(appKey);
}

void AppodealManager::load(AdKind kind) {
    if (isReady) network->load(kind);
}

void AppodealManager::show(AdKind kind) {
    if (!hasLoaded(kind)) return;
    isRewardOwed = kind == AdKind::rewardedVideo;
    context.logRequest(networkName, isRewardOwed);
    context.shell.run.hasShownAd = true;
    network->show(kind);
}

void AppodealManager::hide(AdKind kind) {
    if (isReady) network->hide(kind);
}

void AppodealManager::onEvent(const AppodealEvent& event) {
    using enum AppodealEvent::Phase;
    // Comes before the return on errors, so that a failed start also sets isReady to false.
    if (event.phase == initialised) isReady = !event.isError;
    if (event.isError) return;

    // The exchange pays once for each video shown, even if several events report the reward.
    if (event.reportsReward && std::exchange(isRewardOwed, false)) context.giveAdReward();
    if (event.phase == displayed) context.log(networkName, "shown");
    if (event.phase == clicked) context.log(networkName, "clicked");
}

}  // namespace services
