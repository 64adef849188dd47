// What happens when the app starts, goes to the background, comes back and exits.
#pragma once

#include "shell/shell.h"

namespace app {

class AppEvents {
public:
    /// `onLeaving` runs first at every suspend and at the exit.
    AppEvents(shell::Shell& shell, engine::Action onLeaving);

    /// Hides Android's system bars again, once whatever brought them back has finished.
    void restoreImmersiveMode();

private:
    void leave();
    void arrive(bool isResume);
    void hintAtHeadphones();
    [[nodiscard]] bool isInPlayScene() const;

    shell::Shell& shell;
    engine::Action onLeaving;
    engine::Scope forTheRun;
};

}  // namespace app
