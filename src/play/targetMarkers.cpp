/*
 * Draws and replaces the markers on one side's rows as the level moves from section to section.
 * Each change first pops the old target, then places the held note, the new target and the dot for
 * the target after it. The rows are remembered beside the images, and standsOn answers from those
 * rows alone. Between changes, only the energy bar is updated, through showFill.
 */
#include "play/targetMarkers.h"

namespace play {
namespace {

constexpr engine::Millis targetFadeTime = 500ms;

}  // namespace

TargetMarkers::TargetMarkers(const PlayContext& context, const Column& column) : context(context), column(column) {
    placeTarget();
    placeNextDot();
}

// The order matters: popTarget must empty noteMarker before placeTarget refills it, and
// placeNextDot compares against the targetRow that placeTarget has just set. In a section with no
// target for this side noteMarker stays empty, and there is nothing to fade in.
void TargetMarkers::startSection(std::optional<Hold> hold) {
    popTarget();
    placeHold(hold);
    placeTarget();
    placeNextDot();
    if (!noteMarker) return;
    noteMarker->alpha = 0;
    noteMarker->animate({.time = targetFadeTime, .alpha = 1});
}

// The bar is anchored at its bottom edge, so scaling it makes it grow upward: 0.25 covers the
// lowest quarter of the row. On a side without a target there is no bar, and the call does
// nothing.
void TargetMarkers::showFill(std::optional<double> fill) {
    if (!energyBar) return;
    energyBar->alpha = fill ? 1 : 0;
    energyBar->scale.y = fill.value_or(0);
}

void TargetMarkers::placeTarget() {
    constexpr double noteInset = 35;
    targetRow = context.section().target[column.side];
    if (!targetRow) return;

    // Y grows downward, so adding half the row's height gives its lower edge: a centre at 200 in a
    // row 60 high puts the corner at 230.
    const engine::Vec2 corner{column.left(), column.drawnCentre(*targetRow).y + column.rowHeight() / 2};
    energyBar = context.playGroups.zoneGroup->addImage(shell::barImage, {.at = corner,
                                                                         .size = column.rowSize(),
                                                                         .anchor = engine::anchors::bottomLeft,
                                                                         .fill = context.sideColour(column.side),
                                                                         .alpha = 0});
    energyBar->name = "energyBar";
    noteMarker = addMarker(*context.playGroups.currentNoteGroup, "note", {23, 36}, *targetRow);
    noteMarker->position.x = column.left() + noteInset;
    noteMarker->name = "noteMarker";
}

// Looks one section ahead. After the last section, or when the coming section has no target on
// this side, no new dot is placed and the old one fades.
void TargetMarkers::placeNextDot() {
    const auto& sections = context.level().targetData;
    const int next = context.playState.subLevel + 1;
    std::optional<int> nextRow = sections.has(next) ? sections[next].target[column.side] : std::nullopt;
    // A target that stays on the same row needs no dot, since the note marker already stands
    // there.
    if (nextRow == targetRow) nextRow.reset();

    if (nextRow) {
        dotRow = nextRow;
        nextTargetDot = addMarker(*context.playGroups.zoneGroup, "dot", engine::square(18), *nextRow);
        nextTargetDot->name = "nextTargetDot";
        nextTargetDot->alpha = 0.35;
        nextTargetDot->toBack();
    } else if (nextTargetDot) {
        // Faded where it stands, it still keeps its row's note name hidden until a new dot takes its place.
        nextTargetDot->animate({.time = targetFadeTime, .alpha = 0});
    }
}

// Clears the former hold first, so passing no value simply removes the band and the lock, and
// standsOn stops counting that row.
void TargetMarkers::placeHold(std::optional<Hold> hold) {
    heldRow.reset();
    heldBand.reset();
    heldLock.reset();
    if (!hold) return;

    engine::Group& layer = *context.playGroups.heldGroup;
    heldRow = hold->row;
    heldBand = layer.addRect(
        {.at = column.drawnCentre(hold->row), .size = column.rowSize(), .fill = context.sideColour(column.side)});
    heldLock = addMarker(layer, "lock_simple", {35, 44}, hold->row);
    heldLock->name = "heldLock";
}

void TargetMarkers::popTarget() {
    constexpr engine::Millis popTime = 250ms;
    energyBar.reset();
    // Releasing the note frees the member for the next target while the old image goes on growing
    // and fading by itself.
    if (const auto note = noteMarker.release()) {
        note->name = "poppedNote";
        note->animate({.time = popTime, .scale = 2});
        note->fadeAway(popTime);
    }
}

engine::Ref<engine::Image> TargetMarkers::addMarker(engine::Group& layer, const std::string& frame, engine::Vec2 size,
                                                    int row) {
    return layer.addImage(context.sheet.frame(frame),
                          {.at = column.drawnCentre(row), .size = size, .fill = context.markerColour(column.side)});
}

}  // namespace play
