// Outside services that note each call in a shared log, and answer only when a test makes them.
#pragma once

#include <utility>
#include <vector>

#include <fmt/core.h>

#include "services/providers/providers.h"

namespace support {

using services::AdKind;

// A handle on a list of lines. Copies share the list, so calls to different services end up in one
// sequence, and a test can check the order between them.
class CallLog {
public:
    template <class... Values>
    void note(fmt::format_string<Values...> format, Values&&... values) {
        // The arguments become text at the time of the call, so a later change to them doesn't
        // alter the line.
        lines->push_back(fmt::format(format, std::forward<Values>(values)...));
    }

    /// The calls since the last time of asking.
    std::vector<std::string> take() { return std::exchange(*lines, {}); }

private:
    // Shared, not held by value: a copied log has to add to the same lines, and `take` on one copy
    // empties them for all.
    std::shared_ptr<std::vector<std::string>> lines = std::make_shared<std::vector<std::string>>();
};

// Whatever is neither a banner nor an interstitial comes out as "rewardedVideo".
inline const char* nameOf(AdKind kind) {
    if (kind == AdKind::banner) return "banner";
    return kind == AdKind::interstitial ? "interstitial" : "rewardedVideo";
}

// The calls that the games networks have in common. It derives from the interface it is given, so
// one body serves each of them, and `name` tells their lines apart: a score of 12 on board "b"
// reads "play score b 12" from one and "circle score b 12" from another.
template <class Interface>
struct ScriptedGamesNetwork : Interface {
    void submitScore(const std::string& board, int score) override { log.note("{} score {} {}", name, board, score); }
    void unlockAchievement(const std::string& id) override { log.note("{} unlock {}", name, id); }
    // Without a board the line ends in "all".
    void showLeaderboards(const std::optional<std::string>& only) override {
        log.note("{} leaderboard {}", name, only.value_or("all"));
    }
    void showAchievements() override { log.note("{} achievements", name); }

    // Empty until `ScriptedProviders` fills it in, before it hands the networks over.
    std::string name;
    CallLog log;
};

// Logging in only leaves a line in the log. The connection changes when a test calls
// `answerLogin`, so the time between asking and answering can be tested too.
struct ScriptedPlayGames : ScriptedGamesNetwork<services::PlayGames> {
    void logIn(bool isUserInitiated) override { log.note("play login {}", isUserInitiated ? "asked" : "silent"); }
    [[nodiscard]] bool isConnected() const override { return connected; }
    [[nodiscard]] bool canCaptureVideo() const override { return hasCapture; }
    void showVideoCapture() override { log.note("play capture"); }

    // Sets `connected` before it emits, so that a listener which asks `isConnected` gets the state
    // that goes with the answer. A failed login also ends an earlier connection.
    void answerLogin(bool succeeds) {
        connected = succeeds;
        loginAnswered.emit(succeeds);
    }

    bool connected = false;
    bool hasCapture = true;
};

// Starting it doesn't make it ready: `ready` stays false until a test sets it.
struct ScriptedGameCircle : ScriptedGamesNetwork<services::GameCircle> {
    void start(Features on) override {
        log.note("circle start {} {} {}", on.achievements, on.leaderboards, on.cloudSaves);
    }
    [[nodiscard]] bool isReady() const override { return ready; }

    bool ready = false;
};

struct ScriptedGameCenter : ScriptedGamesNetwork<services::GameCenter> {
    void signIn() override { log.note("center sign in"); }
};

// Loading and showing only leave lines; no advert ever arrives or closes by itself.
struct ScriptedAdmob : services::AdmobNetwork {
    void start(const std::string& appId) override { log.note("admob start {}", appId); }
    void load(AdKind kind, const std::string& unit) override { log.note("admob load {} {}", nameOf(kind), unit); }
    void show(AdKind kind) override { log.note("admob show {}", nameOf(kind)); }
    void hide() override { log.note("admob hide"); }

    CallLog log;
};

// `hasStock` answers for every kind of advert at once, and neither loading nor showing changes it.
// A test that wants an empty network has to clear it.
struct ScriptedAppodeal : services::AppodealNetwork {
    void start(const std::string& appKey) override { log.note("appodeal start {}", appKey); }
    [[nodiscard]] bool isLoaded(AdKind) const override { return hasStock; }
    void load(AdKind kind) override { log.note("appodeal load {}", nameOf(kind)); }
    void show(AdKind kind) override { log.note("appodeal show {}", nameOf(kind)); }
    void hide(AdKind kind) override { log.note("appodeal hide {}", nameOf(kind)); }

    bool hasStock = true;
    CallLog log;
};

// The play options are left out of the line, so a test can't check them through the log.
struct ScriptedVungle : services::VungleNetwork {
    void start(const std::string& ids) override { log.note("vungle start {}", ids); }
    void load(const std::string& placement) override { log.note("vungle load {}", placement); }
    void play(const std::string& placement, PlayOptions) override { log.note("vungle play {}", placement); }
    [[nodiscard]] std::string version() const override { return "scripted"; }

