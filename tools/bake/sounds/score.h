// Written music: the menu's piece and the short effects. assets/sounds/music.txt explains the notation.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bake/sounds/instrument.h"
#include "bake/sounds/stage.h"

namespace bake {

struct WrittenNote {
    double hertz = 0;
    double startBeat = 0;
    double beats = 0;
    double decibels = 0;
};

struct Echo {
    double beats = 0;
    double decibels = 0;  ///< Of each repeat, against the one before.
};

struct Staff {
    Instrument instrument;
    double decibels = 0;
    double pan = 0;
    double width = 0;  ///< How far notes stand to either side of `pan`, by turns.
    std::optional<Echo> echo;
    std::vector<WrittenNote> notes;
};

struct Piece {
    std::string name;
    double beatsPerMinute = 60;
    double beatsPerBar = 4;
    std::optional<double> loopBars;
    double looseSeconds = 0;  ///< How late a note may come.
    double lufs = -20;
    Room room;
    std::vector<Staff> staves;
};

std::vector<Piece> readScore(const std::filesystem::path& file, const Orchestra& orchestra);

}  // namespace bake
