// The shell on the headless host, with empty scenes in place of the game's.
#pragma once

#include "app/config.h"
#include "engine/device/scratchFolder.h"
#include "engine/host/headlessHost.h"
#include "shell/shell.h"

namespace shell {

// Owns everything a shell needs, so a test can build one in a line.
struct BareShell {
    explicit BareShell(core::Edition edition, engine::SystemInfo device = {}, engine::PixelSize pixels = {1024, 768},
                       bool willDraw = false)
        : host(app::contentSettings(edition), named(std::move(device), edition), scratch.appFolders(ASSET_DIR),
               {.pixels = pixels, .willDraw = willDraw}),
          shell(host.engine(), console, {}, 1) {}

    void enter(std::string_view scene) {
        // Whatever the name, the scene is empty, so only the shell's own reaction to it shows.
        shell.engine.scenes.define(scene, [this] { return std::make_unique<engine::Scene>(shell.engine.clock); });
        shell.engine.scenes.gotoScene(scene);
        host.step();
    }

    static engine::SystemInfo named(engine::SystemInfo device, core::Edition edition) {
        // The name has to match the edition, because platform detection reads the edition from it.
        device.appName = app::appNameOf(edition);
        return device;
    }

    // Members are built in this order: the host needs the folder, and the shell needs the host's
    // engine and the console.
    engine::ScratchFolder scratch;
    core::Console console;
    engine::HeadlessHost host;
    Shell shell;
};

}  // namespace shell
