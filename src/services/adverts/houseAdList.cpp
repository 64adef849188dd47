#include "services/adverts/houseAdList.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "core/outsideNumbers.h"
#include "engine/net/links.h"

namespace services {
namespace {

using engine::Vec2;
using nlohmann::json;

using Range = core::NumberRange<double>;

constexpr Range fractions{0, 1};
constexpr Range sizes{1, 16384};
constexpr Range countdowns{0, 120};
constexpr core::NumberRange<int> chances{0, 1'000'000};
constexpr std::size_t mostRecords = 1000;  ///< So that the sum of the chances fits an int.
constexpr std::size_t longestText = 128;

void require(bool isSound) {
    if (!isSound) throw std::invalid_argument("unsound house advert");
}

template <class Number>
Number number(const json& value, core::NumberRange<Number> range) {
    const std::optional<Number> found = core::numberIn(value, range);
    require(found.has_value());
    return *found;
}

/// A null counts as absent.
const json* member(const json& record, const char* key) {
    const auto found = record.find(key);
    return found == record.end() || found->is_null() ? nullptr : &*found;
}

void read(const json& record, const char* key, Range range, double& target) {
    if (const json* value = member(record, key)) target = number(*value, range);
}

void read(const json& record, const char* xKey, const char* yKey, Range range, Vec2& target) {
    read(record, xKey, range, target.x);
    read(record, yKey, range, target.y);
}

/// One short line.
std::optional<std::string> text(const json& record, const char* key) {
    const json* value = member(record, key);
    if (!value) return {};
    auto found = value->get<std::string>();
    require(found.size() <= longestText);
    require(std::ranges::none_of(found, [](unsigned char letter) { return std::iscntrl(letter); }));
    return found;
}

bool isPlainFileName(const std::string& name) {
    return !name.empty() && !name.starts_with('.') && name.find_first_of("/\\:") == std::string::npos;
}

int chanceOf(const json& record) {
    return number(record.at("chance"), chances);
}

std::optional<engine::Colour> colourOf(const json* parts) {
    if (!parts) return {};
    const auto part = [parts](int index) { return number(parts->at(index), fractions); };
    return engine::Colour{part(0), part(1), part(2)};
}

HouseAdRecord decodeRecord(const json& record) {
    HouseAdRecord ad{.image = text(record, "image").value_or(""),
                     .chance = chanceOf(record),
                     .app = text(record, "app"),
                     .buttonColor = colourOf(member(record, "buttonColor"))};
    require(isPlainFileName(ad.image));
    read(record, "width", "height", sizes, ad.size);
    read(record, "imageX", "imageY", fractions, ad.place);
    read(record, "time", countdowns, ad.time);
    read(record, "yesX", "yesY", fractions, ad.yes.place);
    read(record, "noX", "noY", fractions, ad.no.place);
    read(record, "buttonW", "buttonH", fractions, ad.buttonSize);
    ad.yes.caption = text(record, "yesText");
    ad.no.caption = text(record, "noText");

    const json* noURL = member(record, "noURL");
    const json* urls = member(record, "urls");
    if (urls && !(noURL && noURL->get<bool>())) urls->get_to(ad.urls);
    return ad;
}

const char* linkTargetOf(const shell::Platform& platform) {
    if (platform.isAndroid() || platform.isSimulator) {
        return platform.store == shell::Store::amazon ? "amazon" : "google";
    }
    switch (platform.os) {
        case engine::Os::iOs: return "ios";
        case engine::Os::tvOs: return "tvos";
        case engine::Os::macOs: return "osx";
        default: return "default";
    }
}

}  // namespace

HouseAdList decodeHouseAds(const json& list) {
    HouseAdList records;
    if (!list.is_array()) return records;
    for (const json& record : list) {
        try {
            if (records.size() < mostRecords) records.push_back(decodeRecord(record));
        } catch (const std::exception&) {
            continue;
        }
    }
    return records;
}

const HouseAdRecord* pickHouseAd(const HouseAdList& list, core::Random& random) {
    int total = 0;
    for (const auto& record : list) total += record.chance;
    if (total == 0) return nullptr;

    // Scaled from a fraction, since a whole draw has only 16 bits and would never reach the end of a larger total.
    int remaining = std::min(1 + static_cast<int>(random.random() * total), total);
    for (const auto& record : list) {
        remaining -= record.chance;
        if (remaining <= 0) return &record;
    }
    return nullptr;
}

std::optional<std::string> linkOf(const HouseAdRecord& record, const shell::Platform& platform) {
    auto link = record.urls.find(linkTargetOf(platform));
    if (link == record.urls.end()) link = record.urls.find("default");
    if (link == record.urls.end() || !engine::isWebOrStoreLink(link->second)) return {};
    return link->second;
}

}  // namespace services
