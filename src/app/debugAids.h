// What developers get on top of the game: the frame-rate overlay, screenshots, and the safe area of a television.
#pragma once

#include <optional>

#include "screens/debug/fps.h"
#include "shell/shell.h"

namespace app {

/// Adds nothing to a player's build.
class DebugAids {
public:
    explicit DebugAids(shell::Shell& shell);

private:
    void addScreenshotArea();
    void addSafeAreaMarker();
    void onKeyUp(const engine::KeyEvent& key);
    void report(bool wasSaved) const;

    shell::Shell& shell;
    std::optional<screens::PerformanceOutput> performance;
    engine::Owned<engine::Box> screenshotArea;
    engine::Owned<engine::Box> safeAreaMarker;
    engine::Scope forTheRun;
};

}  // namespace app
