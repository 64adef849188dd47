// What stands on one side's rows: the target and its energy bar, a dot on the next target, and a lock on a held note.
#pragma once

#include "play/playContext.h"
#include "play/sectionRules.h"

namespace play {

class TargetMarkers {
public:
    /// Shows those of the first section.
    TargetMarkers(const PlayContext& context, const Column& column);

    /// Pops the old target and shows those of the current section.
    void startSection(std::optional<Hold> hold);
    /// From 0 to 1. No value hides the bar.
    void showFill(std::optional<double> fill);

    [[nodiscard]] bool standsOn(int row) const { return row == targetRow || row == dotRow || row == heldRow; }

private:
    void placeTarget();
    void placeNextDot();
    void placeHold(std::optional<Hold> hold);
    void popTarget();
    engine::Ref<engine::Image> addMarker(engine::Group& layer, const std::string& frame, engine::Vec2 size, int row);

    const PlayContext& context;
    Column column;
    std::optional<int> targetRow;
    /// Where the next-target dot stands, faded or not.
    std::optional<int> dotRow;
    std::optional<int> heldRow;
    engine::Owned<engine::Image> energyBar;
    engine::Owned<engine::Image> noteMarker;
    engine::Owned<engine::Image> nextTargetDot;
    engine::Owned<engine::Box> heldBand;
    engine::Owned<engine::Image> heldLock;
};

}  // namespace play
