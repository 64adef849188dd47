/*
 * Makes level buttons row by row as the strip brings them near, animates those on the screen, and
 * opens levels and rows. The constructor settles the locks and the number of rows before any
 * button exists. `build` makes the first buttons, and each `update` refreshes `onScreen` before it
 * paints and moves what is listed there. Those pointers stay valid as rows are added, because a
 * map doesn't move its elements. The delayed steps of a new row go through `whileAlive`.
 */
#include "levelselect/levelGrid.h"

#include "levelselect/stripLayout.h"

namespace levelselect {
namespace {

void fadeIn(LevelButton& button) {
    button.group->alpha = 0;
    button.group->animate({.time = 1000ms, .alpha = 1});
}

void playUnlockSound(shell::Sounds& sounds) {
    sounds.play("UI_Optimum", {});
}

}  // namespace

LevelGrid::LevelGrid(engine::Group& strip, shell::Shell& shell, const sheets::ImageSheet& sheet)
    : strip(strip), shell(shell), sheet(sheet), group(strip.addGroup()), whileAlive(shell.engine.clock) {
    runSilentPass();
    const auto& energies = shell.data.progression.unlockEnergies;
    const auto isReached = [&](int level) {
        return energies.has(level) && shell.data.progress.totalFullBars >= energies[level];
    };
    // Row 0 is always there. If the first levels of rows 1 and 2 are reached but not that of row
    // 3, this ends at 3 rows, 0 to 2. A level without an unlock energy ends the count too.
    for (rows = 1; isReached(firstLevelOf(rows));) ++rows;
}

LevelButton* LevelGrid::find(int level) {
    const auto entry = buttons.find(level);
    return entry == buttons.end() ? nullptr : &entry->second;
}

LevelButton* LevelGrid::buttonAt(engine::Vec2 point) {
    // Spinners are drawn shifted by this much of the tilt, so the tap is shifted back before the
    // lookup. Rings don't follow the tilt.
    const engine::Vec2 tiltShift = shell.platform.isSpinnerEdition() ? shell.run.tilt * 0.6 : engine::Vec2{};
    const std::optional<int> level = levelAt(point - strip.position - tiltShift);
    return level ? find(*level) : nullptr;
}

void LevelGrid::build() {
    constexpr double dimmed = 0.25;
    // What the last play earned lands on its level, wherever that lies.
    if (const int row = levels::placeOf(shell.run.levelNumber).pageRow - 1; row < rows) buildRow(row);
    followStrip();
    for (auto& [level, button] : buttons) {
        if (levels::placeOf(level).isGenerated()) fadeIn(button);
        // The other levels are dimmed only while there are points to show landing.
        if (shell.run.pointsEarned > 0 && level != shell.run.levelNumber) button.group->alpha *= dimmed;
    }
}

void LevelGrid::restore() {
    for (auto& [level, button] : buttons) button.restore();
}

void LevelGrid::update(bool isPulsing) {
    followStrip();
    if (isPulsing) lightness += 0.1;
    for (LevelButton* button : onScreen) {
        if (isPulsing) button->paint(lightness);
        button->move();
    }
}

void LevelGrid::checkUnlocks() {
    // Copies that start together only add up to a louder one, and any more would clip.
    int soundsLeft = 2;
    levels::GameData& data = shell.data;
    for (int level = 1; level <= data.progression.numLevels(); ++level) {
        if (!data.progression.isDueToUnlock(level)) continue;
        data.progress.unlockedLevels[level] = true;
        // A level whose row isn't built yet has no show. Its button takes the open look from the
        // progress when `buildRow` makes it.
        if (LevelButton* button = find(level)) button->playUnlockAnimation();
        if (soundsLeft-- > 0) playUnlockSound(shell.sounds);
    }
    data.jsonHandler.save();
}

void LevelGrid::playUnlockAnimation(int level) {
    if (LevelButton* button = find(level)) button->playUnlockAnimation();
    playUnlockSound(shell.sounds);
}

void LevelGrid::openNewRow() {
    levels::Progression& progression = shell.data.progression;
    if (!progression.hasEarnedNewWorlds()) return;

    // Read before `addNewWorlds`, which raises the number of levels.
    const int first = progression.numLevels() + 1;
    progression.addNewWorlds();
    rows = progression.numLevels() / levelsPerRow;
    // Marks the row as built, so that `followStrip` doesn't make all its buttons at once and spoil
    // the staggered entrance.
    startedRows.insert(rows - 1);
    for (int level = first; level < first + levelsPerRow; ++level) {
        whileAlive.after(200ms * levels::placeOf(level).positionInWorld,
                         [this, level] { fadeIn(buildLevelButton(level)); });
        // `at` throws for a missing button, so the last one must have been made by now: at 200ms a
        // place, the tenth is due at 2000ms. Until this runs the new buttons answer as locked. The
        // unlocking waits until after it.
        whileAlive.after(2000ms, [this, level] { buttons.at(level).markLock(); });
    }
    whileAlive.after(2400ms, [this] { checkUnlocks(); });
}

void LevelGrid::launch(LevelButton& chosen, engine::Action then) {
    for (LevelButton* button : onScreen) {
        if (button != &chosen) button->shrinkAway();
    }
    chosen.growAway(std::move(then));
}

void LevelGrid::runSilentPass() {
    core::Progress& progress = shell.data.progress;
    const levels::Progression& progression = shell.data.progression;
    for (int level = 1; level <= progression.numLevels(); ++level) {
        std::optional<bool>& entry = progress.unlockedLevels[level];
        const int energy = progression.unlockEnergies[level];
        // Perfect marks don't count here, so that the levels that they open do so in front of the player.
        if (entry == false && progress.totalFullBars >= energy) entry = true;
        // An entry without a value hasn't been decided yet. Here a spinner level gets a definite
        // true or false, while a ring level's entry is left empty.
        if (!entry.has_value() && shell.platform.isSpinnerEdition()) entry = progress.total() >= energy;
    }
}

void LevelGrid::followStrip() {
    // How far from its centre any part of a button can lie, swollen and tilted.
    constexpr engine::Vec2 reach = engine::square(200);
    // The strip's position is taken off, so that the bounds are in the same coordinates as
    // `buttonCentre`.
    const engine::Vec2 corner = shell.geometry.topLeft() - strip.position;
    const engine::Bounds near{corner - reach, corner + shell.geometry.screenSize() + reach};
    // Clamped at both ends to rows that exist. Should the last row come out below the first, the
    // loops do nothing.
    const int firstRow = std::max(static_cast<int>(near.min.y / rowPitch), 0);
    const int lastRow = std::min(static_cast<int>(near.max.y / rowPitch), rows - 1);

    // All are hidden first, so a button that has just left the bounds doesn't stay visible.
    for (LevelButton* button : onScreen) button->group->isVisible = false;
    onScreen.clear();
    for (int row = firstRow; row <= lastRow; ++row) buildRow(row);
    for (int level = firstLevelOf(firstRow); level < firstLevelOf(lastRow + 1); ++level) {
        // `find` can return null here, for a new row whose buttons are still arriving.
        LevelButton* button = near.contains(buttonCentre(level)) ? find(level) : nullptr;
        if (button) onScreen.emplace_back(button)->group->isVisible = true;
    }
}

void LevelGrid::buildRow(int row) {
    if (!startedRows.insert(row).second) return;
    for (int level = firstLevelOf(row); level < firstLevelOf(row + 1); ++level) buildLevelButton(level).refreshLock();
}

LevelButton& LevelGrid::buildLevelButton(int level) {
    LevelButton& button = buttons.try_emplace(level, *group, shell, sheet, level).first->second;
    // Hidden until `followStrip` finds it near the screen.
    button.group->isVisible = false;
    // A ring that is about to be filled must not start in an unplayed one's colour.
    if (button.stars || level != shell.run.levelNumber || shell.run.pointsEarned <= 0) button.paint(lightness);
    // Sets a spinner's light and tilt now, so that it doesn't first appear without them.
    button.move();
    return button;
}

}  // namespace levelselect
