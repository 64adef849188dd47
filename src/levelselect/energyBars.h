// The five bars inside a level's ring, and the diamond above them that marks a perfect play.
#pragma once

#include "engine/display/group.h"
#include "levelselect/levelEnergy.h"

namespace levelselect {

class EnergyBars {
public:
    EnergyBars(engine::Group& parent, const LevelEnergy& energy, engine::Colour colour);

    /// Catches up with what the bars hold.
    void refresh();

    const engine::Ref<engine::Group> group;  ///< Of the bars alone.
    const engine::Ref<engine::Box> perfectDiamond;
    const LevelEnergy energy;

private:
    core::Numbered<engine::Ref<engine::Image>> barFill;
};

}  // namespace levelselect
