/*
 * Draws a row of dim stars with lit ones on top, and shows a number of earned stars by making that
 * many lit ones visible. The dim ones stay in place as empty slots.
 */
#include "levelselect/starSlots.h"

#include "core/progress.h"
#include "shell/timeBar.h"

namespace levelselect {

engine::Ref<engine::Image> addLitImage(engine::Display& display, engine::Group& parent, const std::string& file,
                                       const std::string& normalMap, const engine::Look& look) {
    auto image = parent.addImage(file, look);
    image->normalMap = display.picture(normalMap);
    image->light = {.direction = {-1, 0, 0.5}, .strength = 0.75, .ambient = 1};
    return image;
}

engine::Ref<engine::Image> addLitStar(engine::Display& display, engine::Group& parent, const engine::Look& look) {
    return addLitImage(display, parent, shell::starImage, "images/whirrel/star_n.png", look);
}

StarSlots::StarSlots(engine::Display& display, engine::Group& parent, int starsEarned) : group(parent.addGroup()) {
    // Slot 2 is the middle, so the centres lie at -61.44, 0 and 61.44. That is closer than a star
    // is wide, and neighbours overlap by 15.36.
    const auto placeOf = [](int slot) { return engine::Vec2{0.8 * starSize.x * (slot - 2), 84}; };
    for (int slot = 1; slot <= core::maxStars; ++slot) {
        group->addImage(shell::starImage, {.at = placeOf(slot), .size = starSize, .fill = engine::grey(1, 0.35)});
    }
    // A loop of its own puts all lit stars above all dim ones; in a shared loop the next dim star
    // would cover the edge of a lit one.
    for (int slot = 1; slot <= core::maxStars; ++slot) {
        const engine::Look look{.at = placeOf(slot), .size = engine::square(starSize.x)};
        unlockStars.append(addLitStar(display, *group, look))->name = "earnedStar";
    }
    show(starsEarned);
}

void StarSlots::show(int stars) {
    for (int slot = 1; slot <= core::maxStars; ++slot) unlockStars[slot]->isVisible = slot <= stars;
}

}  // namespace levelselect
