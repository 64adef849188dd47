// One side of the play field: it makes a note of its instrument's speed, and holds that against the target.
#pragma once

#include "play/edition.h"
#include "play/gridColumn.h"
#include "play/targetMarkers.h"
#include "play/voices.h"

namespace play {

class PlaySide {
public:
    PlaySide(PlayContext& context, Instruments& instruments, PlayChannels& channels, core::Side side);

    /// One frame of the instrument, the speed line and the voice.
    Aim step(engine::Millis dt);
    void showFill(std::optional<double> fill) { markers.showFill(fill); }
    /// Call it once `subLevel` has moved on.
    void startSection(const levels::LevelSection& completed);

    [[nodiscard]] std::optional<int> heldRow() const { return hold ? std::optional(hold->row) : std::nullopt; }

    const Column column;

private:
    [[nodiscard]] std::optional<int> target() const { return context.section().target[column.side]; }
    void moveLine(double rotationDelta);
    void followTarget();
    void uncoverLabels();

    PlayContext& context;
    Instruments& instruments;
    double& lineY;
    SideVoice voice;
    GridColumn rows;
    TargetMarkers markers;
    std::optional<Hold> hold;
    bool isDimmed = !target();  ///< The instrument is, and so is its line once the side has lost a target.
};

}  // namespace play
