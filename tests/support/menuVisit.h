// The game, started and taken straight to one of the screens that open from level select.
#pragma once

#include <gtest/gtest.h>

#include "playtest/headlessGame.h"
#include "shell/sceneNames.h"

namespace support {

class MenuVisit : public playtest::HeadlessGame {
public:
    MenuVisit(std::string_view screen, playtest::GameSetup setup) : HeadlessGame(std::move(setup)), screen(screen) {
        open();
    }

    /// Waits for level select, and goes on to the screen.
    void open() {
        EXPECT_TRUE(returnsToLevelSelect());
        shell().run.toGame = false;
        engine().scenes.gotoScene(screen);
        EXPECT_TRUE(waitForScene(screen));
    }

    bool returnsToLevelSelect() { return waitForScene(shell::sceneNames::levelSelect); }

    /// Presses each key in turn, as slowly as a player would.
    void type(std::initializer_list<const char*> keys) {
        for (const char* key : keys) {
            host().pressKey(key);
            host().wait(300ms);
        }
    }

    [[nodiscard]] engine::Vec2 centreOf(std::string_view name) { return visible(name).at(0)->contentBounds().centre(); }

private:
    std::string_view screen;
};

}  // namespace support
