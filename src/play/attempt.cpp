/*
 * Runs one attempt at a level. Each frame steps the play field, passes its aim and fill to the
 * displays, and moves to the next section when the fill passes 1. The pause overlay's presence is
 * the paused state for play: while it exists the field stands still. Completing the last section
 * tears the field down and calls finish; the pause menu's choices lead to retry or quit. The flags
 * levelComplete, didRestart and isLeaving keep the pause menu from opening once one of these has
 * begun.
 */
#include "play/attempt.h"

namespace play {
namespace {

/// Nothing on a television can be touched.
bool hasPauseButton(const shell::Platform& platform) {
    using enum shell::Store;
    return platform.store != gameStick && platform.store != ouya && !platform.isAmazonFireTV && !platform.isAndroidTV;
}

}  // namespace

Attempt::Attempt(PlayContext& context, Instruments& instruments, Scoring& scoring, Endings endings)
    : context(context),
      state(context.playState),
      shell(context.shell),
      instruments(instruments),
      scoring(scoring),
      endings(std::move(endings)),
      channels(shell.engine.mixer, shell.switches.isUsingSound),
      ambience(context),
      sectionDots(context),
      controls(shell, state,
               {.togglePause = [this] { togglePause(true); },
                .select =
                    [this] {
                        // There is a choice to confirm only while the menu is open and its hand
                        // points at something.
                        if (const auto choice = overlay ? overlay->handChoice() : std::nullopt) {
                            closePauseMenu(*choice, true);
                        }
                    },
                .pointHand =
                    [this](PauseChoice choice) {
                        if (overlay) overlay->pointHand(choice);
                    }}),
      frameClock(context.clock(), context.values.longestFrame),
      whileAlive(context.clock()) {
    const levels::LevelSet& set = context.level().set;
    if (shell.switches.isUsingDrone && !set.drone.empty()) {
        channels.loop(shell::channels::drone, set.drone);
        channels.setVolume(shell::channels::drone, set.droneVol);
    }

    // The field comes before the prompt and the help indicators, which are built on its first
    // column.
    const Column& column = field.emplace(context, instruments, channels).firstColumn();
    if (state.isTutorial()) {
        prompt.emplace(context, column);
        helpIndicators.emplace(context, column);
    }
    if (hasPauseButton(shell.platform)) pauseButton.emplace(context, [this] { togglePause(false); });

    whileAlive.on(shell.hooks.currentSceneResize, [this] {
        sectionDots.relayout();
        if (pauseButton) pauseButton->relayout();
    });
    frames = whileAlive.everyFrame([this] { playFrame(); });
    context.clocks.startTutorialClock();
    shell.run.isPaused = false;
}

void Attempt::playFrame() {
    const engine::Millis dt = frameClock.tick();
    instruments.beginFrame(overlay ? &*overlay : nullptr);
    // Play stands still while the menu is open, and ends for good once tearDownPlayField has
    // emptied the field.
    if (!overlay && field) {
        // The time bar waits until some time has been played.
        if (state.timePlayed > 0) scoring.stepTimeBar(dt);
        playSection(dt);
    }
    if (helpIndicators) helpIndicators->countTime(dt);
    controls.endFrame(dt);
}

void Attempt::playSection(engine::Millis dt) {
    // The field steps first, since everything below reads its new aim and fill.
    const Aim aim = field->step(dt);
    ambience.step(aim == Aim::onTarget, dt);
    sectionDots.showFill(state.subLevel, field->fill());
    if (prompt) prompt->step(aim, dt);
    if (helpIndicators) helpIndicators->step(aim == Aim::onTarget);
    // After quitting by key the frames go on during the fade, and the check of isLeaving keeps a
    // section from being completed then. This stays the last step, because advanceSection can
    // destroy the field.
    if (field->fill() > 1 && !state.isLeaving) advanceSection();
}

void Attempt::advanceSection() {
    ambience.deepen();
    // Sections count from 1, so the last one's number equals the number of sections.
    if (state.subLevel == context.level().targetData.size()) {
        completeLevel();
        return;
    }
    field->startNextSection();
    if (helpIndicators) helpIndicators->startSection();
}

void Attempt::completeLevel() {
    channels.fadeAllOut();
    tearDownPlayField();
    shell.sounds.play(levelEndSound(context.level().set.key.hits, state.levelNumber));
    endings.finish();
}

void Attempt::tearDownPlayField() {
    // A second call finds the flag already set and does nothing, so callers need not know whether
    // the level was completed.
    if (std::exchange(state.levelComplete, true)) return;
    context.clocks.stop();
    prompt.reset();
    field.reset();
    instruments.tearDown();
}

void Attempt::pauseMenu(bool isByKey) {
    if (overlay || state.levelComplete || state.isLeaving || state.didRestart) return;
    shell.sounds.playButton();
    // Ends a touch that is still held, before the menu takes over.
    instruments.forceRemoveTouch();
    shell.run.isPaused = true;
    context.clocks.stop();
    channels.pause();
    overlay.emplace(context, isByKey || shell.platform.isTvOrDesktop(),
                    [this](PauseChoice choice) { closePauseMenu(choice, false); });
}

void Attempt::togglePause(bool isByKey) {
    overlay ? closePauseMenu(PauseChoice::resume, isByKey) : pauseMenu(isByKey);
}

void Attempt::closePauseMenu(PauseChoice choice, bool isByKey) {
    overlay.reset();
    shell.sounds.playButton();
    shell.run.isPaused = false;
    if (state.hasSpinnedRing) {
        context.clocks.startPlayClock();
        context.clocks.startTutorialClock();
    }

    switch (choice) {
        // Only this choice resumes the channels; on retry and leave they stay paused.
        case PauseChoice::resume: channels.resume(); break;
        case PauseChoice::retry:
            // Set before the ending is called, so that the menu cannot be opened again while it
            // runs.
            state.didRestart = true;
            endings.retry();
            break;
        case PauseChoice::leave:
            state.isLeaving = true;
            // A touch on leave freezes play during a fade of 1000 ms; by key, play goes on beneath
            // a fade of 500 ms.
            if (!isByKey) frames.cancel();
            endings.quit(isByKey ? 500ms : 1000ms);
            break;
    }
}

}  // namespace play
