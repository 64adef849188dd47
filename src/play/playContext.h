// What every part of the play scene works with. It lasts as long as the scene's view, through any number of retries.
#pragma once

#include "play/pitchGrid.h"
#include "play/playState.h"
#include "shell/shell.h"
#include "shell/vignette.h"

namespace play {

/// The scene's layers, from back to front.
struct PlayGroups {
    using Layer = engine::Ref<engine::Group>;

    explicit PlayGroups(engine::Group& view);

    /// All but the vignette's.
    void fadeIn(engine::Millis time) const;

    Layer vigGroup;
    Layer speedGroup;  ///< Holds the next six.
    Layer gridGroup;
    Layer zoneGroup;
    Layer currentNoteGroup;
    Layer heldGroup;
    Layer letterGroup;
    Layer speedLineGroup;
    Layer ringGroup;
    Layer shatterGroup;
    Layer pauseGroup;
    Layer buttonGroup;
};

struct PlayContext {
    PlayContext(shell::Shell& owner, engine::Group& view);

    /// Starts afresh on the level that the run state names.
    void resetPlayState();

    [[nodiscard]] engine::Clock& clock() const { return shell.engine.clock; }
    [[nodiscard]] const levels::LevelDefinition& level() const {
        return shell.data.catalogue.levelDefv2[playState.levelNumber];
    }
    [[nodiscard]] const levels::LevelSection& section() const { return level().targetData[playState.subLevel]; }
    [[nodiscard]] levels::ScoreTimes scoreTimes() const {
        return shell.data.progression.scoreTimes[playState.levelNumber];
    }
    /// The other side plays the arpeggio.
    [[nodiscard]] bool playsScale(core::Side side) const {
        return (side == core::Side::right) == shell.data.settings.rightHanded;
    }
    [[nodiscard]] core::RgbColour sideColour(core::Side side) const { return levels::sideColour(level(), side); }
    [[nodiscard]] core::RgbColour markerColour(core::Side side) const { return values.markerColour(sideColour(side)); }

    shell::Shell& shell;
    const EditionValues& values;
    const PitchGrid grid;
    const sheets::ImageSheet sheet;
    const PlayGroups playGroups;
    shell::Vignette vignette;
    PlayState playState;
    PlayClocks clocks;
};

}  // namespace play
