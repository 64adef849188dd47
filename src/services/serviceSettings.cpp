/*
 * Turns the settings file into one flat set of values for the current platform. Shared values are
 * read straight from the top level, while those that differ by target sit in nested tables and are
 * picked by target name. A missing key gives an empty value, but a key of the wrong type throws,
 * which discards the whole file in favour of the defaults.
 */
#include "services/serviceSettings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/outsideNumbers.h"
#include "core/saveFormat.h"
#include "core/wholeFile.h"
#include "engine/net/links.h"

namespace services {
namespace {

using nlohmann::json;
using shell::Store;

// Port 0 is left out because nothing can be reached there; 65535 is the highest that sixteen bits
// hold.
constexpr core::NumberRange<int> ports{1, 65535};

/// A name under which a setting may differ, and whether this run goes by it.
struct Target {
    const char* name;
    bool applies;
};

/// The first target that applies. Another target's id would be wrong, so an absent one never falls back.
const char* firstOf(std::initializer_list<Target> targets) {
    // The order of the list is the priority. With {amazon, ios, debug}, a debug run for Amazon
    // reads "amazon", and a run that matches none reads "other".
    for (const auto& target : targets) {
        if (target.applies) return target.name;
    }
    return "other";
}

template <class T>
T read(const json& record, const char* key, const T& fallback = {}) {
    // `value` gives the fallback only for an absent key and throws for a wrong type, null
    // included. The library's exceptions are not `std::runtime_error`, the one type that
    // `loadServiceSettings` catches, so they are converted here, with the key named.
    try {
        return record.value(key, fallback);
    } catch (const json::exception&) {
        throw std::runtime_error(fmt::format("\"{}\" has the wrong form", key));
    }
}

std::string text(const json& record, const char* key) {
    return read<std::string>(record, key);
}

json table(const json& record, const char* key) {
    // An absent table reads as an empty one, so lookups inside it give empty strings instead of
    // failing.
    return read<json::object_t>(record, key);
}

AdvertIds advertIds(const json& record) {
    return {text(record, "appId"), text(record, "interstitial"), text(record, "rewarded")};
}

void readForTarget(ServiceSettings& settings, const json& file, const shell::Platform& platform) {
    const Target ios{"ios", platform.isIos()};
    const Target amazon{"amazon", platform.store == Store::amazon};
    const Target google{"google", platform.isAndroid() && platform.store == Store::google};
    const Target mobiroo{"mobiroo", platform.store == Store::mobiroo};
    const Target samsung{"samsung", platform.store == Store::samsung};
    const Target ouya{"ouya", platform.isOuya};
    const Target debug{"debug", platform.isDebug};

    settings.analyticsKey = text(table(file, "analyticsKey"), firstOf({ios, amazon, mobiroo, samsung, ouya}));
    settings.pushAppId = text(table(file, "pushAppId"), firstOf({amazon, ios}));
    settings.appodealKey = text(table(file, "appodealKey"), firstOf({amazon, ios}));
    // Without this test, other targets would read the "other" entry. They keep empty ids instead.
    if (ios.applies || google.applies) settings.admob = advertIds(table(table(file, "admob"), firstOf({ios, google})));
    settings.vungle = advertIds(table(table(file, "vungle"), firstOf({amazon, ios, debug})));
}

ServiceSettings decode(const json& file, const std::filesystem::path& name, const shell::Platform& platform,
                       const core::Console& console) {
    // Tested first, since otherwise the first lookup would fail and blame a single key for the
    // form of the whole file.
    if (!file.is_object()) throw std::runtime_error("it is not a JSON object");
    // The default port is taken from the struct, so that it is written in one place only.
    const int probePort = core::numberAt(file, "probePort", ports, ServiceSettings().probePort, name.string(), console);
    ServiceSettings settings{.s3Path = text(file, "s3Path"),
                             .probeAddress = text(file, "probeAddress"),
                             .probePort = probePort,
                             .makerLink = text(file, "makerLink"),
                             .engineLink = text(file, "engineLink"),
                             .profileLinks = read<std::array<std::string, 3>>(file, "profileLinks"),
                             .moreGamesHost = text(file, "moreGamesHost"),
                             .appStoreLinkForm = text(file, "appStoreLinkForm"),
                             .socialAppId = text(file, "socialAppId"),
                             .socialPageAppLink = text(file, "socialPageAppLink"),
                             .socialPageWebLink = text(file, "socialPageWebLink"),
                             .shareLink = text(file, "shareLink"),
                             .reviewLink = text(file, "reviewLink"),
                             .nookProductId = text(file, "nookProductId"),
                             .playGamesLeaderboard = text(file, "playGamesLeaderboard"),
                             .gameCenterLeaderboard = text(file, "gameCenterLeaderboard"),
                             .pushSenderNumber = text(file, "pushSenderNumber")};
    // Appended in the file's order, because an achievement finds its id by slot alone. Reordering
    // the list would unlock the wrong ones.
    for (const auto& id : read<std::vector<std::string>>(file, "achievementIds")) settings.achievementIds.append(id);
    readForTarget(settings, file, platform);
    return settings;
}

}  // namespace

std::string ServiceSettings::appStoreLink(std::string_view id) const {
    constexpr std::string_view mark = "{id}";
    const auto at = appStoreLinkForm.find(mark);
    // An empty form ends here too. Only the first mark is replaced: "app/id{id}" with "123" gives
    // "app/id123".
    if (at == std::string::npos) return {};
    return std::string(appStoreLinkForm).replace(at, mark.size(), engine::urlEncode(id));
}

ServiceSettings loadServiceSettings(const std::filesystem::path& configFolder, const shell::Platform& platform,
                                    const core::Console& console) {
    const auto file = configFolder / serviceSettingsFileName;
    try {
        const auto contents = core::readWholeFile(file);
        // A missing file is no error, so it gives the defaults without a message.
        return contents ? decode(core::decodeJson(*contents), file, platform, console) : ServiceSettings();
    } catch (const std::runtime_error& error) {
        console.err(fmt::format("Ignoring {}, so online services are off: {}", file.string(), error.what()));
        return {};
    }
}

}  // namespace services
