// The score screen's login to a social network.
#pragma once

#include "services/providers/popups.h"
#include "services/serviceSettings.h"
#include "shell/shell.h"

namespace services {

/// The saved setting `isLoggedIn` follows the network's answers, and nothing else.
class SocialLogin {
public:
    SocialLogin(shell::Shell& shell, const ServiceSettings& settings, SocialNetwork* provider);

    [[nodiscard]] bool isAvailable() const { return network != nullptr; }

    // These two do nothing where it is not available.
    void logIn();
    void logOut();

    /// Opens the maker's page in the network's app, or else on the web.
    void openMakerPage();

    /// The player has logged in or out, and the setting is saved.
    engine::Signal<> changed;

private:
    shell::Shell& shell;
    const ServiceSettings& settings;
    SocialNetwork* network;
    engine::Scope forTheRun;
};

}  // namespace services
