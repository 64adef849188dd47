// The measures of the grid of notes in the middle of the screen, and how a speed line moves over it.
#pragma once

#include "core/numbered.h"
#include "engine/maths/vec2.h"
#include "play/editionValues.h"
#include "shell/geometry.h"

namespace play {

struct PitchGrid {
    /// A television's grid is smaller and stands higher.
    explicit PitchGrid(bool hasTvLayout = false)
        : scale(hasTvLayout ? 0.9 : 1), markerBottom(shell::contentHeight - (hasTvLayout ? 86 : 55)) {}

    double scale;
    double markerBottom;  ///< Where a speed line rests, a little below the lowest row.
    double markerFullHeight = 640 * scale;
    double columnWidth = 75 * scale;
    double bottomLine = markerBottom - 20;
    double topLine = bottomLine - markerFullHeight;

    /// Where a speed line is heading while its instrument turns this many degrees a frame, either way.
    [[nodiscard]] double lineTarget(double rotationDelta, const EditionValues& values) const;
    /// The line's place after one more frame.
    [[nodiscard]] double easeLine(double y, double target, double sensitivity, const EditionValues& values) const;
};

/// One side's rows, which count from 1 at the bottom.
struct Column {
    PitchGrid grid;
    core::Side side = core::Side::left;
    int sideRows = 1;

    [[nodiscard]] double left() const {
        return shell::contentCentre.x - (side == core::Side::left ? grid.columnWidth : 0);
    }
    [[nodiscard]] double rowHeight() const { return grid.markerFullHeight / sideRows; }
    [[nodiscard]] engine::Vec2 rowSize() const { return {grid.columnWidth, rowHeight()}; }
    [[nodiscard]] double rowMiddle(int row) const { return grid.bottomLine - (row - 0.5) * rowHeight(); }
    /// The centre of the row as it is drawn, which is a touch lower so that it fits the frame.
    [[nodiscard]] engine::Vec2 drawnCentre(int row) const {
        return {left() + grid.columnWidth / 2, rowMiddle(row) + 2};
    }
    /// 0 below the grid, and more than `sideRows` above it.
    [[nodiscard]] int rowAt(double y) const;
};

}  // namespace play
