/*
 * Assembles the settings screen from its parts and connects them. sceneCreate() builds what lasts
 * until sceneDestroy(), while sceneEnter() starts the markers' bobbing and, on a TV or desktop,
 * builds a new focus over those parts. The reset box tells the focus when it toggles, and a change
 * to the extra option refreshes the vignette. Two corner gestures, one of them for debug only,
 * switch cheat mode or award every level.
 */
#include "screens/settings/settingsScreen.h"

#include "screens/controls.h"
#include "shell/sceneNames.h"

namespace screens {
namespace {

/// Three stars, or three full bars, on every level.
void awardEveryLevel(levels::GameData& data, core::Edition edition) {
    constexpr int award = 3;
    core::Progress& progress = data.progress;
    const int numLevels = data.progression.numLevels();
    progress.totalFullBars = numLevels * award;
    for (int level = 1; level <= numLevels; ++level) {
        if (edition == core::Edition::spinner) {
            progress.starsEarned[level] = award;
            continue;
        }
        progress.unlockedLevels[level] = true;
        // Cleared before the sum, so that running this twice gives the same energy. Bars of 10, 20
        // and 30 would give 60.
        progress.levelEnergy[level] = 0;
        for (int bar = 1; bar <= award; ++bar) {
            const int capacity = data.progression.levelBarValues[level][bar];
            // The store is indexed by bar, then level, the reverse of levelBarValues.
            progress.energyBarStore[bar][level] = capacity;
            progress.levelEnergy[level] += capacity;
        }
    }
}

}  // namespace

void SettingsScreen::sceneCreate() {
    addCover(*view, engine::grey(0.2, 0.2));
    addOptions();
    backButton.emplace(*view, shell).keepInSafeArea();
    whenReleased(*backButton->image, shell.run, [this] { settingsBack(); });
    slider.emplace(*view, shell, services.analytics, markerPhases);
    resetBox.emplace(*view, shell, [this] {
        // Empty before the first sceneEnter(), and on devices that are neither TV nor desktop.
        if (focus) focus->followResetBox();
    });
    addVignette();
    refreshVignette();

    using enum CornerGesture::Start;
    cheatGesture.emplace(*view, shell, topLeft, [this] { toggleCheatMode(); });
    if (shell.platform.isDebug) unlockGesture.emplace(*view, shell, bottomRight, [this] { unlockAllLevels(); });
}

void SettingsScreen::sceneEnter() {
    services.analytics.logEvent("Entered SETTINGS screen");
    if (shell.switches.isUsingParticles) shell.backdrop.opacityTarget = 0.5;
    shell.videoHand.toFront();
    // The gestures outlive a visit. Without this, a drag that reached the far corner before the
    // player left would let a single touch at home complete the gesture now.
    cheatGesture->forgetVisit();
    if (unlockGesture) unlockGesture->forgetVisit();
    whileShown.everyFrame([this] { slider->bobMarkers(); });

    if (!shell.platform.isTvOrDesktop()) return;
    // The focus holds references to these parts, so none may be rebuilt while it is in use.
    const FocusTargets targets{*backButton, extra ? &*extra : nullptr, *handedness, *notes, *slider, *resetBox};
    focus.emplace(*view, shell, targets, [this] { goBack(); });
}

void SettingsScreen::sceneDestroy() {
    for (auto* pair : {&handedness, &sparks, &notes, &extra}) pair->reset();
    slider.reset();
    resetBox.reset();
    cheatGesture.reset();
    unlockGesture.reset();
    MenuScreen::sceneDestroy();
}

void SettingsScreen::addOptions() {
    constexpr double upperRow = 0.2 * shell::contentHeight;
    constexpr double lowerRow = 0.45 * shell::contentHeight;
    // Columns follow the visible width, and rows the content's height. With a left edge of -100
    // and a width of 1400, the columns fall at 250 and 950.
    const double left = shell.geometry.getMinVisX() + 0.25 * shell.geometry.getScreenWidth();
    const double right = shell.geometry.getMinVisX() + 0.75 * shell.geometry.getScreenWidth();

    handedness.emplace(*view, shell, Option::handedness, engine::Vec2{left, upperRow});
    sparks.emplace(*view, shell, Option::sparks, engine::Vec2{right, upperRow});
    notes.emplace(*view, shell, Option::notes, engine::Vec2{left, lowerRow});
    if (const auto option = extraOption(shell)) {
        extra.emplace(*view, shell, *option, engine::Vec2{right, lowerRow}, [this] { refreshVignette(); });
    }
}

/// The spinner edition offers no choice about it here, so there it always shows.
void SettingsScreen::refreshVignette() {
    vignette->show(shell.platform.isSpinnerEdition() || shell.data.settings.vigIsOn);
}

void SettingsScreen::settingsBack() {
    // The sensitivity is stored only when the knob is let go, so leaving in mid-drag would lose
    // it.
    if (slider->isDragged()) return;
    shell.data.jsonHandler.save();
    goBack(quickFade());
}

void SettingsScreen::toggleCheatMode() {
    bool& isOn = shell.run.isDebugUnlock;
    isOn = !isOn;
    const std::string message = isOn ? "Cheat mode unlocked." : "Cheat mode locked.";
    services.analytics.logEvent(message);
    if (isOn) shell.engine.display.showToast(message);
}

void SettingsScreen::unlockAllLevels() {
    services.analytics.logEvent("Cheat Unlocked All Levels");
    shell.run.isDebugUnlock = true;
    awardEveryLevel(shell.data, shell.platform.edition);
    shell.engine.display.showToast("debug cheat - unlocking all levels");
    shell.data.jsonHandler.save();

    engine::SceneManager& scenes = shell.engine.scenes;
    // Comes after the award, so that level select is built again from the new progress.
    scenes.purgeScene(shell::sceneNames::levelSelect);
    scenes.loadScene(shell::sceneNames::levelSelect);
    scenes.reloadScene();
}

}  // namespace screens
