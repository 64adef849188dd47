// A level: the instruments in play and the notes to hold on them.
#pragma once

#include <array>
#include <optional>

#include "core/colour.h"
#include "core/numbered.h"
#include "engine/time/duration.h"
#include "levels/levelSet.h"

namespace levels {

/// One step of a level.
struct LevelSection {
    core::PerSide<std::optional<int>> target;  ///< Rows, from 1 at the bottom. At least one side has one.
    std::array<std::optional<int>, 2> chord;   ///< The two chord voices, as steps of the key's ratios.
    core::PerSide<int> sustain;                ///< Through how many following sections the side's note sounds on.
    engine::Millis time{};                     ///< How long the targets must be held.

    bool operator==(const LevelSection&) const = default;
};

/// For right-handed play the left side has the arpeggio and the right side the scale.
/// The first three lists have one entry an instrument: by side when there are two.
struct LevelDefinition {
    LevelSet set;
    core::Numbered<int> rings;
    core::Numbered<int> ringColours;  ///< Colours of the set's palette.
    core::Numbered<int> maxPitches;   ///< How many rows the grid has.
    core::Numbered<LevelSection> targetData;
    /// Generated levels only: three colours that take the palette's place.
    std::optional<core::Numbered<core::RgbColour>> levelColours;

    /// A lone instrument stands on the side that has the targets.
    [[nodiscard]] bool hasInstrument(core::Side side) const;

    /// The entry of the lists above that belongs to a side with an instrument.
    [[nodiscard]] int instrumentNumber(core::Side side) const;

    /// Turns the level round for the other hand. The colours and chords stay where they are.
    void mirror();

    bool operator==(const LevelDefinition&) const = default;
};

}  // namespace levels
