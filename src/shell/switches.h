// The build's switches. Players get the values here; tests and developers may start the app with others.
#pragma once

#include "shell/platform.h"

namespace shell {

struct Switches {
    bool isUsingParticles = true;  ///< The backdrop.
    bool isUsingSound = true;
    bool isUsingBGM = true;
    bool isUsingDrone = true;
    bool isUsingVig = true;
    bool isUsingShareButton = true;
    bool isUsingGamesWeLike = false;  ///< The button that opens the more-games screen.
    bool isUsingBlur = false;         ///< Blurred copies of the rings and their speed lines.
    bool isusingLanguage = true;      ///< The localised title under the ring edition's logo.
    int frameRate = 60;

    // These count in debug builds only.
    bool isShowingFPS = false;
    bool isVideoBuild = false;  ///< A hand follows the touch, for recording trailers.
    bool debugAutoPlay = false;
    bool canScreenshot = false;  ///< A touch at the top of the screen captures it.

    /// The switches as they hold on a platform, with those that it rules out turned off.
    [[nodiscard]] Switches on(const Platform& platform) const {
        Switches held = *this;
        held.isUsingBGM &= isUsingSound && !platform.isSimulator;
        held.isUsingDrone &= isUsingSound;
        if (!platform.isDebug) held.isShowingFPS = held.isVideoBuild = held.debugAutoPlay = held.canScreenshot = false;
        return held;
    }
};

}  // namespace shell
