// Where tones are placed from left to right and heard in a room.
#pragma once

#include "bake/sounds/dice.h"
#include "bake/sounds/recipe.h"
#include "bake/sounds/samples.h"

namespace bake {

struct Room {
    double seconds = 2;     ///< For its echo to fall by 60 dB.
    double decibels = -10;  ///< Of its echo, against the direct sound.
};

/// Reads "room SECONDS DECIBELS".
Room toRoom(const RecipeLine& line);

class Stage {
public:
    /// `pan` runs from -1, left, to 1, right.
    void place(const Samples& tone, double gain, double pan, std::size_t start = 0);

    /// In stereo, and longer than what was placed by the room's echo.
    [[nodiscard]] Sound heardIn(const Room& room, Dice& dice) const;

private:
    Samples left;
    Samples right;
};

}  // namespace bake
