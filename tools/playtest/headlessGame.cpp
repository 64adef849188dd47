/*
 * Runs the app on a headless host, with its files in a scratch folder that lasts as long as the
 * object. Construction puts any earlier save and extra files in place before the first start. A
 * restart tears down the app and its host, then builds both anew from the same setup and folders.
 * Lookups and clicks work on the live stage, filtered by what can be seen.
 */
#include "playtest/headlessGame.h"

#include <stdexcept>

#include <fmt/core.h>

#include "app/config.h"
#include "engine/device/userEnvironment.h"

namespace playtest {
namespace {

// Saves through a short-lived GameData that is gone before the app starts. A part that the setup
// leaves out stays as GameData had it.
void saveEarlierRun(const GameSetup& setup, const engine::Folders& folders) {
    const core::Console silent;
    levels::GameData data({.edition = setup.edition}, folders, silent);
    if (setup.progress) data.progress = *setup.progress;
    if (setup.settings) data.settings = *setup.settings;
    data.jsonHandler.save();
}

}  // namespace

HeadlessGame::HeadlessGame(GameSetup wanted)
    : folders(scratch.appFolders(engine::findResourceFolder())),
      setup(std::move(wanted)),
      console{[this](std::string_view line) { printed.emplace_back(line); },
              [this](std::string_view line) { errors.emplace_back(line); }} {
    if (setup.device.appName.empty()) setup.device.appName = app::appNameOf(setup.edition);
    if (setup.device.appVersion.empty()) setup.device.appVersion = app::appVersion();
    if (setup.progress || setup.settings) saveEarlierRun(setup, folders);
    // Comes after the save, so it can replace the files just written.
    if (setup.prepare) setup.prepare(folders);
    start();
}

void HeadlessGame::restart() {
    engine().send(engine::SystemEvent::exit);
    // The app was built on the host's engine, so it has to go before the host does.
    game.reset();
    running.reset();
    start();
}

bool HeadlessGame::waitForScene(std::string_view name, engine::Millis limit) {
    return host().waitUntil([&] { return scene() == name && !engine().scenes.isChanging(); }, limit);
}

std::vector<std::string> HeadlessGame::texts() {
    std::vector<std::string> found;
    for (const auto& node : engine().display.stage->descendants()) {
        const auto* text = dynamic_cast<const engine::Text*>(node.get());
        if (text && canBeSeen(*text)) found.push_back(text->text());
    }
    return found;
}

void HeadlessGame::clickOn(std::string_view name) {
    const auto found = visible(name);
    if (found.empty()) throw std::runtime_error(fmt::format("nothing named \"{}\" shows in {}", name, scene()));
    host().click(found.back()->contentBounds().centre());
}

void HeadlessGame::start() {
    running = std::make_unique<engine::HeadlessHost>(app::contentSettings(setup.edition), setup.device, folders,
                                                     setup.outputs);
    game = std::make_unique<app::App>(engine(), console, setup.options);
    engine().send(engine::SystemEvent::start);
}

// A node partly off the screen still counts, and so does one covered by another. An alpha of
// exactly 0.01 doesn't.
bool HeadlessGame::canBeSeen(const engine::Node& node) {
    constexpr double faintest = 0.01;
    return node.shownAlpha() > faintest && node.contentBounds().overlaps(engine().display.viewport.visible());
}

}  // namespace playtest
