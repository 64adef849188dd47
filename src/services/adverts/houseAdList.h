// The records that describe the house adverts. They come from a server, so none is taken on trust.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/random.h"
#include "engine/maths/colour.h"
#include "engine/maths/vec2.h"
#include "shell/platform.h"

namespace services {

struct HouseAdButton {
    std::optional<std::string> caption;  ///< There is no button without one.
    engine::Vec2 place;                  ///< Its centre, as fractions of the picture.
};

struct HouseAdRecord {
    std::string image;              ///< A plain file name of a picture's kind.
    engine::Vec2 size{1920, 1080};  ///< On a screen 1920 wide.
    engine::Vec2 place{0.5, 0.5};   ///< Its centre, as fractions of the screen.
    int chance = 0;
    double time = 5;  ///< Seconds until it can be closed.
    std::optional<std::string> app;
    std::map<std::string, std::string> urls;  ///< By target. Empty for an advert that opens nothing.
    HouseAdButton yes{.place = {0.25, 0.8}};
    HouseAdButton no{.place = {0.75, 0.8}};
    engine::Vec2 buttonSize{0.32, 0.1};  ///< As fractions of the picture.
    std::optional<engine::Colour> buttonColor;
};

using HouseAdList = std::vector<HouseAdRecord>;

/// Skips every record that is malformed, names its picture by anything but a plain file name of a picture's kind, or
/// has numbers that make no sense. Throws nothing, so that a long list of unsound records costs no more than a sound
/// one.
HouseAdList decodeHouseAds(const nlohmann::json& list);

/// Each record's odds are its chance. Null when there is no chance at all.
const HouseAdRecord* pickHouseAd(const HouseAdList& list, core::Random& random);

/// The web or store link that the Yes button opens on this platform, if any.
std::optional<std::string> linkOf(const HouseAdRecord& record, const shell::Platform& platform);

}  // namespace services
