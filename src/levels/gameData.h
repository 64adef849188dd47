// The levels and the player's standing in them: loaded in the right order, and kept in step with each other.
#pragma once

#include "core/colour.h"
#include "core/console.h"
#include "core/edition.h"
#include "core/jsonHandler.h"
#include "core/progress.h"
#include "core/random.h"
#include "core/settings.h"
#include "core/soundFormat.h"
#include "engine/device/folders.h"
#include "levels/catalogue.h"
#include "levels/progression.h"

namespace levels {

struct GameDataOptions {
    core::Edition edition = core::Edition::spinner;
    core::SoundFormat soundFormat;
    bool isSimulator = false;   ///< Cuts the levels short.
    bool vigForcedOff = false;  ///< Keeps the vignette off, whatever the settings file says.
};

/// Lives for the whole run. Hand its members to the classes that need them.
class GameData {
public:
    /// Reads the player's files, and writes them at once when a shipped copy stood in for either.
    GameData(const GameDataOptions& options, const engine::Folders& folders, const core::Console& console);
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    /// Changes the setting and mirrors the levels to match. The caller saves.
    void setRightHanded(bool rightHanded);

    /// Back to a fresh start, in memory and in the progress file. The settings stay.
    void resetProgress();

    /// What a tap on a generated level does: draws its colours, puts it in the catalogue and works out its times.
    /// The level's world must have been added.
    void generateData(core::Random& random, int level, core::HslColour buttonColour);

    /// A generated level as generateData would store it. Any level above the hand-made ones will do.
    [[nodiscard]] LevelDefinition generated(core::Random& random, int level, core::HslColour buttonColour) const;

    core::Settings settings;
    core::Progress progress;
    core::JsonHandler jsonHandler;
    Catalogue catalogue;
    Progression progression;

private:
    core::SoundFormat soundFormat;
};

}  // namespace levels
