// Telling others about the game: the share popup, and the way to a store review.
#pragma once

#include "services/providers/providers.h"
#include "services/serviceSettings.h"
#include "shell/shell.h"

namespace services {

class Sharing {
public:
    Sharing(shell::Shell& shell, const ServiceSettings& settings, const Providers& providers)
        : shell(shell),
          settings(settings),
          sharePopups(providers.sharePopups.get()),
          reviewPopups(providers.reviewPopups.get()) {}

    /// Whether the menu has a share button, the build's switch included. The simulator has one that does nothing.
    [[nodiscard]] bool canShare() const;
    /// `button` is what the popup points at, in content units.
    void share(const engine::Bounds& button);
    void openReview();

private:
    [[nodiscard]] std::optional<SharePopup> availablePopup() const;

    shell::Shell& shell;
    const ServiceSettings& settings;
    SharePopups* sharePopups;
    ReviewPopups* reviewPopups;
};

}  // namespace services
