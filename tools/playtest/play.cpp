/*
 * Plays each level of a range in a fresh headless game, so no stars carry over, and writes its
 * JSON line before the next begins. Progress is opened to the level, the simulated player tries to
 * win it, and the report is read from the game's state.
 */
#include "playtest/play.h"

#include <nlohmann/json.hpp>

#include "play/playScene.h"
#include "playtest/levelSelectSteps.h"
#include "playtest/simulatedPlayer.h"

namespace playtest {

PlayReport playLevel(const LevelRange& range, int level) {
    HeadlessGame game({.edition = range.edition, .progress = progressOpenTo(level)});
    game.shell().data.setRightHanded(!range.isLeftHanded);
    launchLevel(game, level);
    const bool finished = SimulatedPlayer(game).win();

    const core::Progress& progress = game.shell().data.progress;
    // The cast throws std::bad_cast unless the play scene is still current, so this is read before
    // the game takes another step.
    return {
        .finished = finished,
        .timePlayed = dynamic_cast<const play::PlayScene&>(*game.engine().scenes.currentScene()).playState().timePlayed,
        .best = range.edition == core::Edition::ring ? progress.hasPerfect[level]
                                                     : progress.starsEarned[level] == core::maxStars,
    };
}

void play(const LevelRange& range, std::ostream& out) {
    range.check();
    for (int level = range.first; level <= range.last; ++level) {
        const PlayReport report = playLevel(range, level);
        const nlohmann::ordered_json line{
            {"level", level}, {"finished", report.finished}, {"timePlayed", report.timePlayed}, {"best", report.best}};
        out << line << std::endl;
    }
}

}  // namespace playtest
