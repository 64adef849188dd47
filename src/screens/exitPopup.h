// The overlay that asks whether to quit, on the devices that have no native alert for it.
#pragma once

#include "shell/shell.h"

namespace screens {

/// Only a picture that keeps pointers off level select: the app's key handler takes the answer.
class ExitPopup {
public:
    explicit ExitPopup(shell::Shell& shell) : shell(shell) {}

    /// Stays true until a closing overlay has faded away.
    [[nodiscard]] bool isOpen() const { return static_cast<bool>(group); }

    void open();
    /// Fades the overlay away, if one is open.
    void close();

private:
    void buildForConsole();
    void buildForDesktop();

    shell::Shell& shell;
    engine::Owned<engine::Group> group;
    engine::Task closing;
};

}  // namespace screens
