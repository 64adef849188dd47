// The rows of level buttons on the strip, and the opening of levels and of further rows.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "levelselect/levelButton.h"

namespace levelselect {

/// There is no end to the rows, so a row's buttons are made when it first comes near the screen, and only the buttons
/// on the screen move or are drawn. Rows count from 0.
class LevelGrid {
public:
    /// Opens, without a show, the levels that the player's stars or bars already reach.
    LevelGrid(engine::Group& strip, shell::Shell& shell, const sheets::ImageSheet& sheet);

    [[nodiscard]] int rowCount() const { return rows; }
    /// Null for a level that has no button yet, or is not in play.
    [[nodiscard]] LevelButton* find(int level);
    /// The button that a tap at a point of the screen means, or null.
    [[nodiscard]] LevelButton* buttonAt(engine::Vec2 point);

    /// Makes the buttons that the scene starts with. The strip must be in its place.
    void build();
    /// Undoes the dimming and whatever a launch did.
    void restore();
    /// One frame, after the strip has moved.
    void update(bool isPulsing);

    /// Unlocks, with a show, every level that the player's total now reaches, and saves.
    void checkUnlocks();
    /// Only the show: the level is already unlocked.
    void playUnlockAnimation(int level);
    /// Adds a row below the last, when the player has earned it.
    void openNewRow();

    /// Sends the chosen button toward the player, and the others away.
    void launch(LevelButton& chosen, engine::Action then);

private:
    void runSilentPass();
    void followStrip();
    void buildRow(int row);
    LevelButton& buildLevelButton(int level);

    engine::Group& strip;
    shell::Shell& shell;
    const sheets::ImageSheet& sheet;
    const engine::Ref<engine::Group> group;
    int rows = 0;
    std::set<int> startedRows;
    std::map<int, LevelButton> buttons;  ///< By level.
    std::vector<LevelButton*> onScreen;
    double lightness = -1;  ///< The pulse's phase, in radians.
    engine::Scope whileAlive;
};

}  // namespace levelselect
