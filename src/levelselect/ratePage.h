// The page after the last world, where a hand invites the player to review the game.
#pragma once

#include "engine/display/group.h"
#include "shell/platform.h"

namespace levelselect {

class RatePage {
public:
    RatePage(engine::Group& strip, const shell::Platform& platform, engine::PointerListener<engine::TapEvent> onTap);

    void update();

private:
    engine::Group& strip;
    bool isOnEveryRow;
    engine::Owned<engine::Group> group;
    engine::Ref<engine::Image> rateHand;
    double phase = 0;  ///< Of the hand's circling, in radians.
};

}  // namespace levelselect
