/*
 * Turns earned points into stars that fly from the time bar to the level's slots. Each update
 * moves the stars in the air, then looks for new points and launches a flight. A star that lands
 * fills its slot at once but is counted after a delay, and starsPending holds what the total still
 * lacks in the meantime.
 */
#include "levelselect/starFlight.h"

#include "core/utils.h"

namespace levelselect {

void StarFlight::update(engine::Millis /*elapsed*/) {
    // Goes by slot number and not through the map, because fly can erase the entry that it works
    // on.
    for (int slot = core::maxStars; slot >= 1; --slot) {
        if (flyingStars.contains(slot)) fly(slot);
    }
    if (shell.run.pointsEarned > 0) startStarFlight();
}

void StarFlight::startStarFlight() {
    // Taking the points and leaving 0 makes each result start one flight. If the grid has no such
    // button, they are dropped.
    const int gained = static_cast<int>(std::exchange(shell.run.pointsEarned, 0));
    button = grid.find(shell.run.levelNumber);
    if (!button) return;

    // With 2 gained and 3 earned, 2 are pending and 1 was there before, so slots 2 and 3 get a
    // flying star.
    starsPending = std::min(gained, starsEarned());
    const int starsBefore = starsEarned() - starsPending;
    button->turnFor(starsBefore);
    button->stars->show(starsBefore);
    for (int slot = starsBefore + 1; slot <= starsEarned(); ++slot) {
        const engine::Node& origin = *shell.timeBar.timerBarStars[starsEarned()]->children().at(slot - 1);
        flyingStars[slot] = shell.engine.display.stage->addImage(
            shell::starImage, {.at = origin.localToContent(), .size = shell::TimeBar::starSize});
        flyingStars[slot]->name = "flyingStar";
    }

    games.updateScores();
    games.updateAchievements();
    whileAlive.after(500ms, [this] { fadeTimeBar(shell.timeBar); });
}

void StarFlight::fly(int slot) {
    constexpr double landingDistance = 0.1;
    const double speed = 0.044 + 0.002 * slot;  // of the way that is left, each frame
    const engine::Vec2 target = button->stars->centreOf(slot);

    engine::Image& star = *flyingStars[slot];
    // Covers a share of the remaining way, so the star slows down as it nears the slot and needs a
    // landing distance to finish.
    star.position += (target - star.position) * speed;
    star.scale = engine::square(std::min(star.scale.x * 1.05, 2.0));
    const engine::Vec2 gap = target - star.position;
    if (std::abs(gap.x) < landingDistance || std::abs(gap.y) < landingDistance) landStar(slot);
}

void StarFlight::landStar(int slot) {
    flyingStars.erase(slot);
    button->stars->fill(slot);
    // Spaces out the counting: with 3 pending, slots 1, 2 and 3 wait 300, 600 and 900 ms. One
    // pending star in slot 1 would give a negative delay, hence the lower bound of 0.
    whileAlive.after(300ms * std::max(starsPending - core::maxStars + slot, 0), [this] { countStar(); });
}

void StarFlight::countStar() {
    core::Progress& progress = shell.data.progress;
    shell.sounds.play("conversation_send_2", {});
    // Comes before the sums below, which leave out what is pending: with 40 stars in all and 2
    // pending, the total goes from 38 to 39.
    starsPending -= 1;
    button->turnFor(starsEarned() - starsPending);
    progress.totalFullBars = core::sum(progress.starsEarned) - starsPending;
    total.refreshTotalLabel();
    grid.checkUnlocks();
}

}  // namespace levelselect
