// What a tap on a level does: starts it, or answers that it is locked and offers an advert that opens it.
#pragma once

#include "levelselect/levelGrid.h"
#include "services/adverts/adverts.h"

namespace levelselect {

/// It lasts for the whole run, since a play and an advert both end after the view that began them may have gone.
class Launcher {
public:
    Launcher(shell::Shell& shell, services::Adverts& adverts) : shell(shell), adverts(adverts) {}

    void onLevelTap(LevelGrid& grid, LevelButton& button);
    /// Unlocks the level whose advert was offered last, and returns it.
    std::optional<int> giveAdReward();
    /// Brings back the music, if a launch paused it.
    void resumeMusic();

    bool debugTapMode = false;  ///< A tap on an open level leads to the debug scene.

private:
    void refuse(const LevelButton& button);
    void openDebugScene();
    void launchLevel(LevelGrid& grid, LevelButton& button);
    void goToGame();

    shell::Shell& shell;
    services::Adverts& adverts;
    std::optional<int> advertLevel;
    bool isMusicPaused = false;
};

}  // namespace levelselect
