// What the game expects of the three advert networks. None of them is ever started in its test mode.
#pragma once

#include <string>

#include "engine/time/signal.h"

namespace services {

enum class AdKind { interstitial, rewardedVideo, banner };

struct AdmobEvent {
    enum class Phase { initialised, ready, displayed, rewarded, clicked, closed };

    Phase phase = Phase::initialised;
    AdKind kind = AdKind::interstitial;
};

/// Loads one advert at a time, when asked. A banner stands at the bottom edge.
class AdmobNetwork {
public:
    virtual ~AdmobNetwork() = default;

    virtual void start(const std::string& appId) = 0;
    virtual void load(AdKind kind, const std::string& unitId) = 0;
    virtual void show(AdKind kind) = 0;
    virtual void hide() = 0;

    engine::Signal<AdmobEvent> events;
};

struct AppodealEvent {
    enum class Phase { initialised, displayed, clicked, other };

    Phase phase = Phase::initialised;
    bool isError = false;
    bool reportsReward = false;
};

/// Keeps its own stock of adverts, and starts without asking for external storage.
class AppodealNetwork {
public:
    virtual ~AppodealNetwork() = default;

    virtual void start(const std::string& appKey) = 0;
    [[nodiscard]] virtual bool isLoaded(AdKind kind) const = 0;
    virtual void load(AdKind kind) = 0;
    virtual void show(AdKind kind) = 0;
    virtual void hide(AdKind kind) = 0;

    engine::Signal<AppodealEvent> events;
};

struct VungleEvent {
    enum class Phase { initialised, availability, started, ended };

    Phase phase = Phase::initialised;
    std::string placement;
    bool isError = false;
    bool isPlayable = false;    ///< Of an availability report.
    bool wasFollowed = false;   ///< Of an end: the player followed the call to action.
    bool wasCompleted = false;  ///< Of an end: the player watched it all.
};

/// Knows adverts by their placements, and reports when each can be played.
class VungleNetwork {
public:
    struct PlayOptions {
        bool isAutoRotating = true;
        int orientation = 0;  ///< In the network's own numbering.
    };

    virtual ~VungleNetwork() = default;

    /// The app id and then every placement, joined by commas.
    virtual void start(const std::string& ids) = 0;
    virtual void load(const std::string& placement) = 0;
    virtual void play(const std::string& placement, PlayOptions options) = 0;
    [[nodiscard]] virtual std::string version() const = 0;

    engine::Signal<VungleEvent> events;
};

}  // namespace services
