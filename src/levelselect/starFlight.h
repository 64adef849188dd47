// The spinner edition's result: the new stars fly from the time bar to the level, and are counted as they land.
#pragma once

#include <map>

#include "levelselect/levelGrid.h"
#include "levelselect/resultShow.h"
#include "levelselect/totalDisplay.h"
#include "services/gamesServices.h"

namespace levelselect {

class StarFlight : public ResultShow {
public:
    StarFlight(shell::Shell& shell, services::GamesServices& games, LevelGrid& grid, TotalDisplay& total)
        : shell(shell), games(games), grid(grid), total(total), whileAlive(shell.engine.clock) {}

    void update(engine::Millis elapsed) override;
    [[nodiscard]] bool holdsInput() const override { return !flyingStars.empty() || shell.run.pointsEarned > 0; }
    [[nodiscard]] bool isUnderWay() const override { return holdsInput() || starsPending > 0; }

private:
    [[nodiscard]] int starsEarned() const { return shell.data.progress.starsEarned[button->level]; }
    void startStarFlight();
    void fly(int slot);
    void landStar(int slot);
    void countStar();

    shell::Shell& shell;
    services::GamesServices& games;
    LevelGrid& grid;
    TotalDisplay& total;
    LevelButton* button = nullptr;                            ///< Of the level that earned the stars.
    int starsPending = 0;                                     ///< Not yet counted into the total.
    std::map<int, engine::Owned<engine::Image>> flyingStars;  ///< By slot.
    engine::Scope whileAlive;
};

}  // namespace levelselect
