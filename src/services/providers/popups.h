// What the game expects of a phone's share and review popups, and of a social network's login.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/maths/vec2.h"
#include "engine/time/signal.h"

namespace services {

enum class SharePopup {
    social,    ///< Android's, with its "share" service.
    activity,  ///< That of iOS, which lists the image, the message and the link, above or below its anchor.
};

struct SharedItems {
    std::filesystem::path image;  ///< A GIF.
    std::string message;
    std::string link;
};

class SharePopups {
public:
    virtual ~SharePopups() = default;

    [[nodiscard]] virtual bool canShow(SharePopup popup) const = 0;
    virtual void show(SharePopup popup, const SharedItems& items, const engine::Bounds& anchor) = 0;
};

class ReviewPopups {
public:
    virtual ~ReviewPopups() = default;

    /// The prompt of iOS 10.3 and later.
    virtual void showNativePrompt() = 0;
    /// Only the Nook's store needs the app's product id.
    virtual void showRatePopup(const std::string& store, const std::optional<std::string>& productId) = 0;
};

class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    virtual void logIn(const std::string& appId) = 0;
    virtual void logOut() = 0;
    /// False when the network's own app is not installed.
    virtual bool openInApp(const std::string& link) = 0;

    engine::Signal<bool> loginChanged;  ///< With whether the player is now logged in.
};

}  // namespace services
