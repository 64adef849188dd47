// The game's own adverts: the last resort, and on the desktop the only ones.
#pragma once

#include "services/adverts/adContext.h"
#include "services/adverts/houseAdLibrary.h"
#include "services/adverts/houseAdvert.h"

namespace services {

class HouseAdManager {
public:
    HouseAdManager(AdContext& context, const std::string& s3Path)
        : library(context.shell, s3Path), context(context), whilePreparing(context.shell.engine.clock) {}

    /// Picks an advert and covers the screen at once; the advert slides in over the cover once its picture is ready
    /// to draw, which may take a few frames. Refuses while one is on its way or shows, and when the pick has no
    /// record or no picture. When neither the downloaded nor the shipped picture can be drawn after all, the cover
    /// goes, nothing shows and nothing is rewarded.
    bool show(bool isRewarded);
    /// Ends the advert as its No button would, which rewards as well.
    void close();

    [[nodiscard]] bool isShowing() const { return advert && advert->isShowing(); }
    [[nodiscard]] bool isLoaded() { return !library.list().empty(); }

    HouseAdLibrary library;

private:
    /// The picture of the advert under the cover, being decoded on another thread at the size that the window needs.
    struct Preparing {
        HouseAdRecord record;  ///< A copy, since a new list may arrive in the meantime.
        HouseAdPicture file;
        engine::Picture picture;
    };

    [[nodiscard]] std::optional<engine::Picture> pictureFor(const HouseAdRecord& record,
                                                            const HouseAdPicture& file) const;
    void openWhenReady();
    void open();
    void log(const char* action, const HouseAdRecord& record);
    void follow(const HouseAdRecord& record);

    AdContext& context;
    std::optional<Preparing> preparing;
    engine::Scope whilePreparing;
    std::optional<HouseAdvert> advert;
};

}  // namespace services
