/*
 * Decides, by platform and store, whether the share popup is offered and how a player reaches a
 * store review. Outside the simulator, the share button and the popup it opens both rest on
 * availablePopup, so a button that shows has a popup behind it.
 */
#include "services/sharing.h"

#include <charconv>

namespace services {
namespace {

/// The major and minor version. A part that is missing counts as 0.
std::pair<int, int> parseVersion(std::string_view text) {
    // from_chars leaves its target alone when it finds no number, so these zeros stand for missing
    // parts: "9" gives 9 and 0, and "10.3.1" gives 10 and 3.
    std::pair version{0, 0};
    const char* end = text.data() + text.size();
    const char* rest = std::from_chars(text.data(), end, version.first).ptr;
    if (rest != end && *rest == '.') std::from_chars(rest + 1, end, version.second);
    return version;
}

}  // namespace

bool Sharing::canShare() const {
    return shell.platform.isSimulator || (shell.switches.isUsingShareButton && availablePopup());
}

void Sharing::share(const engine::Bounds& button) {
    const auto popup = availablePopup();
    if (!popup) return;
    sharePopups->show(*popup,
                      {.image = shell.engine.device.folders.resource / "WhirrelKVX_AnimatedGIF.gif",
                       .message = shell.languageManager.getString(core::TextKey::socialShare),
                       .link = settings.shareLink},
                      button);
}

void Sharing::openReview() {
    constexpr std::pair firstWithNativePrompt{10, 3};
    const shell::Platform& platform = shell.platform;
    engine::Device& device = shell.engine.device;
    if (platform.isSimulator) return;

    if (!platform.isIos()) {
        const bool isNookStore = platform.store == shell::Store::nook;
        const auto productId = isNookStore ? std::optional(settings.nookProductId) : std::nullopt;
        // An absent id differs from "", so the other stores pass this test, while the Nook store
        // with an empty product id opens nothing.
        if (reviewPopups && productId != "") reviewPopups->showRatePopup(platform.storeName, productId);
    } else if (parseVersion(device.info.osVersion) < firstWithNativePrompt) {
        device.openUrl(settings.reviewLink);
    } else if (reviewPopups) {
        reviewPopups->showNativePrompt();
    }
}

std::optional<SharePopup> Sharing::availablePopup() const {
    const shell::Platform& platform = shell.platform;
    // The Amazon store has no popup even on Android.
    const bool hasOne = platform.isIos() || (platform.isAndroid() && platform.store != shell::Store::amazon);
    const SharePopup popup = platform.isIos() ? SharePopup::activity : SharePopup::social;
    if (!hasOne || !sharePopups || !sharePopups->canShow(popup)) return std::nullopt;
    return popup;
}

}  // namespace services
