// The ring edition's result: the points drain from the time bar into the level's bars, and a new perfect mark appears.
#pragma once

#include "levelselect/levelGrid.h"
#include "levelselect/resultShow.h"
#include "levelselect/totalDisplay.h"
#include "services/gamesServices.h"

namespace levelselect {

class BarFill : public ResultShow {
public:
    BarFill(shell::Shell& shell, services::GamesServices& games, LevelGrid& grid, TotalDisplay& total)
        : shell(shell), games(games), grid(grid), total(total) {}

    void update(engine::Millis elapsed) override;
    [[nodiscard]] bool holdsInput() const override { return isFilling || shell.run.pointsEarned > 0; }
    [[nodiscard]] bool isUnderWay() const override { return holdsInput(); }

private:
    [[nodiscard]] LevelButton& button() const { return *grid.find(shell.run.levelNumber); }
    [[nodiscard]] LevelEnergy energy() const;
    [[nodiscard]] bool isPerfectPending() const;
    void startFillSound();
    void pour(engine::Millis elapsed);
    void showBars();
    void endFill();
    void revealPerfect();

    shell::Shell& shell;
    services::GamesServices& games;
    LevelGrid& grid;
    TotalDisplay& total;
    bool isFilling = false;
};

/// Tells the backdrop how many full bars each world has.
void countWorldBars(shell::Shell& shell);

/// Saves the progress as it will be once the points that are left have been poured. In memory nothing changes.
void saveUnpouredPoints(levels::GameData& data, const shell::RunState& run);

}  // namespace levelselect
