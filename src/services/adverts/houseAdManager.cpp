#include "services/adverts/houseAdManager.h"

namespace services {

bool HouseAdManager::show(bool isRewarded) {
    if (isShowing()) return false;
    const HouseAdRecord* picked = pickHouseAd(library.list(), context.shell.random);
    const auto picture = picked ? library.pictureOf(*picked) : std::nullopt;
    if (!picture) return false;

    // A copy of the record, since a new list may arrive while the advert shows.
    advert.emplace(context.shell, *picked, *picture, [this, isRewarded, record = *picked](bool saidYes) {
        if (isRewarded) context.giveAdReward();
        if (saidYes) follow(record);
    });
    log("shown", *picked);
    return true;
}

void HouseAdManager::close() {
    if (advert) advert->close();
}

void HouseAdManager::log(const char* action, const HouseAdRecord& record) {
    context.log("house", action, record.app ? EventParameters{{"app", *record.app}} : EventParameters());
}

void HouseAdManager::follow(const HouseAdRecord& record) {
    const auto link = linkOf(record, context.shell.platform);
    if (!link) return;
    log("click", record);
    context.shell.engine.device.openUrl(*link);
}

}  // namespace services
