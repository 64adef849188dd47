/*
 * Sets up the developers' tools that the switches and the platform ask for, then listens for the
 * keys that work them. The screenshot area and the keys both save through the screenShot
 * functions, and each result passes through report(), which speaks up on failure alone.
 */
#include "app/debugAids.h"

#include "screens/controls.h"
#include "screens/debug/screenShot.h"
#include "shell/keys.h"

namespace app {

namespace screenShot = screens::screenShot;

DebugAids::DebugAids(shell::Shell& shell) : shell(shell), forTheRun(shell.engine.clock) {
    if (shell.switches.canScreenshot) addScreenshotArea();
    if (shell.switches.isShowingFPS) {
        performance.emplace(shell.engine, shell.run.frameRates, shell.switches.frameRate);
        // The overlay's centre of attention is the right of the content: 0.8 of its width across
        // and 70 units down.
        performance->group->position = {0.8 * shell::contentWidth, 70};
    }
    if (shell.platform.isSimulator && shell.platform.hasTvLayout()) addSafeAreaMarker();

    if (!shell.platform.hasKeys()) return;
    forTheRun.on(shell.engine.events.key, [this](const engine::KeyEvent& key) {
        if (key.phase == engine::KeyPhase::up) onKeyUp(key);
    });
}

void DebugAids::addScreenshotArea() {
    constexpr engine::Vec2 size = shell::contentSize / 4;
    // The area is a quarter of the content's width and height. Adding half its height to the top
    // of the visible screen puts its upper edge exactly there, even where the screen shows more
    // than the content.
    const engine::Vec2 centre{shell::contentCentre.x, shell.geometry.getMinVisY() + size.y / 2};
    screenshotArea = screens::addHiddenArea(*shell.engine.display.stage, centre, size);
    screenshotArea->onTouch([this](const engine::TouchEvent& touch) {
        if (touch.phase == engine::TouchPhase::began) report(screenShot::saveToPhotoLibrary(shell.engine));
        return false;
    });
}

void DebugAids::addSafeAreaMarker() {
    // Nine tenths of the screen around the centre leaves a margin of 5% on each side.
    safeAreaMarker = shell.engine.display.stage->addRect({.at = shell::contentCentre,
                                                          .size = shell.geometry.screenSize() * 0.9,
                                                          .fill = core::rgb255(190, 254, 187),
                                                          .alpha = 0.5});
    safeAreaMarker->name = "safeAreaMarker";
}

void DebugAids::onKeyUp(const engine::KeyEvent& key) {
    const bool isDebug = shell.platform.isDebug;
    const bool isSimulator = shell.platform.isSimulator;
    const auto save = [this] { report(screenShot::save(shell.engine)); };

    // The branches run in order and one release takes one of them at most. The plain letter keys
    // need a simulator or a debug build, so they do nothing for a player with a keyboard.
    if (shell::isAnyOf(key, {"buttonX", "button3"}) || (isSimulator && key.name == "x") ||
        (isDebug && key.name == "mediaPlayPause")) {
        // The overlay exists only if the frame-rate switch was on at start-up. Otherwise the key
        // is used up without effect.
        if (performance) performance->toggle();
    } else if (isDebug && shell::isAnyOf(key, {"buttonY", "y", "button4"})) {
        report(screenShot::saveToPhotoLibrary(shell.engine));
    } else if (isSimulator && key.name == "s") {
        save();
    } else if (isSimulator && key.name == "d") {
        // Takes a series of five shots, 120 ms apart. The task belongs to this object's scope, as
        // `save` uses `this`.
        forTheRun.repeat(5, 120ms, save);
    }
}

void DebugAids::report(bool wasSaved) const {
    if (!wasSaved) shell.console.err("The screenshot could not be saved.");
}

}  // namespace app
