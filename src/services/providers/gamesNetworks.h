// What the game expects of the three stores' games services.
#pragma once

#include <optional>
#include <string>

#include "engine/time/signal.h"

namespace services {

/// Ignores a score or an achievement that it has had before.
class GamesNetwork {
public:
    virtual ~GamesNetwork() = default;

    virtual void submitScore(const std::string& leaderboard, int score) = 0;
    /// Sets it to 100 percent.
    virtual void unlockAchievement(const std::string& id) = 0;
    /// Shows the scores of all time: on one board, or on all of the game's.
    virtual void showLeaderboards(const std::optional<std::string>& only) = 0;
    virtual void showAchievements() = 0;
};

class PlayGames : public GamesNetwork {
public:
    /// Only a login that the player asked for may show anything.
    virtual void logIn(bool isUserInitiated) = 0;
    [[nodiscard]] virtual bool isConnected() const = 0;
    [[nodiscard]] virtual bool canCaptureVideo() const = 0;
    virtual void showVideoCapture() = 0;

    engine::Signal<bool> loginAnswered;          ///< With whether it succeeded.
    engine::Signal<bool> captureOverlayChanged;  ///< With whether it now shows.
};

class GameCircle : public GamesNetwork {
public:
    struct Features {
        bool achievements = false;
        bool leaderboards = false;
        bool cloudSaves = false;

        bool operator==(const Features&) const = default;
    };

    virtual void start(Features features) = 0;
    [[nodiscard]] virtual bool isReady() const = 0;
};

class GameCenter : public GamesNetwork {
public:
    virtual void signIn() = 0;

    engine::Signal<bool> signInAnswered;  ///< With whether a player is signed in.
};

}  // namespace services
