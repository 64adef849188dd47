// The hosts, ids, keys and links of everything outside the game, as docs/services.md describes them.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "core/console.h"
#include "core/numbered.h"
#include "shell/platform.h"

namespace services {

inline constexpr const char* serviceSettingsFileName = "services.json";

/// In bytes: what a list from one of these servers may hold, many times what one has ever needed. A request for one
/// stops as soon as it passes that, and reading the longest takes a few milliseconds, on another thread than the
/// frames'.
inline constexpr std::size_t longestServerList = std::size_t{128} * 1024;

/// What the game is called at one advert network: its app, and a unit or placement for each kind of advert.
struct AdvertIds {
    std::string appId;
    std::string interstitial;
    std::string rewarded;
    std::string banner;  ///< The game shows no banners, so the file names none.

    bool operator==(const AdvertIds&) const = default;
};

/// The values for this run's target. Whatever is empty is never contacted or opened.
struct ServiceSettings {
    std::string s3Path;  ///< The address of the folder that holds "houseAds/".
    std::string probeAddress;
    int probePort = 53;

    // The credits.
    std::string makerLink;
    std::string engineLink;
    std::array<std::string, 3> profileLinks;

    // The more-games screen.
    std::string moreGamesHost;     ///< With its scheme and without a final slash, as "https://example.org".
    std::string appStoreLinkForm;  ///< "{id}" stands for the app's number.

    // The score screen.
    std::string socialAppId;
    std::string socialPageAppLink;
    std::string socialPageWebLink;

    std::string shareLink;
    std::string reviewLink;
    std::string nookProductId;

    std::string playGamesLeaderboard;
    std::string gameCenterLeaderboard;
    core::Numbered<std::string> achievementIds;  ///< By slot.

    std::string analyticsKey;
    std::string pushAppId;
    std::string pushSenderNumber;

    AdvertIds admob;
    std::string appodealKey;
    AdvertIds vungle;

    /// An app's page in the App Store; empty without a link form.
    [[nodiscard]] std::string appStoreLink(std::string_view id) const;

    bool operator==(const ServiceSettings&) const = default;
};

/// A missing file gives the defaults. So does a damaged one, after a message on the console.
ServiceSettings loadServiceSettings(const std::filesystem::path& configFolder, const shell::Platform& platform,
                                    const core::Console& console);

}  // namespace services
