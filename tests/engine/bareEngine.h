// The engine with no app on it, for tests of the engine itself.
#pragma once

#include <gtest/gtest.h>

#include "engine/device/scratchFolder.h"
#include "engine/host/headlessHost.h"

namespace engine {

/// The content area is 200 by 100, and starts at one pixel to a unit.
class BareEngine : public testing::Test {
protected:
    explicit BareEngine(bool willDraw = false)
        : host({.contentSize = {200, 100},
                .fonts = {{"wide", "fonts/Orbitron_900Black.ttf"}},
                .systemFont = "fonts/wqy-microhei.ttc"},
               {}, scratch.appFolders(ASSET_DIR), {.pixels = {200, 100}, .willDraw = willDraw}) {}

    ScratchFolder scratch;
    HeadlessHost host;
    Engine& engine = host.engine();
    Display& display = engine.display;
    Group& stage = *display.stage;
    Scope scope{engine.clock};
    std::vector<std::string> log;

    /// What has been logged since the last call.
    std::vector<std::string> taken() { return std::exchange(log, {}); }
};

}  // namespace engine
