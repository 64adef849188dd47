// The keys that stand above every scene: the way back, and the way out.
#pragma once

#include "app/appEvents.h"
#include "screens/exitPopup.h"

namespace app {

class AppKeys {
public:
    AppKeys(shell::Shell& shell, AppEvents& appEvents);

private:
    void onKeyUp(const engine::KeyEvent& key);
    void goBack();
    void askWhetherToQuit();

    shell::Shell& shell;
    AppEvents& appEvents;
    screens::ExitPopup exitPopup;
    engine::Scope forTheRun;
};

}  // namespace app
