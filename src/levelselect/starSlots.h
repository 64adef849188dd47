// The three stars under a level's spinner, and the lit pictures that they and the spinner are made of.
#pragma once

#include "core/numbered.h"
#include "engine/display/display.h"

namespace levelselect {

inline constexpr engine::Vec2 starSize{76.8, 72.9};

/// A picture in relief, lit from the left.
engine::Ref<engine::Image> addLitImage(engine::Display& display, engine::Group& parent, const std::string& file,
                                       const std::string& normalMap, const engine::Look& look);
engine::Ref<engine::Image> addLitStar(engine::Display& display, engine::Group& parent, const engine::Look& look);

/// Slots count from 1, at the left.
class StarSlots {
public:
    StarSlots(engine::Display& display, engine::Group& parent, int starsEarned);

    /// Fills that many slots, and empties the rest.
    void show(int stars);
    void fill(int slot) { unlockStars[slot]->isVisible = true; }
    /// In content units.
    [[nodiscard]] engine::Vec2 centreOf(int slot) const { return unlockStars[slot]->localToContent(); }

    const engine::Ref<engine::Group> group;

private:
    core::Numbered<engine::Ref<engine::Image>> unlockStars;
};

}  // namespace levelselect
