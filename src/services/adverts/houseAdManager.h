// The game's own adverts: the last resort, and on the desktop the only ones.
#pragma once

#include "services/adverts/adContext.h"
#include "services/adverts/houseAdLibrary.h"
#include "services/adverts/houseAdvert.h"

namespace services {

class HouseAdManager {
public:
    HouseAdManager(AdContext& context, const std::string& s3Path) : library(context.shell, s3Path), context(context) {}

    /// Picks an advert and shows it. Refuses while one shows, and when the pick has no record or no picture.
    bool show(bool isRewarded);
    /// Ends the advert as its No button would, which rewards as well.
    void close();

    [[nodiscard]] bool isShowing() const { return advert && advert->isShowing(); }
    [[nodiscard]] bool isLoaded() const { return !library.list().empty(); }

    HouseAdLibrary library;

private:
    void log(const char* action, const HouseAdRecord& record);
    void follow(const HouseAdRecord& record);

    AdContext& context;
    std::optional<HouseAdvert> advert;
};

}  // namespace services
