/*
 * Builds what the scenes share, one piece from another, then sets the display defaults, starts the
 * music and gives the score table its first row. After that it loads sheets and leads menu screens
 * back to level select.
 */
#include "shell/shell.h"

#include "shell/sceneNames.h"

namespace shell {
namespace {

// Goes by whether a seed was given, not by its value: a seed of 0 is kept, while the 0 that stands
// in for none is replaced at once.
core::Random seededRandom(std::optional<double> seed) {
    core::Random random(seed.value_or(0));
    if (!seed) random.randomseed();
    return random;
}

}  // namespace

// Members are built in the order in which the class declares them, whatever the order here. A new
// one must be declared after those it reads, as `switches` is after `platform`.
Shell::Shell(engine::Engine& engine, const core::Console& console, const Switches& wanted, std::optional<double> seed)
    : engine(engine),
      console(console),
      geometry(engine.display.viewport),
      platform(detectPlatform(engine.device.info, geometry.realDeviceWidthPixels(), engine.device.folders)),
      switches(wanted.on(platform)),
      languageManager(engine.device.info.language.value_or(""), console),
      random(seededRandom(seed)),
      data({platform.edition, platform.soundFormat, platform.isSimulator, platform.isGameStick}, engine.device.folders,
           console),
      vibrateManager(engine.device, data.progress, data.jsonHandler),
      sounds(engine.mixer, engine.clock, platform.soundFormat, switches),
      backdrop(engine, platform, switches, run, data.catalogue, random),
      timeBar(*engine.display.stage, platform, geometry, run.levelColors.t),
      fadeCover(engine.display, geometry),
      videoHand(engine, platform, switches, geometry) {
    engine.display.background = levels::screenBackground(platform.edition);
    engine.display.defaultFont = platform.fontOrb;
    sounds.startMusic(random);
    // The name keeps its default, by which `isPlayer` knows this row.
    run.friendsTable.push_back({.score = data.progress.totalFullBars});
}

sheets::ImageSheet Shell::loadSheet(const std::string& baseName) const {
    return {engine.display, baseName + platform.allImageSuffix};
}

void Shell::returnToLevelSelect(engine::SceneEffect effect) {
    run.toGame = false;
    engine.scenes.gotoScene(sceneNames::levelSelect, effect);
}

}  // namespace shell
