/*
 * Picks one games network for the device and routes scores, achievements and the menu buttons to
 * it. The constructor keeps a raw pointer owned by the providers, which must outlive this object,
 * and starts that network. Sign-in answers come back later as signals and set the login flags. A
 * Play Games login can carry one waiting action, which the answer either runs or drops.
 */
#include "services/gamesServices.h"

#include "services/achievements.h"

namespace services {
namespace {

using shell::Store;

// Fixed in the code, while the other two leaderboard ids come from the settings and may be empty.
constexpr const char* gameCircleLeaderboard = "tu_lb_1";

}  // namespace

GamesServices::GamesServices(shell::Shell& shell, const ServiceSettings& settings, const Providers& providers)
    : shell(shell), settings(settings), forTheRun(shell.engine.clock) {
    const shell::Platform& platform = shell.platform;
    // The order decides: Android with the Amazon store gets Game Circle, any other Android device
    // Play Games, and so does a simulator that is not iOS. The pointer stays null if the host
    // offers no such provider.
    if (platform.isIos()) {
        gameCenter = providers.gameCenter.get();
    } else if (platform.isAndroid() && platform.store == Store::amazon) {
        gamecircle = providers.gameCircle.get();
    } else if (platform.isAndroid() || platform.isSimulator) {
        playGames = providers.playGames.get();
    }
    if (gameCenter) startGameCenter();
    if (gamecircle) startGameCircle();
    if (playGames) startPlayGames();
}

void GamesServices::startGameCenter() {
    // Listening comes before the sign-in, so that an answer given during the call is not missed.
    forTheRun.on(gameCenter->signInAnswered, [this](bool isSignedIn) { loggedIntoGC = isSignedIn; });
    gameCenter->signIn();
}

void GamesServices::startGameCircle() {
    const bool isSpinnerEdition = shell.platform.isSpinnerEdition();
    gamecircle->start({.achievements = isSpinnerEdition, .leaderboards = !isSpinnerEdition});
}

void GamesServices::startPlayGames() {
    forTheRun.on(playGames->loginAnswered, [this](bool hasSucceeded) { onPlayGamesLogin(hasSucceeded); });
    forTheRun.on(playGames->captureOverlayChanged,
                 [this](bool isShown) { isCaptureOverlayShown = isShown && loggedIntoGPGS; });
    callGPGSLogin();
}

void GamesServices::callGPGSLogin(engine::Action then) {
    // Stored before `logIn`, which may answer at once. A newer call replaces an action still
    // waiting, and a call without one clears it.
    afterLogin = std::move(then);
    playGames->logIn(afterLogin != nullptr);
}

void GamesServices::onPlayGamesLogin(bool hasSucceeded) {
    // Emptied before the action runs, so that an action which logs in again can store its own, and
    // a failed login leaves nothing behind for the next.
    const engine::Action then = std::exchange(afterLogin, nullptr);
    if (!hasSucceeded) return;
    loggedIntoGPGS = shell.data.progress.hasLoggedInGPGS = true;
    if (then) then();
}

void GamesServices::onLoginResult() {
    updateScores();
    updateAchievements();
}

void GamesServices::whenConnected(const engine::Action& show) {
    if (playGames->isConnected()) {
        show();
        return;
    }
    // The lambda takes a copy of `show`, because the caller's reference may be gone when the
    // answer comes. The connection is tested again, as a successful answer alone does not prove
    // it.
    callGPGSLogin([this, show] {
        if (playGames->isConnected()) show();
    });
}

void GamesServices::updateScores() {
    if (shell.platform.isSpinnerEdition() || shell.platform.isGameStick) return;
    const auto submit = [this](GamesNetwork* network, const std::string& leaderboard) {
        if (network && !leaderboard.empty()) network->submitScore(leaderboard, shell.data.progress.total());
    };
    submit(readyGameCircle(), gameCircleLeaderboard);
    submit(playGames, settings.playGamesLeaderboard);
    submit(gameCenter, settings.gameCenterLeaderboard);
}

void GamesServices::updateAchievements() {
    GamesNetwork* network = achievementsNetwork();
    if (!network) return;
    for (const int slot : earnedAchievements(shell.platform.edition, shell.data.progress)) {
        const std::string id = settings.achievementIds.valueOr(slot, "");
        if (!id.empty()) network->unlockAchievement(id);
    }
}

void GamesServices::showLeaderboard() {
    const shell::Platform& platform = shell.platform;
    if (readyGameCircle()) {
        gamecircle->showLeaderboards(gameCircleLeaderboard);
    } else if (playGames && (platform.store == Store::google || platform.isSimulator || playGames->isConnected())) {
        whenConnected([this] { playGames->showLeaderboards(std::nullopt); });
    } else if (playGames) {
        callGPGSLogin([this] { onLoginResult(); });
    } else if (loggedIntoGC) {
        gameCenter->showLeaderboards(std::nullopt);
    } else if (platform.isIos()) {
        shell.engine.display.showToast(
            "Not signed into Game Center. To view leaderboards, please sign in using the Game Center app.");
    }
}

void GamesServices::showAchievements() {
    if (playGames && shell.platform.store == Store::google) {
        whenConnected([this] { playGames->showAchievements(); });
    } else if (readyGameCircle()) {
        gamecircle->showAchievements();
    } else if (gameCenter) {
        // While signed out, the press is spent on signing in and opens nothing by itself.
        loggedIntoGC ? gameCenter->showAchievements() : gameCenter->signIn();
    }
}

void GamesServices::recordVideo() {
    if (!playGames || isRecording()) return;
    whenConnected([this] {
        if (playGames->canCaptureVideo()) {
            playGames->showVideoCapture();
        } else {
            shell.engine.display.showToast("Video capture is not supported on this device");
        }
    });
}

GameCircle* GamesServices::readyGameCircle() const {
    // A started Game Circle may not be ready yet, so its readiness is asked afresh at each use.
    return gamecircle && gamecircle->isReady() ? gamecircle : nullptr;
}

/// Play Games keeps a leaderboard for the smaller Android stores and the simulator too, but no achievements.
GamesNetwork* GamesServices::achievementsNetwork() const {
    if (shell.platform.store == Store::google) return playGames;
    if (shell.platform.store == Store::amazon) return readyGameCircle();
    return gameCenter;
}

}  // namespace services
