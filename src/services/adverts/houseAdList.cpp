/*
 * Turns a server's JSON list into adverts, draws one of them at random by its odds, and finds the
 * link that it opens on a given platform. Each record goes through a RecordReader of its own,
 * which remembers whether anything was unsound; decodeRecord() asks at the end, and drops the
 * whole record if so. Links are kept as they came, and are only checked in linkOf(), when one is
 * wanted.
 */
#include "services/adverts/houseAdList.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "core/outsideNumbers.h"
#include "engine/net/links.h"
#include "engine/render/outsidePicture.h"

namespace services {
namespace {

using engine::Vec2;
using nlohmann::json;

using Range = core::NumberRange<double>;

constexpr Range fractions{0, 1};
// At least 1, since houseAdPictureBounds() divides by a record's height.
constexpr Range sizes{1, 16384};
constexpr Range countdowns{0, 120};
constexpr core::NumberRange<int> chances{0, 1'000'000};
// At worst 1000 records of 1,000,000 each add up to 1,000,000,000, under the 2,147,483,647 that a
// 32-bit int holds.
constexpr std::size_t mostRecords = 1000;  ///< So that the sum of the chances fits an int.
constexpr std::size_t longestText = 128;

/// Reads one record, and notes what is unsound in it rather than throwing: a list of many unsound records would
/// otherwise cost an exception each.
class RecordReader {
public:
    // Keeps a reference, so the JSON must outlive the reader. Anything but an object is unsound
    // from the start, and member() then finds nothing in it.
    explicit RecordReader(const json& record) : record(record), isSound(record.is_object()) {}

    [[nodiscard]] bool sound() const { return isSound; }

    // Once unsound, a record stays so: no later field can mend it.
    void require(bool condition) { isSound = isSound && condition; }

    /// A null counts as absent.
    const json* member(const char* key) {
        if (!isSound) return nullptr;
        const auto found = record.find(key);
        return found == record.end() || found->is_null() ? nullptr : &*found;
    }

    template <class Number>
    Number number(const json& value, core::NumberRange<Number> range) {
        const std::optional<Number> found = core::numberIn(value, range);
        require(found.has_value());
        // The least of the range only fills the gap: the record is unsound by now, and will be
        // dropped.
        return found.value_or(range.least);
    }

    void read(const char* key, Range range, double& target) {
        // An absent key leaves the target alone, so the defaults of HouseAdRecord hold: without
        // "time", an advert keeps its 5 seconds.
        if (const json* value = member(key)) target = number(*value, range);
    }

    void read(const char* xKey, const char* yKey, Range range, Vec2& target) {
        read(xKey, range, target.x);
        read(yKey, range, target.y);
    }

    /// One short line.
    std::optional<std::string> text(const char* key) {
        const json* value = member(key);
        if (!value) return {};
        require(value->is_string());
        // Asking a JSON value of another type for a string would throw.
        if (!isSound) return {};
        auto found = value->get<std::string>();
        require(found.size() <= longestText);
        // Taken as unsigned, since std::iscntrl is undefined for the negative values that bytes
        // above 127 may have as plain char.
        require(std::ranges::none_of(found, [](unsigned char letter) { return std::iscntrl(letter); }));
        return found;
    }

    bool flag(const char* key) {
        const json* value = member(key);
        require(!value || value->is_boolean());
        return value && value->is_boolean() && value->get<bool>();
    }

    // Unlike the other numbers it has no default: a record without a chance is dropped. Zero is
    // sound, but is never picked.
    int chance() {
        const json* value = member("chance");
        require(value != nullptr);
        return value ? number(*value, chances) : 0;
    }

    std::optional<engine::Colour> colour(const char* key) {
        const json* parts = member(key);
        if (!parts) return {};
        require(parts->is_array() && parts->size() >= 3);
        // Must come before the indexing below, which is only defined for an array that has these
        // elements. Parts after the third are ignored.
        if (!isSound) return {};
        return engine::Colour{number((*parts)[0], fractions), number((*parts)[1], fractions),
                              number((*parts)[2], fractions)};
    }

    /// By target, each a text.
    std::map<std::string, std::string> links(const char* key) {
        const json* value = member(key);
        if (!value) return {};
        require(value->is_object());
        std::map<std::string, std::string> found;
        for (const auto& [target, link] : value->items()) {
            require(link.is_string());
            if (!isSound) return {};
            found.emplace(target, link.get<std::string>());
        }
        return found;
    }

private:
    const json& record;
    bool isSound;
};

std::optional<HouseAdRecord> decodeRecord(const json& record) {
    RecordReader reader(record);
    HouseAdRecord ad{.image = reader.text("image").value_or(""),
                     .chance = reader.chance(),
                     .app = reader.text("app"),
                     .buttonColor = reader.colour("buttonColor")};
    reader.require(engine::isPictureFileName(ad.image));
    reader.read("width", "height", sizes, ad.size);
    reader.read("imageX", "imageY", fractions, ad.place);
    reader.read("time", countdowns, ad.time);
    reader.read("yesX", "yesY", fractions, ad.yes.place);
    reader.read("noX", "noY", fractions, ad.no.place);
    reader.read("buttonW", "buttonH", fractions, ad.buttonSize);
    ad.yes.caption = reader.text("yesText");
    ad.no.caption = reader.text("noText");
    // With "noURL" set, "urls" isn't even looked at, so a malformed one does no harm.
    if (!reader.flag("noURL")) ad.urls = reader.links("urls");
    if (!reader.sound()) return {};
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
        // Counts the records that were kept, so unsound ones don't use up the bound.
        if (records.size() == mostRecords) break;
        if (auto decoded = decodeRecord(record)) records.push_back(std::move(*decoded));
    }
    return records;
}

// The result points into the list, and is good only until that list changes.
const HouseAdRecord* pickHouseAd(const HouseAdList& list, core::Random& random) {
    int total = 0;
    for (const auto& record : list) total += record.chance;
    if (total == 0) return nullptr;

    // Scaled from a fraction, since a whole draw has only 16 bits and would never reach the end of a larger total.
    int remaining = std::min(1 + static_cast<int>(random.random() * total), total);
    // With chances 2, 0 and 3, a draw of 3 out of 5 goes to 1, stays at 1, then falls to -2, which
    // picks the third. A record of chance 0 can't be the one that brings it down to zero.
    for (const auto& record : list) {
        remaining -= record.chance;
        if (remaining <= 0) return &record;
    }
    return nullptr;
}

std::optional<std::string> linkOf(const HouseAdRecord& record, const shell::Platform& platform) {
    auto link = record.urls.find(linkTargetOf(platform));
    // Only a missing target falls back to "default". One that is there but fails the check below
    // gives no link.
    if (link == record.urls.end()) link = record.urls.find("default");
    if (link == record.urls.end() || !engine::isWebOrStoreLink(link->second)) return {};
    return link->second;
}

}  // namespace services
