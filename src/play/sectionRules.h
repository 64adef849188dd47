// What a section asks of the player, and what it leaves sounding.
#pragma once

#include <optional>

#include "levels/levelDefinition.h"

namespace play {

enum class Aim { onTarget, tooSlow, tooFast };

/// A side without a target is on target whatever it does. `soundingRow` is the row of its line, unless it is held.
Aim judgeAim(std::optional<int> target, int lineRow, int soundingRow, int sideRows);

/// An energy bar's height after `dt` more on target. The section is over once it passes 1.
double fillFurther(double fill, engine::Millis dt, engine::Millis sectionTime);

/// A note that sounds on while its hand is free.
struct Hold {
    int row = 0;
    int sectionsLeft = 0;

    bool operator==(const Hold&) const = default;
};

/// The side's hold as `next` begins. A new target ends it early.
std::optional<Hold> holdAfter(std::optional<Hold> hold, const levels::LevelSection& completed,
                              const levels::LevelSection& next, core::Side side);

std::string_view levelEndSound(levels::KeyId hits, int levelNumber);

}  // namespace play
