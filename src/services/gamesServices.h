// The games service of the device and store: its login, leaderboard, achievements and video capture.
#pragma once

#include "services/providers/providers.h"
#include "services/serviceSettings.h"
#include "shell/shell.h"

namespace services {

/// Without a service, every call does nothing.
class GamesServices {
public:
    /// Starts the service, and logs in silently.
    GamesServices(shell::Shell& shell, const ServiceSettings& settings, const Providers& providers);

    /// Submits the player's total. Only the ring edition has a leaderboard.
    void updateScores();
    /// Submits every earned achievement, whether or not it has been sent before.
    void updateAchievements();

    // The menu buttons. Each may log the player in first.
    void showLeaderboard();
    void showAchievements();
    void recordVideo();

    /// The video-capture overlay is showing.
    [[nodiscard]] bool isRecording() const { return isCaptureOverlayShown; }

private:
    void startGameCenter();
    void startGameCircle();
    void startPlayGames();

    /// `then` runs if the login succeeds. With it, the login is the player's own and may show a sign-in screen.
    void callGPGSLogin(engine::Action then = {});
    void onPlayGamesLogin(bool hasSucceeded);
    void onLoginResult();
    /// Runs `show` at once when Play Games is connected, and otherwise after a login that connects it.
    void whenConnected(const engine::Action& show);

    [[nodiscard]] GameCircle* readyGameCircle() const;
    [[nodiscard]] GamesNetwork* achievementsNetwork() const;

    shell::Shell& shell;
    const ServiceSettings& settings;
    // At most one of these is set.
    GameCenter* gameCenter = nullptr;
    GameCircle* gamecircle = nullptr;
    PlayGames* playGames = nullptr;

    bool loggedIntoGC = false;
    bool loggedIntoGPGS = false;
    bool isCaptureOverlayShown = false;
    engine::Action afterLogin;
    engine::Scope forTheRun;
};

}  // namespace services
