/*
 * Turns key and axis events into stick positions in the shared `PlayState`, and into calls to
 * pause, select or point the hand. The constructor subscribes only to the events that the platform
 * can use, and `whileAlive` holds those subscriptions. Handlers raise `hasMovedController` and
 * `endFrame` lowers it, so whatever reads the flag must do so before the frame ends.
 */
#include "play/playControls.h"

#include "shell/keys.h"

namespace play {
namespace {

bool hasPlayKeys(const shell::Platform& platform) {
    if (platform.isWindows32 || platform.isAndroidTV) return true;
    // A simulator has play keys only when it stands in for one of these two consoles; elsewhere
    // any Android device has them.
    return platform.isSimulator ? platform.isOuya || platform.isAmazonFireTV : platform.isAndroid();
}

/// The simulator has letters and digits stand in for a controller's directions.
std::string simulatedKey(const engine::KeyEvent& key) {
    if (shell::isAnyOf(key, {"j", "4"})) return "left";
    if (shell::isAnyOf(key, {"k", "6"})) return "right";
    if (shell::isAnyOf(key, {"i", "8"})) return "up";
    if (shell::isAnyOf(key, {"m", "2"})) return "down";
    return key.name;
}

bool isDown(const engine::KeyEvent& key) {
    return key.phase == engine::KeyPhase::down;
}

}  // namespace

PlayControls::PlayControls(shell::Shell& shell, PlayState& state, Actions actions)
    : platform(shell.platform),
      run(shell.run),
      state(state),
      actions(std::move(actions)),
      whileAlive(shell.engine.clock) {
    state.canUpdateController = !state.isFirstLesson();
    engine::Events& events = shell.engine.events;
    if (hasPlayKeys(platform)) whileAlive.on(events.key, [this](const engine::KeyEvent& key) { playKeys(key); });
    if (platform.isTvOrDesktop()) whileAlive.on(events.axis, [this](const engine::AxisEvent& axis) { playAxis(axis); });
}

void PlayControls::endFrame(engine::Millis dt) {
    // This comes before the early return, so the flag is lowered in every frame, even once the
    // wait is over.
    state.hasMovedController = false;
    if (state.canUpdateController || !platform.isTvOrDesktop()) return;
    // The first lessons ignore the sticks for a while, so that a nudge doesn't cut the demonstration short.
    gameStickTutorialTime += dt;
    // Once true it stays so, because the check above then returns first.
    state.canUpdateController = gameStickTutorialTime >= (platform.isWindows32 ? 2500ms : 5000ms);
}

void PlayControls::playKeys(engine::KeyEvent key) {
    if (platform.isSimulator && state.canUpdateController) {
        state.hasMovedController = true;
        // Renaming comes before the tests below, so that "j" is handled as "left". The event is
        // taken by value to allow it.
        key.name = simulatedKey(key);
    }
    // Pause is tested before select, so a key that counted as both would pause.
    if (shell::isBackKey(key) || shell::isAnyOf(key, {"buttonStart", "menu"})) {
        onPauseKey(key);
    } else if (shell::isSelectKey(key)) {
        onSelectKey(key);
    } else if (shell::isAnyOf(key, {"left", "right", "up", "down"})) {
        onDirectionKey(key);
    }
}

void PlayControls::onPauseKey(const engine::KeyEvent& key) {
    // A phone's own keys pause the game too, but don't show that a controller is in use.
    const bool isPhoneKey = shell::isAnyOf(key, {"back", "menu"});
    if (isDown(key) && !isPhoneKey) run.isInControllerMode = true;
    // A press clears the flag and a release sets it, and the action needs it to have been set. A
    // held key that sends down again therefore toggles the pause only once.
    if (std::exchange(canControllerPause, !isDown(key)) && isDown(key)) actions.togglePause();
}

void PlayControls::onSelectKey(const engine::KeyEvent& key) {
    if (isDown(key)) run.isInControllerMode = true;
    // Works like the pause key's latch, with a flag of its own, so holding one doesn't block the
    // other.
    if (std::exchange(canControllerPressA, !isDown(key)) && isDown(key)) actions.select();
}

void PlayControls::onDirectionKey(const engine::KeyEvent& key) {
    const bool isSideways = shell::isAnyOf(key, {"left", "right"});
    double& axis = isSideways ? state.sticks.left.x : state.sticks.left.y;
    // Releases are dealt with before the pause check, so a direction let go during a pause doesn't
    // leave the stick pushed over.
    if (!isDown(key)) {
        axis = 0;
        return;
    }

    run.isInControllerMode = true;
    // While paused, left and right move the hand between the two buttons, and the stick stays as
    // it was.
    if (isSideways && run.isPaused) {
        actions.pointHand(key.name == "left" ? PauseChoice::retry : PauseChoice::leave);
        return;
    }
    state.hasSpinnedRing = true;
    axis = shell::isAnyOf(key, {"left", "up"}) ? -1 : 1;
}

void PlayControls::playAxis(const engine::AxisEvent& event) {
    constexpr double deadZone = 0.01;
    // This comes before the check below, so a stick that is still ignored switches the mode all
    // the same.
    if (event.device != engine::AxisDevice::touchpad) run.isInControllerMode = true;
    if (!state.canUpdateController || !event.isFromController()) return;

    state.hasMovedController = true;
    auto& [left, right] = state.sticks;
    // The order must match that of the roles in `platform.axisName`, because one index serves both
    // lists.
    const core::Numbered<double*> axes{&left.x, &left.y, &right.x, &right.y};
    for (int role = 1; role <= axes.size(); ++role) {
        if (event.axis != platform.axisName[role]) continue;
        // Any event from a mapped axis counts, even one in the dead zone: a value of 0.008 sets
        // this flag and is stored as 0, while -0.5 is stored unchanged.
        state.hasSpinnedRing = true;
        *axes[role] = std::abs(event.value) <= deadZone ? 0 : event.value;
    }
}

}  // namespace play
