#include "services/adverts/houseAdManager.h"

namespace services {

bool HouseAdManager::show(bool isRewarded) {
    if (isShowing()) return false;
    const HouseAdRecord* picked = pickHouseAd(library.list(), context.shell.random);
    const auto file = picked ? library.pictureOf(*picked) : std::nullopt;
    const auto picture = file ? pictureFor(*picked, *file) : std::nullopt;
    if (!picture) return false;

    // The cover stands from the tap on, so that nothing beneath reacts while the picture is readied.
    advert.emplace(context.shell, *picked, [this, isRewarded, record = *picked](bool saidYes) {
        preparing.reset();
        whilePreparing.clear();
        if (isRewarded) context.giveAdReward();
        if (saidYes) follow(record);
    });
    preparing = Preparing{*picked, *file, *picture};
    openWhenReady();
    if (preparing) whilePreparing.everyFrame([this] { openWhenReady(); });
    return true;
}

void HouseAdManager::close() {
    if (advert) advert->close();
}

/// Measured by the library on another thread, so that nothing is read here.
std::optional<engine::Picture> HouseAdManager::pictureFor(const HouseAdRecord& record,
                                                          const HouseAdPicture& file) const {
    const engine::Vec2 shownSize = houseAdPictureBounds(record, context.shell.geometry.screenSize()).size();
    return context.shell.engine.display.outsidePicture(file.file, shownSize, file.size);
}

/// A downloaded picture that doesn't decode after all is forgotten, and the shipped one takes its place. Without
/// either, the cover goes as if there had been no advert.
void HouseAdManager::openWhenReady() {
    while (preparing) {
        const auto hasDecoded = preparing->picture.texture->hasDecoded();
        if (!hasDecoded) return;
        if (*hasDecoded) return open();

        library.forget(preparing->file.file);
        const auto next = library.pictureOf(preparing->record);
        const auto picture = next && next != preparing->file ? pictureFor(preparing->record, *next) : std::nullopt;
        if (!picture) {
            preparing.reset();
            whilePreparing.clear();
            advert.reset();
            return;
        }
        preparing->file = *next;
        preparing->picture = *picture;
    }
}

void HouseAdManager::open() {
    const Preparing ready = *std::exchange(preparing, std::nullopt);
    whilePreparing.clear();
    advert->reveal(ready.picture);
    log("shown", ready.record);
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
