// The game's fixed colours, and the colours that a level or a world takes from them.
#pragma once

#include "core/colour.h"
#include "core/edition.h"
#include "core/numbered.h"
#include "levels/levelDefinition.h"

namespace levels {

using Palette = core::Numbered<core::RgbColour>;

/// The five colours of palette 1 to 12.
Palette palettes(int number);

/// The colour of a level-select page: 0 is the logo page, 1 to 4 are the worlds and 5 is the rate page.
core::RgbColour pageColour(core::Edition edition, int pageNumber);

core::RgbColour screenBackground(core::Edition edition);
core::RgbColour outlineColor(core::Edition edition);
core::RgbColour mainTextColor(core::Edition edition);
inline constexpr core::RgbColour gameOutlineColor = engine::black;

/// The interface colours of the level being played.
struct LevelColors {
    core::RgbColour pr;    ///< The time bar in play.
    core::RgbColour t;     ///< The time bar before the first play.
    core::RgbColour sl;    ///< The marks of finished sections.
    core::RgbColour tar;   ///< Backdrop particles only.
    core::RgbColour fill;  ///< The grid's frame.
    core::RgbColour held;  ///< Backdrop particles only.

    [[nodiscard]] Palette particleColors() const { return {pr, t, sl, tar, held}; }
    bool operator==(const LevelColors&) const = default;
};

LevelColors levelColorsOf(const LevelDefinition& level);

/// The colour of a side's instrument and grid.
core::RgbColour sideColour(const LevelDefinition& level, core::Side side);

core::RgbColour vignetteColour(const LevelDefinition& level);

/// The three backdrop colours of hand-made world 1 to 4. Any other number counts as the nearest of those.
Palette worldParticleColors(int world);

}  // namespace levels
