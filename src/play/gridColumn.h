// One side's half of the grid as it is seen: its rows, their note names and its speed line.
#pragma once

#include "play/blurredCopy.h"
#include "play/playContext.h"

namespace play {

class GridColumn {
public:
    GridColumn(const PlayContext& context, const Column& column, double lineY);

    void moveLine(double y);
    void setLineAlpha(double alpha) { speedLine->alpha = alpha; }
    /// Dims the other rows. Row 0 dims them all.
    void lightRow(int row);
    void showLabel(int row, bool isShown);

private:
    void addLabel(const PlayContext& context, const Column& column, int row);

    const EditionValues& values;
    core::Numbered<engine::Owned<engine::Box>> rects;
    core::Numbered<engine::Owned<engine::Text>> rowLabels;  ///< Empty when the player has turned them off.
    engine::Owned<engine::Box> speedLine;
    std::optional<BlurredCopy> blur;
};

}  // namespace play
