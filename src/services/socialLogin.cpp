/*
 * Passes logins to a social network and keeps the saved login setting in step with its answers. An
 * empty app id turns the network into null, which switches logging in and out off.
 */
#include "services/socialLogin.h"

namespace services {

SocialLogin::SocialLogin(shell::Shell& shell, const ServiceSettings& settings, SocialNetwork* provider)
    : shell(shell),
      settings(settings),
      network(settings.socialAppId.empty() ? nullptr : provider),
      forTheRun(shell.engine.clock) {
    if (!network) return;
    // The setting is stored and saved before `changed` goes out, so listeners already find the new
    // value.
    forTheRun.on(network->loginChanged, [this, &data = shell.data](bool isLoggedIn) {
        data.settings.isLoggedIn = isLoggedIn;
        data.jsonHandler.save();
        changed.emit();
    });
}

void SocialLogin::logIn() {
    if (network) network->logIn(settings.socialAppId);
}

void SocialLogin::logOut() {
    if (network) network->logOut();
}

void SocialLogin::openMakerPage() {
    const std::string& appLink = settings.socialPageAppLink;
    if (network && !appLink.empty() && network->openInApp(appLink)) return;
    shell.engine.device.openUrl(settings.socialPageWebLink);
}

}  // namespace services