    CallLog log;
};

// Has a value for every key, whether or not `start` or `fetch` came first: 7 for a number, true
// for a boolean, and the key itself for a string, which shows which key was asked for.
struct ScriptedRemoteConfig : services::RemoteConfigProvider {
    void start() override { log.note("config start"); }
    void fetch() override { log.note("config fetch"); }
    [[nodiscard]] std::optional<double> getNumber(const std::string&) const override { return 7; }
    [[nodiscard]] std::optional<std::string> getString(const std::string& key) const override { return key; }
    [[nodiscard]] std::optional<bool> getBoolean(const std::string&) const override { return true; }

    CallLog log;
};

struct ScriptedPush : services::PushProvider {
    void start(const std::string& appId, const std::string& sender) override {
        log.note("push start {} {}", appId, sender);
    }

    CallLog log;
};

// Keeps state where the others keep a log: `pending` holds what was scheduled since the last
// `cancelAll`, in order, and a repeated notification is in it twice.
struct ScriptedNotifications : services::LocalNotifications {
    void schedule(const services::Notification& notification) override { pending.push_back(notification); }
    void cancelAll() override { pending.clear(); }

    std::vector<services::Notification> pending;
};

// One object behind both popup interfaces, so that sharing and review prompts are noted by the
// same code.
struct ScriptedPopups : services::SharePopups, services::ReviewPopups {
    [[nodiscard]] bool canShow(services::SharePopup) const override { return true; }
    void show(services::SharePopup popup, const services::SharedItems& items, const engine::Bounds&) override {
        log.note("share {} {}", popup == services::SharePopup::social ? "social" : "activity", items.link);
        // The line has only the link, so the rest of the items are kept here. The next share
        // replaces them.
        shared = items;
    }
    void showNativePrompt() override { log.note("review prompt"); }
    void showRatePopup(const std::string& store, const std::optional<std::string>& productId) override {
        // A missing product id is written as "-", which keeps the line's shape.
        log.note("rate {} {}", store, productId.value_or("-"));
    }

    services::SharedItems shared;
    CallLog log;
};

// Logging in is noted but never answered.
struct ScriptedSocialNetwork : services::SocialNetwork {
    void logIn(const std::string& appId) override { log.note("social login {}", appId); }
    void logOut() override { log.note("social logout"); }
    bool openInApp(const std::string& link) override {
        // Without the app nothing is noted, and the false tells the caller that the link wasn't
        // opened.
        if (hasApp) log.note("social open {}", link);
        return hasApp;
    }

    bool hasApp = false;
    CallLog log;
};

/// Fills `providers` with one of each, analytics apart. Most also need an id in the service settings.
struct ScriptedProviders {
    // The members below are already built when this body runs. The assignment replaces the whole
    // of `providers`, but its right side is made first, so the analytics that were there are read
    // in time and carried over.
    explicit ScriptedProviders(services::Providers& providers) {
        playGames->name = "play";
        gameCircle->name = "circle";
        gameCenter->name = "center";
        providers = {.analytics = providers.analytics,
                     .remoteConfig = logging<ScriptedRemoteConfig>(),
                     .push = push,
                     .notifications = notifications,
                     .playGames = playGames,
                     .gameCircle = gameCircle,
                     .gameCenter = gameCenter,
                     .admob = admob,
                     .appodeal = appodeal,
                     .vungle = vungle,
                     .sharePopups = popups,
                     .reviewPopups = popups,
                     .socialNetwork = socialNetwork};
    }

    // Makes a provider and swaps its own log for a copy of `calls`, which ties it to the shared
    // list. It needs a `log` member, so `ScriptedNotifications` is made without it.
    template <class Provider>
    std::shared_ptr<Provider> logging() {
        auto provider = std::make_shared<Provider>();
        provider->log = calls;
        return provider;
    }

    // Has to stay above the providers: their initialisers run in order of declaration, and each
    // call of `logging` copies this.
    CallLog calls;
    std::shared_ptr<ScriptedPush> push = logging<ScriptedPush>();
    std::shared_ptr<ScriptedNotifications> notifications = std::make_shared<ScriptedNotifications>();
    std::shared_ptr<ScriptedPlayGames> playGames = logging<ScriptedPlayGames>();
    std::shared_ptr<ScriptedGameCircle> gameCircle = logging<ScriptedGameCircle>();
    std::shared_ptr<ScriptedGameCenter> gameCenter = logging<ScriptedGameCenter>();
    std::shared_ptr<ScriptedAdmob> admob = logging<ScriptedAdmob>();
    std::shared_ptr<ScriptedAppodeal> appodeal = logging<ScriptedAppodeal>();
    std::shared_ptr<ScriptedVungle> vungle = logging<ScriptedVungle>();
    std::shared_ptr<ScriptedPopups> popups = logging<ScriptedPopups>();
    std::shared_ptr<ScriptedSocialNetwork> socialNetwork = logging<ScriptedSocialNetwork>();
};

}  // namespace support
