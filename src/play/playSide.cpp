/*
 * Turns the spin of one instrument into the height of a speed line, the line into a grid row, and
 * the row into a note. `step` does this in order and then judges the row against the section's
 * target. A hold carried over from the last section overrides the line, and the labels give way to
 * the markers.
 */
#include "play/playSide.h"

namespace play {
namespace {

/// In the first lessons the line starts inside the grid and sinks, which draws the eye to it.
double startingLineY(const PlayContext& context) {
    return context.grid.markerBottom + (context.playState.isFirstLesson() ? -133 : 17);
}

const core::Numbered<double>& pitchesOf(const PlayContext& context, core::Side side) {
    const levels::MusicalKey& key = context.level().set.key;
    return context.playsScale(side) ? key.ratios : key.Arp;
}

}  // namespace

PlaySide::PlaySide(PlayContext& context, Instruments& instruments, PlayChannels& channels, core::Side side)
    : column{context.grid, side, context.level().maxPitches[context.level().instrumentNumber(side)]},
      context(context),
      instruments(instruments),
      lineY(context.playState.speedLineY[side]),
      voice(channels, side, context.level().set.instruments[side], pitchesOf(context, side)),
      rows(context, column, startingLineY(context)),
      markers(context, column) {
    // `lineY` refers to this side's entry in the play state, so this also wipes out the line of an
    // earlier attempt.
    lineY = startingLineY(context);
    // Only the instrument starts dim. Its line follows it from the first time that the side loses a target.
    if (isDimmed) instruments.setAlpha(side, context.values.ringOffAlpha);
    uncoverLabels();
}

Aim PlaySide::step(engine::Millis dt) {
    moveLine(instruments.turn(column.side, dt));

    const int lineRow = column.rowAt(lineY);
    const bool isAboveGrid = lineRow > column.sideRows;
    // A held side keeps its note wherever the line goes. So does a line above the grid: with 5
    // rows, a line in row 6 leaves the last note playing.
    voice.play(hold || isAboveGrid ? voice.row() : lineRow);
    // Rows count from 1, so 0 stands for none of them.
    rows.lightRow(hold ? 0 : voice.row());
    followTarget();
    return judgeAim(target(), lineRow, voice.row(), column.sideRows);
}

void PlaySide::startSection(const levels::LevelSection& completed) {
    // The order matters: the markers need the new hold, and the labels need the markers in their
    // new places.
    hold = holdAfter(hold, completed, context.section(), column.side);
    markers.startSection(hold);
    uncoverLabels();
}

void PlaySide::moveLine(double rotationDelta) {
    double heading = context.grid.lineTarget(rotationDelta, context.values);
    double sensitivity = context.shell.data.settings.difficultyRating;
    if (context.shell.switches.debugAutoPlay) {
        if (const auto row = target()) {
            // Autoplay steers to the middle of the target row whatever the instrument does. With
            // no target the instrument steers, at a quarter of the sensitivity.
            heading = column.rowMiddle(*row);
        } else {
            sensitivity /= 4;
        }
    }
    lineY = context.grid.easeLine(lineY, heading, sensitivity, context.values);
    rows.moveLine(lineY);
}

void PlaySide::followTarget() {
    // Goes on only when a target has appeared or gone since the last call, so the alphas aren't
    // written in each frame.
    if (isDimmed == !target()) return;
    isDimmed = !isDimmed;
    const double alpha = isDimmed ? context.values.ringOffAlpha : 1;
    instruments.setAlpha(column.side, alpha);
    rows.setLineAlpha(alpha);
}

void PlaySide::uncoverLabels() {
    for (int row = 1; row <= column.sideRows; ++row) rows.showLabel(row, !markers.standsOn(row));
}

}  // namespace play
