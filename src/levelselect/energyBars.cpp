/*
 * Draws a level's bars as a stack that widens upwards, each a coloured image over a faint black
 * one of the same shape. The constructor builds them once; refresh then reads the energy again and
 * alters only the coloured images.
 */
#include "levelselect/energyBars.h"

#include "shell/timeBar.h"

namespace levelselect {

using engine::Vec2;

EnergyBars::EnergyBars(engine::Group& parent, const LevelEnergy& energy, engine::Colour colour)
    : group(parent.addGroup()),
      perfectDiamond(parent.addRect({.at = {0, -56}, .size = engine::square(16), .fill = colour, .rotation = 45})),
      energy(energy) {
    perfectDiamond->name = "perfectDiamond";
    for (int bar = 1; bar <= core::barsPerLevel; ++bar) {
        const Vec2 size{22.0 * bar - 2, 14};
        // Bar 1 is 20 wide with its top at 43, bar 2 is 42 wide at 23. Each is centred, yet
        // anchored on the left so that scale.x fills it rightwards.
        engine::Look look{.at = {-size.x / 2, 63.0 - 20 * bar},
                          .size = size,
                          .anchor = engine::anchors::topLeft,
                          .fill = engine::black.withAlpha(30 * core::colour255)};
        group->addImage(shell::barImage, look);
        look.fill = colour;
        barFill.append(group->addImage(shell::barImage, look))->name = "barFill";
    }
    refresh();
}

void EnergyBars::refresh() {
    constexpr double unfinishedAlpha = 135 * core::colour255;
    for (int bar = 1; bar <= core::barsPerLevel; ++bar) {
        engine::Image& fill = *barFill[bar];
        fill.scale.x = energy.fraction(bar);
        fill.isVisible = fill.scale.x > 0;
        fill.fill.a = energy.isFull(bar) ? 1 : unfinishedAlpha;
    }
}

}  // namespace levelselect
