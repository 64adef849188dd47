// Cheat mode's gestures: a drag up from the middle of an open level wins it, and a drag down marks it perfect.
#pragma once

#include "levelselect/levelGrid.h"
#include "services/analytics.h"

namespace levelselect {

class CheatTouch {
public:
    CheatTouch(shell::Shell& shell, services::Analytics& analytics, LevelGrid& grid)
        : shell(shell), analytics(analytics), grid(grid) {}

    void onTouch(const engine::TouchEvent& touch);

private:
    void arm(engine::Vec2 point);
    void giveBestResult();
    void givePerfect();

    shell::Shell& shell;
    services::Analytics& analytics;
    LevelGrid& grid;
    std::optional<engine::Vec2> start;  ///< Of the touch that may become a cheat.
};

}  // namespace levelselect
