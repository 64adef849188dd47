// The loops that levels are played on: each ensemble has a drone, two voices for the player and one for the chords.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/sounds/instrument.h"
#include "bake/sounds/stage.h"

namespace bake {

struct Role {
    std::string_view name;
    double seconds = 0;  ///< Roughly: a loop is cut to whole cycles of its root.
    double lufs = 0;
    bool isPitched = false;  ///< The game plays it at up to four times its pitch and places it, so it is mono.
};

struct Layer {
    Instrument instrument;
    double hertz = 0;
    double decibels = 0;
    double pan = 0;
};

struct Loop {
    std::string name;
    Role role;
    Room room;
    std::vector<Layer> layers;  ///< The first is the root.
};

std::vector<Loop> readEnsembles(const std::filesystem::path& file, const Orchestra& orchestra);

Sound renderLoop(const Loop& loop);

}  // namespace bake
