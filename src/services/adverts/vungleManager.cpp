/*
 * Drives one advert network through its events. init() subscribes and starts it, and the events
 * that come back say when it is ready, what can be played and how an advert ended. Music is
 * silenced in show() and restored in onEnded(), which also gives the reward and loads the
 * placement again.
 */
#include "services/adverts/vungleManager.h"

#include <fmt/core.h>

namespace services {
namespace {

constexpr const char* networkName = "vungle";

}  // namespace

// The parameter `ids` has been moved from by the time `network` is set, hence this->ids. That
// relies on `ids` being declared before `network`.
VungleManager::VungleManager(AdContext& context, AdvertIds ids, VungleNetwork* network)
    : context(context),
      ids(std::move(ids)),
      network(context.shell.platform.isSpinnerEdition() && !this->ids.appId.empty() ? network : nullptr),
      forTheRun(context.shell.engine.clock) {}

void VungleManager::init() {
    if (!network || ids.rewarded.empty() || ids.interstitial.empty()) return;
    // So that a repeated init() doesn't handle each event twice.
    listener.cancel();
    listener = forTheRun.on(network->events, [this](const VungleEvent& event) { onEvent(event); });
    network->start(fmt::format("{},{},{}", ids.appId, ids.rewarded, ids.interstitial));
}

const std::string& VungleManager::placementOf(AdKind kind) const {
    return kind == AdKind::rewardedVideo ? ids.rewarded : ids.interstitial;
}

void VungleManager::show(AdKind kind) {
    // Only an event sets this, so past here the network can't be null.
    if (!isInitialised) return;
    context.silenceMusic();
    network->play(placementOf(kind), {.isAutoRotating = false, .orientation = 4});
    context.logRequest(networkName, kind == AdKind::rewardedVideo);
}

void VungleManager::onEvent(const VungleEvent& event) {
    using enum VungleEvent::Phase;
    if (event.isError) return;
    switch (event.phase) {
        case initialised:
            isInitialised = true;
            network->load(ids.interstitial);
            break;
        case availability:
            playable.erase(event.placement);
            if (event.isPlayable) playable.insert(event.placement);
            break;
        case started: context.log(networkName, "shown"); break;
        case ended: onEnded(event); break;
    }
}

void VungleManager::onEnded(const VungleEvent& event) {
    context.restoreMusic();
    if (event.wasFollowed) context.log(networkName, "click");
    if (event.wasCompleted) {
        context.log(networkName, "completed");
        // Being followed isn't enough: only a rewarded advert that was completed pays.
        if (event.placement == ids.rewarded) context.giveAdReward();
    }
    forTheRun.after(1000ms, [this, placement = event.placement] { network->load(placement); });
}

}  // namespace services
