// Keys and controller sticks during a level.
#pragma once

#include "play/pauseMenu.h"

namespace play {

/// Writes the sticks into the play state, and passes on what concerns the pause.
class PlayControls {
public:
    struct Actions {
        engine::Action togglePause;
        engine::Action select;
        std::function<void(PauseChoice)> pointHand;
    };

    /// Listens only on builds that have keys or sticks.
    PlayControls(shell::Shell& shell, PlayState& state, Actions actions);

    /// The last thing in every frame, paused or not.
    void endFrame(engine::Millis dt);

private:
    void playKeys(engine::KeyEvent key);
    void onPauseKey(const engine::KeyEvent& key);
    void onSelectKey(const engine::KeyEvent& key);
    void onDirectionKey(const engine::KeyEvent& key);
    void playAxis(const engine::AxisEvent& event);

    const shell::Platform& platform;
    shell::RunState& run;
    PlayState& state;
    Actions actions;
    bool canControllerPause = true;  ///< A held key acts once.
    bool canControllerPressA = true;
    engine::Millis gameStickTutorialTime{};
    engine::Scope whileAlive;
};

}  // namespace play
