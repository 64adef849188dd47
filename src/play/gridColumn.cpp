/*
 * Builds the bands, labels and speed line of one side, then changes only their place and alpha.
 * Bands and labels are appended from row 1 upwards, so a row's number is also its index in both
 * lists. The faint copy exists only if the edition and the build's switch both allow it, and it
 * moves only through `moveLine`.
 */
#include "play/gridColumn.h"

#include <string>

namespace play {

GridColumn::GridColumn(const PlayContext& context, const Column& column, double lineY) : values(context.values) {
    for (int row = 1; row <= column.sideRows; ++row) {
        const auto& band = rects.append(context.playGroups.zoneGroup->addRect({
            .at = column.drawnCentre(row),
            .size = column.rowSize(),
            .fill = values.rowColour(context.sideColour(column.side), row, column.sideRows),
            .alpha = values.scorebarRectAlphaOff,
        }));
        band->name = "rowBand";
        // The setting is read here alone, so a column has a label for every row or none at all.
        if (context.shell.data.settings.canDisplayNotes) addLabel(context, column, row);
    }

    const auto addLine = [&] {
        constexpr double strokeWidth = 5;
        return context.playGroups.speedLineGroup->addLine({column.left(), lineY},
                                                          {column.left() + column.grid.columnWidth, lineY}, strokeWidth,
                                                          context.markerColour(column.side));
    };
    speedLine = addLine();
    speedLine->name = "speedLine";
    // The copy needs a shape of its own, so `addLine` runs a second time and makes a twin in the
    // same place.
    if (values.canBlur && context.shell.switches.isUsingBlur) blur.emplace(addLine());
}

void GridColumn::moveLine(double y) {
    speedLine->position.y = y;
    // The line moves first, so the copy heads for its new place: with both at 100 and the line
    // sent to 110, the copy goes to 104.
    if (blur) blur->follow(*speedLine);
}

void GridColumn::lightRow(int row) {
    for (int band = 1; band <= rects.size(); ++band) {
        rects[band]->alpha = band == row ? values.scorebarRectAlphaOn : values.scorebarRectAlphaOff;
    }
}

void GridColumn::showLabel(int row, bool isShown) {
    // The check covers a column without labels as well as a row outside the grid, such as 0.
    if (rowLabels.has(row)) rowLabels[row]->alpha = isShown ? 1 : 0;
}

void GridColumn::addLabel(const PlayContext& context, const Column& column, int row) {
    const levels::MusicalKey& key = context.level().set.key;
    const std::string name(context.playsScale(column.side) ? key.notes[row] : key.Arpeggio[row]);
    const auto& label = rowLabels.append(context.playGroups.letterGroup->addText(
        name, {.size = 30}, {.anchor = engine::anchors::topLeft, .fill = context.markerColour(column.side)}));
    // In this wide font a letter set in by its own width, or a longer name by a quarter of its width, sits mid-column.
    constexpr double rise = 35;
    // In a column 75 wide, a letter 25 wide spans 25 to 50, and a longer name 50 wide spans 12.5
    // to 62.5. The text must exist before it can be measured, so it is placed only now.
    const double inset = name.size() == 1 ? label->size.x : label->size.x / 4;
    // `markerBottom` is 20 below `bottomLine`, so with the rise of 35 the label's top ends up 15
    // above `rowMiddle`, half of its font size.
    label->position = {column.left() + inset, column.grid.markerBottom - (row - 0.5) * column.rowHeight() - rise};
    label->name = "rowLabel" + std::to_string(row);
}

}  // namespace play
