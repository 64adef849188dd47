/*
 * Takes a level from entry to the return to level select. The context and instruments last from
 * create to destroy, while the scoring and the attempt are made on each entry and dropped on exit.
 * The attempt reports back through its endings: a finish is awarded, saved, logged and faded out,
 * a retry reloads the scene, and a quit fades out without an award. Pauses from the shell go to
 * the attempt, or wait in a flag until there is one.
 */
#include "play/playScene.h"

#include <fmt/core.h>

#include "play/ring/energyScoring.h"
#include "play/ring/rings.h"
#include "play/spinner/spinners.h"
#include "play/spinner/starScoring.h"
#include "shell/sceneNames.h"

namespace play {
namespace {

std::unique_ptr<Instruments> makeInstruments(PlayContext& context, services::Services& services) {
    if (context.shell.platform.isSpinnerEdition()) return std::make_unique<Spinners>(context);
    // The rings ask about recording through a callback, so they get the answer of the moment. It
    // holds `services` by reference, which must outlive them.
    return std::make_unique<Rings>(context, [&services] { return services.games.isRecording(); });
}

std::unique_ptr<Scoring> makeScoring(PlayContext& context) {
    if (context.shell.platform.isSpinnerEdition()) return std::make_unique<StarScoring>(context);
    return std::make_unique<EnergyScoring>(context);
}

/// Single digits go as padded texts, so that reports sort them first.
services::EventParameters levelParameters(int levelNumber) {
    // Level 7 goes as the text "07", level 12 as the number 12.
    if (levelNumber < 10) return {{"levelNumber", fmt::format("{:02}", levelNumber)}};
    return {{"levelNumber", levelNumber}};
}

}  // namespace

void PlayScene::sceneCreate() {
    context = std::make_unique<PlayContext>(shell, *view);
    instruments = makeInstruments(*context, services);
    whileLoaded.on(shell.hooks.pauseMenu, [this] {
        // The hook is live from creation on, but an attempt exists only between enter and exit.
        if (attempt) {
            attempt->pauseMenu();
        } else {
            mustPauseOnEntry = true;
        }
    });
}

void PlayScene::sceneEnter() {
    const int levelNumber = shell.run.levelNumber;
    // Logged ahead of `resetPlayState`, so that `didRestart` is read as the last attempt left it.
    services.analytics.logEvent(context->playState.didRestart ? "Restarted level " : "Started level ",
                                levelParameters(levelNumber));
    shell.engine.display.pointers.isMultitouch = true;
    shell.run.worldNumber = shell.data.progression.worldLevels[levelNumber];
    shell.backdrop.setLevelColors();

    context->resetPlayState();
    // Must come before the attempt, whose play field needs instruments that have been built.
    instruments->build();
    scoring = makeScoring(*context);
    attempt = std::make_unique<Attempt>(*context, *instruments, *scoring,
                                        Attempt::Endings{.finish = [this] { finish(); },
                                                         .retry = [this] { shell.engine.scenes.reloadScene(); },
                                                         .quit = [this](engine::Millis time) { quit(time); }});
    fadeIn();
    shell.engine.scenes.purgeScene(shell::sceneNames::levelSelect);
    // The flag is cleared as it is read, or the next entry would pause as well.
    if (std::exchange(mustPauseOnEntry, false)) attempt->pauseMenu();
}

void PlayScene::sceneExit() {
    // The attempt was handed the scoring, so it goes first. The instruments stay for a later
    // entry, which builds them again.
    attempt->tearDownPlayField();
    attempt.reset();
    scoring.reset();
}

void PlayScene::sceneDestroy() {
    // Made from the context, so they go before it.
    instruments.reset();
    context.reset();
}

void PlayScene::fadeIn() {
    constexpr engine::Millis fadeTime = 500ms;
    context->playGroups.fadeIn(fadeTime);
    engine::Group& timeBar = *shell.timeBar.timeBarGroup;
    timeBar.toFront();
    timeBar.alpha = 0;
    timeBar.animate({.time = fadeTime, .alpha = 1});
    shell.fadeCover.fadeCoverOut();
}

void PlayScene::finish() {
    // Saved at once, so that closing the game on the last chord loses nothing.
    scoring->award();
    // Has to follow `award`, which writes the progress that is saved here.
    shell.data.jsonHandler.save();
    // With a fade cover the player leaves 2000 ms after finishing, 500 of waiting and 1500 of
    // fading; without one, after 500.
    whileShown.after(500ms, [this] {
        logFinish();
        fadeThen(1500ms, [this] { returnToLevelSelect(); });
    });
}

void PlayScene::logFinish() {
    services::EventParameters parameters = levelParameters(context->playState.levelNumber);
    services.analytics.logEvent("Completed Level", parameters);
    // Added after the first event, which carries the level number alone.
    parameters["time"] = context->playState.timePlayed;
    services.analytics.logEvent("Level time", parameters);
}

void PlayScene::quit(engine::Millis fadeTime) {
    fadeThen(fadeTime, [this] {
        // `sceneEnter` purged level select, so it is loaded again before the scene changes to it.
        shell.engine.scenes.loadScene(shell::sceneNames::levelSelect);
        services.analytics.logEvent("Quit Level", levelParameters(context->playState.levelNumber));
        returnToLevelSelect();
    });
}

void PlayScene::fadeThen(engine::Millis fadeTime, engine::Action then) {
    // With no cover to fade, `then` runs before this method returns.
    if (!shell.fadeCover.exists()) {
        then();
        return;
    }
    shell.fadeCover.fadeCoverIn(fadeTime);
    whileShown.after(fadeTime, std::move(then));
}

void PlayScene::returnToLevelSelect() {
    shell.backdrop.jumpToPageOpacity();
    shell.engine.scenes.gotoScene(shell::sceneNames::levelSelect, engine::crossFade(500ms));
}

}  // namespace play
