/*
 * Runs the level select scene: it builds the pages, feeds them frames and input while they are
 * shown, and drops them when the scene is destroyed. `lasting` is made with the scene object and
 * survives that, so the theme and the launcher keep their state from one set of pages to the next.
 * The advert and system handlers are registered in the constructor, and so can be called when
 * `pages` is null.
 */
#include "levelselect/levelSelect.h"

#include "levelselect/barFill.h"
#include "levelselect/pages.h"
#include "shell/keys.h"
#include "shell/sceneNames.h"

namespace levelselect {
namespace {

/// After a stall the strip's easing must not overshoot, nor the pour leap.
constexpr auto longestFrame = 33ms;

bool isControllerButton(const engine::KeyEvent& key) {
    return shell::isSelectKey(key) || shell::isAnyOf(key, {"5", "numPad5", "leftShoulderButton1", "l", "mediaRewind",
                                                           "rightShoulderButton1", "r", "mediaFastForward"});
}

bool isSimulatorArrow(const engine::KeyEvent& key) {
    return shell::isAnyOf(key, {"4", "numPad4", "6", "numPad6", "8", "numPad8", "2", "numPad2"});
}

}  // namespace

LevelSelect::LevelSelect(shell::Shell& shell, services::Services& services)
    : Scene(shell.engine.clock),
      shell(shell),
      services(services),
      lasting(std::make_unique<Lasting>(shell, services)),
      frameClock(shell.engine.clock, longestFrame),
      forTheRun(shell.engine.clock) {
    services.adverts.start();
    forTheRun.on(shell.hooks.giveAdReward, [this] { giveAdReward(); });
    forTheRun.on(shell.engine.events.system, [this](engine::SystemEvent event) { onSystemEvent(event); });
}

// Defaulted here, where `pages.h` is included, because a `unique_ptr` needs the full type to
// delete what it holds.
LevelSelect::~LevelSelect() = default;

void LevelSelect::sceneCreate() {
    pages = std::make_unique<Pages>(*view, shell, services, *lasting);
    lasting->theme.restart();
    lasting->theme.applyPageTheme();  // a reset of the progress changes the page from outside
    shell.engine.mixer.fade(shell::channels::music, shell::musicVolume, 2000ms);
}

void LevelSelect::sceneEnter() {
    shell::RunState& run = shell.run;
    if (!shell.platform.isDebug) shell.engine.display.pointers.isMultitouch = false;
    // A launch sets `isLaunching` and leaves it on, so it's cleared on the way back in.
    run.isPaused = run.isLaunching = false;
    run.canUpdateLS = true;

    lasting->theme.resume();
    // Does nothing unless a launch paused the music, so a return from a menu leaves it alone.
    lasting->launcher.resumeMusic();
    shell.backdrop.particleGroup->toBack();
    shell.videoHand.toFront();
    shell.fadeCover.fadeCoverOut();
    dropOtherScenes();
    services.games.updateScores();
    services.games.updateAchievements();
    pages->enter();

    // Reset after the pages have entered and before the first tick, so that the time spent away or
    // setting up isn't taken for a frame.
    frameClock.reset();
    whileShown.everyFrame([this] { pages->levelSelectFrame(frameClock.tick()); });
    // Elsewhere neither keys nor axes are listened to, so these handlers can't switch on
    // controller mode there.
    if (shell.platform.isTvOrDesktop() || shell.platform.isSimulator) {
        whileShown.on(shell.engine.events.key, [this](const engine::KeyEvent& key) { levelSelectKeys(key); });
        whileShown.on(shell.engine.events.axis, [this](const engine::AxisEvent& axis) { levelSelectAxis(axis); });
    }
}

void LevelSelect::sceneExit() {
    shell.run.canUpdateLS = false;
    pages->exit();
}

void LevelSelect::sceneDestroy() {
    // `giveAdReward` tests this pointer, so a reward that comes later skips the animation.
    pages.reset();
    shell.run.isLaunching = false;
    shell.run.toGame = true;
}

void LevelSelect::dropOtherScenes() {
    engine::SceneManager& scenes = shell.engine.scenes;
    scenes.removeScene(shell.platform.gameName());
    for (const std::string_view menuScreen : shell::sceneNames::menuScreens) scenes.purgeScene(menuScreen);
}

void LevelSelect::giveAdReward() {
    const std::optional<int> level = lasting->launcher.giveAdReward();
    // The launcher has already unlocked the level and saved. Without pages only the show is lost,
    // since buttons made later read the lock from the progress.
    if (level && pages) pages->playUnlockAnimation(*level);
}

void LevelSelect::onSystemEvent(engine::SystemEvent event) {
    // The progress file has no place for unpoured points, and a suspended app may be ended without another word.
    const bool mayEnd = event == engine::SystemEvent::exit || event == engine::SystemEvent::suspend;
    // Only the ring edition pours points into bars, and points still in the run state are those
    // that a sudden end would lose.
    const bool isPouring = !shell.platform.isSpinnerEdition() && shell.run.pointsEarned > 0;
    if (mayEnd && isPouring) saveUnpouredPoints(shell.data, shell.run);
}

void LevelSelect::levelSelectKeys(const engine::KeyEvent& key) {
    if (pages->isBusy()) return;
    const bool isSimulator = shell.platform.isSimulator;
    // Nothing here turns this off again, and the launcher outlives the pages, so it holds for
    // later visits too.
    if (isSimulator && key.name == "c") lasting->launcher.debugTapMode = true;
    // Only a press counts, not the release. The arrow keys count in the simulator alone.
    if (key.phase == engine::KeyPhase::down && (isControllerButton(key) || (isSimulator && isSimulatorArrow(key)))) {
        shell.run.isInControllerMode = true;
    }
}

void LevelSelect::levelSelectAxis(const engine::AxisEvent& axis) {
    // A touchpad also reports axes, but a finger on it doesn't mean that a controller is in use.
    if (axis.device != engine::AxisDevice::touchpad) shell.run.isInControllerMode = true;
}

}  // namespace levelselect
