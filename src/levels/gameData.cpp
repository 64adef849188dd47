/*
 * Ties the player's settings and progress to the level catalogue. The constructor loads the files
 * before anything reads them, and from then on the catalogue is kept mirrored to match
 * `settings.rightHanded`, for hand-made and generated levels alike.
 */
#include "levels/gameData.h"

#include "levels/colourGenerator.h"
#include "levels/levelGenerator.h"

namespace levels {

GameData::GameData(const GameDataOptions& options, const engine::Folders& folders, const core::Console& console)
    : jsonHandler(folders, settings, progress, console),
      catalogue(options.soundFormat, options.isSimulator),
      progression(options.edition, catalogue, progress),
      soundFormat(options.soundFormat) {
    jsonHandler.load(progression.levelBarValues);
    // Set after the load, so that the file cannot turn the vignette back on.
    settings.vigForcedOff = options.vigForcedOff;
    if (settings.vigForcedOff) settings.vigIsOn = false;

    progression.runUnlockPass();
    if (jsonHandler.jsonDefaulted()) jsonHandler.save();
    if (!settings.rightHanded) catalogue.swapHandedness();
}

void GameData::setRightHanded(bool rightHanded) {
    // Mirroring is a toggle, so a repeated call with the same hand must not reach it.
    if (rightHanded == settings.rightHanded) return;
    settings.rightHanded = rightHanded;
    catalogue.swapHandedness();
}

void GameData::resetProgress() {
    progression.reset();
    jsonHandler.reset();
}

void GameData::generateData(core::Random& random, int level, core::HslColour buttonColour) {
    // Stored before the times are worked out, as that call gets only the level number.
    catalogue.levelDefv2[level] = generated(random, level, buttonColour);
    progression.calculateLevelTimes(level);
}

LevelDefinition GameData::generated(core::Random& random, int level, core::HslColour buttonColour) const {
    // The colours come first: drawn after the level's seeding, they would be the same at every launch.
    const auto colours = getLevelColours(random, buttonColour);
    LevelDefinition definition = generateLevel(random, placeOf(level), soundFormat);
    definition.levelColours = colours;
    // A new level is made for the right hand, while the rest of the catalogue may already be
    // mirrored.
    if (!settings.rightHanded) definition.mirror();
    return definition;
}

}  // namespace levels
