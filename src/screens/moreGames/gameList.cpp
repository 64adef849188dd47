/*
 * Builds the paths asked of the more-games server and turns its answer into games with an id and a
 * link. readGameList decodes the body and picks the fields of each entry by position, through
 * textOf and linkOf. A field that can't be used becomes an empty text, which drops the entry, and
 * a body that can't be used becomes an empty list, so callers have no separate error to handle.
 */
#include "screens/moreGames/gameList.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/saveFormat.h"
#include "engine/net/links.h"

namespace screens {
namespace {

/// The places in an entry. The ring edition's has a whole link where the spinner edition's has a package name.
enum Field : std::size_t { advertId = 0, linkOrPackage = 2, appStoreId = 3, amazonPackage = 4 };

/// Empty unless the field is a text or a whole number.
std::string textOf(const nlohmann::json& entry, Field field) {
    // The size has to be checked first, because indexing a constant JSON array past its end is
    // undefined.
    if (!entry.is_array() || field >= entry.size()) return {};
    const nlohmann::json& value = entry[static_cast<std::size_t>(field)];
    if (value.is_string()) return value.get<std::string>();
    // A whole number is written out as its digits, so 123 and "123" give the same text.
    return value.is_number_integer() ? value.dump() : "";
}

std::string linkOf(const nlohmann::json& entry, const shell::Platform& platform,
                   const services::ServiceSettings& settings) {
    if (!platform.isSpinnerEdition()) return textOf(entry, linkOrPackage);

    const bool isAmazon = platform.store == shell::Store::amazon;
    const bool isApple = platform.store == shell::Store::apple;
    const std::string app = textOf(entry, isAmazon ? amazonPackage : (isApple ? appStoreId : linkOrPackage));
    if (app.empty()) return {};
    if (isApple) return settings.appStoreLink(app);
    // Encoding keeps a character such as & in the server's text from starting another parameter in
    // the link.
    return (isAmazon ? "amzn://apps/android?p=" : "market://details?id=") + engine::urlEncode(app);
}

}  // namespace

std::string gameListPath(core::Edition edition, std::string_view platformName) {
    std::string platform(platformName == "Mac OS X" || platformName == "Win" ? "iPhone OS" : platformName);
    // Desktop platforms ask for the iPhone's list, so "Win" ends up as platform=iPhoneOS.
    std::erase(platform, ' ');
    const char* script = edition == core::Edition::spinner ? "/whirrel/advertsWR.php" : "/tumbaloo/advertsNew.php";
    return fmt::format("{}?platform={}", script, platform);
}

std::string gamePicturePath(const ListedGame& game, int adImageSize) {
    return fmt::format("/tumbaloo/ad_{}_{}.png", engine::urlEncode(game.id), adImageSize);
}

core::Numbered<ListedGame> readGameList(std::string_view body, const shell::Platform& platform,
                                        const services::ServiceSettings& settings) {
    if (body.size() > services::longestServerList) return {};
    nlohmann::json entries;
    try {
        entries = core::decodeJson(body);
    } catch (const std::runtime_error&) {
        return {};
    }
    if (!entries.is_array()) return {};

    core::Numbered<ListedGame> games;
    for (const nlohmann::json& entry : entries) {
        ListedGame game{textOf(entry, advertId), linkOf(entry, platform, settings)};
        // Outside the spinner edition the link is the server's own text, so its kind is checked
        // here, for every entry alike.
        if (!game.id.empty() && engine::isWebOrStoreLink(game.link)) games.append(std::move(game));
    }
    return games;
}

}  // namespace screens
