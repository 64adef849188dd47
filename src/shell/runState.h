// What the scenes tell each other, and the app-wide handlers, in the course of a run. None of it is saved.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/events.h"
#include "levels/palettes.h"

namespace shell {

/// Written by the frame-rate overlay, when there is one.
struct FrameRateFigures {
    std::vector<int> lastSecFrames;
    int averageFPS = 60;
    int minimumFrameRate = 45;
    int minimumAverage = 60;  ///< The lowest rolling average since the last scene change.
};

/// A row of the score screen.
struct Friend {
    long long id = 0;  ///< At the social network.
    std::string name = "Me";
    int score = 0;

    [[nodiscard]] bool isPlayer() const { return name == "Me"; }
};

struct RunState {
    int levelNumber = 1;                 ///< Being played, or last chosen.
    std::optional<int> worldNumber = 0;  ///< Shown or played, from 1.
    std::string whirrelNameSelected;     ///< The spinner skin for the next play.
    levels::LevelColors levelColors;     ///< Of `levelNumber`, as of the last `Backdrop::setLevelColors`.
    double pointsEarned = 0;             ///< Energy or new stars from the last play, until level select has shown them.

    int pageNumber = 0;     ///< Level select's page: 0 is the logo, then the worlds, then the rate page.
    int pageRowNumber = 0;  ///< From 0.
    bool toGame = true;     ///< Level select was left for, or is entered from, a play rather than a menu.
    bool canUpdateLS = true;
    bool isLaunching = false;      ///< From the tap on a level until level select is next entered.
    bool isExitPopupOpen = false;  ///< The overlay that asks whether to quit covers level select.

    bool isPaused = false;
    bool isInControllerMode = false;  ///< The last input came from keys or a controller.
    bool mouseIsClicked = false;
    bool hasShownAd = false;     ///< The next resume comes from an advert, and needs no headphones hint.
    bool isDebugUnlock = false;  ///< Cheat mode.
    engine::Vec2 tilt;           ///< How far the device's tilt shifts things, in content units.

    FrameRateFigures frameRates;

    std::vector<Friend> friendsTable;  ///< Best first. It starts with the player alone.
    bool canRefreshScoreScreen = true;

    /// The guard at the top of every touch and tap handler, which does nothing more when this returns false.
    /// While the mouse button is down only the mouse counts, so that a palm on a touch screen can't fight it.
    bool acceptPointer(engine::PointerSource source) {
        if (mouseIsClicked && source != engine::PointerSource::mouse) return false;
        isInControllerMode = source == engine::PointerSource::controller;
        return true;
    }
};

}  // namespace shell
