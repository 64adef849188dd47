// Which edition runs, on what kind of device and for which store: decided once, at start-up.
#pragma once

#include <string>
#include <vector>

#include "core/edition.h"
#include "core/numbered.h"
#include "core/soundFormat.h"
#include "engine/device/folders.h"
#include "engine/device/systemInfo.h"

namespace shell {

enum class Store { none, apple, google, amazon, ouya, gameStick, mobiroo, samsung, nook, glenrook };

/// The stores' names, in the order of the enum.
std::vector<std::string> storeNames();

struct Platform {
    core::Edition edition = core::Edition::spinner;
    engine::Os os = engine::Os::linuxDesktop;
    Store store = Store::none;
    std::string storeName;
    std::string version;

    bool isSimulator = false;
    bool isDebug = false;
    bool isWindows32 = false;  ///< Any desktop.
    bool isAndroidTV = false;
    bool isGameStick = false;
    bool isOuya = false;
    bool isAmazonFireTV = false;
    bool isNook = false;
    bool isNexus10 = false;
    bool canDisplayTwitter = true;

    /// The controller's axis number for each role: left x, left y, right x, right y, and four more.
    core::Numbered<int> axisName;

    std::string allImageSuffix;  ///< "" for full-size images, "_h" for half-size ones.
    int adImageSize = 0;         ///< In pixels.
    std::string vigImage;
    std::string fontOrb;
    core::SoundFormat soundFormat;

    [[nodiscard]] std::string_view gameName() const { return core::gameName(edition); }
    [[nodiscard]] bool isSpinnerEdition() const { return edition == core::Edition::spinner; }
    [[nodiscard]] bool isAndroid() const { return os == engine::Os::android; }
    [[nodiscard]] bool isIos() const { return os == engine::Os::iOs; }
    /// The app-wide key handlers run everywhere but on iOS and the Nook.
    [[nodiscard]] bool hasKeys() const { return !isIos() && !isNook; }
    /// Played from a distance or at a desk, where keys and sticks move a focus.
    [[nodiscard]] bool isTvOrDesktop() const {
        return isGameStick || isOuya || isAmazonFireTV || isWindows32 || isAndroidTV;
    }
    /// Keeps the interface away from the edges that a television cuts off.
    [[nodiscard]] bool hasTvLayout() const { return isOuya || isAndroidTV; }
    /// The file of a picture that comes in two sizes: "images/logo_part" gives "images/logo_part_h.png".
    [[nodiscard]] std::string sizedImage(const std::string& stem) const { return stem + allImageSuffix + ".png"; }
};

core::Edition editionOf(const engine::SystemInfo& info);

/// Throws when no store is set.
Platform detectPlatform(const engine::SystemInfo& info, int realDeviceWidthPixels, const engine::Folders& folders);

}  // namespace shell
