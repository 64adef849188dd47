// The real game on the headless host, in folders of its own: what the journeys and every playtest command drive.
#pragma once

#include "app/app.h"
#include "engine/device/scratchFolder.h"
#include "engine/host/headlessHost.h"

namespace playtest {

struct GameSetup {
    core::Edition edition = core::Edition::spinner;
    engine::SystemInfo device;  ///< An empty app name becomes the edition's.
    engine::Outputs outputs{.pixels = {1280, 720}};
    app::AppOptions options{.seed = 1};

    /// What an earlier run saved. With neither, this is a first run.
    std::optional<core::Progress> progress;
    std::optional<core::Settings> settings;
    /// Runs before the first start, to put other files in place.
    std::function<void(const engine::Folders&)> prepare;
};

class HeadlessGame {
public:
    /// Starts the app and sends its start event, but steps no frame.
    explicit HeadlessGame(GameSetup setup = {});

    /// Exits, then starts again on the same files. References from before are then stale.
    void restart();

    [[nodiscard]] engine::HeadlessHost& host() { return *running; }
    [[nodiscard]] engine::Engine& engine() { return running->engine(); }
    [[nodiscard]] app::App& app() { return *game; }
    [[nodiscard]] shell::Shell& shell() { return game->shell; }

    /// The current scene's name.
    [[nodiscard]] const std::string& scene() { return engine().scenes.currentName(); }
    /// Steps until that scene has been entered, and returns whether it was within `limit`.
    bool waitForScene(std::string_view name, engine::Millis limit = 10s);

    /// The objects of that name and type that a player can see on the screen, back to front.
    template <class T = engine::Node>
    [[nodiscard]] std::vector<engine::Ref<T>> visible(std::string_view name) {
        auto found = engine().display.stage->findAll<T>(name);
        std::erase_if(found, [this](const auto& node) { return !canBeSeen(*node); });
        return found;
    }
    [[nodiscard]] bool shows(std::string_view name) { return !visible(name).empty(); }
    /// Every text that a player can see, back to front.
    [[nodiscard]] std::vector<std::string> texts();
    /// Clicks the middle of the frontmost visible object of that name. Throws when there is none.
    void clickOn(std::string_view name);

    const engine::ScratchFolder scratch;
    const engine::Folders folders;
    std::vector<std::string> printed;  ///< The console's lines, but for its errors.
    std::vector<std::string> errors;

private:
    void start();
    [[nodiscard]] bool canBeSeen(const engine::Node& node);

    GameSetup setup;
    core::Console console;
    std::unique_ptr<engine::HeadlessHost> running;
    std::unique_ptr<app::App> game;
};

}  // namespace playtest
