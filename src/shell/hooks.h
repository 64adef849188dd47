// How the layers below the scenes reach whichever scene cares.
#pragma once

#include "engine/time/signal.h"

namespace shell {

/// A scene sets a hook by listening through one of its scopes, which also clears it.
struct Hooks {
    /// The window changed size, and the geometry and the time bar have already followed.
    engine::Signal<> currentSceneResize;
    /// The app came back from the background while a level was running.
    engine::Signal<> pauseMenu;
    /// While anything listens, the back and select keys go here.
    engine::Signal<> skipControls;
    /// A rewarded advert was watched to its end.
    engine::Signal<> giveAdReward;
};

}  // namespace shell
